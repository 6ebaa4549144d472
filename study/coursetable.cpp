/*
 * Turns course results into CourseTables and writes them to disk. A CourseTable holds a name,
 * quantity-id columns, rows of long double values and an optional status per row. Each Rows
 * function pairs a fixed column list with row values in the same order. An empty status vector
 * means the table has no status column at all. WriteCourseTableFile picks a format from the file's
 * extension. WriteCourseTable writes through an OutputFile: text goes to its stream and a workbook
 * to its temporary path, and Commit then puts the file in place. Each writer returns an empty
 * string on success or a sentence naming the path and the cause.
 */
#include "study/coursetable.h"

#include "study/outputfile.h"
#include "text/textforms.h"
#include "text/utf8text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>

namespace tervox::study {

namespace {

using calc::QuantityId;

std::string_view KeyOf(QuantityId id) {
    return calc::QuantityInfo(id).key;
}

// The extension is the text after the last dot, and only when that dot comes after the last slash,
// lowered. For example, "out/Data.CSV" gives "csv", while "my.dir/file" and "file" both give an
// empty string.
std::string LowerExtension(const std::string& path) {
    const std::size_t dot = path.find_last_of('.');
    const std::size_t slash = path.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

std::string CannotWrite(const std::string& path, const std::string& why) {
    return "Could not write " + path + ": " + why + ".";
}

} // namespace

CourseTable SpeedCharacteristicRows(const course::SpeedCharacteristic& sc) {
    // The aggregate initialiser takes the name, the columns, the rows and the status in that
    // order; each table here leaves the status empty.
    CourseTable t{"speed",
                  {QuantityId::esc_n, QuantityId::esc_Ne, QuantityId::Me, QuantityId::Pe,
                   QuantityId::ge, QuantityId::Gt, QuantityId::Cp_real, QuantityId::Pm,
                   QuantityId::Pi, QuantityId::eta_m, QuantityId::nv},
                  {},
                  {}};
    for (const course::SpeedPoint& p : sc.points)
        t.rows.push_back({p.n, p.Ne, p.Me, p.pe, p.ge, p.Gt, p.vp, p.pm, p.pi, p.etaM, p.etaV});
    return t;
}

CourseTable HeatBalanceRows(const course::HeatBalance& h) {
    // Summary tables such as this one have exactly one row.
    return {"heat",
            {QuantityId::Q0, QuantityId::Qe, QuantityId::Qr, QuantityId::Qnc, QuantityId::Qrest,
             QuantityId::q_e, QuantityId::q_r, QuantityId::q_nc, QuantityId::q_rest},
            {{h.Q0, h.Qe, h.Qr, h.Qnc, h.Qrest, h.qe, h.qr, h.qnc, h.qrest}},
            {}};
}

CourseTable KinematicsRows(const course::Kinematics& k) {
    CourseTable t{
        "kinematics",
        {QuantityId::phi, QuantityId::Sx, QuantityId::v_p, QuantityId::j_p, QuantityId::beta},
        {},
        {}};
    t.rows.reserve(k.points.size());
    for (const course::KinematicsPoint& p : k.points)
        t.rows.push_back({p.phi, p.Sx, p.v, p.j, p.beta});
    return t;
}

CourseTable RoundedDiagramRows(const course::RatedPoint& rated, const course::Kinematics& k,
                               const course::RoundedDiagram& d,
                               const course::PressureCurve& theoretical) {
    CourseTable t{"rounded",
                  {QuantityId::phi, QuantityId::V_rel, QuantityId::p_th, QuantityId::p_rd},
                  {},
                  {}};
    // Taking the shortest of the three curves keeps every index valid; points beyond it in a
    // longer curve are dropped.
    const std::size_t count =
        std::min({k.points.size(), d.curve.points.size(), theoretical.points.size()});
    for (std::size_t s = 0; s < count; ++s) {
        const course::PressurePoint& th = theoretical.points[s];
        const long double phi = k.points[s].phi;
        const long double v = course::RelativeVolume(rated, k, k.points[s]).value();
        const long double p = d.curve.points[s].after;
        // Where the theoretical pressure jumps at one angle, two rows share that angle. The value
        // before the jump comes first and the value after it second, and both rows carry the same
        // rounded pressure. A curve without jumps gives one row per point.
        if (th.before != th.after)
            t.rows.push_back({phi, v, th.before, p});
        t.rows.push_back({phi, v, th.after, p});
    }
    return t;
}

CourseTable DynamicsRows(const course::Dynamics& d) {
    CourseTable t{"dynamics",
                  {QuantityId::phi, QuantityId::j_p, QuantityId::beta, QuantityId::p_cyl,
                   QuantityId::P_g, QuantityId::P_j, QuantityId::P_sum, QuantityId::N_side,
                   QuantityId::S_rod, QuantityId::K_rad, QuantityId::T_tan, QuantityId::M_cyl},
                  {},
                  {}};
    const auto row = [&t](const course::DynamicsPoint& p, long double pressure,
                          const course::CrankForces& f) {
        t.rows.push_back({p.phi, p.j, p.beta, pressure, f.Pg, f.Pj, f.P, f.N, f.S, f.K, f.T, f.M});
    };
    // A pressure jump likewise gives two rows at one angle, each with the forces computed for its
    // own side of the jump.
    for (const course::DynamicsPoint& p : d.points) {
        if (p.pBefore != p.pAfter)
            row(p, p.pBefore, p.before);
        row(p, p.pAfter, p.after);
    }
    return t;
}

CourseTable SummedTorqueRows(const course::Dynamics& d) {
    CourseTable t{"torque", {QuantityId::phi, QuantityId::M_sum}, {}, {}};
    for (const course::TorquePoint& p : d.summed)
        t.rows.push_back({p.phi, p.M});
    return t;
}

CourseTable CrankpinRows(const course::Dynamics& d) {
    CourseTable t{"crankpin",
                  {QuantityId::phi, QuantityId::T_tan, QuantityId::pin_K, QuantityId::pin_R,
                   QuantityId::pin_angle},
                  {},
                  {}};
    for (const course::CrankpinLoad& c : d.crankpin)
        t.rows.push_back({c.phi, c.tangential, c.radial, c.magnitude, c.direction});
    return t;
}

CourseTable FlywheelRows(const course::Flywheel& f,
                         const std::vector<course::TorquePoint>& summed) {
    CourseTable t{"flywheel", {QuantityId::phi, QuantityId::M_sum, QuantityId::fw_W}, {}, {}};
    // The rows follow the work curve; where the summed torque is shorter, its cell is left empty.
    for (std::size_t i = 0; i < f.work.size(); ++i)
        t.rows.push_back(
            {f.work[i].phi, i < summed.size() ? summed[i].M : std::nanl(""), f.work[i].W});
    return t;
}

CourseTable DynamicsSummaryRows(const course::Dynamics& d) {
    return {"dynamics-summary",
            {QuantityId::F_p, QuantityId::m_j, QuantityId::m_R, QuantityId::Pj_max, QuantityId::K_R,
             QuantityId::M_max, QuantityId::M_min, QuantityId::M_mean, QuantityId::Me_dyn,
             QuantityId::Me, QuantityId::Me_dev},
            {{d.pistonArea, d.mj, d.mR, d.PjMax, d.KR, d.MMax, d.MMin, d.MMean, d.MeDynamic,
              d.MeRated, d.deviationPercent}},
            {}};
}

CourseTable TorqueCheckRows(const std::vector<course::TorqueCheck>& checks) {
    using course::TorqueCause;
    // These cause columns follow the six fixed columns in this order, and each row looks up one
    // share per cause. A cause absent from a check leaves its cell empty. If a cause appears more
    // than once, the last share listed wins.
    constexpr TorqueCause kCauses[] = {TorqueCause::AreaBySteps,  TorqueCause::PumpingLoop,
                                       TorqueCause::PeakPressure, TorqueCause::Rounding,
                                       TorqueCause::RoundedArea,  TorqueCause::TorqueBySteps,
                                       TorqueCause::Geometry,     TorqueCause::Thermal};
    CourseTable t{"torque-check",
                  {QuantityId::dyn_rounded, QuantityId::pi_area, QuantityId::M_mean,
                   QuantityId::Me_dyn, QuantityId::Me, QuantityId::Me_dev},
                  {},
                  {}};
    for (const TorqueCause cause : kCauses)
        t.columns.push_back(course::QuantityOfCause(cause));
    for (const course::TorqueCheck& c : checks) {
        // The rounded flag is stored as 1 or 0 so that it fits a numeric column.
        std::vector<long double> row = {
            c.rounded ? 1.0L : 0.0L, c.meanIndicated, c.MMean, c.MeDynamic, c.MeRated,
            c.deviationPercent};
        for (const TorqueCause cause : kCauses) {
            long double share = std::nanl("");
            for (const course::TorqueCauseShare& s : c.causes)
                if (s.cause == cause)
                    share = s.percent;
            row.push_back(share);
        }
        t.rows.push_back(std::move(row));
    }
    return t;
}

CourseTable FlywheelSummaryRows(const course::Flywheel& f) {
    return {
        "flywheel-summary",
        {QuantityId::fw_dE, QuantityId::fw_phi_min, QuantityId::fw_phi_max, QuantityId::fw_J0,
         QuantityId::fw_Jf, QuantityId::M_mean, QuantityId::fw_L_cycle},
        {{f.excessWork, f.phiAtMin, f.phiAtMax, f.inertia, f.flywheelInertia, f.mean, f.cycleWork}},
        {}};
}

std::string CourseTableCsv(const CourseTable& table) {
    std::string out;
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        out += c == 0 ? "" : ",";
        out += KeyOf(table.columns[c]);
    }
    // A status column is added only when statuses exist, and then row r reads status[r]; a
    // non-empty status vector must therefore hold one entry per row.
    out += table.status.empty() ? "\n" : ",status\n";
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const std::vector<long double>& row = table.rows[r];
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0)
                out += ',';
            // An empty cell leaves nothing between its commas, so every row keeps the same number
            // of fields.
            if (!std::isnan(row[c]))
                text::AppendExactText(out, row[c], ".");
        }
        if (!table.status.empty()) {
            out += ',';
            // The status is made valid UTF-8 before it is written as a CSV field.
            text::AppendCsvField(out, text::ValidUtf8(table.status[r]), ",");
        }
        out += '\n';
    }
    return out;
}

std::string CourseTableJsonLines(const CourseTable& table) {
    std::string out;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const std::vector<long double>& row = table.rows[r];
        for (std::size_t c = 0; c < row.size(); ++c) {
            // Each row becomes one JSON object, with keys taken from the columns by index, so a
            // row must not be longer than the column list.
            out += c == 0 ? "{\"" : ",\"";
            out += KeyOf(table.columns[c]); // keys are plain ASCII names
            out += "\":";
            if (std::isnan(row[c]))
                out += "null";
            else
                text::AppendJsonNumber(out, row[c]);
        }
        if (!table.status.empty()) {
            // When a row has no values, the status field opens the object itself.
            out += row.empty() ? "{\"status\":" : ",\"status\":";
            out += text::JsonString(text::ValidUtf8(table.status[r]));
        }
        out += "}\n";
    }
    return out;
}

std::string WriteCourseTable(const CourseTable& table, CourseTableFormat format,
                             const WorkbookInputs& inputs, const std::string& path) {
    // A workbook is written by name to the output's temporary path, and only a later successful
    // Commit puts it at the path.
    if (format == CourseTableFormat::Workbook) {
        const std::unique_ptr<OutputFile> out = OutputFile::Open(path, OutputFile::Writer::ByName);
        if (!out)
            return CannotWrite(path, "its folder does not take a new file");
        const std::string why = WriteQuantityTableWorkbook(
            table.name, table.columns, table.rows, table.status, inputs, out->temporaryPath());
        if (!why.empty())
            return CannotWrite(path, why);
        return out->Commit() ? std::string()
                             : CannotWrite(path, "the file could not be put in place");
    }
    const std::string text =
        format == CourseTableFormat::Csv ? CourseTableCsv(table) : CourseTableJsonLines(table);
    const std::unique_ptr<OutputFile> out = OutputFile::Open(path);
    if (!out)
        return CannotWrite(path, "its folder does not take a new file");
    // A short write and a failed Commit give the same message, and in either case the file is not
    // put in place by this call.
    const bool written = std::fwrite(text.data(), 1, text.size(), out->stream()) == text.size();
    if (!written || !out->Commit())
        return CannotWrite(path, "the file could not be written whole");
    return {};
}

std::string WriteCourseTableFile(const CourseTable& table, const WorkbookInputs& inputs,
                                 const std::string& path) {
    // The extension is compared in lower case, so "RESULTS.CSV" is written as CSV; any other
    // extension, or none, is refused without touching the disk.
    const std::string ext = LowerExtension(path);
    if (ext == "xlsx")
        return WriteCourseTable(table, CourseTableFormat::Workbook, inputs, path);
    if (ext == "csv")
        return WriteCourseTable(table, CourseTableFormat::Csv, inputs, path);
    if (ext == "jsonl")
        return WriteCourseTable(table, CourseTableFormat::JsonLines, inputs, path);
    return CannotWrite(path, "the name does not end in .csv, .jsonl or .xlsx");
}

} // namespace tervox::study
