#include "course/cycletables.h"

#include "course/tabletext.h"
#include "text/readingtext.h"
#include "text/textforms.h"
#include "text/utf8text.h"

namespace tervox::course {

namespace {

using calc::QuantityId;
using Q = QuantityId;

// The angle of a row: "360" where the value is one, "360−"/"360+" for a jump's sides.
std::string AngleText(long double phi, std::string_view sep, const char* side) {
    return text::ReadingText(phi, sep) + side;
}

void AppendForceCells(Cells& cells, long double phi, long double p, const CrankForces& f,
                      std::string_view sep, const char* side) {
    cells.push_back({AngleText(phi, sep, side), Fixed(p, 4, sep), Fixed(f.Pg, 1, sep),
                     Fixed(f.Pj, 1, sep), Fixed(f.P, 1, sep), Fixed(f.N, 1, sep),
                     Fixed(f.S, 1, sep), Fixed(f.K, 1, sep), Fixed(f.T, 1, sep),
                     Fixed(f.M, 2, sep)});
}

std::string CheckLines(const TorqueCheck& c, std::string_view sep) {
    std::string out = "Mean-torque check, ";
    out.append(PressureSourceName(c.rounded)).append(" pressure: ");
    out += Valued(Q::pi_area, c.meanIndicated, 4, sep) + ", " + Valued(Q::M_mean, c.MMean, 2, sep) +
           ", " + Valued(Q::Me_dyn, c.MeDynamic, 2, sep) + " against " +
           Valued(Q::Me, c.MeRated, 2, sep) + ", " + Valued(Q::Me_dev, c.deviationPercent, 3, sep) +
           "\n";
    for (const TorqueCauseShare& share : c.causes) {
        const QuantityId id = QuantityOfCause(share.cause);
        out += "  " + Valued(id, share.percent, 3, sep) + "  ";
        out.append(calc::MeaningOf(id, kTableLanguage)).push_back('\n');
    }
    return out;
}

void AppendPressureSides(std::string& out, const char* name, const PressurePoint& p) {
    out += ',';
    out += text::JsonString(std::string(name) + "_left");
    out += ':';
    text::AppendJsonNumber(out, p.before);
    out += ',';
    out += text::JsonString(std::string(name) + "_right");
    out += ':';
    text::AppendJsonNumber(out, p.after);
}

void AppendForces(std::string& out, long double phi, const char* side, long double p,
                  const CrankForces& f) {
    out += "{\"phi\":";
    text::AppendJsonNumber(out, phi);
    out += ",\"side\":";
    out += text::JsonString(side);
    std::string rest;
    AppendMembers(rest, {{"p_cyl", p},
                         {"P_g", f.Pg},
                         {"P_j", f.Pj},
                         {"P_sum", f.P},
                         {"N_side", f.N},
                         {"S_rod", f.S},
                         {"K_rad", f.K},
                         {"T_tan", f.T},
                         {"M_cyl", f.M}});
    rest.front() = ',';
    out += rest;
}

} // namespace

std::string_view PressureSourceName(bool rounded) {
    return rounded ? "rounded" : "theoretical";
}

std::string RoundedDiagramTable(const RoundedDiagram& d, const PressureCurve& theoretical,
                                std::string_view sep) {
    Cells points = {
        {"Point", Head(Q::phi), "p, " + std::string(calc::UnitOf(Q::p_rd, kTableLanguage))}};
    for (const CharacteristicPoint& p : d.points)
        points.push_back({p.name, Fixed(p.phi, 2, sep), Fixed(p.p, 4, sep)});
    std::string out = NumberTable(points);
    Cells curve = {{Head(Q::phi), Head(Q::p_th), Head(Q::p_rd)}};
    for (std::size_t s = 0; s < d.curve.points.size(); ++s) {
        const PressurePoint& t = theoretical.points[s];
        const long double phi = d.curve.points[s].phi, p = d.curve.points[s].after;
        if (t.before != t.after) {
            curve.push_back({AngleText(phi, sep, "−"), Fixed(t.before, 4, sep), Fixed(p, 4, sep)});
            curve.push_back({AngleText(phi, sep, "+"), Fixed(t.after, 4, sep), Fixed(p, 4, sep)});
        } else {
            curve.push_back({AngleText(phi, sep, ""), Fixed(t.after, 4, sep), Fixed(p, 4, sep)});
        }
    }
    out += NumberTable(curve);
    out += Valued(Q::p_c2, d.pc2, 4, sep) + ", " + Valued(Q::p_zd, d.pzd, 4, sep) + ", " +
           Valued(Q::pi_area, d.curve.meanIndicated, 4, sep) + " against " +
           Valued(Q::Pi, d.Pi, 4, sep) + ", " + Valued(Q::rd_dev, d.deviationPercent, 3, sep) +
           "\n";
    return out;
}

std::string DynamicsTable(const DynamicsSection& s, std::string_view sep) {
    const Dynamics& d = s.dynamics;
    std::string out = "Pressure: ";
    out.append(PressureSourceName(s.roundedPressure)).append(" diagram\n");
    Cells forces = {{Head(Q::phi), Head(Q::p_cyl), Head(Q::P_g), Head(Q::P_j), Head(Q::P_sum),
                     Head(Q::N_side), Head(Q::S_rod), Head(Q::K_rad), Head(Q::T_tan),
                     Head(Q::M_cyl)}};
    for (const DynamicsPoint& p : d.points) {
        if (p.pBefore != p.pAfter) {
            AppendForceCells(forces, p.phi, p.pBefore, p.before, sep, "−");
            AppendForceCells(forces, p.phi, p.pAfter, p.after, sep, "+");
        } else {
            AppendForceCells(forces, p.phi, p.pAfter, p.after, sep, "");
        }
    }
    out += NumberTable(forces);
    Cells torque = {{Head(Q::phi), Head(Q::M_sum)}};
    for (const TorquePoint& t : d.summed)
        torque.push_back({text::ReadingText(t.phi, sep), Fixed(t.M, 2, sep)});
    out += "Summed torque of " + std::to_string(d.cylinders) + " cylinders over " +
           Fixed(d.interval, 2, sep) + UnitAfter(Q::phi) + ":\n" + NumberTable(torque);
    out += Valued(Q::F_p, d.pistonArea, 6, sep) + ", " + Valued(Q::m_j, d.mj, 4, sep) + ", " +
           Valued(Q::m_R, d.mR, 4, sep) + ", " + Valued(Q::Pj_max, d.PjMax, 1, sep) + ", " +
           Valued(Q::K_R, d.KR, 1, sep) + "\n";
    out += Valued(Q::M_max, d.MMax, 2, sep) + ", " + Valued(Q::M_min, d.MMin, 2, sep) + ", " +
           Valued(Q::M_mean, d.MMean, 2, sep) + "\n";
    for (const TorqueCheck& c : s.checks)
        out += CheckLines(c, sep);
    return out;
}

std::string FlywheelTable(const Flywheel& f, std::string_view sep) {
    Cells work = {{Head(Q::phi), Head(Q::fw_W)}};
    for (const WorkPoint& w : f.work)
        work.push_back({text::ReadingText(w.phi, sep), Fixed(w.W, 3, sep)});
    std::string out = NumberTable(work);
    out += Valued(Q::fw_dE, f.excessWork, 3, sep) + " between " +
           Valued(Q::fw_phi_min, f.phiAtMin, 2, sep) + " and " +
           Valued(Q::fw_phi_max, f.phiAtMax, 2, sep) + "\n";
    out += Valued(Q::fw_J0, f.inertia, 5, sep) + ", " +
           Valued(Q::fw_Jf, f.flywheelInertia, 5, sep) + ", " + Valued(Q::M_mean, f.mean, 2, sep) +
           ", " + Valued(Q::fw_L_cycle, f.cycleWork, 2, sep) + "\n";
    return out;
}

std::string JsonRoundedDiagram(const RoundedDiagram& d, const PressureCurve& theoretical) {
    std::string out = "{\"points\":[";
    for (std::size_t i = 0; i < d.points.size(); ++i) {
        if (i > 0)
            out += ',';
        out += "{\"name\":";
        out += text::JsonString(d.points[i].name);
        std::string rest;
        AppendMembers(rest, {{"phi", d.points[i].phi}, {"p", d.points[i].p}});
        rest.front() = ',';
        out += rest;
    }
    out += "],\"curve\":[";
    for (std::size_t s = 0; s < d.curve.points.size(); ++s) {
        if (s > 0)
            out += ',';
        out += "{\"phi\":";
        text::AppendJsonNumber(out, d.curve.points[s].phi);
        AppendPressureSides(out, "p_th", theoretical.points[s]);
        out += ",\"p_rd\":";
        text::AppendJsonNumber(out, d.curve.points[s].after);
        out += '}';
    }
    out += "],\"summary\":";
    AppendMembers(out, {{"p_c2", d.pc2},
                        {"p_zd", d.pzd},
                        {"pi_area", d.curve.meanIndicated},
                        {"pi_area_theoretical", theoretical.meanIndicated},
                        {"Pi", d.Pi},
                        {"rd_dev", d.deviationPercent}});
    return out + "}";
}

std::string JsonDynamics(const DynamicsSection& s) {
    const Dynamics& d = s.dynamics;
    std::string out = "{\"points\":[";
    bool first = true;
    for (const DynamicsPoint& p : d.points) {
        if (!first)
            out += ',';
        first = false;
        if (p.pBefore != p.pAfter) {
            AppendForces(out, p.phi, "left", p.pBefore, p.before);
            out += ',';
            AppendForces(out, p.phi, "right", p.pAfter, p.after);
        } else {
            AppendForces(out, p.phi, "both", p.pAfter, p.after);
        }
    }
    out += "],\"crankpin\":[";
    for (std::size_t i = 0; i < d.crankpin.size(); ++i) {
        const CrankpinLoad& c = d.crankpin[i];
        if (i > 0)
            out += ',';
        AppendMembers(out, {{"phi", c.phi},
                            {"pin_K", c.radial},
                            {"T_tan", c.tangential},
                            {"pin_R", c.magnitude},
                            {"pin_angle", c.direction}});
    }
    out += "],\"summed\":[";
    for (std::size_t i = 0; i < d.summed.size(); ++i) {
        if (i > 0)
            out += ',';
        AppendMembers(out, {{"phi", d.summed[i].phi}, {"M_sum", d.summed[i].M}});
    }
    out += "],\"summary\":";
    AppendMembers(out, {{"cylinders", static_cast<long double>(d.cylinders)},
                        {"interval", d.interval},
                        {"F_p", d.pistonArea},
                        {"m_j", d.mj},
                        {"m_R", d.mR},
                        {"Pj_max", d.PjMax},
                        {"K_R", d.KR},
                        {"M_max", d.MMax},
                        {"M_min", d.MMin},
                        {"M_mean", d.MMean},
                        {"Me_dyn", d.MeDynamic},
                        {"Me", d.MeRated},
                        {"Me_dev", d.deviationPercent}});
    out += ",\"pressure\":";
    out += text::JsonString(std::string(PressureSourceName(s.roundedPressure)));
    out += ",\"checks\":[";
    for (std::size_t i = 0; i < s.checks.size(); ++i) {
        const TorqueCheck& c = s.checks[i];
        if (i > 0)
            out += ',';
        out += "{\"pressure\":";
        out += text::JsonString(std::string(PressureSourceName(c.rounded)));
        std::string rest;
        AppendMembers(rest, {{"pi_area", c.meanIndicated},
                             {"M_mean", c.MMean},
                             {"Me_dyn", c.MeDynamic},
                             {"Me", c.MeRated},
                             {"Me_dev", c.deviationPercent}});
        rest.front() = ',';
        rest.pop_back();
        out += rest;
        out += ",\"causes\":{";
        for (std::size_t k = 0; k < c.causes.size(); ++k) {
            if (k > 0)
                out += ',';
            out += text::JsonString(
                std::string(calc::QuantityInfo(QuantityOfCause(c.causes[k].cause)).key));
            out += ':';
            text::AppendJsonNumber(out, c.causes[k].percent);
        }
        out += "}}";
    }
    return out + "]}";
}

std::string JsonFlywheel(const Flywheel& f) {
    std::string out = "{\"work\":[";
    for (std::size_t i = 0; i < f.work.size(); ++i) {
        if (i > 0)
            out += ',';
        AppendMembers(out, {{"phi", f.work[i].phi}, {"fw_W", f.work[i].W}});
    }
    out += "],\"summary\":";
    AppendMembers(out, {{"fw_dE", f.excessWork},
                        {"fw_phi_min", f.phiAtMin},
                        {"fw_phi_max", f.phiAtMax},
                        {"fw_J0", f.inertia},
                        {"fw_Jf", f.flywheelInertia},
                        {"M_mean", f.mean},
                        {"fw_L_cycle", f.cycleWork}});
    return out + "}";
}

} // namespace tervox::course
