/*
 * Builds the flywheel section of a cycle note. It writes the introduction with the δ range, the
 * inputs, and a table of the summed torque and excess work over one firing interval. It then gives
 * a ΔE line whose formula and substitution come from the extremes of that work table, the flywheel
 * rows, and a check of the cycle work against the mean torque. The flywheel, dynamics and
 * kinematics results are all required; without them the section carries only a failure. The Line
 * rows read s.values with this section's inputs and results laid over them.
 */
#include "document/cyclenotetext.h"

#include "note/coursedescription.h"
#include "text/readingtext.h"

#include <algorithm>
#include <numbers>

namespace tervox::document::cyclenote {

namespace {

// Used for the cycle work from the mean torque, Mmean·4π, which is the same product the dynamics
// checks use.
constexpr long double kPi = std::numbers::pi_v<long double>;

// clang-format off
constexpr NoteText kTitle{"Flywheel", "Маховик"};
// %1 and %2 are filled with 0.010 and 0.025 to three decimals when the section is built.
constexpr NoteText kIntroduction{
    "The excess work over one firing interval, W(φ) = ∫(MΣ − Mmean)·dφ with φ in radians, swings "
    "between a least and a greatest value, the areas of the summed torque below and above its "
    "mean [S26, S27]: ΔE = Wmax − Wmin. The moving masses hold the speed within the cyclic "
    "irregularity δ when their moment of inertia is J0 = ΔE/(δ·ω²) [S26]; the flywheel gives "
    "the share k of it, Jf = k·J0 [S29]. δ is assumed within the %1…%2 a drivetrain "
    "works well with [S28].",
    "Избыточная работа за интервал между вспышками, W(φ) = ∫(Mкр − Mкр.ср)·dφ при φ в "
    "радианах, изменяется между наименьшим и наибольшим значениями — площадями суммарного "
    "момента под и над его средним значением [S26, S27]: Lизб = Wmax − Wmin. Движущиеся массы "
    "удерживают частоту вращения в пределах коэффициента неравномерности δ, если их момент "
    "инерции J0 = Lизб/(δ·ω²) [S26]; на маховик приходится доля k этого момента, Jм = k·J0 "
    "[S29]. Значение δ принято в пределах %1…%2, при которых трансмиссия работает "
    "удовлетворительно [S28]."};
constexpr NoteText kWorkLead{"The summed torque and the excess work, every %1° of the interval:",
                             "Суммарный момент и избыточная работа с шагом %1° на интервале:"};
constexpr NoteText kResultsLead{"The excess work and the moment of inertia:",
                                "Избыточная работа и момент инерции:"};
// clang-format on

} // namespace

CycleNoteSection FlywheelNote(const CycleSections& s, const Writer& w) {
    CycleNoteSection out;
    out.key = "flywheel";
    out.title = w.text(kTitle);
    // The work table and checks read d.summed, d.MMean and d.interval, and ω comes from
    // kinematics, so all three results are needed.
    if (!s.flywheel || !s.dynamics || !s.kinematics) {
        out.failure = w.failure(s.flywheelFailure, s.rated.i.value(), true);
        return out;
    }
    const course::Flywheel& f = *s.flywheel;
    const course::Dynamics& d = s.dynamics->dynamics;
    // omega comes from the kinematics result, and M_mean comes from the flywheel's own mean rather
    // than the dynamics one.
    const note::NoteValues values =
        WithOwn(s.values, {
                              {QuantityId::fw_delta, s.inputs.flywheel.irregularity},
                              {QuantityId::fw_share, s.inputs.flywheel.share},
                              {QuantityId::omega, s.kinematics->omega},
                              {QuantityId::fw_dE, f.excessWork},
                              {QuantityId::fw_J0, f.inertia},
                              {QuantityId::fw_Jf, f.flywheelInertia},
                              {QuantityId::M_mean, f.mean},
                              {QuantityId::fw_L_cycle, f.cycleWork},
                          });

    auto& blocks = out.blocks;
    // The range of δ a drivetrain works well with [S28].
    blocks.push_back(
        NoteParagraph{w.fill(kIntroduction, {w.fixed(0.010L, 3), w.fixed(0.025L, 3)}), true});
    w.addInputs(blocks, course::FlywheelDefaults());

    // The same arguments as in the dynamics section, so both tables list the same angles.
    const long double step = ReadableStep(d.interval, s.inputs.kinematics.stepDegrees);
    blocks.push_back(
        NoteParagraph{w.fill(kWorkLead, {text::ReadingText(step, w.separator())}), false});
    NoteTable work;
    work.kind = "work";
    work.heads = {w.head(QuantityId::phi), w.head(QuantityId::M_sum), w.head(QuantityId::fw_W)};
    work.widths = {30, 35, 35};
    work.numbers = {true, true, true};
    work.widthPercent = 70;
    // Pairs the work and the summed torque by index up to the shorter list, so entry i of each is
    // taken to be the same angle; the row shows the angle from f.work.
    for (std::size_t i = 0; i < f.work.size() && i < d.summed.size(); ++i)
        if (OnStep(f.work[i].phi, step))
            work.rows.push_back(
                {w.fixed(f.work[i].phi, 0),
                 {w.fixed(f.work[i].phi, 0), w.fixed(d.summed[i].M, 1), w.fixed(f.work[i].W, 2)}});
    blocks.push_back(std::move(work));

    blocks.push_back(NoteParagraph{w.text(kResultsLead), false});
    // The angles at which W reaches its least and greatest values.
    blocks.push_back(w.results({{QuantityId::fw_phi_min, w.fixed(f.phiAtMin, 0)},
                                {QuantityId::fw_phi_max, w.fixed(f.phiAtMax, 0)}}));
    // ΔE is the swing of a tabulated sum, not a formula of single values.
    note::NoteQuantity excess = Line(w, {QuantityId::fw_dE, {}}, values);
    // Replaces the line's formula with Wmax − Wmin.
    const std::string W = w.symbol(QuantityId::fw_W);
    excess.formula = W + "_{max} − " + W + "_{min}";
    // The substitution is built from the table's extremes. A negative least value is put in
    // brackets, for example a greatest of 120.5 and a least of −80.2 give "120.5 − (−80.2)".
    const auto [least, most] = std::minmax_element(
        f.work.begin(), f.work.end(), [](const auto& a, const auto& b) { return a.W < b.W; });
    const std::string lower = text::ReadingText(least->W, w.separator());
    excess.substituted = text::ReadingText(most->W, w.separator()) + " − " +
                         (least->W < 0 ? "(" + lower + ")" : lower);
    blocks.push_back(std::move(excess));
    for (const note::NoteRowDescription& row : note::DescribeFlywheel())
        blocks.push_back(Line(w, row, values));

    // One check: the flywheel's integrated cycle work against the mean torque times 4π, with its
    // deviation percent.
    NoteTable checks = w.checks();
    const long double fromMean = d.MMean * 4 * kPi;
    w.check(checks, "work-cycle",
            w.symbol(QuantityId::fw_L_cycle) + " = " + w.symbol(QuantityId::M_mean) + "·4π",
            w.fixed(f.cycleWork, 1), w.fixed(fromMean, 1), DeviationPercent(f.cycleWork, fromMean));
    blocks.push_back(std::move(checks));
    return out;
}

} // namespace tervox::document::cyclenote
