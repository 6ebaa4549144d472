/*
 * Builds one table of course-section figures over a sweep grid. CourseStudy lays out the columns:
 * the swept inputs first, then the fixed figure list of each chosen section. It then runs the
 * thermal calculation at every grid point, and Figures computes the chosen sections over that
 * point's rated point. The column arrays and Figures must name the same figures, in the same
 * order, under the same section flags, because Figures' output is copied in right after the swept
 * columns. A point whose run or section fails keeps empty figures and a status saying why.
 */
#include "study/coursestudy.h"

#include "course/ratedpoint.h"

#include <exception>
#include <limits>

namespace tervox::study {

namespace {

using calc::QuantityId;

// NaN marks an empty cell; the table writers print it as an empty CSV field or a JSON null.
constexpr long double kNoValue = std::numeric_limits<long double>::quiet_NaN();

// Each array is one section's columns, in the order Figures appends that section's values; adding
// a figure to one side alone shifts every later column.
constexpr QuantityId kSpeedFigures[] = {QuantityId::Me_max, QuantityId::n_Me_max,
                                        QuantityId::K_adapt};
constexpr QuantityId kHeatFigures[] = {QuantityId::Q0,  QuantityId::Qe,    QuantityId::Qr,
                                       QuantityId::Qnc, QuantityId::Qrest, QuantityId::q_e,
                                       QuantityId::q_r, QuantityId::q_nc,  QuantityId::q_rest};
constexpr QuantityId kKinematicsFigures[] = {QuantityId::R_crank, QuantityId::omega,
                                             QuantityId::v_p_max, QuantityId::j_p_max,
                                             QuantityId::j_p_min};
constexpr QuantityId kRoundedFigures[] = {QuantityId::p_c2, QuantityId::p_zd, QuantityId::pi_area,
                                          QuantityId::rd_dev};
constexpr QuantityId kDynamicsFigures[] = {
    QuantityId::m_j,   QuantityId::m_R,    QuantityId::Pj_max, QuantityId::M_max,
    QuantityId::M_min, QuantityId::M_mean, QuantityId::Me_dyn, QuantityId::Me_dev};
constexpr QuantityId kFlywheelFigures[] = {QuantityId::fw_dE, QuantityId::fw_J0, QuantityId::fw_Jf};

// The sections' figures of one point, in the columns' order.
std::vector<long double> Figures(const calc::CompletedRun& run, const CourseStudySections& s,
                                 const std::vector<std::pair<std::string, long double>>& given) {
    // Each point gets the defaults for its own rated speed, so a swept speed moves them; the named
    // course inputs are then applied over those defaults in the order given.
    const course::RatedPoint rated = course::RatedPointOf(run);
    course::CourseInputs in = course::DefaultCourseInputs(run.type, rated.n.value());
    for (const auto& [name, value] : given)
        course::SetCourseInput(in, name, value);
    std::vector<long double> out;
    if (s.speed) {
        const course::SpeedCharacteristic sc = course::ComputeSpeedCharacteristic(rated, in.speed);
        out.insert(out.end(), {sc.MeMax, sc.nAtMeMax, sc.adaptability});
    }
    if (s.heat) {
        const course::HeatBalance h = course::ComputeHeatBalance(rated, in.heat);
        out.insert(out.end(), {h.Q0, h.Qe, h.Qr, h.Qnc, h.Qrest, h.qe, h.qr, h.qnc, h.qrest});
    }
    // Kinematics feeds the rounded diagram, the dynamics and the flywheel, so it is computed only
    // when one of them is chosen.
    if (!(s.kinematics || s.rounded || s.dynamics || s.flywheel))
        return out;
    const course::Kinematics k =
        course::ComputeKinematics(rated.S.value(), rated.n.value(), in.kinematics);
    if (s.kinematics)
        out.insert(out.end(), {k.R, k.omega, k.vMax, k.jMax, k.jMin});
    if (s.rounded) {
        const course::RoundedDiagram d = course::ComputeRoundedDiagram(rated, k, in.rounded);
        out.insert(out.end(), {d.pc2, d.pzd, d.curve.meanIndicated, d.deviationPercent});
    }
    // The dynamics feed the flywheel through the summed torque, so they are computed whenever the
    // flywheel is chosen, even if the dynamics columns are not.
    if (!(s.dynamics || s.flywheel))
        return out;
    // One pressure: the study follows the chosen one, the window and the note show both.
    const course::PressureCurve pressure =
        course::DynamicsPressure(rated, k, in.dynamics, in.rounded);
    const course::Dynamics d = course::ComputeDynamics(rated, k, pressure, in.dynamics);
    if (s.dynamics)
        out.insert(out.end(),
                   {d.mj, d.mR, d.PjMax, d.MMax, d.MMin, d.MMean, d.MeDynamic, d.deviationPercent});
    if (s.flywheel) {
        const course::Flywheel f = course::ComputeFlywheel(d.summed, k.omega, in.flywheel);
        out.insert(out.end(), {f.excessWork, f.inertia, f.flywheelInertia});
    }
    return out;
}

} // namespace

CourseTable CourseStudy(const SweepGrid& grid, const CourseStudySections& sections,
                        const std::vector<std::pair<std::string, long double>>& courseInputs,
                        const std::function<bool()>& stop) {
    CourseTable t;
    t.name = "course study";
    for (const SweepAxis& axis : grid.axes())
        t.columns.push_back(calc::QuantityOf(axis.field));
    // The count of swept columns, which is also the index of the first figure column.
    const std::size_t swept = t.columns.size();
    const auto add = [&t](const auto& ids) {
        t.columns.insert(t.columns.end(), std::begin(ids), std::end(ids));
    };
    if (sections.speed)
        add(kSpeedFigures);
    if (sections.heat)
        add(kHeatFigures);
    if (sections.kinematics)
        add(kKinematicsFigures);
    if (sections.rounded)
        add(kRoundedFigures);
    if (sections.dynamics)
        add(kDynamicsFigures);
    if (sections.flywheel)
        add(kFlywheelFigures);
    for (std::size_t i = 0; i < grid.size(); ++i) {
        // The stop check runs before each point, so a stop leaves exactly the rows already
        // finished.
        if (stop && stop())
            break;
        calc::ResultRow row;
        calc::CompletedRun run;
        grid.compute(i, row, &run.state);
        run.type = row.type;
        // Every cell starts empty, so a point whose figures are never filled in still has a
        // full-width row.
        std::vector<long double> values(t.columns.size(), kNoValue);
        // A swept input that the row does not carry stays empty.
        for (std::size_t a = 0; a < swept; ++a)
            if (const auto& v = row.inputs[static_cast<std::size_t>(grid.axes()[a].field)])
                values[a] = *v;
        std::string status = row.status;
        // Only a point whose thermal run succeeded gets figures; any other status passes through
        // unchanged as the reason.
        if (status == "ok") {
            try {
                const std::vector<long double> figures = Figures(run, sections, courseInputs);
                std::copy(figures.begin(), figures.end(),
                          values.begin() + static_cast<long>(swept));
            } catch (const std::exception& e) {
                // Figures returns its vector only when every section succeeds, so after an
                // exception nothing is copied and all figure cells stay empty.
                status = std::string("course: ") + e.what();
            }
        }
        t.rows.push_back(std::move(values));
        t.status.push_back(std::move(status));
    }
    return t;
}

} // namespace tervox::study
