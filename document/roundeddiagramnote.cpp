/*
 * Builds the rounded indicator diagram's section of the cycle note from text pairs in English and
 * Russian. When no rounded diagram was computed, the section holds only a failure. Otherwise it
 * holds an introduction, the inputs, a table of characteristic points, the lines for pc″, pz″ and
 * the mean indicated pressure from the area, the deviation, and a check against the thermal
 * calculation. The Writer picks and formats the texts, and EventOf names each point's event. Line
 * looks values up by QuantityId in the set built at the start, so each quantity a line names must
 * be in that set.
 */
#include "document/cyclenotetext.h"

#include "note/coursedescription.h"

#include <string_view>

namespace tervox::document::cyclenote {

namespace {

// clang-format off
constexpr NoteText kTitle{"Rounded indicator diagram", "Скруглённая индикаторная диаграмма"};
constexpr NoteText kIntroduction{
    "The actual cycle has its corners taken off where the valves and the combustion act over "
    "a span of crank angle. Each event is placed by its crank angle: its volume follows from "
    "the piston's travel, V = Vc + Fp·Sx(φ) with Vc = Vh/(ε − 1), and its pressure is read off "
    "the theoretical curve at that volume. The pressure at combustion TDC and the actual peak "
    "are set by their ratios; b″ at BDC lies midway between pb and pa (assumed: the sources "
    "place it between b and a [S6]).",
    "Действительный цикл отличается от теоретического скруглениями там, где клапаны и "
    "сгорание действуют на протяжении некоторого угла поворота кривошипа. Каждое событие "
    "располагается по углу поворота: его объём определяется перемещением поршня, "
    "V = Vc + Fп·Sx(φ), где Vc = Vh/(ε − 1), а давление берётся с теоретической кривой при "
    "этом объёме. Давление в ВМТ сгорания и действительное максимальное давление задаются "
    "отношениями; точка b″ в НМТ лежит посередине между pb и pa (допущение: в источниках она "
    "располагается между b и a [S6])."};
constexpr NoteText kPointsLead{"The characteristic points of the rounded diagram:",
                               "Характерные точки скруглённой диаграммы:"};
constexpr NoteText kPoint{"Point", "Точка"};
constexpr NoteText kEvent{"Event", "Событие"};
constexpr NoteText kIntakeOpens{"intake valve opens", "открытие впускного клапана"};
constexpr NoteText kExhaustCloses{"exhaust valve closes", "закрытие выпускного клапана"};
constexpr NoteText kIntakeCloses{"intake valve closes", "закрытие впускного клапана"};
constexpr NoteText kSpark{"spark", "подача искры"};
constexpr NoteText kInjection{"start of injection", "начало впрыска топлива"};
constexpr NoteText kCombustionTdc{"TDC of combustion", "ВМТ сгорания"};
constexpr NoteText kPeak{"peak of the actual cycle", "максимум давления действительного цикла"};
constexpr NoteText kExhaustOpens{"exhaust valve opens", "открытие выпускного клапана"};
constexpr NoteText kExpansionBdc{"BDC of expansion", "НМТ расширения"};
constexpr NoteText kCurveLead{
    "Between the points a monotone cubic in (φ, p) (Fritsch–Carlson) joins them to the "
    "theoretical curve, which the diagram keeps outside the rounded spans r′…a′, c′…zд and "
    "b′ to the exhaust line, regained as far past BDC as the exhaust opened before it "
    "(assumed: the sources draw these joins by hand). The mean indicated pressure of the "
    "rounded diagram from its area:",
    "Между точками диаграмма проведена монотонным кубическим сплайном в координатах (φ, p) "
    "(Фрич–Карлсон), который сопрягает их с теоретической кривой; вне скруглённых участков "
    "r′…a′, c′…zд и от b′ до линии выпуска, на которую кривая возвращается за НМТ на тот же "
    "угол, на какой выпуск открыт до неё (допущение: в источниках эти сопряжения проводятся "
    "от руки), диаграмма совпадает с теоретической. Среднее индикаторное давление "
    "скруглённой диаграммы по её площади:"};
constexpr NoteText kAreaCheck{"%1 of the rounded diagram = %2 of the thermal calculation",
                              "%1 скруглённой диаграммы = %2 теплового расчёта"};
constexpr NoteText kNoTolerance{
    "No tolerance for this check is on record (the source's threshold was not readable): the "
    "deviation is shown, not judged. The thermal pi = φi·p′i already stands for the rounding, "
    "so the check weighs the interpolation against φi.",
    "Допуск для этой проверки в литературе не найден (в источнике он не читается): "
    "расхождение приводится без оценки. Величина pi = φi·p′i теплового расчёта уже учитывает "
    "скругление, поэтому проверка сопоставляет принятую интерполяцию с коэффициентом φi."};
// clang-format on

const NoteText& EventOf(std::string_view point, calc::EngineType type) {
    // Names are matched exactly, primes included; any name not listed here is labelled as the peak
    // of the actual cycle.
    if (point == "r′")
        return kIntakeOpens;
    if (point == "a′")
        return kExhaustCloses;
    if (point == "a″")
        return kIntakeCloses;
    // The event at c′ depends on the engine: a Gasoline engine gets the spark, every other type
    // the start of injection.
    if (point == "c′")
        return type == calc::EngineType::Gasoline ? kSpark : kInjection;
    if (point == "c″")
        return kCombustionTdc;
    if (point == "b′")
        return kExhaustOpens;
    if (point == "b″")
        return kExpansionBdc;
    return kPeak;
}

} // namespace

CycleNoteSection RoundedDiagramNote(const CycleSections& s, const Writer& w) {
    CycleNoteSection out;
    out.key = "rounded";
    out.title = w.text(kTitle);
    // Without a computed diagram the section carries only its key, title and failure text, and no
    // blocks.
    if (!s.rounded) {
        out.failure = w.failure(s.roundedFailure, s.rated.i.value());
        return out;
    }
    const course::RoundedDiagram& d = *s.rounded;
    // The shared note values extended with this section's own: the two ratios come from the
    // inputs, and the pressures, area mean and deviation come from the result, so Line can find
    // them by id.
    const note::NoteValues values =
        WithOwn(s.values, {
                              {QuantityId::k_c2, s.inputs.rounded.compressionRise},
                              {QuantityId::k_z, s.inputs.rounded.peakShare},
                              {QuantityId::p_c2, d.pc2},
                              {QuantityId::p_zd, d.pzd},
                              {QuantityId::pi_area, d.curve.meanIndicated},
                              {QuantityId::rd_dev, d.deviationPercent},
                          });

    auto& blocks = out.blocks;
    blocks.push_back(NoteParagraph{w.text(kIntroduction), true});
    w.addInputs(blocks, course::RoundedDiagramDefaults(s.type));

    blocks.push_back(NoteParagraph{w.text(kPointsLead), false});
    NoteTable points;
    points.kind = "point";
    points.heads = {w.text(kPoint), w.text(kEvent), w.head(QuantityId::phi),
                    w.head(QuantityId::p_cyl)};
    // Widths add up to 100, and numbers marks the angle and pressure columns; both follow the
    // order of heads and match it in length.
    points.widths = {12, 48, 20, 20};
    points.numbers = {false, false, true, true};
    // One row per characteristic point in the result's order, keyed by the point's name; fixed is
    // given 0 for the angle and 4 for the pressure.
    for (const course::CharacteristicPoint& p : d.points)
        points.rows.push_back(
            {p.name,
             {p.name, w.text(EventOf(p.name, s.type)), w.fixed(p.phi, 0), w.fixed(p.p, 4)}});
    blocks.push_back(std::move(points));

    // Rows are taken by position: 0 and 1 before the curve paragraph, 2 after the area line.
    // Reordering DescribeRoundedDiagram would change what each line shows.
    const auto rows = note::DescribeRoundedDiagram();
    blocks.push_back(Line(w, rows[0], values)); // pc″
    blocks.push_back(Line(w, rows[1], values)); // pz″
    blocks.push_back(NoteParagraph{w.text(kCurveLead), false});
    // The area is a sum over the table's steps, not a formula of single values.
    note::NoteQuantity area = Line(w, {QuantityId::pi_area, {}}, values);
    // Replaces the line's formula with the cyclic integral over the working volume's symbol, the
    // way the area yields the mean pressure.
    area.formula = "∮p·dV/" + w.symbol(QuantityId::Vh);
    blocks.push_back(std::move(area));
    blocks.push_back(Line(w, rows[2], values)); // the deviation

    // The one check compares the area's mean pressure with the thermal Pi, both formatted with 4,
    // and passes the deviation in percent.
    NoteTable checks = w.checks();
    w.check(checks, "rounded-area",
            w.fill(kAreaCheck, {w.symbol(QuantityId::pi_area), w.symbol(QuantityId::Pi)}),
            w.fixed(d.curve.meanIndicated, 4), w.fixed(d.Pi, 4), d.deviationPercent);
    blocks.push_back(std::move(checks));
    // Placed after the check table because the check carries no threshold; the paragraph says the
    // deviation stands unjudged.
    blocks.push_back(NoteParagraph{w.text(kNoTolerance), false});
    return out;
}

} // namespace tervox::document::cyclenote
