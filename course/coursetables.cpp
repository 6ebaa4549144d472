#include "course/coursetables.h"

#include "calc/quantities.h"
#include "course/tabletext.h"
#include "text/readingtext.h"
#include "text/textcolumns.h"
#include "text/textforms.h"
#include "text/utf8text.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace tervox::course {

using calc::QuantityId;

std::string SpeedCharacteristicTable(const SpeedCharacteristic& sc, std::string_view sep) {
    Cells cells = {{Head(QuantityId::esc_n), Head(QuantityId::esc_Ne), Head(QuantityId::Me),
                    Head(QuantityId::Pe), Head(QuantityId::ge), Head(QuantityId::Gt),
                    Head(QuantityId::Cp_real), Head(QuantityId::Pm), Head(QuantityId::Pi),
                    Head(QuantityId::eta_m), Head(QuantityId::nv)}};
    for (const SpeedPoint& p : sc.points)
        cells.push_back({Fixed(p.n, 0, sep), Fixed(p.Ne, 2, sep), Fixed(p.Me, 2, sep),
                         Fixed(p.pe, 4, sep), Fixed(p.ge, 2, sep), Fixed(p.Gt, 3, sep),
                         Fixed(p.vp, 3, sep), Fixed(p.pm, 4, sep), Fixed(p.pi, 4, sep),
                         Fixed(p.etaM, 4, sep), Fixed(p.etaV, 4, sep)});
    std::string out = NumberTable(cells);
    out += calc::PlainSymbol(QuantityId::Me_max, kTableLanguage) + " " + Fixed(sc.MeMax, 2, sep) +
           UnitAfter(QuantityId::Me_max) + " at " + Fixed(sc.nAtMeMax, 0, sep) +
           UnitAfter(QuantityId::n_Me_max) + ", " +
           std::string(calc::MeaningOf(QuantityId::K_adapt, kTableLanguage)) + " " +
           calc::PlainSymbol(QuantityId::K_adapt, kTableLanguage) + " " +
           Fixed(sc.adaptability, 4, sep) + "\n";
    return out;
}

std::string HeatBalanceTable(const HeatBalance& h, std::string_view sep) {
    Cells cells = {{"Part", std::string(calc::UnitOf(QuantityId::Q0, kTableLanguage)),
                    std::string(calc::UnitOf(QuantityId::q_e, kTableLanguage))}};
    const std::pair<QuantityId, std::pair<long double, long double>> rows[] = {
        {QuantityId::Q0, {h.Q0, h.q0}},
        {QuantityId::Qe, {h.Qe, h.qe}},
        {QuantityId::Qr, {h.Qr, h.qr}},
        {QuantityId::Qnc, {h.Qnc, h.qnc}},
        {QuantityId::Qrest, {h.Qrest, h.qrest}}};
    for (const auto& [id, values] : rows)
        cells.push_back({calc::PlainSymbol(id, kTableLanguage) + " " +
                             std::string(calc::MeaningOf(id, kTableLanguage)),
                         Fixed(values.first, 0, sep), Fixed(values.second, 2, sep)});
    std::vector<bool> right = {false, true, true};
    return text::AlignedColumns(cells, right);
}

std::string KinematicsTable(const Kinematics& k, std::string_view sep) {
    Cells cells = {{Head(QuantityId::phi), Head(QuantityId::Sx), Head(QuantityId::v_p),
                    Head(QuantityId::j_p), Head(QuantityId::beta)}};
    for (const KinematicsPoint& p : k.points)
        cells.push_back({text::ReadingText(p.phi, sep), Fixed(p.Sx, 5, sep), Fixed(p.v, 3, sep),
                         Fixed(p.j, 1, sep), Fixed(p.beta, 3, sep)});
    std::string out = NumberTable(cells);
    const auto symbol = [](QuantityId id) { return calc::PlainSymbol(id, kTableLanguage); };
    out += symbol(QuantityId::j_p_max) + " " + Fixed(k.jMax, 1, sep) + UnitAfter(QuantityId::j_p) +
           " at 0" + UnitAfter(QuantityId::phi) + ", " + symbol(QuantityId::j_p_min) + " " +
           Fixed(k.jMin, 1, sep) + UnitAfter(QuantityId::j_p) + " at " +
           Fixed(k.phiAtJMin, 2, sep) + UnitAfter(QuantityId::phi) + ", " +
           symbol(QuantityId::v_p_max) + " " + Fixed(k.vMax, 3, sep) + UnitAfter(QuantityId::v_p) +
           " at " + Fixed(k.phiAtVMax, 2, sep) + UnitAfter(QuantityId::phi) + ", mean |" +
           symbol(QuantityId::v_p) + "| " + Fixed(k.meanSpeed, 3, sep) +
           UnitAfter(QuantityId::v_p) + "\n";
    return out;
}

std::string JsonSpeedCharacteristic(const SpeedCharacteristic& sc) {
    std::string out = "{\"points\":[";
    for (std::size_t i = 0; i < sc.points.size(); ++i) {
        const SpeedPoint& p = sc.points[i];
        if (i > 0)
            out += ',';
        AppendMembers(out, {{"n", p.n},
                            {"Ne", p.Ne},
                            {"Me", p.Me},
                            {"pe", p.pe},
                            {"ge", p.ge},
                            {"Gt", p.Gt},
                            {"vp", p.vp},
                            {"pm", p.pm},
                            {"pi", p.pi},
                            {"eta_m", p.etaM},
                            {"eta_v", p.etaV}});
    }
    out += "],\"summary\":";
    AppendMembers(out, {{"Me_max", sc.MeMax},
                        {"n_at_Me_max", sc.nAtMeMax},
                        {"Me_rated", sc.MeRated},
                        {"adaptability", sc.adaptability}});
    return out + "}";
}

std::string JsonHeatBalance(const HeatBalance& h) {
    std::string out;
    AppendMembers(out, {{"Q0", h.Q0},
                        {"Qe", h.Qe},
                        {"Qr", h.Qr},
                        {"Qnc", h.Qnc},
                        {"Qrest", h.Qrest},
                        {"qe", h.qe},
                        {"qr", h.qr},
                        {"qnc", h.qnc},
                        {"qrest", h.qrest},
                        {"air_per_hour", h.airPerHour}});
    return out;
}

std::string JsonKinematics(const Kinematics& k) {
    std::string out = "{\"points\":[";
    for (std::size_t i = 0; i < k.points.size(); ++i) {
        const KinematicsPoint& p = k.points[i];
        if (i > 0)
            out += ',';
        AppendMembers(out,
                      {{"phi", p.phi}, {"Sx", p.Sx}, {"v", p.v}, {"j", p.j}, {"beta", p.beta}});
    }
    out += "],\"summary\":";
    AppendMembers(out, {{"R", k.R},
                        {"omega", k.omega},
                        {"j_max", k.jMax},
                        {"j_min", k.jMin},
                        {"phi_at_j_min", k.phiAtJMin},
                        {"v_max", k.vMax},
                        {"phi_at_v_max", k.phiAtVMax},
                        {"mean_speed", k.meanSpeed}});
    return out + "}";
}

} // namespace tervox::course
