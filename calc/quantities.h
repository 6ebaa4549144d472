#pragma once

#include "calc/enginetype.h"
#include "calc/fieldid.h"
#include "text/language.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tervox::calc {

// Every quantity the program names: the twenty-six inputs (in FieldId order, so
// that an input's id is its field's), the derived input delta, the fuel constants,
// the run's results under their shared names (the keys of tervox-calc's tables),
// r_total (which the report holds but the state does not keep), and the figures of
// the combustion-state estimate.
// clang-format off
enum class QuantityId {
    Chislocilind, Chastota, Izbytokvoz, Nmosnost, StSzhatia, Toe, Poe, poctkoeff, totrab,
    DeltT, betaplusksi, Dublw, fii, fi1, nodin, ksizet, ndva, tzet, Pzet, lambd, roh, phii,
    koefa, koefb, skpor, k_tk,
    delta,
    gc, gh, Hu, Lo, l0,
    aLo, M1, M_CO, M_CO2, M_H2, M_H2O, M_N2, M_O2, M2,
    r_CO, r_CO2, r_H2, r_H2O, r_N2, r_O2, r_total, mu0,
    ro0, Pr, dPa, Pa, gamma_r, Ta, nv, Pc, Tc,
    dHu, Hwm, mu, Pb, Tb, Tr_check,
    Pip, Pi, eta_i, gi, Pm, Pe, eta_m, eta_e, ge, Gt,
    Vh, D, S, Cp_real,
    // The combustion-state estimate
    est_tc, est_mcvAir, est_mcvResidual, est_mcvMix, est_q, est_az, est_bz, est_tz,
    est_mcvZ, est_Tz, est_Pz, est_rho,
    // Figures of the whole engine at the rated point (beside the run, not in the report)
    Me, N_litre, iVh, G_air,
    // The course sections after the thermal calculation: their inputs, then what
    // they compute (the speed characteristic's other columns are the rated point's
    // own quantities: Me, Pe, ge, Gt, Cp_real, Pm, Pi, eta_m, nv)
    esc_a, esc_b, esc_c, esc_ge1, esc_ge2, esc_ge3, n_min, n_max, esc_intervals,
    hb_exhaust_T, hb_cp_gas, rod_ratio, kin_step,
    esc_n, esc_Ne, Me_max, n_Me_max, K_adapt,
    Q0, Qe, Qr, Qnc, Qrest, q_e, q_r, q_nc, q_rest,
    phi, Sx, v_p, j_p, beta, omega, R_crank, v_p_max, j_p_max, j_p_min,
    // The rounded diagram, the dynamics and the flywheel: inputs, then results
    phi_io, phi_ic, phi_eo, phi_ec, phi_ign, k_c2, k_z, phi_zd,
    dyn_rounded, m_piston, m_rod, m_crank, fw_delta, fw_share,
    p_th, p_rd, p_c2, p_zd, pi_area, rd_dev,
    p_cyl, F_p, m_j, m_R, P_g, P_j, P_sum, N_side, S_rod, K_rad, T_tan, M_cyl,
    pin_K, pin_R, pin_angle, M_sum, M_max, M_min, M_mean, Me_dyn, Me_dev, Pj_max, K_R,
    dev_area_sum, dev_pumping, dev_pz, dev_rounding, dev_rounded_area, dev_torque_sum,
    dev_geometry, dev_thermal,
    fw_W, fw_dE, fw_J0, fw_Jf, fw_L_cycle, fw_phi_min, fw_phi_max,
    V_rel,
    // Constants the method names by a symbol of their own
    R_mu, R_air, k_dHu,
};
// clang-format on

inline constexpr std::size_t kQuantityCount = static_cast<std::size_t>(QuantityId::k_dHu) + 1;

static_assert(static_cast<std::size_t>(QuantityId::k_tk) + 1 == kFieldCount,
              "the inputs come first, in FieldId order");

constexpr QuantityId QuantityOf(FieldId id) {
    return static_cast<QuantityId>(id);
}

// The units the program writes, each once in both languages.
enum class Unit {
    None,
    PerMinute,
    KW,
    K,
    DegreeC,
    MPa,
    MPaSecondPerMetre,
    MetrePerSecond,
    KmolPerKg,
    KgPerKg,
    MJPerKg,
    MJPerKmol,
    KgPerCubicMetre,
    GramPerKWh,
    KgPerHour,
    CubicDecimetre,
    Millimetre,
    KJPerKmol,
    KJPerKmolK,
    KJPerKmolK2,
    NewtonMetre,
    KWPerCubicDecimetre,
    Degree,
    Metre,
    MetrePerSecondSquared,
    JoulePerSecond,
    Percent,
    KJPerKgK,
    RadianPerSecond,
    Newton,
    Joule,
    Kilogram,
    SquareMetre,
    KgPerSquareMetre,
    KgSquareMetre,
    JoulePerKgK,
};
inline constexpr std::size_t kUnitCount = static_cast<std::size_t>(Unit::JoulePerKgK) + 1;

// "MPa" or "МПа"; empty for Unit::None.
std::string_view UnitText(Unit unit, text::Language language);

// Everything the program says of one quantity. Symbols are written in the textbook's
// notation as a small linear markup: x_{...} a subscript, x^{...} a superscript,
// nested to any depth, everything else UTF-8 text as it stands ("p_{a}", "η_{v}",
// "M_{CO_{2}}", "β^{2} + ξ").
struct Quantity {
    std::string_view key;       // the shared name: the input field's, or the table column's
    std::string_view symbol;    // markup
    std::string_view symbolRu;  // the Russian textbook's symbol where it differs, else empty
    bool compound = false;      // the symbol holds an operator: bracketed as an operand
    std::string_view meaning;   // a few words, lower case
    std::string_view meaningRu; // the same in Russian
    Unit unit = Unit::None;
};

const Quantity& QuantityInfo(QuantityId id);

// The quantity whose key is `key`, if any.
std::optional<QuantityId> QuantityOfKey(std::string_view key);

std::string_view SymbolOf(QuantityId id, text::Language language);
std::string_view MeaningOf(QuantityId id, text::Language language);
std::string_view UnitOf(QuantityId id, text::Language language);

// The symbol as one line of plain text, for a table's head or a plot's label: the
// first level of subscripts on the line ("p_{a}" reads "pa"), digits deeper down as
// subscript digits ("r_{CO_{2}}" reads "rCO₂") and digits in superscripts as
// superscript digits ("β^{2} + ξ" reads "β² + ξ").
std::string PlainSymbol(QuantityId id, text::Language language);
std::string PlainSymbolOfMarkup(std::string_view markup);

// The report entry that holds the quantity for that engine type, 0 where that
// type's report has none.
int ReportEntryOf(QuantityId id, EngineType type);

} // namespace tervox::calc
