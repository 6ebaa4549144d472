#include "document/calcnotedocument.h"

#include "calc/quantities.h"
#include "document/cyclenotetext.h"
#include "document/docxwriter.h"
#include "document/latexwriter.h"
#include "document/mathlayout.h"
#include "document/noteclosing.h"
#include "document/notefigures.h"
#include "document/notemarkup.h"
#include "document/odtwriter.h"
#include "document/pdfoutline.h"
#include "note/sources.h"
#include "plot/fileformat.h"
#include "plot/plotfile.h"
#include "text/readingtext.h"
#include "text/textforms.h"

#include "text/programname.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextObjectInterface>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <exception>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <variant>

namespace tervox::document {

namespace {

using calc::QuantityId;

// The document's own captions. They are few and fixed, and the command line that
// writes notes has no translator of its own, so both languages stand here.
struct Caption {
    const char* english;
    const char* russian;
};

// clang-format off
constexpr Caption kTitle{"Calculation note", "Расчётная записка"};
constexpr Caption kProgram{"Program", "Программа"};
constexpr Caption kDate{"Date", "Дата"};
constexpr Caption kEngineType{"Engine type", "Тип двигателя"};
// The title page of a course project.
constexpr Caption kDiscipline{"Discipline", "Дисциплина"};
constexpr Caption kPrototype{"Prototype engine", "Двигатель-прототип"};
constexpr Caption kVariant{"Variant", "Вариант"};
constexpr Caption kStudent{"Student", "Выполнил"};
constexpr Caption kGroup{"Group", "Группа"};
constexpr Caption kSupervisor{"Supervisor", "Руководитель"};
constexpr Caption kInputs{"Input data", "Исходные данные"};
constexpr Caption kInputsIntro{
    "The twenty-six inputs of the run, as the program converted them.",
    "Двадцать шесть исходных величин расчёта в том виде, в каком их приняла программа."};
constexpr Caption kRoundingRule{
    "How the numbers are rounded: each computed quantity is shown with four significant "
    "digits, or five where a later formula needs the fifth for its numbers to give its result "
    "as printed, and with the same digits wherever it appears, its trailing zeros kept. Inputs "
    "and published constants are shown as given. The appendix holds every value exactly.",
    "Правило округления: каждая рассчитанная величина приведена с четырьмя значащими "
    "цифрами или с пятью, если пятая нужна последующей формуле, чтобы подставленные числа "
    "давали напечатанный результат, и с одними и теми же цифрами везде, где она встречается, "
    "включая конечные нули. Исходные данные и справочные постоянные приведены как заданы. "
    "Точные значения всех величин даны в приложении."};
constexpr Caption kWhere{"where", "где"};
constexpr Caption kFromEquation{", from (%1)", ", по (%1)"};
constexpr Caption kSymbol{"Symbol", "Обозначение"};
constexpr Caption kQuantity{"Quantity", "Наименование"};
constexpr Caption kValue{"Value", "Значение"};
constexpr Caption kUnit{"Unit", "Ед. изм."};
constexpr Caption kEstimate{"State at the end of combustion", "Параметры конца сгорания"};
constexpr Caption kEstimateIntro{
    "The run takes the temperature and pressure at the end of combustion as entered; the "
    "table at the end of this section sets the estimate beside them.",
    "Расчёт принимает температуру и давление конца сгорания такими, как они введены; "
    "таблица в конце раздела сопоставляет с ними оценку."};
constexpr Caption kEntered{"Entered", "Принято"};
constexpr Caption kEstimated{"Estimated", "Оценка"};
constexpr Caption kNoEstimate{"No estimate: ", "Оценка не получена: "};
constexpr Caption kDiagram{"Indicator diagram", "Индикаторная диаграмма"};
constexpr Caption kDiagramIntro{
    "The theoretical diagram of one cylinder, built from the run's own quantities: "
    "compression and expansion along their polytropes, combustion as entered, and the "
    "gas exchange at the pressures of the run.",
    "Теоретическая диаграмма одного цилиндра, построенная по величинам расчёта: сжатие "
    "и расширение по политропам, сгорание по принятым параметрам, газообмен при давлениях "
    "расчёта."};
constexpr Caption kFigure{"Figure 1 – Indicator diagram of the run",
                          "Рисунок 1 – Индикаторная диаграмма расчётного цикла"};
constexpr Caption kLoopPressure{"Mean indicated pressure from the area of the diagram",
                                "Среднее индикаторное давление по площади диаграммы"};
// After the meaning of Pip: "theoretical mean indicated pressure of the run".
constexpr Caption kOfTheRun{" of the run", " расчёта"};
constexpr Caption kDifference{"Difference", "Расхождение"};
constexpr Caption kNoDiagram{"The diagram cannot be drawn: ", "Диаграмма не может быть построена: "};
constexpr Caption kCheck{"Design check", "Проверка по типичным значениям"};
constexpr Caption kCheckIntro{
    "Each quantity that engine-design texts give a usual range for, the run's value "
    "beside that range. A value outside its range is marked; it is information for the "
    "designer, not a fault of the calculation.",
    "Для величин, у которых в литературе по проектированию двигателей указан типичный "
    "диапазон, значение расчёта сопоставлено с этим диапазоном. Значение вне диапазона "
    "отмечено; это сведения для проектировщика, а не ошибка расчёта."};
constexpr Caption kRange{"Usual range", "Типичный диапазон"};
constexpr Caption kVerdict{"Verdict", "Вывод"};
constexpr Caption kSource{"Source", "Источник"};
constexpr Caption kWithin{"within", "в пределах"};
constexpr Caption kBelow{"below the range", "ниже диапазона"};
constexpr Caption kAbove{"above the range", "выше диапазона"};
constexpr Caption kSources{"Sources", "Список использованных источников"};
constexpr Caption kNoChecks{"No quantity of this run has a usual range on record.",
                            "Ни для одной величины расчёта типичный диапазон не указан."};
constexpr Caption kPage{"Page %1 of %2", "Страница %1 из %2"};
constexpr Caption kFigures{"Engine figures", "Показатели двигателя"};
constexpr Caption kFiguresIntro{
    "The whole engine at the rated point, from the run's results: the effective torque "
    "Me = 3·10⁴·Ne/(π·n), the litre power Ne/(i·Vh), the displacement i·Vh, the hourly fuel "
    "and the hourly air α·l0·Gt, and the mean piston speed of the computed stroke.",
    "Двигатель в целом на номинальном режиме по результатам расчёта: эффективный крутящий "
    "момент Me = 3·10⁴·Ne/(π·n), литровая мощность Ne/(i·Vh), рабочий объём i·Vh, часовые "
    "расходы топлива и воздуха α·l0·Gt и средняя скорость поршня по рассчитанному ходу."};
constexpr Caption kConsistency{"Plausibility and consistency",
                               "Правдоподобие и согласованность"};
constexpr Caption kConsistencyIntro{
    "What every working cycle must satisfy, then each value the method assumes beside the "
    "value its own run computes, with the deviation. A tolerance is given where the "
    "literature states one.",
    "Условия, которым должен удовлетворять любой рабочий цикл, затем каждое принятое "
    "методом значение рядом с рассчитанным по нему, с расхождением. Допуск указан там, где "
    "он приведён в литературе."};
constexpr Caption kCondition{"Condition", "Условие"};
constexpr Caption kValues{"Values", "Значения"};
constexpr Caption kHolds{"holds", "выполняется"};
constexpr Caption kAssumed{"Assumed", "Принято"};
constexpr Caption kComputed{"Computed", "Рассчитано"};
constexpr Caption kDeviation{"Deviation, %", "Расхождение, %"};
constexpr Caption kTolerance{"Tolerance", "Допуск"};
constexpr Caption kNoTolerance{"none on record", "нет сведений"};
constexpr Caption kComputedBy{"Computed by", "Как рассчитано"};
constexpr Caption kSpeed{"External speed characteristic", "Внешняя скоростная характеристика"};
constexpr Caption kSpeedIntro{
    "The engine at full load from n_min to n_max, r = n_x/n_N: Ne_x = Ne·(a·r + b·r² − c·r³) "
    "(S. R. Leiderman's law), Me_x = 3·10⁴·Ne_x/(π·n_x), ge_x = ge_N·(ge1 − ge2·r + ge3·r²), "
    "GT_x = ge_x·Ne_x·10⁻³, pe_x = 120·Ne_x/(Vh·n_x·i), ηv,x = pe_x·l0·α·ge_x/(3600·ρ0), the "
    "excess-air coefficient held at its rated value (assumed).",
    "Двигатель при полной нагрузке от n_min до n_max, r = n_x/n_N: Ne_x = Ne·(a·r + b·r² − "
    "c·r³) (зависимость С. Р. Лейдермана), Me_x = 3·10⁴·Ne_x/(π·n_x), ge_x = ge_N·(ge1 − "
    "ge2·r + ge3·r²), GT_x = ge_x·Ne_x·10⁻³, pe_x = 120·Ne_x/(Vh·n_x·i), ηv,x = "
    "pe_x·l0·α·ge_x/(3600·ρ0); коэффициент избытка воздуха принят равным номинальному "
    "(допущение)."};
constexpr Caption kHeat{"Heat balance", "Тепловой баланс"};
constexpr Caption kHeatIntro{
    "The heat of the fuel Q0 = Hu·GT shared between the effective work Qe = 1000·Ne, the "
    "exhaust gases Qr = (Gв + GT)·cp·(Tr − T0)/3.6 (cp = %1; the exhaust at the entered "
    "Tr, assumed) and incomplete combustion (a rich gasoline engine only). No "
    "design-stage law of the coolant's share is on record: the coolant and every other loss "
    "are the remainder.",
    "Теплота топлива Q0 = Hu·GT распределяется на эффективную работу Qe = 1000·Ne, "
    "отработавшие газы Qr = (Gв + GT)·cp·(Tr − T0)/3,6 (cp = %1; температура "
    "газов равна введённой Tr, допущение) и неполноту сгорания (только богатая смесь "
    "бензинового двигателя). Закон теплоотдачи в охлаждающую жидкость для проектного расчёта "
    "не найден: охлаждение и прочие потери составляют остаток."};
constexpr Caption kKinematics{"Kinematics of the crank mechanism",
                              "Кинематика кривошипно-шатунного механизма"};
constexpr Caption kKinematicsIntro{
    "Sx = R·[(1 − cos φ) + (λ/4)·(1 − cos 2φ)], vп = ωR·(sin φ + (λ/2)·sin 2φ), "
    "jп = ω²R·(cos φ + λ·cos 2φ), sin β = λ·sin φ, with R = S/2, ω = π·n/30 and the rod ratio "
    "λ = R/Lш = 0,28 (assumed). Every 30° of the first revolution:",
    "Sx = R·[(1 − cos φ) + (λ/4)·(1 − cos 2φ)], vп = ωR·(sin φ + (λ/2)·sin 2φ), "
    "jп = ω²R·(cos φ + λ·cos 2φ), sin β = λ·sin φ, где R = S/2, ω = π·n/30, λ = R/Lш = 0,28 "
    "(допущение). Через каждые 30° первого оборота:"};
constexpr Caption kExaminer{"Examiner's checks", "Проверки"};
constexpr Caption kPart{"Part", "Составляющая"};
constexpr Caption kShare{"Share, %", "Доля, %"};
constexpr Caption kAdaptability{"The torque's maximum %1 at %2; adaptability %3.",
                                "Максимум крутящего момента %1 при %2; коэффициент "
                                "приспособляемости %3."};
constexpr Caption kSpeedFigure{"Figure %1 – External speed characteristic",
                               "Рисунок %1 – Внешняя скоростная характеристика"};
constexpr Caption kHeatFigure{"Figure %1 – Heat balance", "Рисунок %1 – Тепловой баланс"};
// The pictures of the rounded diagram, the dynamics and the flywheel, by name.
constexpr std::pair<const char*, Caption> kCycleFigures[] = {
    {"rounded-pv", {"Figure %1 – Rounded indicator diagram over the theoretical one, p–V",
                    "Рисунок %1 – Скруглённая индикаторная диаграмма на фоне теоретической, p–V"}},
    {"rounded-pphi", {"Figure %1 – Rounded indicator diagram over the theoretical one, p–φ",
                      "Рисунок %1 – Скруглённая индикаторная диаграмма на фоне теоретической, p–φ"}},
    {"forces", {"Figure %1 – Gas, inertia and total forces on the piston pin",
                "Рисунок %1 – Силы давления газов, инерции и суммарная сила на поршневом пальце"}},
    {"rod-forces", {"Figure %1 – Forces N, S, K and T over the crank angle",
                    "Рисунок %1 – Силы N, S, K и T по углу поворота кривошипа"}},
    {"torque", {"Figure %1 – Summed torque over a firing interval",
                "Рисунок %1 – Суммарный крутящий момент за интервал между вспышками"}},
    {"crankpin", {"Figure %1 – Polar diagram of the load on the crankpin",
                  "Рисунок %1 – Полярная диаграмма нагрузки на шатунную шейку"}},
    {"flywheel", {"Figure %1 – Summed torque and excess work over a firing interval",
                  "Рисунок %1 – Суммарный момент и избыточная работа за интервал между вспышками"}},
};
constexpr Caption kCycleFigure{"Figure %1", "Рисунок %1"};
constexpr Caption kAppendix{"Appendix. Exact values", "Приложение. Точные значения"};
constexpr Caption kAppendixIntro{
    "The command line below repeats the run with the program's command-line twin; the table "
    "after it gives every input and every computed quantity exactly as the run holds it: "
    "each text reads back the same extended-precision value, where the sections round for "
    "reading.",
    "Приведённая ниже командная строка повторяет расчёт консольной версией программы; "
    "таблица после неё содержит все исходные и рассчитанные величины в точности так, как их "
    "хранит расчёт: каждая запись читается обратно в то же значение повышенной точности, "
    "тогда как в разделах значения округлены для чтения."};
constexpr Caption kExactIntro{"Exact values of the run:", "Точные значения расчёта:"};
constexpr Caption kKinematicsFigure{"Figure %1 – Piston travel, speed and acceleration",
                                    "Рисунок %1 – Перемещение, скорость и ускорение поршня"};
// clang-format on

// The diagram's size in the document, in CSS pixels (1/96 inch): 15.9 x 11.1 cm, the
// proportions of the program's SVG picture.
constexpr int kFigureWidth = 600;
constexpr int kFigureHeight = 420;
// The logical canvas the figure is painted on, the SVG export's, so that the text of
// the figure keeps its proportion to the lines in every format.
constexpr QSizeF kFigureCanvas(plot::kSvgPictureSize);

// The PDF page: A4, margins in millimetres (a wider left one for binding), and the
// band at the foot of the text area that holds the footer.
constexpr QMarginsF kPageMarginsMm(25, 18, 15, 14);
// Document units are CSS pixels, as the style sheet's lengths are; the PDF's
// coordinates are real numbers, so nothing is lost in precision.
constexpr int kPdfResolution = 96;
constexpr double kFooterMm = 8;

enum class Target {
    Browser, // the HTML file: the diagram as inline SVG, the formulas in MathML
    Pdf,     // QTextDocument for the PDF: figures and formulas drawn by the handler
    Office,  // the XHTML the office documents are written from: MathML, figures by name
};

// A displayed equation: its lines, each a left side and the rest from its "=" on.
struct Equation {
    std::vector<std::pair<note::MathNode, note::MathNode>> lines;
    QString number;
};

// A quantity's paragraph hangs its equation this far in, in CSS pixels.
constexpr double kQuantityIndent = 24;

QString Text(text::Language language, const Caption& caption) {
    return QString::fromUtf8(language == text::Language::Russian ? caption.russian
                                                                 : caption.english);
}

QString Utf8(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QString Escaped(const std::string& s) {
    return EscapeHtml(Utf8(s));
}

// A meaning as the start of a line or a cell: its first letter capital.
QString Capitalised(const std::string& markup) {
    QString html = MarkupToHtml(markup);
    if (!html.isEmpty() && html.front().isLetter())
        html.front() = html.front().toUpper();
    return html;
}

QString ProgramAndVersion() {
    return QString::fromStdString(text::ProgramNameAndVersion());
}

// The style sheet both renderings read: what QTextDocument honours of it (simple
// selectors, fonts, margins, colours) is said here once. Lengths are in CSS pixels,
// which QTextDocument takes as its own units.
const char kStyle[] = R"(
body { font-family: 'Times New Roman', 'Liberation Serif', 'DejaVu Serif', serif; font-size: 11pt;
       color: #1a1a1a; }
h1 { font-size: 18pt; font-weight: bold; text-align: center; margin-top: 0; margin-bottom: 3px; }
h2 { font-size: 13pt; font-weight: bold; margin-top: 20px; margin-bottom: 6px; }
h3 { font-size: 10pt; font-weight: bold; margin-top: 4px; margin-bottom: 3px; }
p { margin-top: 0; margin-bottom: 6px; }
p.subtitle { text-align: center; font-size: 12pt; margin-bottom: 12px; }
h1.gap { margin-top: 260px; }
table.gap { margin-top: 200px; }
p.intro { font-style: italic; color: #3a3a3a; margin-bottom: 8px; }
p.quantity { margin-top: 7px; margin-bottom: 0; margin-left: 24px; text-indent: -24px; }
span.meaning { color: #3a3a3a; }
span.result { font-weight: bold; }
p.caption { text-align: center; font-style: italic; margin-top: 4px; margin-bottom: 10px; }
p.figure { text-align: center; margin-top: 6px; margin-bottom: 0; }
p.sources { font-size: 9.5pt; margin-bottom: 3px; }
p.failure { color: #9c2a1c; }
p.remark { margin-top: 6px; }
p.where { margin-top: 2px; margin-bottom: 4px; margin-left: 24px; font-size: 10pt; color: #3a3a3a; }
p.command { font-family: 'DejaVu Sans Mono', 'Liberation Mono', monospace; font-size: 8.5pt;
            margin-left: 12px; margin-bottom: 10px; }
table { margin-top: 4px; margin-bottom: 8px; }
table.grid { font-size: 10pt; }
table.compact { font-size: 8pt; }
th { background-color: #ececec; font-weight: bold; text-align: left; }
td.outside { background-color: #fbe1db; }
span.flag { color: #a3281a; font-weight: bold; }
)";

// What only a browser reads: the page's measure and the cells' borders (QTextDocument
// takes those from the tables' attributes).
const char kBrowserStyle[] = R"(
body { line-height: 1.35; max-width: 46em; margin: 2em auto; padding: 0 1em; }
table { border-collapse: collapse; }
table.grid { width: 100%; }
table.grid th, table.grid td { border: 1px solid #7a7a7a; padding: 3px 6px; vertical-align: top; }
table.meta { margin: 0 auto 12px auto; }
table.meta td { padding: 1px 10px; }
td.number { text-align: right; white-space: nowrap; }
div.svgfigure { text-align: center; }
div.svgfigure svg { width: 100%; max-width: 600px; height: auto; }
div.quantity { margin-top: 7px; }
div.equation { display: flex; align-items: center; margin-left: 24px; }
div.equation math { flex: 1; margin: 2px 0; }
div.equation mtable { margin-left: 0; math-style: normal; }
mtd.lhs { text-align: right; padding-right: 0; }
mtd.rhs { text-align: left; padding-left: 0; }
@media screen {
  div.equation math { min-width: 0; overflow-x: auto; }
}
span.eqno { margin-left: 1em; white-space: nowrap; }
p.sources, p.command { overflow-wrap: anywhere; }
@media print {
  @page { size: A4; margin: 18mm 15mm 14mm 25mm; }
  body { max-width: none; margin: 0; padding: 0; line-height: 1.25; }
  h2, h3 { break-after: avoid; }
  h2.newpage { break-before: page; }
  div.quantity, div.svgfigure, tr { break-inside: avoid; }
  p.caption { break-before: avoid; }
  thead { display: table-header-group; }
}
)";

QFont BodyFont();

class HtmlWriter {
public:
    HtmlWriter(const NoteDocumentParts& parts, Target target)
        : m_parts(parts), m_target(target), m_figures(parts) {}

    // The equations the PDF's handler draws, after write().
    const std::vector<Equation>& equations() const { return m_equations; }

    QString write() {
        const auto& note = m_parts.note;
        const QString lang = m_parts.language == text::Language::Russian ? QStringLiteral("ru")
                                                                         : QStringLiteral("en");
        m_out += QStringLiteral("<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" "
                                "lang=\"%1\" xml:lang=\"%1\">\n<head>\n<meta charset=\"utf-8\"/>\n")
                     .arg(lang);
        m_out += QStringLiteral("<title>%1 – %2 – %3</title>\n")
                     .arg(text(kTitle), Escaped(note.engineTypeText), Escaped(m_parts.date));
        m_out +=
            QStringLiteral("<meta name=\"generator\" content=\"%1\"/>\n").arg(ProgramAndVersion());
        m_out += QLatin1String("<style>") + QLatin1String(kStyle);
        if (m_target == Target::Browser)
            m_out += QLatin1String(kBrowserStyle);
        m_out += QLatin1String("</style>\n");
        m_out += QLatin1String("</head>\n<body>\n");
        titleBlock();
        inputs();
        for (const note::NoteSection& section : note.sections)
            this->section(section);
        estimate();
        diagram();
        figures();
        consistency();
        check();
        courseSections();
        cycleSection(SummarySection(m_parts));
        cycleSection(ConclusionSection(m_parts));
        sources();
        appendix();
        m_out += QLatin1String("</body>\n</html>\n");
        return m_out;
    }

private:
    QString text(const Caption& caption) const {
        return EscapeHtml(Text(m_parts.language, caption));
    }

    // A section's heading; the first after a title page opens a new page.
    void heading(const QString& title) {
        m_out +=
            QStringLiteral("<h2%1>%2.&#160;%3</h2>\n")
                .arg(m_newPage
                         ? QStringLiteral(" class=\"newpage\" style=\"page-break-before: always\"")
                         : QString())
                .arg(++m_sectionNo)
                .arg(title);
        m_newPage = false;
    }

    // A grid table's opening and its header row. The attributes are what QTextDocument
    // reads of a table; the style sheet says the same to a browser.
    void tableStart(std::initializer_list<std::pair<Caption, int>> columns) {
        m_out += QLatin1String(
            "<table class=\"grid\" width=\"100%\" border=\"1\" cellspacing=\"0\" "
            "cellpadding=\"3\" style=\"border-collapse: collapse; border-style: solid; "
            "border-color: #7a7a7a\">\n<thead><tr>");
        for (const auto& [caption, width] : columns)
            m_out += QStringLiteral("<th width=\"%1%\">%2</th>").arg(width).arg(text(caption));
        m_out += QLatin1String("</tr></thead>\n<tbody>\n");
    }
    void tableEnd() { m_out += QLatin1String("</tbody></table>\n"); }

    // A course project's title page: the institution and the discipline at the head,
    // the title in the middle, who wrote it for whom below; the note then starts on a
    // page of its own. Lines without a value are left out.
    void titlePage() {
        const note::TitlePage& page = m_parts.titlePage;
        using note::TitleField;
        const auto line = [this](const QString& cls, const QString& html) {
            m_out += QStringLiteral("<p class=\"%1\">%2</p>\n").arg(cls, html);
        };
        const auto value = [&page](TitleField f) { return Escaped(page[f]); };
        if (!page[TitleField::Institution].empty())
            line(QStringLiteral("subtitle titleline"), value(TitleField::Institution));
        if (!page[TitleField::Discipline].empty())
            line(QStringLiteral("subtitle titleline"),
                 text(kDiscipline) + QStringLiteral(": ") + value(TitleField::Discipline));
        m_out += QStringLiteral("<h1 class=\"gap\">%1</h1>\n<p class=\"subtitle\">%2</p>\n")
                     .arg(text(kTitle), MarkupToHtml(m_parts.note.title));
        if (!page[TitleField::Prototype].empty())
            line(QStringLiteral("subtitle"),
                 text(kPrototype) + QStringLiteral(": ") + value(TitleField::Prototype));
        m_out += QLatin1String(
            "<table class=\"meta gap\" align=\"center\" width=\"64%\" cellpadding=\"2\">\n");
        const auto row = [this](const Caption& caption, const QString& v) {
            m_out += QStringLiteral(
                         "<tr><td width=\"35%\">%1:</td><td width=\"65%\"><b>%2</b></td></tr>\n")
                         .arg(text(caption), v);
        };
        for (const auto& [field, caption] :
             {std::pair{TitleField::Variant, kVariant}, std::pair{TitleField::Student, kStudent},
              std::pair{TitleField::Group, kGroup}, std::pair{TitleField::Supervisor, kSupervisor}})
            if (!page[field].empty())
                row(caption, value(field));
        row(kEngineType, Escaped(m_parts.note.engineTypeText));
        row(kProgram, EscapeHtml(ProgramAndVersion()));
        row(kDate, Escaped(m_parts.date));
        m_out += QLatin1String("</table>\n");
        m_newPage = true;
    }

    void titleBlock() {
        if (!m_parts.titlePage.empty()) {
            titlePage();
            return;
        }
        m_out += QStringLiteral("<h1>%1</h1>\n<p class=\"subtitle\">%2</p>\n")
                     .arg(text(kTitle), MarkupToHtml(m_parts.note.title));
        m_out += QLatin1String(
            "<table class=\"meta\" align=\"center\" width=\"64%\" cellpadding=\"2\">\n");
        const auto row = [this](const Caption& caption, const QString& value) {
            m_out += QStringLiteral(
                         "<tr><td width=\"35%\">%1:</td><td width=\"65%\"><b>%2</b></td></tr>\n")
                         .arg(text(caption), value);
        };
        row(kProgram, EscapeHtml(ProgramAndVersion()));
        row(kDate, Escaped(m_parts.date));
        row(kEngineType, Escaped(m_parts.note.engineTypeText));
        m_out += QLatin1String("</table>\n");
    }

    void inputs() {
        heading(text(kInputs));
        m_out += QStringLiteral("<p class=\"intro\">%1</p>\n").arg(text(kInputsIntro));
        tableStart({{kSymbol, 17}, {kQuantity, 53}, {kValue, 16}, {kUnit, 14}});
        for (const note::NoteInput& in : m_parts.note.inputs)
            m_out +=
                QStringLiteral("<tr id=\"input-%1\"><td>%2</td><td>%3</td><td class=\"number\" "
                               "align=\"right\">%4</td><td>%5</td></tr>\n")
                    .arg(Escaped(in.name), MarkupToHtml(in.symbol), Capitalised(in.meaning),
                         Escaped(in.valueText), MarkupToHtml(in.unit));
        tableEnd();
        m_out += QStringLiteral("<p class=\"remark\">%1</p>\n").arg(text(kRoundingRule));
    }

    // One quantity as the textbook writes it: its meaning, then
    // symbol = formula = substituted = result unit. A part equal to the one before it
    // (a value taken as it stands) is written once. Every format sets the formula in
    // two dimensions, numbered, the numbers on a line of their own under its "=": the
    // PDF by its own layout, the others from the MathML.
    // A quantity, then what its formula names for the first time: the textbook's
    // "where" line, each symbol with its meaning and unit, a computed one with the
    // number of the equation that gave it.
    void quantity(const note::NoteQuantity& q) {
        quantityEquation(q);
        const text::Language lang = m_parts.language;
        QStringList items;
        for (const QuantityId operand : q.operands) {
            if (!m_explained.insert(operand).second)
                continue;
            QString item = MarkupToHtml(calc::SymbolOf(operand, lang)) + QStringLiteral(" — ") +
                           Escaped(std::string(calc::MeaningOf(operand, lang)));
            if (const std::string_view unit = calc::UnitOf(operand, lang); !unit.empty())
                item += QStringLiteral(", ") + MarkupToHtml(unit);
            if (const auto from = m_equationOf.find(operand); from != m_equationOf.end())
                item += text(kFromEquation).arg(from->second);
            items << item;
        }
        // A computed quantity is named again at its first use, with the number of its
        // equation, as a textbook refers back to it.
        if (calc::SymbolOf(q.id, lang) == q.symbol && !q.formula.empty())
            m_equationOf.emplace(q.id, m_equationNo);
        if (!items.isEmpty())
            m_out += QStringLiteral("<p class=\"where\">%1 %2.</p>\n")
                         .arg(text(kWhere), items.join(QStringLiteral("; ")));
    }

    void quantityEquation(const note::NoteQuantity& q) {
        const bool hasFormula = !q.formula.empty();
        const bool showsNumbers = hasFormula && q.substituted != q.formula &&
                                  q.substituted != q.valueText && !q.substituted.empty();
        const QString number = hasFormula ? QStringLiteral("(%1)").arg(++m_equationNo) : QString();
        if (m_target == Target::Office) {
            wholeLinesQuantity(q, showsNumbers, number);
            return;
        }
        const bool mathMl = m_target == Target::Browser;
        using note::MathLeaf;
        using Kind = note::MathNode::Kind;
        const auto equals = [] { return MathLeaf(Kind::Operator, "="); };
        // The MathML's result is a number of its own (it carries the exact value), its
        // unit set after it.
        std::vector<note::MathNode> result{equals(), mathMl ? MathLeaf(Kind::Number, q.valueText)
                                                            : note::MathOfMarkup(q.valueText)};
        if (!q.unit.empty() && !mathMl) {
            result.push_back(MathLeaf(Kind::Text, " "));
            result.push_back(note::MathOfMarkup(q.unit, true));
        }
        Equation e;
        e.number = number;
        std::vector<note::MathNode> first{equals()};
        if (hasFormula) {
            first.push_back(note::FormulaMath(q));
            e.lines.emplace_back(note::MathOfMarkup(q.symbol), note::MathRow(std::move(first)));
            std::vector<note::MathNode> second;
            if (showsNumbers) {
                second.push_back(equals());
                second.push_back(note::SubstitutedMath(q));
            }
            second.insert(second.end(), result.begin(), result.end());
            e.lines.emplace_back(note::MathRow({}), note::MathRow(std::move(second)));
        } else {
            e.lines.emplace_back(note::MathOfMarkup(q.symbol), note::MathRow(std::move(result)));
        }
        if (mathMl) {
            mathMlQuantity(q, e);
            return;
        }
        m_out += QStringLiteral("<p class=\"quantity\" data-entry=\"%1\" data-symbol=\"%2\">")
                     .arg(q.reportEntry)
                     .arg(Escaped(q.symbol));
        m_out +=
            QStringLiteral("<span class=\"meaning\">%1</span><br/>").arg(Capitalised(q.meaning));
        m_out +=
            QStringLiteral("<img src=\"equation:%1\" alt=\"\"/></p>\n").arg(m_equations.size());
        m_equations.push_back(std::move(e));
    }

    // The browser's equation: MathML in a table of two columns, the left sides flush
    // right and the rest flush left from its "=", the number at the right margin. A
    // line too long for the page is broken where the PDF breaks it, with room to
    // spare for the reader's math font. The result carries its exact value for a
    // reader who hovers or copies it.
    void mathMlQuantity(const note::NoteQuantity& q, const Equation& e) {
        static const QImage page = [] {
            QImage image(1, 1, QImage::Format_RGB32);
            image.setDotsPerMeterX(qRound(kPdfResolution / 0.0254));
            image.setDotsPerMeterY(qRound(kPdfResolution / 0.0254));
            return image;
        }();
        constexpr double kMeasure =
            (210 - kPageMarginsMm.left() - kPageMarginsMm.right()) / 25.4 * kPdfResolution -
            kQuantityIndent;
        constexpr double kMathFontAllowance = 0.7;
        const double room = kMeasure * kMathFontAllowance;
        QPaintDevice* device = const_cast<QImage*>(&page);
        // Most equations are short: those whose letters would fit the line even at a
        // wide letter's width each are not laid out at all.
        constexpr double kWideLetter = 9; // CSS pixels at the body's 11 pt
        qsizetype letters = 0;
        for (const auto& [left, right] : e.lines)
            letters = std::max(letters, QString::fromStdString(note::MathPlainText(left) +
                                                               note::MathPlainText(right))
                                            .size());
        if (static_cast<double>(letters) * kWideLetter + 48 < room) {
            mathMlRows(q, e, e.lines, QString());
            return;
        }
        const auto lines = BreakEquation(e.lines, e.number, room, BodyFont(), device);
        // A line that no break fits (one wide fraction) is set smaller, as the PDF sets
        // it, never below two thirds: a browser would otherwise shrink the whole page.
        double leftWidth = 0, rightWidth = 0;
        for (const auto& [left, right] : lines) {
            leftWidth = std::max(leftWidth, LayOutMath(left, BodyFont(), device).width);
            rightWidth = std::max(rightWidth, LayOutMath(right, BodyFont(), device).width);
        }
        const double numberRoom = e.number.isEmpty() ? 0 : 48;
        const double widest = leftWidth + rightWidth + numberRoom;
        const QString size = widest > room
                                 ? QStringLiteral(" style=\"font-size: %1%\"")
                                       .arg(std::max(room / widest, 2.0 / 3) * 100, 0, 'f', 0)
                                 : QString();
        mathMlRows(q, e, lines, size);
    }

    // The equation's lines as the MathML table, the result marked with its exact value.
    void mathMlRows(const note::NoteQuantity& q, const Equation& e,
                    const std::vector<std::pair<note::MathNode, note::MathNode>>& lines,
                    const QString& size) {
        const auto ml = [](const note::MathNode& n) { return Utf8(note::MathMl(n)); };
        QString rows;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            QString right = ml(lines[i].second);
            if (i + 1 == lines.size()) {
                const QString plain = ml(note::MathLeaf(note::MathNode::Kind::Number, q.valueText));
                const qsizetype at = right.lastIndexOf(plain);
                if (at >= 0)
                    right.replace(at, plain.size(),
                                  QStringLiteral("<mn class=\"result\" data-exact=\"%1\">%2</mn>")
                                      .arg(Escaped(q.exactText), Escaped(q.valueText)));
                if (!q.unit.empty())
                    right += QStringLiteral("<mspace width=\"0.3em\"></mspace>") +
                             ml(note::MathOfMarkup(q.unit, true));
            }
            rows +=
                QStringLiteral("<mtr><mtd class=\"lhs\">%1</mtd><mtd class=\"rhs\">%2</mtd></mtr>")
                    .arg(ml(lines[i].first), right);
        }
        m_out += QStringLiteral("<div class=\"quantity\" data-entry=\"%1\" data-symbol=\"%2\">")
                     .arg(q.reportEntry)
                     .arg(Escaped(q.symbol));
        m_out += QStringLiteral("<span class=\"meaning\">%1</span>\n").arg(Capitalised(q.meaning));
        m_out +=
            QStringLiteral("<div class=\"equation\"><math display=\"block\"%3 "
                           "alttext=\"%1\"><mtable columnalign=\"right left\">%2</mtable></math>")
                .arg(Escaped(q.symbol), rows, size);
        if (!e.number.isEmpty())
            m_out += QStringLiteral("<span class=\"eqno\">%1</span>").arg(e.number);
        m_out += QLatin1String("</div></div>\n");
    }

    // The office formats' equation: the same MathML table with each line whole, as
    // their editors set a formula object or an equation line as one piece and scale
    // it to the page themselves.
    void wholeLinesQuantity(const note::NoteQuantity& q, bool showsNumbers, const QString& number) {
        const auto ml = [](const note::MathNode& n) { return Utf8(note::MathMl(n)); };
        QString result = QStringLiteral("<mo>=</mo><mn class=\"result\" data-exact=\"%1\">%2</mn>")
                             .arg(Escaped(q.exactText), Escaped(q.valueText));
        if (!q.unit.empty())
            result += QStringLiteral("<mspace width=\"0.3em\"></mspace>") +
                      ml(note::MathOfMarkup(q.unit, true));
        const auto line = [](const QString& left, const QString& right) {
            return QStringLiteral(
                       "<mtr><mtd class=\"lhs\">%1</mtd><mtd class=\"rhs\">%2</mtd></mtr>")
                .arg(left, right);
        };
        QString rows;
        const QString symbol = ml(note::MathOfMarkup(q.symbol));
        if (!q.formula.empty()) {
            rows += line(symbol, QStringLiteral("<mo>=</mo>") + ml(note::FormulaMath(q)));
            rows += line(QString(),
                         (showsNumbers ? QStringLiteral("<mo>=</mo>") + ml(note::SubstitutedMath(q))
                                       : QString()) +
                             result);
        } else {
            rows += line(symbol, result);
        }
        m_out += QStringLiteral("<div class=\"quantity\" data-entry=\"%1\" data-symbol=\"%2\">")
                     .arg(q.reportEntry)
                     .arg(Escaped(q.symbol));
        m_out += QStringLiteral("<span class=\"meaning\">%1</span>\n").arg(Capitalised(q.meaning));
        m_out +=
            QStringLiteral("<div class=\"equation\"><math display=\"block\" "
                           "alttext=\"%1\"><mtable columnalign=\"right left\">%2</mtable></math>")
                .arg(Escaped(q.symbol), rows);
        if (!number.isEmpty())
            m_out += QStringLiteral("<span class=\"eqno\">%1</span>").arg(number);
        m_out += QLatin1String("</div></div>\n");
    }

    void section(const note::NoteSection& s) {
        heading(MarkupToHtml(s.title));
        if (!s.introduction.empty())
            m_out +=
                QStringLiteral("<p class=\"intro\">%1</p>\n").arg(MarkupToHtml(s.introduction));
        for (const note::NoteQuantity& q : s.quantities)
            quantity(q);
    }

    void estimate() {
        const auto& note = m_parts.note;
        heading(text(kEstimate));
        m_out += QStringLiteral("<p class=\"intro\">%1 %2</p>\n")
                     .arg(text(kEstimateIntro), MarkupToHtml(note.estimateIntroduction));
        if (note.estimate.empty()) {
            m_out += QStringLiteral("<p class=\"failure\">%1%2</p>\n")
                         .arg(text(kNoEstimate), Escaped(note.estimateFailure));
            return;
        }
        for (const note::NoteQuantity& q : note.estimate)
            quantity(q);
        if (!note.estimateNote.empty())
            m_out +=
                QStringLiteral("<p class=\"remark\">%1</p>\n").arg(MarkupToHtml(note.estimateNote));
        // The comparison holds the quantities that were entered; the steps of the
        // solution stand above it.
        QString rows;
        for (std::size_t i = 0; i < note.estimate.size() && i < note.enteredForEstimate.size();
             ++i) {
            const note::NoteQuantity& q = note.estimate[i];
            if (note.enteredForEstimate[i].empty())
                continue;
            rows += QStringLiteral("<tr><td>%1, %2</td><td class=\"number\" align=\"right\">%3</td>"
                                   "<td class=\"number\" align=\"right\">%4</td><td>%5</td></tr>\n")
                        .arg(Capitalised(q.meaning), MarkupToHtml(q.symbol),
                             Escaped(note.enteredForEstimate[i]), Escaped(q.valueText),
                             MarkupToHtml(q.unit));
        }
        if (rows.isEmpty())
            return;
        tableStart({{kQuantity, 52}, {kEntered, 18}, {kEstimated, 18}, {kUnit, 12}});
        m_out += rows;
        tableEnd();
    }

    void diagram() {
        const calc::IndicatorDiagram& d = m_parts.diagram;
        heading(text(kDiagram));
        if (!d.ok()) {
            m_out += QStringLiteral("<p class=\"failure\">%1%2</p>\n")
                         .arg(text(kNoDiagram), Escaped(d.failure));
            return;
        }
        m_out += QStringLiteral("<p class=\"intro\">%1</p>\n").arg(text(kDiagramIntro));
        figure(NoteFigures::diagramUrl(), text(kFigure));

        const std::string& sep = m_parts.decimalSeparator;
        // A printed minus, as the formulas write it.
        const auto fixed = [&sep](long double v, int decimals) {
            QString number = Utf8(text::FixedText(v, decimals, sep));
            if (number.startsWith(QLatin1Char('-')))
                number.replace(0, 1, QChar(0x2212));
            return EscapeHtml(number);
        };
        tableStart({{kQuantity, 70}, {kValue, 18}, {kUnit, 12}});
        const auto row = [this](const QString& what, const QString& value, const QString& unit) {
            m_out += QStringLiteral("<tr><td>%1</td><td class=\"number\" align=\"right\">%2</td>"
                                    "<td>%3</td></tr>\n")
                         .arg(what, value, unit);
        };
        const QString mpa = Utf8(std::string(calc::UnitText(calc::Unit::MPa, m_parts.language)));
        const calc::QuantityId pip = calc::QuantityId::Pip;
        row(text(kLoopPressure), fixed(d.meanIndicatedPressure, 4), mpa);
        row(Capitalised(std::string(calc::MeaningOf(pip, m_parts.language))) + text(kOfTheRun) +
                QStringLiteral(", ") + MarkupToHtml(calc::SymbolOf(pip, m_parts.language)),
            fixed(d.Pip, 4), mpa);
        if (const auto difference = d.loopDifferencePercent())
            row(text(kDifference), fixed(*difference, 2), QStringLiteral("%"));
        tableEnd();
    }

    void figures() {
        if (!m_parts.figures)
            return;
        heading(text(kFigures));
        m_out += QStringLiteral("<p class=\"intro\">%1</p>\n").arg(text(kFiguresIntro));
        tableStart({{kSymbol, 17}, {kQuantity, 53}, {kValue, 16}, {kUnit, 14}});
        for (const note::EngineFigure& f : *m_parts.figures)
            m_out += QStringLiteral("<tr data-figure=\"%1\"><td>%2</td><td>%3</td><td "
                                    "class=\"number\" align=\"right\">%4</td><td>%5</td></tr>\n")
                         .arg(Escaped(std::string(note::EngineFigureKey(f.id))),
                              MarkupToHtml(calc::SymbolOf(f.id, m_parts.language)),
                              Capitalised(std::string(calc::MeaningOf(f.id, m_parts.language))),
                              Escaped(text::ReadingText(f.value, m_parts.decimalSeparator)),
                              MarkupToHtml(calc::UnitOf(f.id, m_parts.language)));
        tableEnd();
    }

    void consistency() {
        if (m_parts.plausibility.empty() && m_parts.consistency.empty())
            return;
        heading(text(kConsistency));
        m_out += QStringLiteral("<p class=\"intro\">%1</p>\n").arg(text(kConsistencyIntro));
        const std::string& sep = m_parts.decimalSeparator;
        tableStart({{kCondition, 30}, {kValues, 30}, {kVerdict, 40}});
        for (const note::PlausibilityRow& r : m_parts.plausibility)
            m_out += QStringLiteral(
                         "<tr data-condition=\"%1\"%2><td>%3</td><td>%4</td><td>%5</td></tr>\n")
                         .arg(Escaped(r.key),
                              r.holds ? QString() : QStringLiteral(" bgcolor=\"#fbe1db\""),
                              Escaped(r.condition), Escaped(r.values),
                              r.holds ? text(kHolds)
                                      : QStringLiteral("<span class=\"flag\">%1</span>")
                                            .arg(Escaped(r.message)));
        tableEnd();
        m_out += QLatin1String("<p></p>\n");
        tableStart({{kQuantity, 34},
                    {kAssumed, 12},
                    {kComputed, 12},
                    {kDeviation, 12},
                    {kTolerance, 12},
                    {kComputedBy, 18}});
        QString notes;
        for (const note::ConsistencyRow& r : m_parts.consistency) {
            const auto shown = [&sep](std::optional<long double> v) {
                return v ? Escaped(text::ReadingText(*v, sep)) : QStringLiteral("—");
            };
            m_out +=
                QStringLiteral("<tr data-assumed=\"%1\"%2><td>%3</td><td align=\"right\">%4</td>"
                               "<td align=\"right\">%5</td><td align=\"right\">%6</td>"
                               "<td>%7</td><td>%8</td></tr>\n")
                    .arg(Escaped(r.key),
                         r.verdict == note::ConsistencyVerdict::Outside
                             ? QStringLiteral(" bgcolor=\"#fbe1db\"")
                             : QString(),
                         Capitalised(std::string(calc::MeaningOf(r.quantity, m_parts.language))) +
                             QStringLiteral(", ") +
                             MarkupToHtml(calc::SymbolOf(r.quantity, m_parts.language)),
                         shown(r.assumed), shown(r.computed),
                         r.deviationPercent ? Escaped(text::FixedText(*r.deviationPercent, 2, sep))
                                            : QStringLiteral("—"),
                         r.tolerancePercent ? QStringLiteral("± %1").arg(shown(r.tolerancePercent))
                                            : text(kNoTolerance),
                         Escaped(r.computedBy));
            if (!r.note.empty())
                notes += QStringLiteral("<p>%1: %2</p>\n")
                             .arg(MarkupToHtml(calc::SymbolOf(r.quantity, m_parts.language)),
                                  Escaped(r.note));
        }
        tableEnd();
        m_out += notes;
    }

    QString num(long double v, int decimals) const {
        return Escaped(text::FixedText(v, decimals, m_parts.decimalSeparator));
    }
    QString plain(QuantityId id) const { return Escaped(calc::PlainSymbol(id, m_parts.language)); }
    // "198,51 N·m": a number and its quantity's unit.
    QString withUnit(long double v, int decimals, QuantityId id) const {
        return num(v, decimals) + QChar(0x00A0) + MarkupToHtml(calc::UnitOf(id, m_parts.language));
    }
    // A grid table whose heads are quantities: "Ne, kW".
    void quantityHeads(std::initializer_list<QuantityId> ids) {
        m_out += QLatin1String("<table class=\"grid\" width=\"100%\" border=\"1\" "
                               "cellspacing=\"0\" cellpadding=\"3\">\n<thead><tr>");
        for (const QuantityId id : ids) {
            QString head = plain(id);
            if (const std::string_view unit = calc::UnitOf(id, m_parts.language); !unit.empty())
                head += QStringLiteral(", ") + MarkupToHtml(unit);
            m_out += QStringLiteral("<th>%1</th>").arg(head);
        }
        m_out += QLatin1String("</tr></thead>\n<tbody>\n");
    }

    // A row of an examiner's check: what must hold, and its two sides.
    void examinerRow(const QString& check, long double left, long double right, int decimals) {
        m_out += QStringLiteral("<tr><td>%1</td><td align=\"right\">%2</td><td "
                                "align=\"right\">%3</td></tr>\n")
                     .arg(check, num(left, decimals), num(right, decimals));
    }

    // A course section the run could not give: its heading and the reason.
    void notComputed(const Caption& title, const std::string& reason) {
        heading(text(title));
        const cyclenote::Writer w(m_parts.language, m_parts.decimalSeparator);
        // The cylinder count as the run read it says the reason in the note's language.
        const long double cylinders = m_parts.cycle ? m_parts.cycle->rated.i.value() : 1;
        m_out += QStringLiteral("<p class=\"failure\">%1</p>\n")
                     .arg(Escaped(w.failure(reason, cylinders)));
    }

    // A table of a course section: heads, then rows keyed data-<kind>.
    void noteTable(const NoteTable& t) {
        m_out += QStringLiteral("<table class=\"grid%1\" width=\"%2%\" border=\"1\" "
                                "cellspacing=\"0\" cellpadding=\"%3\" style=\"border-collapse: "
                                "collapse; border-style: solid; border-color: #7a7a7a\">\n"
                                "<thead><tr>")
                     .arg(t.compact ? QStringLiteral(" compact") : QString())
                     .arg(t.widthPercent)
                     .arg(t.compact ? 2 : 3);
        for (std::size_t c = 0; c < t.heads.size(); ++c)
            m_out += QStringLiteral("<th width=\"%1%\">%2</th>")
                         .arg(c < t.widths.size() ? t.widths[c] : 100 / int(t.heads.size()))
                         .arg(MarkupToHtml(t.heads[c]));
        m_out += QLatin1String("</tr></thead>\n<tbody>\n");
        for (const NoteTable::Row& r : t.rows) {
            m_out += QStringLiteral("<tr data-%1=\"%2\">").arg(Escaped(t.kind), Escaped(r.key));
            for (std::size_t c = 0; c < r.cells.size(); ++c) {
                const bool number = c < t.numbers.size() && t.numbers[c];
                m_out += (number ? QStringLiteral("<td class=\"number\" align=\"right\">%1</td>")
                                 : QStringLiteral("<td>%1</td>"))
                             .arg(cited(MarkupToHtml(r.cells[c])));
            }
            m_out += QLatin1String("</tr>\n");
        }
        tableEnd();
    }

    // A section of the working cycle: its blocks in order, or why it is missing.
    void cycleSection(const CycleNoteSection& s) {
        heading(Escaped(s.title));
        if (!s.failure.empty()) {
            m_out += QStringLiteral("<p class=\"failure\">%1</p>\n").arg(Escaped(s.failure));
            return;
        }
        for (const CycleNoteBlock& block : s.blocks) {
            if (const auto* p = std::get_if<NoteParagraph>(&block))
                m_out += QStringLiteral("<p%1>%2</p>\n")
                             .arg(p->introduction ? QStringLiteral(" class=\"intro\"") : QString(),
                                  cited(MarkupToHtml(p->markup)));
            else if (const auto* q = std::get_if<note::NoteQuantity>(&block))
                quantity(*q);
            else
                noteTable(std::get<NoteTable>(block));
        }
        for (const QString& name : m_figures.cyclePictures(s.key)) {
            const auto known = std::find_if(std::begin(kCycleFigures), std::end(kCycleFigures),
                                            [&name](const auto& f) { return name == f.first; });
            figure(
                NoteFigures::cycleUrl(name),
                numberedCaption(known != std::end(kCycleFigures) ? known->second : kCycleFigure));
        }
    }

    void courseSections() {
        if (!m_parts.speed && !m_parts.speedFailure.empty())
            notComputed(kSpeed, m_parts.speedFailure);
        if (m_parts.speed) {
            const course::SpeedCharacteristic& sc = *m_parts.speed;
            heading(text(kSpeed));
            m_out += QStringLiteral("<p class=\"intro\">%1</p>\n").arg(text(kSpeedIntro));
            quantityHeads({QuantityId::esc_n, QuantityId::esc_Ne, QuantityId::Me, QuantityId::Pe,
                           QuantityId::ge, QuantityId::Gt, QuantityId::nv});
            for (const course::SpeedPoint& p : sc.points)
                m_out += QStringLiteral("<tr data-speed=\"%1\"><td align=\"right\">%2</td><td "
                                        "align=\"right\">%3</td><td align=\"right\">%4</td><td "
                                        "align=\"right\">%5</td><td align=\"right\">%6</td><td "
                                        "align=\"right\">%7</td><td align=\"right\">%8</td></tr>\n")
                             .arg(num(p.n, 0), num(p.n, 0), num(p.Ne, 2), num(p.Me, 2),
                                  num(p.pe, 4), num(p.ge, 2), num(p.Gt, 3))
                             .arg(num(p.etaV, 4));
            tableEnd();
            const auto rated = std::find_if(sc.points.begin(), sc.points.end(),
                                            [&](const auto& p) { return p.Ne == m_parts.ratedNe; });
            tableStart({{kExaminer, 50}, {kComputed, 25}, {kValue, 25}});
            if (rated != sc.points.end()) {
                examinerRow(QStringLiteral("Ne(n_N) = Ne"), rated->Ne, m_parts.ratedNe, 2);
                examinerRow(QStringLiteral("ge(n_N) = ge"), rated->ge, m_parts.ratedGe, 2);
                examinerRow(QStringLiteral("ηv(n_N) = ηv"), rated->etaV, m_parts.ratedEtaV, 4);
            }
            tableEnd();
            m_out += QStringLiteral("<p>%1</p>\n")
                         .arg(text(kAdaptability)
                                  .arg(withUnit(sc.MeMax, 2, QuantityId::Me_max),
                                       withUnit(sc.nAtMeMax, 0, QuantityId::n_Me_max),
                                       plain(QuantityId::K_adapt) + QStringLiteral(" = ") +
                                           num(sc.adaptability, 4)));
            figure(NoteFigures::speedUrl(), numberedCaption(kSpeedFigure));
        }
        if (!m_parts.heat && !m_parts.heatFailure.empty())
            notComputed(kHeat, m_parts.heatFailure);
        if (m_parts.heat) {
            const course::HeatBalance& h = *m_parts.heat;
            heading(text(kHeat));
            m_out += QStringLiteral("<p class=\"intro\">%1</p>\n")
                         .arg(text(kHeatIntro)
                                  .arg(withUnit(course::HeatBalanceInputs{}.cpGas, 3,
                                                QuantityId::hb_cp_gas)));
            tableStart({{kPart, 50}, {kValue, 25}, {kShare, 25}});
            for (const auto& [id, q, share] :
                 {std::tuple{QuantityId::Q0, h.Q0, h.q0}, std::tuple{QuantityId::Qe, h.Qe, h.qe},
                  std::tuple{QuantityId::Qr, h.Qr, h.qr}, std::tuple{QuantityId::Qnc, h.Qnc, h.qnc},
                  std::tuple{QuantityId::Qrest, h.Qrest, h.qrest}})
                m_out += QStringLiteral("<tr data-heat=\"%1\"><td>%2 — %3</td><td "
                                        "align=\"right\">%4</td><td align=\"right\">%5</td></tr>\n")
                             .arg(Escaped(std::string(calc::QuantityInfo(id).key)),
                                  MarkupToHtml(calc::SymbolOf(id, m_parts.language)),
                                  Escaped(std::string(calc::MeaningOf(id, m_parts.language))),
                                  withUnit(q, 0, id), num(share, 2));
            tableEnd();
            tableStart({{kExaminer, 50}, {kComputed, 25}, {kValue, 25}});
            examinerRow(QStringLiteral("qe = ηe·100"), h.qe, m_parts.ratedEtaE * 100, 4);
            tableEnd();
            figure(NoteFigures::heatUrl(), numberedCaption(kHeatFigure));
        }
        if (!m_parts.kinematics && !m_parts.kinematicsFailure.empty())
            notComputed(kKinematics, m_parts.kinematicsFailure);
        if (m_parts.kinematics) {
            const course::Kinematics& k = *m_parts.kinematics;
            heading(text(kKinematics));
            m_out += QStringLiteral("<p class=\"intro\">%1</p>\n").arg(text(kKinematicsIntro));
            quantityHeads({QuantityId::phi, QuantityId::Sx, QuantityId::v_p, QuantityId::j_p,
                           QuantityId::beta});
            for (const course::KinematicsPoint& p : k.points)
                if (std::fmod(p.phi, 30) == 0 && p.phi <= 360)
                    m_out += QStringLiteral("<tr data-phi=\"%1\"><td align=\"right\">%1</td>"
                                            "<td align=\"right\">%2</td><td align=\"right\">%3</td>"
                                            "<td align=\"right\">%4</td><td "
                                            "align=\"right\">%5</td></tr>\n")
                                 .arg(num(p.phi, 0), num(p.Sx, 5), num(p.v, 3), num(p.j, 1),
                                      num(p.beta, 2));
            tableEnd();
            tableStart({{kExaminer, 50}, {kComputed, 25}, {kValue, 25}});
            examinerRow(QStringLiteral("mean |vп| = S·n/30000"), k.meanSpeed, m_parts.ratedCp, 4);
            tableEnd();
            figure(NoteFigures::kinematicsUrl(), numberedCaption(kKinematicsFigure));
        }
        if (m_parts.cycle)
            for (const CycleNoteSection& s :
                 CycleNoteSections(*m_parts.cycle, m_parts.language, m_parts.decimalSeparator))
                cycleSection(s);
    }

    // The appendix: the command line that repeats the run, and every value exactly.
    void appendix() {
        heading(text(kAppendix));
        m_out += QStringLiteral("<p class=\"intro\">%1</p>\n").arg(text(kAppendixIntro));
        // A note set without a file's name (the bytes alone) names a PDF.
        const std::string command = m_parts.commandLine.empty()
                                        ? ReproducingCommandLine(m_parts, "note.pdf")
                                        : m_parts.commandLine;
        m_out += QStringLiteral("<p class=\"command\">%1</p>\n").arg(Escaped(command));
        m_out += QStringLiteral("<p>%1</p>\n").arg(text(kExactIntro));
        noteTable(ExactValuesTable(m_parts));
    }

    QString verdict(note::CheckVerdict v) const {
        switch (v) {
        case note::CheckVerdict::Within:
            return text(kWithin);
        case note::CheckVerdict::Below:
            return QStringLiteral("<span class=\"flag\">▼ %1</span>").arg(text(kBelow));
        case note::CheckVerdict::Above:
            return QStringLiteral("<span class=\"flag\">▲ %1</span>").arg(text(kAbove));
        case note::CheckVerdict::NoRange:
            break;
        }
        return {};
    }

    void check() {
        heading(text(kCheck));
        m_out += QStringLiteral("<p class=\"intro\">%1</p>\n").arg(text(kCheckIntro));
        if (m_parts.checks.empty()) {
            m_out += QStringLiteral("<p>%1</p>\n").arg(text(kNoChecks));
            return;
        }
        tableStart({{kQuantity, 38}, {kValue, 11}, {kRange, 19}, {kVerdict, 20}, {kSource, 12}});
        for (const note::DesignCheckRow& r : m_parts.checks) {
            const bool outside =
                r.verdict == note::CheckVerdict::Below || r.verdict == note::CheckVerdict::Above;
            // The background is said on each cell: QTextDocument colours cells, not rows.
            const QString cell =
                outside ? QStringLiteral("<td class=\"%1 outside\" bgcolor=\"#fbe1db\"%2>")
                        : QStringLiteral("<td class=\"%1\"%2>");
            const QString plain = cell.arg(QStringLiteral("text"), QString());
            const QString number =
                cell.arg(QStringLiteral("number"), QStringLiteral(" align=\"right\""));
            QStringList numbers;
            for (const note::CheckSource& used : r.used)
                if (const int no = cite(note::SourceList::Ranges, used.id))
                    numbers << QString::number(no);
            QString quantity =
                Capitalised(r.meaning) + QStringLiteral(", ") + MarkupToHtml(r.symbol);
            if (!r.unit.empty())
                quantity += QStringLiteral(", ") + MarkupToHtml(r.unit);
            m_out += QStringLiteral("<tr data-key=\"%1\" data-verdict=\"%2\">")
                         .arg(Escaped(r.key), Utf8(std::string(note::VerdictName(r.verdict))));
            m_out += plain + quantity + QLatin1String("</td>");
            m_out += number + Escaped(shownInNote(r.symbol, r.valueText)) + QLatin1String("</td>");
            // Without a range the sentence saying so spans the verdict's column too.
            if (r.verdict == note::CheckVerdict::NoRange)
                m_out += QStringLiteral("<td colspan=\"2\">%1</td>").arg(MarkupToHtml(r.rangeText));
            else
                m_out +=
                    plain + MarkupToHtml(r.rangeText) +
                    (r.conditions.empty()
                         ? QString()
                         : QStringLiteral(" <small>(%1)</small>").arg(Escaped(r.conditions))) +
                    QLatin1String("</td>") + plain + verdict(r.verdict) +
                    (r.deviationPercent ? QStringLiteral(", %1 %").arg(Escaped(text::FixedText(
                                              *r.deviationPercent, 1, m_parts.decimalSeparator)))
                                        : QString()) +
                    QLatin1String("</td>");
            m_out += plain +
                     (numbers.isEmpty()
                          ? QString()
                          : QStringLiteral("[%1]").arg(numbers.join(QStringLiteral(", ")))) +
                     QLatin1String("</td>");
            m_out += QLatin1String("</tr>\n");
        }
        tableEnd();
    }

    // A value as the note's own row shows it, by the note's one rounding rule; the
    // text given for a quantity the sections do not compute.
    const std::string& shownInNote(const std::string& symbol, const std::string& otherwise) const {
        for (const note::NoteSection& s : m_parts.note.sections)
            for (const note::NoteQuantity& q : s.quantities)
                if (q.symbol == symbol && !q.formula.empty())
                    return q.valueText;
        return otherwise;
    }

    // The note's one list of sources: the ranges' and the course method's, numbered in
    // the order the note first cites them.
    int cite(note::SourceList list, std::string_view id) {
        const auto it = std::find(m_cited.begin(), m_cited.end(), std::pair{list, std::string(id)});
        if (it != m_cited.end())
            return static_cast<int>(it - m_cited.begin()) + 1;
        if (!note::FindSource(list, id, m_parts.language))
            return 0;
        m_cited.emplace_back(list, std::string(id));
        return static_cast<int>(m_cited.size());
    }

    // The course method's citations in a text ("[S14, S19]") as numbers of the list.
    QString cited(const QString& html) {
        if (!html.contains(QLatin1String("[S")))
            return html; // most cells are numbers
        static const QRegularExpression citation(QStringLiteral("\\[(S[0-9]+(?:, *S[0-9]+)*)\\]"));
        QString out;
        qsizetype from = 0;
        for (auto it = citation.globalMatch(html); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const std::string ids = m.captured(1).toStdString();
            const auto split = note::SplitCitation(ids);
            QStringList numbers;
            for (const std::string_view id : split.value_or(std::vector<std::string_view>{}))
                if (const int no = cite(note::SourceList::Course, id))
                    numbers << QString::number(no);
            out += html.mid(from, m.capturedStart() - from);
            out += numbers.isEmpty() || !split || numbers.size() != qsizetype(split->size())
                       ? m.captured()
                       : QStringLiteral("[%1]").arg(numbers.join(QStringLiteral(", ")));
            from = m.capturedEnd();
        }
        return out + html.mid(from);
    }

    void sources() {
        if (m_cited.empty())
            return;
        heading(text(kSources));
        for (std::size_t i = 0; i < m_cited.size(); ++i) {
            const auto& [list, id] = m_cited[i];
            const auto source = note::FindSource(list, id, m_parts.language);
            // The address is a live link in the PDF and the browser.
            m_out +=
                QStringLiteral("<p class=\"sources\">[%1] %2. — <a href=\"%3\">%3</a></p>\n")
                    .arg(i + 1)
                    .arg(Escaped(std::string(source->title)), Escaped(std::string(source->url)));
        }
    }

    // A figure of the note: inline SVG in a browser's file, drawn as the SVG export
    // draws it (without the XML declaration, which may only open a file); an image
    // the document's handler paints for PDF and ODT. Numbered in order.
    void figure(const QString& url, const QString& caption) {
        ++m_figureNo;
        if (m_target == Target::Browser) {
            const QByteArray bytes = plot::SvgPicture(
                [this, &url](QPainter& painter, const QRectF& area) {
                    m_figures.paint(url, painter, area);
                },
                {caption, ProgramAndVersion()});
            const qsizetype start = bytes.indexOf("<svg");
            m_out += QStringLiteral("<div class=\"svgfigure\">\n%1</div>\n")
                         .arg(start < 0 ? QString() : QString::fromUtf8(bytes.mid(start)));
        } else if (m_target == Target::Office) {
            m_out += QStringLiteral("<div class=\"figure\" data-figure=\"%1\"></div>\n").arg(url);
        } else {
            m_out +=
                QStringLiteral("<p class=\"figure\" align=\"center\"><img src=\"%1\" width=\"%2\" "
                               "height=\"%3\" alt=\"\"/></p>\n")
                    .arg(url)
                    .arg(kFigureWidth)
                    .arg(kFigureHeight);
        }
        m_out += QStringLiteral("<p class=\"caption\">%1</p>\n").arg(caption);
    }
    QString numberedCaption(const Caption& caption) const {
        return text(caption).arg(m_figureNo + 1);
    }

    const NoteDocumentParts& m_parts;
    Target m_target;
    NoteFigures m_figures;
    QString m_out;
    int m_sectionNo = 0;
    int m_figureNo = 0;
    int m_equationNo = 0;
    std::set<QuantityId> m_explained;       // symbols the note has said the meaning of
    std::map<QuantityId, int> m_equationOf; // the number of the equation that gave each
    bool m_newPage = false;                 // the next heading opens a page (after the title page)
    std::vector<std::pair<note::SourceList, std::string>> m_cited; // in order of citation
    std::vector<Equation> m_equations; // the PDF's, in the order of their images
};

QFont BodyFont();

// The note's figures as the handler of the document's images, each drawn with the
// painter it is given: on a PDF page that is vector graphics. The document's units
// are CSS pixels, so an image's size in the HTML is its size on the page.
class FigureObject : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    FigureObject(const NoteDocumentParts& parts, const std::vector<Equation>& equations,
                 QPaintDevice* device)
        : m_figures(parts), m_equations(equations), m_device(device), m_laidOut(equations.size()) {}

    QSizeF intrinsicSize(QTextDocument* doc, int, const QTextFormat& format) override {
        if (const MathBox* e = equation(doc, format))
            return {e->width, e->height()};
        return {format.doubleProperty(QTextFormat::ImageWidth),
                format.doubleProperty(QTextFormat::ImageHeight)};
    }
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int,
                    const QTextFormat& format) override {
        if (const MathBox* e = equation(doc, format)) {
            e->paint(*painter, QPointF(rect.left(), rect.top() + e->ascent));
            return;
        }
        painter->save();
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / kFigureCanvas.width(),
                       rect.height() / kFigureCanvas.height());
        m_figures.paint(format.toImageFormat().name(), *painter,
                        QRectF(QPointF(0, 0), kFigureCanvas));
        painter->restore();
    }

private:
    // The equation an image of the document stands for ("equation:N"), laid out once
    // for the measure of the page less the quantity's indent; null for a figure.
    const MathBox* equation(QTextDocument* doc, const QTextFormat& format) {
        const QString name = format.toImageFormat().name();
        if (!name.startsWith(QLatin1String("equation:")))
            return nullptr;
        bool ok = false;
        const qsizetype i = name.mid(9).toLongLong(&ok);
        if (!ok || i < 0 || static_cast<std::size_t>(i) >= m_equations.size())
            return nullptr;
        auto& box = m_laidOut[static_cast<std::size_t>(i)];
        if (!box) {
            const Equation& e = m_equations[static_cast<std::size_t>(i)];
            box = LayOutEquation(e.lines, e.number, doc->pageSize().width() - kQuantityIndent,
                                 BodyFont(), m_device);
        }
        return &*box;
    }

    NoteFigures m_figures;
    const std::vector<Equation>& m_equations;
    QPaintDevice* m_device;
    std::vector<std::optional<MathBox>> m_laidOut;
};

// The PDF's font. Times New Roman first, as the office documents name it: the same
// face or its metric twin (Liberation Serif, which the PDF embeds here) in every
// format.
QFont BodyFont() {
    QFont font;
    font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                      QStringLiteral("DejaVu Serif")});
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(11);
    return font;
}

// Which page a point of the paginated document lies on.
int PageOf(double y, double pageHeight) {
    return static_cast<int>(y / pageHeight);
}

// Whether a block lies in the document's body, not in a table's cell.
bool IsBodyBlock(const QTextDocument& doc, const QTextBlock& block) {
    return doc.frameAt(block.position()) == doc.rootFrame();
}

// Paragraphs and small tables are not split across pages, and a heading stays with
// its introduction and the first item after it: such a block starts the next page
// instead. A break moves what follows it down by the rest of its page, so within one
// pass the later paragraphs are taken as moved by the breaks before them; a table,
// which splits at other rows on its new place, ends the pass, and the next pass
// looks at the document laid out with the breaks so far (two or three passes for a
// note).
void KeepTogether(QTextDocument& doc) {
    const double pageHeight = doc.pageSize().height();
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    constexpr int kMostPasses = 16;
    for (int pass = 0; pass < kMostPasses; ++pass) {
        std::vector<QTextBlock> breaks;
        QTextTable* movedTable = nullptr;
        double shift = 0;
        for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
            if (!IsBodyBlock(doc, block)) {
                if (shift > 0)
                    break;
                // A small table (a comparison of a few rows) is not split either.
                QTextTable* table = QTextCursor(block).currentTable();
                if (!table || table->cellAt(block.position()).row() != 0 ||
                    table->cellAt(block.position()).column() != 0 ||
                    table->format().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                    continue;
                const QRectF box = layout->frameBoundingRect(table);
                if (PageOf(box.bottom() - 1, pageHeight) != PageOf(box.top(), pageHeight) &&
                    box.height() < pageHeight / 4) {
                    movedTable = table;
                    break;
                }
                continue;
            }
            // A block that starts a page already (its box begins with the rest of
            // the page before it) stays as it is.
            if (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                continue;
            const double top = layout->blockBoundingRect(block).top() + shift;
            double end = layout->blockBoundingRect(block).bottom() + shift;
            QTextBlock follower = block;
            for (int k = 0;
                 k < 2 && block.blockFormat().headingLevel() >= 2 && follower.next().isValid();
                 ++k) {
                follower = follower.next();
                end = layout->blockBoundingRect(follower).bottom() + shift;
            }
            // A group taller than most of a page cannot be helped.
            if (PageOf(end - 1, pageHeight) == PageOf(top, pageHeight) ||
                end - top > pageHeight * 0.8)
                continue;
            breaks.push_back(block);
            // On its new page the block keeps its top margin, unless it follows a
            // table, whose bottom margin the layout takes in place of it.
            const bool afterTable =
                block.previous().isValid() && !IsBodyBlock(doc, block.previous());
            shift += (PageOf(top, pageHeight) + 1) * pageHeight - top +
                     (afterTable ? 0 : block.blockFormat().topMargin());
        }
        if (breaks.empty() && !movedTable)
            return;
        // One change of the document, laid out once.
        QTextCursor edit(&doc);
        edit.beginEditBlock();
        for (const QTextBlock& block : breaks) {
            QTextBlockFormat format = block.blockFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(block).setBlockFormat(format);
        }
        if (movedTable) {
            QTextTableFormat format = movedTable->format();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            movedTable->setFormat(format);
        }
        // The layout otherwise takes up the changes only in part: the blocks after a
        // break would keep no lines. What lies before the first break stays as it is.
        const int from =
            breaks.empty() ? movedTable->firstPosition() - 1 : breaks.front().position();
        doc.markContentsDirty(from, doc.characterCount() - from);
        edit.endEditBlock();
    }
}

QByteArray PdfBytes(const NoteDocumentParts& parts) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(kPdfResolution);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, kPageMarginsMm,
                                  QPageLayout::Millimeter));
    pdf.setTitle(Text(parts.language, kTitle) + QStringLiteral(" – ") +
                 Utf8(parts.note.engineTypeText));
    pdf.setCreator(ProgramAndVersion());

    const double mm = kPdfResolution / 25.4;
    const QRectF paint = pdf.pageLayout().paintRectPixels(kPdfResolution);
    const double footer = kFooterMm * mm;
    const QSizeF body(paint.width(), paint.height() - footer);

    // Laid out on the page: the size and the fonts first, then the text. The
    // document's pictures are the figures, drawn by their painters in place of images.
    QTextDocument doc;
    doc.documentLayout()->setPaintDevice(&pdf);
    doc.setDefaultFont(BodyFont());
    doc.setDocumentMargin(0);
    doc.setPageSize(body);
    HtmlWriter writer(parts, Target::Pdf);
    const QString html = writer.write();
    FigureObject figures(parts, writer.equations(), &pdf);
    doc.documentLayout()->registerHandler(QTextFormat::ImageObject, &figures);
    doc.setHtml(html);
    KeepTogether(doc);

    // The bookmarks: a section each, at its heading's place once the layout is final.
    const PdfPageFrame frame{body.height(), paint.left(), paint.top(),
                             static_cast<double>(pdf.pageLayout().fullRectPoints().height()),
                             static_cast<double>(kPdfResolution)};
    PdfNavigation navigation;
    navigation.language = parts.language == text::Language::Russian ? "ru-RU" : "en-GB";
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level < 2) // the title is the document's, not a section
            continue;
        const QRectF box = doc.documentLayout()->blockBoundingRect(block);
        // A few points above the heading, so the viewer shows it whole.
        PdfPlace at = PdfPlaceOf(box.left(), box.top(), frame);
        navigation.outline.push_back(
            {block.text().replace(QChar::Nbsp, QLatin1Char(' ')).toStdString(), level - 1, at.page,
             at.y + 6});
    }

    QPainter painter;
    if (!painter.begin(&pdf))
        return {};
    const int pages = doc.pageCount();
    QFont footerFont = BodyFont();
    footerFont.setPointSizeF(9);
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            pdf.newPage();
        painter.save();
        const QRectF view(QPointF(0, page * body.height()), body);
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        context.palette.setColor(QPalette::Text, QColor(0x1a, 0x1a, 0x1a));
        doc.documentLayout()->draw(&painter, context);
        painter.restore();

        // A title page carries no footer, as a bound project's does not.
        if (page == 0 && !parts.titlePage.empty())
            continue;
        // The footer: a thin rule, the program on the left, the page on the right.
        const QRectF band(0, body.height() + footer * 0.35, body.width(), footer * 0.65);
        painter.setPen(QPen(QColor(0x9a, 0x9a, 0x9a), 0.2 * mm));
        painter.drawLine(band.topLeft(), band.topRight());
        painter.setPen(QColor(0x3a, 0x3a, 0x3a));
        painter.setFont(footerFont);
        painter.drawText(band, Qt::AlignLeft | Qt::AlignBottom,
                         ProgramAndVersion() + QStringLiteral(" – ") +
                             Text(parts.language, kTitle));
        painter.drawText(band, Qt::AlignRight | Qt::AlignBottom,
                         Text(parts.language, kPage).arg(page + 1).arg(pages));
    }
    painter.end();
    // A note a reader cannot navigate is still the note: without the bookmarks when
    // the writer's file is not one they can be added to.
    PdfNavigationResult navigable = AddPdfNavigation(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), navigation);
    return navigable.error.empty() ? QByteArray::fromStdString(navigable.pdf) : bytes;
}

OfficeDocumentInfo OfficeInfo(const NoteDocumentParts& parts) {
    OfficeDocumentInfo info;
    info.title =
        Text(parts.language, kTitle) + QStringLiteral(" – ") + Utf8(parts.note.engineTypeText);
    info.language = parts.language == text::Language::Russian ? QStringLiteral("ru-RU")
                                                              : QStringLiteral("en-GB");
    info.creator = ProgramAndVersion();
    info.footer = ProgramAndVersion() + QStringLiteral(" – ") + Text(parts.language, kTitle);
    info.pageOf = Text(parts.language, kPage);
    return info;
}

// The office formats: Word's and OpenDocument's, written from the one XHTML.
QByteArray OfficeBytes(const NoteDocumentParts& parts, plot::FileFormat format) {
    // The figures as SVG in both, and for Word the PNG it needs beside each. Drawn on
    // this thread: on worker threads, whose font caches start empty, they took longer
    // whenever the cores were busy.
    const NoteFigures figures(parts);
    const bool docx = format == plot::FileFormat::Docx;
    const auto figure = [&figures, docx](const QString& url) {
        return figures.officeFigure(url, docx);
    };
    const XhtmlNode body = XhtmlBody(HtmlWriter(parts, Target::Office).write());
    return format == plot::FileFormat::Docx ? DocxBytes(body, OfficeInfo(parts), figure)
                                            : OdtBytes(body, OfficeInfo(parts), figure);
}

// A figure as a PDF of its own, vector, at the figure's size: what the LaTeX file
// includes.
QByteArray FigurePdf(const NoteFigures& figures, const QString& url) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(kPdfResolution);
    pdf.setPageLayout(
        QPageLayout(QPageSize(kFigureCanvas * (72.0 / kPdfResolution), QPageSize::Point),
                    QPageLayout::Portrait, QMarginsF()));
    pdf.setCreator(ProgramAndVersion());
    QPainter painter;
    if (!painter.begin(&pdf))
        return {};
    figures.paint(url, painter, QRectF(QPointF(0, 0), kFigureCanvas));
    painter.end();
    return bytes;
}

// The LaTeX file, its figures named by `figureFile` in their order.
QByteArray LatexOf(const NoteDocumentParts& parts,
                   const std::function<QString(const QString&)>& figureFile) {
    return LatexBytes(XhtmlBody(HtmlWriter(parts, Target::Office).write()), OfficeInfo(parts),
                      figureFile);
}

} // namespace

QByteArray CalculationNoteBytes(const NoteDocumentParts& parts, plot::FileFormat format) {
    switch (format) {
    case plot::FileFormat::Pdf:
        return PdfBytes(parts);
    case plot::FileFormat::Odt:
        return OfficeBytes(parts, format);
    case plot::FileFormat::Html:
        return HtmlWriter(parts, Target::Browser).write().toUtf8();
    case plot::FileFormat::Docx:
        return OfficeBytes(parts, format);
    case plot::FileFormat::Tex: {
        int n = 0;
        return LatexOf(parts, [&n](const QString&) { return QStringLiteral("figure%1").arg(++n); });
    }
    default:
        return {};
    }
}

QString WriteCalculationNoteFile(const NoteDocumentParts& parts, const QString& path) {
    const auto format = plot::FileFormatOf(path, plot::kNoteFormats);
    if (!format)
        return plot::CannotWrite(path, plot::NameMustEndIn(plot::kNoteFormats));
    if (parts.commandLine.empty()) {
        // The appendix's command line writes the note again under its own name.
        NoteDocumentParts named = parts;
        named.commandLine = ReproducingCommandLine(parts, QFileInfo(path).fileName().toStdString());
        return WriteCalculationNoteFile(named, path);
    }
    QByteArray bytes;
    try {
        if (*format == plot::FileFormat::Tex) {
            // The figures beside the file, named after it, each written whole; the file
            // itself last, so that it never names a figure that is not there.
            const QFileInfo file(path);
            QString stem = file.completeBaseName();
            stem.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("-"));
            const NoteFigures figures(parts);
            QString failure;
            int n = 0;
            bytes = LatexOf(parts, [&](const QString& url) {
                const QString name = QStringLiteral("%1-figure%2").arg(stem).arg(++n);
                const QString figurePath = file.dir().filePath(name + QStringLiteral(".pdf"));
                if (failure.isEmpty()) {
                    const QByteArray pdf = FigurePdf(figures, url);
                    failure = pdf.isEmpty()
                                  ? plot::CannotWrite(
                                        figurePath, QStringLiteral("the figure could not be drawn"))
                                  : plot::WriteFileWhole(figurePath, pdf);
                }
                return name;
            });
            if (!failure.isEmpty())
                return failure;
        } else {
            bytes = CalculationNoteBytes(parts, *format);
        }
    } catch (const std::exception& e) {
        return plot::CannotWrite(path, QString::fromUtf8(e.what()));
    }
    if (bytes.isEmpty())
        return plot::CannotWrite(path, QStringLiteral("the document could not be set"));
    return plot::WriteFileWhole(path, bytes);
}

} // namespace tervox::document

#include "calcnotedocument.moc"
