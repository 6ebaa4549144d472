#pragma once

#include "note/calcnote.h"
#include "calc/enginetype.h"
#include "calc/fieldid.h"

#include <cstddef>
#include <string_view>

namespace tervox::note {

// Every quantity the calculation note names: the twenty-six inputs (in FieldId
// order, so that an input's id is its field's), the derived input delta, the fuel
// constants, the run's results under their shared names, r_total (which the report
// holds but the state does not keep), and the figures of the combustion-state
// estimate.
// clang-format off
enum class NoteQuantityId {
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
};
// clang-format on

inline constexpr std::size_t kNoteQuantityCount =
    static_cast<std::size_t>(NoteQuantityId::est_rho) + 1;

static_assert(static_cast<std::size_t>(NoteQuantityId::k_tk) + 1 == calc::kFieldCount,
              "the inputs come first, in FieldId order");

constexpr NoteQuantityId QuantityOf(calc::FieldId id) {
    return static_cast<NoteQuantityId>(id);
}

// The units the note writes, each once in both languages.
enum class NoteUnit {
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
};

std::string_view UnitText(NoteUnit unit, text::Language language);

// The unit whose English text is `text` (as calc/inputfields.h spells the inputs'
// units), or nothing.
bool UnitOfText(std::string_view text, NoteUnit& unit);

// What the note says of a quantity: its symbol in the note's markup (note/calcnote.h),
// its meaning and its unit, and the report entry that holds it for each engine type
// (0 where that type's report has none).
struct NoteQuantityInfo {
    std::string_view symbol;   // markup
    std::string_view symbolRu; // the Russian textbook's symbol where it differs, else empty
    bool compound = false;     // the symbol holds an operator: bracketed as an operand
    std::string_view meaning;
    std::string_view meaningRu;
    NoteUnit unit = NoteUnit::None;
    int entryGasoline = 0;
    int entryDiesel = 0;
};

const NoteQuantityInfo& InfoOf(NoteQuantityId id);

std::string_view SymbolOf(NoteQuantityId id, text::Language language);
std::string_view MeaningOf(NoteQuantityId id, text::Language language);
std::string_view UnitOf(NoteQuantityId id, text::Language language);
int ReportEntryOf(NoteQuantityId id, calc::EngineType type);

// A text in both languages, chosen by the note's language.
struct NoteText {
    std::string_view en;
    std::string_view ru;
    std::string_view in(text::Language language) const {
        return language == text::Language::Russian ? ru : en;
    }
};

} // namespace tervox::note
