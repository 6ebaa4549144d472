/*
 * Builds the dynamics section of a cycle note from the computed crank forces and torques.
 * DynamicsNote is the entry point. It returns a section with only a failure when the dynamics or
 * kinematics result is missing. Otherwise it appends paragraphs, input rows, tables and checks in
 * a fixed order. Each NoteText holds an English and a Russian text, and placeholders such as %1
 * are filled through w.fill. The helpers Forces, SummedTorque, Checks, BothPressures and
 * DominantCauses each read course::Dynamics or course::DynamicsSection and format every number
 * through the same Writer. The Line rows read a value map that lays this section's own quantities
 * over s.values.
 */
#include "document/cyclenotetext.h"

#include "course/inertiameans.h"
#include "note/coursedescription.h"
#include "text/readingtext.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tervox::document::cyclenote {

namespace {

using course::TorqueCause;
// Used for the work of one cycle: the mean torque times 4π. For example, a mean torque of 100
// gives 100·4π ≈ 1256.6.
constexpr long double kPi = std::numbers::pi_v<long double>;

// clang-format off
constexpr NoteText kTitle{"Dynamics of the crank mechanism",
                          "Динамика кривошипно-шатунного механизма"};
// Pushed as the only paragraph with its flag set to true; every other paragraph here passes false.
constexpr NoteText kIntroduction{
    "The forces of one cylinder over the cycle, from the gas pressure p(φ) and the inertia of "
    "the moving masses reduced to the piston pin (reciprocating) and to the crankpin "
    "(rotating) [S14, S19]: Pg = (p − p0)·Fp, the gas over the crankcase's ambient pressure "
    "[S18]; Pj = −mj·j; P = Pg + Pj on the pin axis; N = P·tg β on the cylinder wall; "
    "S = P/cos β along the rod; K = P·cos(φ + β)/cos β along the crank radius; "
    "T = P·sin(φ + β)/cos β tangential; the torque of one cylinder M = T·R; the summed torque "
    "of i cylinders firing evenly MΣ(φ) = Σ M(φ + k·720/i), k = 0 … i − 1 [S20]. Forces along "
    "the pin axis and the crank radius are positive toward the shaft's centre, T in the "
    "direction of rotation [S21]. The mean summed torque times ηm, Me,dyn = Mmean·ηm, is set "
    "against the rated Me = 3·10⁴·Ne/(π·n).",
    "Силы одного цилиндра за цикл от давления газов p(φ) и от сил инерции движущихся масс, "
    "приведённых к оси поршневого пальца (возвратно-поступательно движущиеся) и к шатунной "
    "шейке (вращающиеся) [S14, S19]: Pг = (p − p0)·Fп — давление газов сверх давления в "
    "картере, равного давлению окружающей среды [S18]; Pj = −mj·j; P = Pг + Pj по оси "
    "цилиндра; N = P·tg β на стенку цилиндра; S = P/cos β вдоль шатуна; "
    "K = P·cos(φ + β)/cos β по радиусу кривошипа; T = P·sin(φ + β)/cos β — тангенциальная; "
    "крутящий момент одного цилиндра Mкр.ц = T·R; суммарный момент i цилиндров с равномерным "
    "чередованием вспышек Mкр(φ) = Σ Mкр.ц(φ + k·720/i), k = 0 … i − 1 [S20]. Силы по оси "
    "цилиндра и по радиусу кривошипа положительны, если направлены к оси вала, T — если "
    "направлена по вращению [S21]. Средний суммарный момент, умноженный на ηm, "
    "Me,дин = Mкр.ср·ηm, сопоставляется с номинальным Me = 3·10⁴·Ne/(π·n)."};
// %1 takes kTheoreticalOf or kRoundedOf, whichever ds.roundedPressure selects, so the sentence
// names the diagram the force table was built from.
constexpr NoteText kPressure{"The forces take the pressure of the %1 diagram.",
                             "Силы рассчитаны по давлению %1 диаграммы."};
constexpr NoteText kTheoreticalOf{"theoretical", "теоретической"};
constexpr NoteText kRoundedOf{"rounded", "скруглённой"};
constexpr NoteText kMassesLead{"The piston area and the masses reduced from the specific masses:",
                               "Площадь поршня и приведённые массы по удельным массам:"};
// The rows are picked at 30°, but %1 is the kinematics table step
// (s.inputs.kinematics.stepDegrees), the step of the exported CSV.
constexpr NoteText kForcesLead{
    "The forces every 30° of the cycle. At a dead centre where the pressure jumps there is a "
    "row for each side, the limit from smaller angles first. The full table, at every %1° of "
    "crank angle, is in the section's exported table (CSV).",
    "Силы через каждые 30° цикла. В мёртвой точке, где давление меняется скачком, приведены "
    "две строки — слева и справа от скачка, сначала предел со стороны меньших углов. Полная "
    "таблица с шагом %1° содержится в экспортируемой таблице раздела (CSV)."};
// %1 is the cylinder count, %2 the firing interval d.interval, and %3 the step that ReadableStep
// derives from that interval and the table step.
constexpr NoteText kSummedLead{
    "The summed torque of %1 cylinders firing every %2°, every %3° of that interval:",
    "Суммарный крутящий момент %1 цилиндров, вспышки через %2°, с шагом %3° на этом "
    "интервале:"};
constexpr NoteText kSummaryLead{"The results:", "Результаты:"};
constexpr NoteText kTorqueLead{"The effective torque from the dynamics against the rated one:",
                               "Эффективный момент по динамическому расчёту и номинальный:"};
// Used by Checks at a dead centre where the pressure does not jump; kTZeroSides is used where it
// does jump, and the check then shows T on both sides.
constexpr NoteText kTZero{"T = 0 at φ = %1°", "T = 0 при φ = %1°"};
constexpr NoteText kTZeroSides{"T = 0 at φ = %1°, on both sides", "T = 0 при φ = %1°, с обеих сторон"};
// %1 is the averaged expression: either the symbol of Pj or the inertia torque written out.
constexpr NoteText kMeanOver{"mean of %1 over 720° = 0", "среднее %1 за 720° = 0"};
// %1 names the diagram the forces use, and the table that follows shows both diagrams.
constexpr NoteText kNoTolerance{
    "No tolerance for the mean-torque check is on record: its deviation is shown, not judged. "
    "It is the product of the factors below, each of one cause, with the theoretical and the "
    "rounded diagram side by side (the forces above take the %1 one):",
    "Допуск для проверки по среднему моменту в литературе не найден: расхождение приводится "
    "без оценки. Оно равно произведению множителей, приведённых ниже, по одному на каждую "
    "причину, для теоретической и скруглённой диаграмм рядом (силы выше рассчитаны по %1):"};
constexpr NoteText kQuantity{"Quantity", "Наименование"};
constexpr NoteText kWithTheoretical{"Theoretical diagram", "Теоретическая диаграмма"};
constexpr NoteText kWithRounded{"Rounded diagram", "Скруглённая диаграмма"};
// Label of the last row of BothPressures; the formula matches what Together computes.
constexpr NoteText kTogether{"the causes together: (Π(1 + δ/100) − 1)·100",
                             "все причины вместе: (Π(1 + δ/100) − 1)·100"};
// DominantCauses fills the seven placeholders in order: the diagram, the symbol of Me_dev, its
// value to two decimals, the meaning and symbol of the largest cause, that cause's percent, and
// the Why text.
constexpr NoteText kDominant{
    "With the %1 diagram %2 = %3 %; the largest of its causes is %4, %5 = %6 %: %7",
    "По %1 диаграмме %2 = %3 %; наибольшая из причин — %4, %5 = %6 %: %7"};
constexpr NoteText kRoundingCause{
    "the theoretical diagram has no rounding, which the thermal calculation's pi = φi·p′i "
    "takes in, so this check cannot close.",
    "у теоретической диаграммы нет скругления, которое учитывает pi = φi·p′i теплового "
    "расчёта, поэтому эта проверка сойтись не может."};
constexpr NoteText kRoundedAreaCause{
    "the rounded diagram's area stands for pi up to its interpolation, so the check closes "
    "up to the interpolation.",
    "площадь скруглённой диаграммы соответствует pi с точностью до интерполяции, поэтому "
    "проверка сходится с той же точностью."};
constexpr NoteText kAreaStepsCause{
    "the diagram's area is summed at the table's steps of crank angle; a finer step closes it.",
    "площадь диаграммы суммируется по шагам таблицы; меньший шаг уменьшает расхождение."};
constexpr NoteText kTorqueStepsCause{
    "the mean torque is summed at the table's steps of crank angle; a finer step closes it.",
    "средний момент суммируется по шагам таблицы; меньший шаг уменьшает расхождение."};
constexpr NoteText kPumpingCause{"the diagram holds the pumping loop, which pi leaves out.",
                                 "диаграмма включает петлю насосных ходов, которую pi не "
                                 "учитывает."};
constexpr NoteText kPeakCause{"the diagram's pz differs from the λ·pc that p′i is computed with.",
                              "pz диаграммы отличается от λ·pc, по которому рассчитано p′i."};
constexpr NoteText kGeometryCause{
    "the piston area times the stroke differs from Vh (the bore and stroke as entered).",
    "произведение площади поршня на ход отличается от Vh (диаметр и ход в принятом виде)."};
constexpr NoteText kThermalCause{"the run's own pi·ηm·i·Vh differs from 3·10⁴·Ne/(π·n).",
                                 "pi·ηm·i·Vh расчёта отличается от 3·10⁴·Ne/(π·n)."};
// clang-format on

constexpr TorqueCause kCauses[] = {TorqueCause::AreaBySteps,  TorqueCause::PumpingLoop,
                                   TorqueCause::PeakPressure, TorqueCause::Rounding,
                                   TorqueCause::RoundedArea,  TorqueCause::TorqueBySteps,
                                   TorqueCause::Geometry,     TorqueCause::Thermal};

// Returns the explanation sentence for a cause. Thermal breaks out to the final return, so the
// function returns on every path, including an enum value that no case lists.
const NoteText& Why(TorqueCause cause) {
    switch (cause) {
    case TorqueCause::AreaBySteps:
        return kAreaStepsCause;
    case TorqueCause::PumpingLoop:
        return kPumpingCause;
    case TorqueCause::PeakPressure:
        return kPeakCause;
    case TorqueCause::Rounding:
        return kRoundingCause;
    case TorqueCause::RoundedArea:
        return kRoundedAreaCause;
    case TorqueCause::TorqueBySteps:
        return kTorqueStepsCause;
    case TorqueCause::Geometry:
        return kGeometryCause;
    case TorqueCause::Thermal:
        break;
    }
    return kThermalCause;
}

// Returns the first share listed for the cause. It gives nullopt when the check has no share for
// it, and the table cell then shows "—".
std::optional<long double> ShareOf(const course::TorqueCheck& c, TorqueCause cause) {
    for (const course::TorqueCauseShare& s : c.causes)
        if (s.cause == cause)
            return s.percent;
    return std::nullopt;
}

// (Π(1 + δ/100) − 1)·100: the deviation the causes make together.
long double Together(const course::TorqueCheck& c) {
    // Starting at 1 makes an empty cause list yield 0. For example, shares of 2 % and −1 % give
    // 1.02·0.99 = 1.0098, which becomes 0.98 %.
    long double product = 1;
    for (const course::TorqueCauseShare& s : c.causes)
        product *= 1 + s.percent / 100;
    return (product - 1) * 100;
}

// The row key is the angle with the side appended, such as "360 left" and "360 right", so the two
// rows at a jump stay distinct. The first cell shows the bare angle. The ten cells match the ten
// heads of Forces: pressure to 4 decimals, forces to 0, torque to 1.
void AddForceRow(NoteTable& t, const Writer& w, long double phi, const char* side, long double p,
                 const course::CrankForces& f) {
    t.rows.push_back(
        {w.fixed(phi, 0) + side,
         {w.fixed(phi, 0), w.fixed(p, 4), w.fixed(f.Pg, 0), w.fixed(f.Pj, 0), w.fixed(f.P, 0),
          w.fixed(f.N, 0), w.fixed(f.S, 0), w.fixed(f.K, 0), w.fixed(f.T, 0), w.fixed(f.M, 1)}});
}

// The force table is sampled from d.points rather than built at every step, so it stays a readable
// size.
NoteTable Forces(const course::Dynamics& d, const Writer& w) {
    NoteTable t;
    t.kind = "force";
    t.compact = true;
    for (const QuantityId id :
         {QuantityId::phi, QuantityId::p_cyl, QuantityId::P_g, QuantityId::P_j, QuantityId::P_sum,
          QuantityId::N_side, QuantityId::S_rod, QuantityId::K_rad, QuantityId::T_tan,
          QuantityId::M_cyl})
        t.heads.push_back(w.head(id));
    // One width per head, ten in all; every column is flagged as numeric.
    t.widths = {7, 9, 10, 10, 10, 10, 10, 10, 10, 14};
    t.numbers.assign(t.heads.size(), true);
    for (const course::DynamicsPoint& p : d.points) {
        // Keeps only the points that OnStep accepts for a 30° step, as the lead paragraph states.
        if (!OnStep(p.phi, 30))
            continue;
        // The two pressures differ only where the diagram jumps. The "before" row goes first,
        // which gives the limit from smaller angles first, as kForcesLead promises.
        if (p.pBefore != p.pAfter) {
            AddForceRow(t, w, p.phi, " left", p.pBefore, p.before);
            AddForceRow(t, w, p.phi, " right", p.pAfter, p.after);
        } else {
            AddForceRow(t, w, p.phi, "", p.pAfter, p.after);
        }
    }
    return t;
}

// Lists the summed torque from d.summed at the given step. DynamicsNote passes the same
// ReadableStep that kSummedLead prints, so the text and the rows agree.
NoteTable SummedTorque(const course::Dynamics& d, const Writer& w, long double step) {
    NoteTable t;
    t.kind = "torque";
    t.heads = {w.head(QuantityId::phi), w.head(QuantityId::M_sum)};
    t.widths = {50, 50};
    t.numbers = {true, true};
    t.widthPercent = 50;
    for (const course::TorquePoint& p : d.summed)
        if (OnStep(p.phi, step))
            t.rows.push_back({w.fixed(p.phi, 0), {w.fixed(p.phi, 0), w.fixed(p.M, 1)}});
    return t;
}

// Extends the check table from w.checks with several groups: T at each dead centre against 0, Pj
// at the first point against PjMax, the cycle means of the inertia terms against 0, the cycle work
// computed several ways, and Me,dyn against the rated Me.
NoteTable Checks(const CycleSections& s, const Writer& w) {
    const course::Dynamics& d = s.dynamics->dynamics;
    const course::Kinematics& k = *s.kinematics;
    NoteTable t = w.checks();
    for (const course::DynamicsPoint& p : d.points) {
        // Only dead centres are checked, because there T = P·sin(φ + β)/cos β is expected to be 0.
        if (!course::IsDeadCentre(p.phi))
            continue;
        const std::string angle = w.fixed(p.phi, 0);
        // At a jump both T values are joined with "; " into one cell, against the single expected
        // value "0".
        if (p.pBefore != p.pAfter)
            w.check(t, "T0-" + angle, w.fill(kTZeroSides, {angle}),
                    w.fixed(p.before.T, 1) + "; " + w.fixed(p.after.T, 1), "0", std::nullopt);
        else
            w.check(t, "T0-" + angle, w.fill(kTZero, {angle}), w.fixed(p.after.T, 1), "0",
                    std::nullopt);
    }
    const auto sym = [&w](QuantityId id) { return w.symbol(id); };
    // The first point's "after" side is taken as φ = 0, the top dead centre named in the formula
    // Pj(0) = −mj·R·ω²·(1 + λ). It is compared with d.PjMax.
    const long double PjAtTdc = d.points.front().after.Pj;
    w.check(t, "Pj0",
            sym(QuantityId::P_j) + "(0) = −" + sym(QuantityId::m_j) + "·" +
                sym(QuantityId::R_crank) + sym(QuantityId::omega) + "^{2}·(1 + " +
                sym(QuantityId::rod_ratio) + ")",
            w.fixed(PjAtTdc, 1), w.fixed(d.PjMax, 1), DeviationPercent(PjAtTdc, d.PjMax));
    // Both means are expected to be 0, so no deviation percent is given (nullopt); the check shows
    // only the computed value.
    const course::InertiaMeans inertia = course::MeanInertiaTerms(d, k);
    w.check(t, "Pj-mean", w.fill(kMeanOver, {sym(QuantityId::P_j)}),
            text::ReadingText(inertia.force, w.separator()), "0", std::nullopt);
    w.check(
        t, "Mj-mean",
        w.fill(kMeanOver, {sym(QuantityId::P_j) + "·sin(φ + β)/cos β·" + sym(QuantityId::R_crank)}),
        text::ReadingText(inertia.torque, w.separator()), "0", std::nullopt);
    // The cycle's work three ways: the mean torque over 4π, the flywheel's integral of
    // the summed torque, and the diagram's area times the displacement (J).
    const long double fromMean = d.MMean * 4 * kPi;
    // The area route: the mean indicated pressure from the diagram area times Vh, the cylinder
    // count i and the factor shown.
    const long double fromArea = d.meanIndicated * s.rated.Vh.value() * s.rated.i.value() * 1000;
    w.check(t, "work-area",
            sym(QuantityId::M_mean) + "·4π = " + sym(QuantityId::pi_area) + "·" +
                sym(QuantityId::Vh) + "·i",
            w.fixed(fromMean, 1), w.fixed(fromArea, 1), DeviationPercent(fromMean, fromArea));
    // Added only when a flywheel section exists; it compares the flywheel's integrated cycle work
    // with the mean-torque work.
    if (s.flywheel)
        w.check(t, "work-flywheel",
                sym(QuantityId::fw_L_cycle) + " = " + sym(QuantityId::M_mean) + "·4π",
                w.fixed(s.flywheel->cycleWork, 1), w.fixed(fromMean, 1),
                DeviationPercent(s.flywheel->cycleWork, fromMean));
    // Unlike the other checks, the deviation here is d.deviationPercent, taken from the dynamics
    // result rather than computed with DeviationPercent.
    w.check(t, "Me", sym(QuantityId::Me_dyn) + " = " + sym(QuantityId::Me), w.fixed(d.MeDynamic, 2),
            w.fixed(d.MeRated, 2), d.deviationPercent);
    return t;
}

// The mean-torque check with both pressures: the figures, each cause's factor, and
// the factors together.
NoteTable BothPressures(const course::DynamicsSection& ds, const Writer& w) {
    // The three columns are a text label, then the theoretical diagram and the rounded diagram,
    // both numeric.
    NoteTable t;
    t.kind = "cause";
    t.heads = {w.text(kQuantity), w.text(kWithTheoretical), w.text(kWithRounded)};
    t.widths = {60, 20, 20};
    t.numbers = {false, true, true};
    const course::TorqueCheck* theoretical = nullptr;
    const course::TorqueCheck* rounded = nullptr;
    // Each check is placed in a slot by its rounded flag; if two checks share a flag, the later
    // one takes the slot. An empty slot shows "—" in every row.
    for (const course::TorqueCheck& c : ds.checks)
        (c.rounded ? rounded : theoretical) = &c;
    // Builds a label such as "symbol — meaning, unit"; the unit part is left out when it is empty.
    const auto label = [&w](QuantityId id) {
        const std::string unit = w.unit(id);
        return w.symbol(id) + " — " + w.meaning(id) + (unit.empty() ? "" : ", " + unit);
    };
    // value is any callable that returns an optional number; the cell shows "—" when the check is
    // missing or the value is nullopt.
    const auto cell = [&w](const course::TorqueCheck* c, auto value, int decimals) {
        if (!c)
            return std::string("—");
        const std::optional<long double> v = value(*c);
        return v ? w.fixed(*v, decimals) : std::string("—");
    };
    // Applies the same value lambda to both checks, so the two columns of a row always show the
    // same quantity.
    const auto row = [&](const std::string& key, const std::string& what, auto value,
                         int decimals) {
        t.rows.push_back(
            {key, {what, cell(theoretical, value, decimals), cell(rounded, value, decimals)}});
    };
    using C = course::TorqueCheck;
    // Plain figures are wrapped in std::optional so that cell treats them the same way as the
    // cause shares, which can be absent.
    row(
        "pi_area", label(QuantityId::pi_area),
        [](const C& c) { return std::optional(c.meanIndicated); }, 4);
    row(
        "M_mean", label(QuantityId::M_mean), [](const C& c) { return std::optional(c.MMean); }, 2);
    row(
        "Me_dyn", label(QuantityId::Me_dyn), [](const C& c) { return std::optional(c.MeDynamic); },
        2);
    row(
        "Me", label(QuantityId::Me), [](const C& c) { return std::optional(c.MeRated); }, 2);
    row(
        "Me_dev", label(QuantityId::Me_dev),
        [](const C& c) { return std::optional(c.deviationPercent); }, 4);
    // One row per cause in the kCauses order, keyed by the quantity key from calc::QuantityInfo.
    for (const TorqueCause cause : kCauses) {
        const QuantityId id = course::QuantityOfCause(cause);
        row(
            std::string(calc::QuantityInfo(id).key), label(id),
            [cause](const C& c) { return ShareOf(c, cause); }, 4);
    }
    // The product of all shares listed for each check, as Together computes it.
    row(
        "together", w.text(kTogether), [](const C& c) { return std::optional(Together(c)); }, 4);
    return t;
}

// Which cause dominates each check, and what that means for it.
std::string DominantCauses(const course::DynamicsSection& ds, const Writer& w) {
    // Writes one sentence per check, separated by single spaces. Checks with no causes are
    // skipped, so the result is empty when no check lists any.
    std::string out;
    for (const course::TorqueCheck& c : ds.checks) {
        if (c.causes.empty())
            continue;
        // The comparison uses absolute values, so a −5 % share wins over 3 %; on a tie,
        // max_element keeps the first one.
        const auto largest =
            std::max_element(c.causes.begin(), c.causes.end(), [](const auto& a, const auto& b) {
                return std::fabs(a.percent) < std::fabs(b.percent);
            });
        const QuantityId id = course::QuantityOfCause(largest->cause);
        if (!out.empty())
            out += ' ';
        out += w.fill(kDominant,
                      {w.text(c.rounded ? kRoundedOf : kTheoreticalOf),
                       w.symbol(QuantityId::Me_dev), w.fixed(c.deviationPercent, 2), w.meaning(id),
                       w.symbol(id), w.fixed(largest->percent, 2), w.text(Why(largest->cause))});
    }
    return out;
}

} // namespace

// Assembles the section's blocks in reading order: the introduction and inputs, the masses, the
// forces, the summed torque, the results, the torque rows, then the checks and the analysis of
// causes.
CycleNoteSection DynamicsNote(const CycleSections& s, const Writer& w) {
    CycleNoteSection out;
    out.key = "dynamics";
    out.title = w.text(kTitle);
    // Both results are needed, because Checks reads s.kinematics. The failure text is built from
    // s.dynamicsFailure and the cylinder count.
    if (!s.dynamics || !s.kinematics) {
        out.failure = w.failure(s.dynamicsFailure, s.rated.i.value(), true);
        return out;
    }
    const course::DynamicsSection& ds = *s.dynamics;
    const course::Dynamics& d = ds.dynamics;
    // The map lays the masses entered, the piston area, the reduced masses and the torque figures
    // over s.values, so the Line rows below find them.
    const note::NoteValues values =
        WithOwn(s.values, {
                              {QuantityId::m_piston, s.inputs.dynamics.pistonMass},
                              {QuantityId::m_rod, s.inputs.dynamics.rodMass},
                              {QuantityId::m_crank, s.inputs.dynamics.crankMass},
                              {QuantityId::F_p, d.pistonArea},
                              {QuantityId::m_j, d.mj},
                              {QuantityId::m_R, d.mR},
                              {QuantityId::M_mean, d.MMean},
                              {QuantityId::Me_dyn, d.MeDynamic},
                              {QuantityId::Me, d.MeRated},
                              {QuantityId::Me_dev, d.deviationPercent},
                          });

    auto& blocks = out.blocks;
    blocks.push_back(NoteParagraph{w.text(kIntroduction), true});
    // Lists the inputs against the default dynamics inputs for the engine type s.type.
    w.addInputs(blocks, course::DynamicsDefaults(s.type));
    blocks.push_back(NoteParagraph{
        w.fill(kPressure, {w.text(ds.roundedPressure ? kRoundedOf : kTheoreticalOf)}), false});
    blocks.push_back(NoteParagraph{w.text(kMassesLead), false});
    for (const note::NoteRowDescription& row : note::DescribeMasses())
        blocks.push_back(Line(w, row, values));

    // The kinematics table step serves both as the CSV step printed in kForcesLead and as the base
    // of ReadableStep.
    const long double tableStep = s.inputs.kinematics.stepDegrees;
    blocks.push_back(
        NoteParagraph{w.fill(kForcesLead, {text::ReadingText(tableStep, w.separator())}), false});
    blocks.push_back(Forces(d, w));

    const long double step = ReadableStep(d.interval, tableStep);
    blocks.push_back(
        NoteParagraph{w.fill(kSummedLead, {std::to_string(d.cylinders),
                                           text::ReadingText(d.interval, w.separator()),
                                           text::ReadingText(step, w.separator())}),
                      false});
    blocks.push_back(SummedTorque(d, w, step));

    blocks.push_back(NoteParagraph{w.text(kSummaryLead), false});
    blocks.push_back(w.results({{QuantityId::pi_area, w.fixed(d.meanIndicated, 4)},
                                {QuantityId::Pj_max, w.fixed(d.PjMax, 1)},
                                {QuantityId::K_R, w.fixed(d.KR, 1)},
                                {QuantityId::M_max, w.fixed(d.MMax, 2)},
                                {QuantityId::M_min, w.fixed(d.MMin, 2)},
                                {QuantityId::M_mean, w.fixed(d.MMean, 2)}}));
    blocks.push_back(NoteParagraph{w.text(kTorqueLead), false});
    for (const note::NoteRowDescription& row : note::DescribeMeanTorque())
        blocks.push_back(Line(w, row, values));

    // The checks come first, then the paragraph naming the diagram used, then the table of both
    // diagrams, and finally the sentences on the dominant causes, which refer back to that table.
    blocks.push_back(Checks(s, w));
    blocks.push_back(NoteParagraph{
        w.fill(kNoTolerance, {w.text(ds.roundedPressure ? kRoundedOf : kTheoreticalOf)}), false});
    blocks.push_back(BothPressures(ds, w));
    blocks.push_back(NoteParagraph{DominantCauses(ds, w), false});
    return out;
}

} // namespace tervox::document::cyclenote
