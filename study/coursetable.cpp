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

std::string CourseTableCsv(const CourseTable& table) {
    std::string out;
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        out += c == 0 ? "" : ",";
        out += KeyOf(table.columns[c]);
    }
    out += table.status.empty() ? "\n" : ",status\n";
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const std::vector<long double>& row = table.rows[r];
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0)
                out += ',';
            if (!std::isnan(row[c]))
                text::AppendExactText(out, row[c], ".");
        }
        if (!table.status.empty()) {
            out += ',';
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
            out += c == 0 ? "{\"" : ",\"";
            out += KeyOf(table.columns[c]); // keys are plain ASCII names
            out += "\":";
            if (std::isnan(row[c]))
                out += "null";
            else
                text::AppendJsonNumber(out, row[c]);
        }
        if (!table.status.empty()) {
            out += row.empty() ? "{\"status\":" : ",\"status\":";
            out += text::JsonString(text::ValidUtf8(table.status[r]));
        }
        out += "}\n";
    }
    return out;
}

std::string WriteCourseTable(const CourseTable& table, CourseTableFormat format,
                             const WorkbookInputs& inputs, const std::string& path) {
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
    const bool written = std::fwrite(text.data(), 1, text.size(), out->stream()) == text.size();
    if (!written || !out->Commit())
        return CannotWrite(path, "the file could not be written whole");
    return {};
}

std::string WriteCourseTableFile(const CourseTable& table, const WorkbookInputs& inputs,
                                 const std::string& path) {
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
