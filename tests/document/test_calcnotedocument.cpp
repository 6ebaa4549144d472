// The calculation note as the files a reader opens: the HTML and the OpenDocument text
// read back and every result compared with the run's own value in the report, the
// PDF read by poppler, the markup of symbols and formulas in every form.
#include "document/calcnotedocument.h"
#include "document/notemarkup.h"

#include "calc/parsereal.h"
#include "calc/reportlayout.h"
#include "common/completedrun.h"
#include "common/markupinterval.h"
#include "common/recordingsink.h"
#include "common/runprogram.h"
#include "course/inertiameans.h"
#include "note/coursedescription.h"
#include "notedocumentreader.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <numbers>
#include <regex>
#include <sstream>
#include <variant>

// Failures name the text, not its code units.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

using namespace tervox;
using calc::EngineType;
using tervox::text::Language;

// ---- The markup ------------------------------------------------------------

struct MarkupCase {
    const char* markup;
    const char* html;
    const char* plain;
};

// Each row is a symbol or formula of the note's kind, or a text the markup must
// take as it stands.
const MarkupCase kMarkupCases[] = {
    {"p_{a}", "p<sub>a</sub>", "pa"},
    {"M_{CO_{2}}", "M<sub>CO<sub>2</sub></sub>", "MCO2"},
    {"ε^{n_{1} − 1}·T_{a}", "ε<sup>n<sub>1</sub> − 1</sup>·T<sub>a</sub>", "εn1 − 1·Ta"},
    {"10^{−6}", "10<sup>−6</sup>", "10−6"},
    {"(mc″_{v})_{z}", "(mc″<sub>v</sub>)<sub>z</sub>", "(mc″v)z"},
    // A mark without its brace, and a brace without its group, are text.
    {"a_b^c", "a_b^c", "a_b^c"},
    {"x} y", "x} y", "x} y"},
    // A group still open at the end closes there.
    {"T_{z", "T<sub>z</sub>", "Tz"},
    {"q^{a_{b", "q<sup>a<sub>b</sub></sup>", "qab"},
    {"", "", ""},
    // A control character XML does not allow becomes the replacement character.
    {"a\x01"
     "b",
     "a\xEF\xBF\xBD"
     "b",
     "a\x01"
     "b"},
    // What XHTML reserves is escaped, in the text and inside a group.
    {"a<b & \"c\"_{>}", "a&lt;b &amp; &quot;c&quot;<sub>&gt;</sub>", "a<b & \"c\">"},
};

class MarkupTable : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(MarkupTable, SetsGroupsAsSubAndSuperscripts) {
    const MarkupCase& c = GetParam();
    EXPECT_EQ(tervox::document::MarkupToHtml(c.markup).toStdString(), c.html);
    EXPECT_EQ(tervox::document::MarkupToPlainText(c.markup).toStdString(), c.plain);
}

INSTANTIATE_TEST_SUITE_P(Texts, MarkupTable, ::testing::ValuesIn(kMarkupCases));

TEST(Markup, AnyByteSequenceSetsAsWellFormedXml) {
    // Bytes that are no UTF-8, braces and marks in every order: the result is text
    // an XML reader takes.
    const std::string bytes[] = {"\xff\xfe_{\x80}^{", "}}}_{_{_{", "^{}_{}",
                                 std::string("\0_{a}", 5)};
    for (const std::string& b : bytes) {
        const QByteArray xml = "<p>" + tervox::document::MarkupToHtml(b).toUtf8() + "</p>";
        EXPECT_EQ(test::XmlError(xml), QString()) << xml.toStdString();
    }
}

TEST(FileFormat, NoteFollowsTheExtensionInAnyCase) {
    EXPECT_EQ(tervox::plot::FileFormatOf(QStringLiteral("a/note.pdf"), tervox::plot::kNoteFormats),
              tervox::plot::FileFormat::Pdf);
    EXPECT_EQ(tervox::plot::FileFormatOf(QStringLiteral("NOTE.ODT"), tervox::plot::kNoteFormats),
              tervox::plot::FileFormat::Odt);
    EXPECT_EQ(tervox::plot::FileFormatOf(QStringLiteral("n.Html"), tervox::plot::kNoteFormats),
              tervox::plot::FileFormat::Html);
    EXPECT_EQ(tervox::plot::FileFormatOf(QStringLiteral("n.htm"), tervox::plot::kNoteFormats),
              tervox::plot::FileFormat::Html);
    EXPECT_EQ(tervox::plot::FileFormatOf(QStringLiteral("n.DOCX"), tervox::plot::kNoteFormats),
              tervox::plot::FileFormat::Docx);
    EXPECT_EQ(tervox::plot::FileFormatOf(QStringLiteral("n.rtf"), tervox::plot::kNoteFormats),
              std::nullopt);
    EXPECT_EQ(tervox::plot::FileFormatOf(QStringLiteral("pdf"), tervox::plot::kNoteFormats),
              std::nullopt);
}

// ---- Reading the note back -------------------------------------------------

// A number as the note prints it: the separator given, a minus either way, an
// exponent where the text form needs one.
std::optional<long double> ReadNumber(QString text, const std::string& separator) {
    text = text.trimmed();
    text.replace(QChar(0x2212), QLatin1Char('-'));
    return calc::TryParseReal(text.toStdString(), separator);
}

// Whether `printed` is `value` rounded to the digits it shows: the printed number
// lies within half a unit of its last digit of the value (the report's own value,
// so this also catches a note that rounds another number than the run's).
::testing::AssertionResult ShowsRounded(const QString& printed, long double value,
                                        const std::string& separator) {
    const auto number = ReadNumber(printed, separator);
    if (!number)
        return ::testing::AssertionFailure() << "'" << printed.toStdString() << "' is no number";
    QString mantissa = printed.trimmed();
    int exponent = 0;
    if (const qsizetype e = mantissa.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive); e >= 0) {
        exponent = mantissa.mid(e + 1).replace(QChar(0x2212), QLatin1Char('-')).toInt();
        mantissa.truncate(e);
    }
    const qsizetype point = mantissa.indexOf(QString::fromStdString(separator));
    const int decimals =
        point < 0 ? 0 : static_cast<int>(mantissa.size() - point - separator.size());
    const long double unit = std::pow(10.0L, exponent - decimals);
    if (std::fabs(*number - value) <= 0.5L * unit * (1 + 1e-12L))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "'" << printed.toStdString() << "' is not "
                                         << static_cast<double>(value) << " rounded to its digits";
}

// The report's value of an entry, from the run's own record of its report.
std::optional<long double> ReportValue(const test::RecordingSink& report, int entry) {
    if (entry < 1 || entry > calc::kReportEntryCount)
        return std::nullopt;
    const calc::ReportEntry& wanted = calc::kReportEntries[static_cast<std::size_t>(entry - 1)];
    for (const test::RecordingSink::Entry& e : report.entries)
        if (e.section == wanted.section && e.key == wanted.key)
            return e.value;
    return std::nullopt;
}

// The quantities of the working cycle's course sections, in document order.
std::vector<tervox::note::NoteQuantity>
CycleQuantities(const tervox::document::NoteDocumentParts& parts) {
    std::vector<tervox::note::NoteQuantity> all;
    if (!parts.cycle)
        return all;
    for (const auto& s :
         tervox::document::CycleNoteSections(*parts.cycle, parts.language, parts.decimalSeparator))
        for (const auto& block : s.blocks)
            if (const auto* q = std::get_if<tervox::note::NoteQuantity>(&block))
                all.push_back(*q);
    return all;
}

// Every quantity of the note in document order: the sections', the estimate's, then
// the course sections'.
std::vector<tervox::note::NoteQuantity>
AllQuantities(const tervox::document::NoteDocumentParts& parts) {
    std::vector<tervox::note::NoteQuantity> all;
    for (const auto& s : parts.note.sections)
        for (const auto& q : s.quantities)
            all.push_back(q);
    for (const auto& q : parts.note.estimate)
        all.push_back(q);
    for (auto& q : CycleQuantities(parts))
        all.push_back(std::move(q));
    return all;
}

// Whether an equation's numbers line, "=numbers=result unit" read back without
// spaces, gives the printed result when computed from its printed numbers (the test's
// own evaluator, in interval arithmetic); false when the line shows no numbers.
bool NumbersGiveThePrintedResult(const QString& line, const tervox::note::NoteQuantity& q,
                                 const std::string& separator) {
    const QStringList sides = line.split(QLatin1Char('='));
    if (q.formula.empty() || sides.size() != 3)
        return false;
    try {
        EXPECT_TRUE(test::EvaluateMarkup(sides[1].toStdString(), separator)
                        .overlaps(test::EvaluateMarkup(q.valueText, separator)))
            << sides[1].toStdString() << " does not give " << q.valueText;
    } catch (const test::MarkupIntervalError& e) {
        ADD_FAILURE() << e.what() << " in " << sides[1].toStdString();
    }
    return true;
}

struct NoteCase {
    EngineType type;
    const char* separator;
    tervox::text::Language language;
    const char* name;
};

// Both engine types under a comma and under a point, each language twice.
const NoteCase kNoteCases[] = {
    {EngineType::Diesel, ",", tervox::text::Language::Russian, "DieselCommaRussian"},
    {EngineType::Diesel, ".", tervox::text::Language::English, "DieselPointEnglish"},
    {EngineType::Gasoline, ",", tervox::text::Language::English, "GasolineCommaEnglish"},
    {EngineType::Gasoline, ".", tervox::text::Language::Russian, "GasolinePointRussian"},
};

class NoteOfARun : public ::testing::TestWithParam<NoteCase> {
protected:
    void SetUp() override {
        const NoteCase& c = GetParam();
        run = test::Run(c.type, {}, &report);
        parts = tervox::document::NoteOfRun(run, c.language, c.separator, "05.03.2026");
        ASSERT_FALSE(parts.note.sections.empty());
    }
    std::string separator() const { return GetParam().separator; }
    std::string otherSeparator() const { return separator() == "," ? "." : ","; }

    calc::CompletedRun run;
    test::RecordingSink report;
    tervox::document::NoteDocumentParts parts;
};

TEST_P(NoteOfARun, HtmlReadsBackWithEveryResultTheRunsValue) {
    const QByteArray bytes =
        tervox::document::CalculationNoteBytes(parts, tervox::plot::FileFormat::Html);
    const test::HtmlNote html = test::ReadHtmlNote(bytes);
    ASSERT_EQ(html.error, QString());
    EXPECT_EQ(html.lang, GetParam().language == tervox::text::Language::Russian ? "ru" : "en");
    // One file: the diagram and the course sections' plots drawn inline, nothing
    // fetched from elsewhere: the speed characteristic, the heat balance, the
    // kinematics, the rounded diagram in p–V and p–φ, the forces, the forces of the rod
    // and crank, the summed torque, the crankpin's polar diagram and the flywheel.
    EXPECT_EQ(html.inlineSvgs, 11);
    EXPECT_TRUE(html.text.contains(
        GetParam().language == tervox::text::Language::Russian
            ? QStringLiteral("Рисунок 10 – Полярная диаграмма нагрузки на шатунную шейку")
            : QStringLiteral("Figure 10 – Polar diagram of the load on the crankpin")));
    EXPECT_FALSE(bytes.contains("<img")) << "the diagram must be inline";
    // Nothing is fetched from elsewhere: the only addresses are the sources' links,
    // which a reader follows.
    EXPECT_EQ(bytes.count(" href="), bytes.count("<a href=\"http"))
        << "a self-contained file fetches nothing";
    EXPECT_FALSE(bytes.contains(" src=\"http"));
    EXPECT_GT(bytes.count("<a href=\"http"), 10) << "every source's address is a link";

    const auto all = AllQuantities(parts);
    ASSERT_EQ(html.quantities.size(), all.size());
    int compared = 0, numbered = 0, substituted = 0;
    const auto squeezed = [](QString s) {
        s.replace(QChar(0xa0), QLatin1Char(' '));
        s.remove(QLatin1Char(' '));
        return s;
    };
    for (std::size_t i = 0; i < all.size(); ++i) {
        const tervox::note::NoteQuantity& q = all[i];
        const test::HtmlQuantity& h = html.quantities[i];
        SCOPED_TRACE(q.symbol);
        EXPECT_EQ(h.symbol.toStdString(), q.symbol);
        EXPECT_EQ(h.result.toStdString(), q.valueText);
        ASSERT_FALSE(h.equationLines.isEmpty());
        // The equation starts with the symbol, its scripts nested as the markup nests
        // them, and ends in the result and the unit.
        const QString first = squeezed(h.equationLines.first());
        const QString last = squeezed(h.equationLines.last());
        EXPECT_TRUE(first.startsWith(squeezed(QString::fromStdString(q.symbol)) + QLatin1Char('=')))
            << first.toStdString();
        EXPECT_TRUE(last.endsWith(squeezed(h.result + QString::fromStdString(q.unit))))
            << last.toStdString();
        // Numbered in order, those with a formula.
        if (!q.formula.empty())
            EXPECT_EQ(h.number, QStringLiteral("(%1)").arg(++numbered));
        else
            EXPECT_EQ(h.number, QString());
        // The numbers' line, read back from the MathML, gives the printed result.
        substituted += NumbersGiveThePrintedResult(last, q, separator());
        EXPECT_FALSE(h.result.contains(QString::fromStdString(otherSeparator())));
        if (const auto value = ReportValue(report, h.entry)) {
            EXPECT_TRUE(ShowsRounded(h.result, *value, separator()));
            // The exact value, one hover away, is the report's to the last bit.
            EXPECT_EQ(ReadNumber(h.exact, separator()), *value);
            ++compared;
        }
    }
    EXPECT_GT(substituted, 60);
    // The quantities the report holds are the most of the note's.
    EXPECT_GT(compared, 40);
}

// The OpenDocument text: a package LibreOffice opens (its signature, manifest and
// parts well-formed), headings with an outline, the page number and count in the
// footer, the language in its metadata, and each line of each equation a formula
// object whose scripts nest as the formula's do and whose numbers give the printed
// result.
TEST_P(NoteOfARun, OdtIsAnOpenDocumentPackageWithFormulaObjects) {
    const QByteArray bytes =
        tervox::document::CalculationNoteBytes(parts, tervox::plot::FileFormat::Odt);
    const auto entries = test::ZipEntries(bytes);
    ASSERT_GE(entries.size(), 5u);
    // The package's signature: "mimetype" first, stored, the type of a text document.
    EXPECT_EQ(entries.front().name, QStringLiteral("mimetype"));
    EXPECT_EQ(entries.front().method, 0);
    EXPECT_EQ(entries.front().data, QByteArray("application/vnd.oasis.opendocument.text"));
    std::map<QString, QByteArray> part;
    for (const auto& e : entries)
        part[e.name] = e.data;
    for (const char* name : {"content.xml", "styles.xml", "meta.xml", "META-INF/manifest.xml"}) {
        ASSERT_TRUE(part.count(QString::fromLatin1(name))) << name;
        EXPECT_EQ(test::XmlError(part[QString::fromLatin1(name)]), QString()) << name;
    }
    // Every part but the signature and the manifest is listed in the manifest.
    const QByteArray manifest = part[QStringLiteral("META-INF/manifest.xml")];
    for (const auto& [name, data] : part)
        if (name != QLatin1String("mimetype") && !name.startsWith(QLatin1String("META-INF/"))) {
            EXPECT_TRUE(manifest.contains("manifest:full-path=\"" + name.toUtf8() + "\""))
                << name.toStdString();
        }
    const bool russian = GetParam().language == tervox::text::Language::Russian;
    EXPECT_TRUE(part[QStringLiteral("meta.xml")].contains(russian ? "<dc:language>ru-RU<"
                                                                  : "<dc:language>en-GB<"));
    const QByteArray styles = part[QStringLiteral("styles.xml")];
    EXPECT_TRUE(styles.contains("<text:page-number") && styles.contains("<text:page-count"));
    const QByteArray content = part[QStringLiteral("content.xml")];
    EXPECT_GE(content.count("<text:h text:style-name=\"Heading_20_1\" text:outline-level=\"1\">"),
              10);
    EXPECT_GT(content.count("<table:table-header-rows>"), 10);
    EXPECT_EQ(content.count("xlink:href=\"Pictures/figure"), 11);

    // The formula objects in order, each read back as linear markup.
    QStringList lines;
    for (int n = 1; part.count(QStringLiteral("Object %1/content.xml").arg(n)); ++n) {
        const QByteArray object = part[QStringLiteral("Object %1/content.xml").arg(n)];
        ASSERT_EQ(test::XmlError(object), QString()) << n;
        QXmlStreamReader r(object);
        while (!r.atEnd() && !(r.readNext() == QXmlStreamReader::StartElement &&
                               r.name() == QLatin1String("math")))
            ;
        lines << test::LinearMathMl(r, nullptr, nullptr)
                     .replace(QChar(0xa0), QLatin1Char(' '))
                     .remove(QLatin1Char(' '));
    }
    const auto all = AllQuantities(parts);
    int next = 0, substituted = 0, nested = 0;
    for (const tervox::note::NoteQuantity& q : all) {
        SCOPED_TRACE(q.symbol);
        const int count = q.formula.empty() ? 1 : 2;
        ASSERT_LE(next + count, lines.size());
        const QString first = lines[next], last = lines[next + count - 1];
        next += count;
        EXPECT_TRUE(first.startsWith(QString::fromStdString(q.symbol).remove(QLatin1Char(' ')) +
                                     QLatin1Char('=')))
            << first.toStdString();
        EXPECT_TRUE(
            last.endsWith(QString::fromStdString(q.valueText + q.unit).remove(QLatin1Char(' '))))
            << last.toStdString();
        nested += first.contains(QStringLiteral("ε^{n_{1}"));
        substituted += NumbersGiveThePrintedResult(last, q, separator());
    }
    EXPECT_EQ(next, lines.size()) << "a formula object for each line, no more";
    EXPECT_GT(substituted, 60);
    EXPECT_GE(nested, 2);
}

// The Word document: a package Word opens (its parts typed and related), the
// sections as headings of an outline, table headers repeated, the page number in the
// footer, the language and title in its properties, and each quantity's equation as
// native math whose scripts nest as the formula's do and whose numbers give the
// printed result.
TEST_P(NoteOfARun, DocxIsAWordPackageWithNativeEquations) {
    const QByteArray bytes =
        tervox::document::CalculationNoteBytes(parts, tervox::plot::FileFormat::Docx);
    std::map<QString, QByteArray> part;
    for (const auto& e : test::ZipEntries(bytes))
        part[e.name] = e.data;
    for (const char* name :
         {"[Content_Types].xml", "_rels/.rels", "docProps/core.xml", "word/document.xml",
          "word/_rels/document.xml.rels", "word/styles.xml", "word/footer1.xml"}) {
        ASSERT_TRUE(part.count(QString::fromLatin1(name))) << name;
        EXPECT_EQ(test::XmlError(part[QString::fromLatin1(name)]), QString()) << name;
    }
    // Every picture the body refers to is in the package: each figure a PNG, and the SVG
    // that Word 2016 and later draw in its place through Office's SVG extension.
    const QString rels = QString::fromUtf8(part[QStringLiteral("word/_rels/document.xml.rels")]);
    const QRegularExpression target(QStringLiteral("Target=\"(media/[^\"]+)\""));
    int pngs = 0, svgs = 0;
    for (auto m = target.globalMatch(rels); m.hasNext();) {
        const QString name = m.next().captured(1);
        const QByteArray data = part[QStringLiteral("word/") + name];
        if (name.endsWith(QLatin1String(".svg"))) {
            ++svgs;
            EXPECT_TRUE(data.contains("<svg ")) << name.toStdString();
        } else {
            ++pngs;
            EXPECT_TRUE(data.startsWith("\x89PNG")) << name.toStdString();
        }
    }
    EXPECT_EQ(pngs, 11);
    EXPECT_EQ(svgs, 11);
    EXPECT_EQ(part[QStringLiteral("word/document.xml")].count("<asvg:svgBlip "), 11);
    const bool russian = GetParam().language == tervox::text::Language::Russian;
    EXPECT_TRUE(part[QStringLiteral("docProps/core.xml")].contains(
        russian ? "<dc:language>ru-RU</dc:language>" : "<dc:language>en-GB</dc:language>"));
    const QByteArray footer = part[QStringLiteral("word/footer1.xml")];
    EXPECT_TRUE(footer.contains("w:instr=\" PAGE \"") && footer.contains("w:instr=\" NUMPAGES \""));

    const test::DocxNote docx = test::ReadDocxNote(part[QStringLiteral("word/document.xml")]);
    ASSERT_EQ(docx.error, QString());
    EXPECT_GE(docx.headings.size(), 10);
    EXPECT_TRUE(docx.headings.contains(
        QStringLiteral("1.\u00a0") +
        (russian ? QStringLiteral("Исходные данные") : QStringLiteral("Input data"))))
        << docx.headings.join(QLatin1Char('|')).toStdString();
    EXPECT_GT(docx.repeatedHeaders, 10);

    const auto all = AllQuantities(parts);
    ASSERT_EQ(docx.equations.size(), all.size());
    int numbered = 0, substituted = 0, nested = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const tervox::note::NoteQuantity& q = all[i];
        SCOPED_TRACE(q.symbol);
        const QStringList& lines = docx.equations[i];
        ASSERT_FALSE(lines.isEmpty());
        const auto squeezed = [](QString s) { return s.remove(QLatin1Char(' ')); };
        const QString first = squeezed(lines.first()), last = squeezed(lines.last());
        EXPECT_TRUE(first.startsWith(squeezed(QString::fromStdString(q.symbol)) + QLatin1Char('=')))
            << first.toStdString();
        EXPECT_TRUE(last.endsWith(squeezed(QString::fromStdString(q.valueText + q.unit))))
            << last.toStdString();
        nested += first.contains(QStringLiteral("ε^{n_{1}"));
        numbered += !q.formula.empty();
        substituted += NumbersGiveThePrintedResult(last, q, separator());
    }
    // The numbers (1)…(n) beside the equations with a formula, in order.
    ASSERT_EQ(docx.numbers.size(), numbered);
    for (int n = 0; n < numbered; ++n)
        EXPECT_EQ(docx.numbers[n], QStringLiteral("(%1)").arg(n + 1));
    EXPECT_GT(substituted, 60);
    // p_c = ε^{n₁}·…, T_c = ε^{n₁ − 1}·…: the exponent's subscript inside the exponent.
    EXPECT_GE(nested, 2);
}

// The Word document and the OpenDocument text as LibreOffice opens them: converted to
// PDF headless, every equation read as a formula (LibreOffice marks a formula it
// cannot read with "¿"), every result on the pages, the page numbers filled in by the
// footer's fields, and the figures drawn.
TEST_P(NoteOfARun, OfficeDocumentsOpenInLibreOfficeWithEveryEquation) {
    for (const char* name : {"note.docx", "note.odt"}) {
        SCOPED_TRACE(name);
        const QTemporaryDir dir;
        const QString path = dir.filePath(QString::fromLatin1(name));
        ASSERT_EQ(tervox::document::WriteCalculationNoteFile(parts, path), QString());
        const test::ProgramResult convert =
            test::RunProgram("/usr/bin/soffice",
                             {"--headless", "--norestore", "--convert-to", "pdf", "--outdir",
                              dir.path().toStdString(), path.toStdString()},
                             {"HOME=" + dir.filePath(QStringLiteral("home")).toStdString()});
        ASSERT_EQ(convert.status, 0) << convert.err;
        const test::ProgramResult text = test::RunProgram(
            "/usr/bin/pdftotext", {dir.filePath(QStringLiteral("note.pdf")).toStdString(), "-"});
        ASSERT_EQ(text.status, 0) << text.err;
        const QString pages = QString::fromUtf8(text.out);
        EXPECT_FALSE(pages.contains(QChar(0xbf))) << "a formula LibreOffice could not read";
        QString squeezed = pages;
        squeezed.remove(QRegularExpression(QStringLiteral("\\s")));
        for (const tervox::note::NoteQuantity& q : AllQuantities(parts))
            EXPECT_TRUE(squeezed.contains(QString::fromStdString(q.valueText))) << q.symbol;
        const bool russian = GetParam().language == tervox::text::Language::Russian;
        EXPECT_TRUE(
            squeezed.contains(russian ? QStringLiteral("Страница2из") : QStringLiteral("Page2of")));

        // The figures on the pages. LibreOffice draws the Word document's PNGs (it does
        // not read the SVG beside them): one image each. It draws the OpenDocument
        // text's SVGs as vector graphics: no image, and the words of the drawings are
        // text of the pages (a stray one may be split where its line is).
        const test::ProgramResult images =
            test::RunProgram("/usr/bin/pdfimages",
                             {"-list", dir.filePath(QStringLiteral("note.pdf")).toStdString()});
        ASSERT_EQ(images.status, 0) << images.err;
        std::istringstream lines(images.out);
        int imageLines = 0;
        for (std::string line; std::getline(lines, line);)
            imageLines += std::regex_search(line, std::regex("^\\s*\\d+\\s+\\d+\\s+image"));
        const bool odt = QString::fromLatin1(name).endsWith(QLatin1String(".odt"));
        EXPECT_EQ(imageLines, odt ? 0 : 11) << images.out;
        if (odt) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            int drawings = 0, words = 0, found = 0;
            for (const auto& e : test::ZipEntries(file.readAll())) {
                if (!e.name.startsWith(QLatin1String("Pictures/")))
                    continue;
                ++drawings;
                QXmlStreamReader svg(e.data);
                while (!svg.atEnd())
                    if (svg.readNext() == QXmlStreamReader::StartElement &&
                        svg.name() == QLatin1String("text")) {
                        const QString word =
                            svg.readElementText(QXmlStreamReader::IncludeChildElements)
                                .remove(QRegularExpression(QStringLiteral("\\s")));
                        words += !word.isEmpty();
                        found += !word.isEmpty() && squeezed.contains(word);
                    }
            }
            EXPECT_EQ(drawings, 11);
            EXPECT_GT(words, 11 * 5);
            EXPECT_GE(found * 10, words * 9) << found << " of " << words;
        }
    }
}

// The LaTeX file: its figures written beside it as PDF files, an align environment
// for each quantity numbered as the note numbers it, whose numbers give the printed
// result; and pdflatex of Debian's TeX Live compiles it to pages that hold every
// result.
TEST_P(NoteOfARun, LatexCompilesWithEveryEquationAndItsFigures) {
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("note.tex"));
    ASSERT_EQ(tervox::document::WriteCalculationNoteFile(parts, path), QString());
    for (int n = 1; n <= 11; ++n) {
        QFile figure(dir.filePath(QStringLiteral("note-figure%1.pdf").arg(n)));
        ASSERT_TRUE(figure.open(QIODevice::ReadOnly)) << n;
        EXPECT_TRUE(figure.read(5) == "%PDF-") << n;
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString tex = QString::fromUtf8(file.readAll());

    const QRegularExpression align(
        QStringLiteral("\\\\begin\\{align\\}\\n([\\s\\S]*?)\\n\\\\end\\{align\\}"));
    const auto all = AllQuantities(parts);
    std::size_t i = 0;
    int numbered = 0, substituted = 0;
    for (auto m = align.globalMatch(tex); m.hasNext(); ++i) {
        const QString body = m.next().captured(1);
        ASSERT_LT(i, all.size());
        const tervox::note::NoteQuantity& q = all[i];
        SCOPED_TRACE(q.symbol);
        const QStringList rows = body.split(QStringLiteral(" \\\\\n"));
        if (!q.formula.empty()) {
            EXPECT_TRUE(rows.first().endsWith(QStringLiteral("\\tag{%1}").arg(++numbered)))
                << rows.first().toStdString();
        }
        QString last = test::LinearLatex(QString(rows.last()).remove(QLatin1Char('&')));
        last.remove(QLatin1Char(' '));
        // A unit's Unicode exponent (м³) is set as a text superscript: compared as
        // its digit.
        QString unit = QString::fromStdString(q.valueText + q.unit).remove(QLatin1Char(' '));
        unit.replace(QChar(0xb2), QLatin1Char('2')).replace(QChar(0xb3), QLatin1Char('3'));
        EXPECT_TRUE(last.endsWith(unit.replace(QLatin1Char('-'), QChar(0x2212))))
            << last.toStdString();
        substituted += NumbersGiveThePrintedResult(last, q, separator());
    }
    EXPECT_EQ(i, all.size());
    EXPECT_GT(substituted, 60);

    const test::ProgramResult latex =
        test::RunProgram("/usr/bin/pdflatex",
                         {"-interaction=nonstopmode", "-halt-on-error", "-output-directory",
                          dir.path().toStdString(), path.toStdString()},
                         // The figures are found beside the file. TeX's font metrics made on the
                         // first run stay in the user's font cache for the runs after it.
                         {"TEXINPUTS=" + dir.path().toStdString() + ":"});
    ASSERT_EQ(latex.status, 0) << latex.out.substr(latex.out.size() > 3000 ? latex.out.size() - 3000
                                                                           : 0);
    const test::ProgramResult text = test::RunProgram(
        "/usr/bin/pdftotext", {dir.filePath(QStringLiteral("note.pdf")).toStdString(), "-"});
    ASSERT_EQ(text.status, 0) << text.err;
    QString pages = QString::fromUtf8(text.out);
    pages.remove(QRegularExpression(QStringLiteral("\\s")));
    for (const tervox::note::NoteQuantity& q : all)
        EXPECT_TRUE(
            pages.contains(
                QString::fromStdString(q.valueText).replace(QChar(0x2212), QLatin1Char('-'))) ||
            pages.contains(QString::fromStdString(q.valueText)))
            << q.valueText;
}

// The course sections after the thermal ones: the speed characteristic's rows, the
// heat balance's five parts and the kinematics every 30° of a revolution, with the
// examiner's checks of the defaults holding.
TEST_P(NoteOfARun, CourseSectionsFollowWithTheirChecks) {
    ASSERT_TRUE(parts.speedFailure.empty() && parts.heatFailure.empty() &&
                parts.kinematicsFailure.empty())
        << parts.speedFailure << parts.heatFailure << parts.kinematicsFailure;
    ASSERT_TRUE(parts.speed && parts.heat && parts.kinematics);
    const QString html = QString::fromUtf8(
        tervox::document::CalculationNoteBytes(parts, tervox::plot::FileFormat::Html));
    EXPECT_EQ(html.count(QStringLiteral("<tr data-speed=")),
              static_cast<qsizetype>(parts.speed->points.size()));
    EXPECT_EQ(html.count(QStringLiteral("<tr data-heat=")), 5);
    EXPECT_EQ(html.count(QStringLiteral("<tr data-phi=")), 13);
    const bool russian = GetParam().language == tervox::text::Language::Russian;
    EXPECT_TRUE(html.contains(russian ? QStringLiteral("Внешняя скоростная характеристика")
                                      : QStringLiteral("External speed characteristic")));
    EXPECT_TRUE(html.contains(russian ? QStringLiteral("Дж/с") : QStringLiteral("J/s")));
    // The checks the note prints: each side equal for the default runs.
    const auto rated = std::find_if(parts.speed->points.begin(), parts.speed->points.end(),
                                    [&](const auto& p) { return p.Ne == parts.ratedNe; });
    ASSERT_NE(rated, parts.speed->points.end());
    EXPECT_EQ(rated->ge, parts.ratedGe);
    EXPECT_NEAR(parts.heat->qe, parts.ratedEtaE * 100, 1e-13L);
    EXPECT_NEAR(parts.kinematics->meanSpeed, parts.ratedCp, parts.ratedCp * 1e-15L);
}

// The rounded diagram, the dynamics and the flywheel after the kinematics: their
// titles in the note's language, the eight characteristic points, the forces every
// 30° with both sides of each jump (left first), the summed torque over the interval,
// and the examiner's checks, each row there.
TEST_P(NoteOfARun, CycleSectionsFollowWithTheirTablesAndChecks) {
    ASSERT_TRUE(parts.cycle);
    const tervox::document::CycleSections& c = *parts.cycle;
    ASSERT_TRUE(c.rounded && c.dynamics && c.flywheel)
        << c.roundedFailure << c.dynamicsFailure << c.flywheelFailure;
    const QString html = QString::fromUtf8(
        tervox::document::CalculationNoteBytes(parts, tervox::plot::FileFormat::Html));
    ASSERT_EQ(test::XmlError(html.toUtf8()), QString());
    const bool russian = GetParam().language == tervox::text::Language::Russian;
    const QStringList titles =
        russian ? QStringList{QStringLiteral("Скруглённая индикаторная диаграмма"),
                              QStringLiteral("Динамика кривошипно-шатунного механизма"),
                              QStringLiteral("Маховик")}
                : QStringList{QStringLiteral("Rounded indicator diagram"),
                              QStringLiteral("Dynamics of the crank mechanism"),
                              QStringLiteral("Flywheel")};
    qsizetype at = html.indexOf(QStringLiteral("<h2>")); // in the order given, after the rest
    for (const QString& title : titles) {
        const qsizetype next = html.indexOf(QStringLiteral("&#160;") + title + "</h2>");
        EXPECT_GT(next, at) << title.toStdString();
        at = next;
    }
    EXPECT_EQ(html.count(QStringLiteral("<tr data-point=")), 8);
    EXPECT_EQ(html.count(QStringLiteral("<tr data-input=")), 8 + 4 + 2);
    // The theoretical pressure jumps at every dead centre: five angles with two rows.
    EXPECT_EQ(html.count(QStringLiteral("<tr data-force=")), 25 + 5);
    for (const char* angle : {"0", "180", "360", "540", "720"}) {
        const qsizetype left = html.indexOf(QStringLiteral("data-force=\"%1 left\"").arg(angle));
        const qsizetype right = html.indexOf(QStringLiteral("data-force=\"%1 right\"").arg(angle));
        EXPECT_GE(left, 0) << angle;
        EXPECT_GT(right, left) << angle;
    }
    const tervox::course::Dynamics& d = c.dynamics->dynamics;
    EXPECT_EQ(html.count(QStringLiteral("<tr data-torque=")),
              static_cast<qsizetype>(d.interval / 30) + 1);
    // Rounded: the area; dynamics: T at five dead centres, Pj(0), the two inertia
    // means, the work two ways, Me; flywheel: the work of a cycle.
    EXPECT_EQ(html.count(QStringLiteral("<tr data-check=")), 1 + 5 + 1 + 2 + 2 + 1 + 1);
    // The figures, the eight causes and their product, for both pressures.
    EXPECT_EQ(html.count(QStringLiteral("<tr data-cause=")), 5 + 8 + 1);
    EXPECT_TRUE(html.contains(QStringLiteral("(CSV)")));
}

// The examiner's checks the note prints hold for the default runs: T vanishes at the
// dead centres, Pj(0) is −mj·Rω²(1 + λ), the inertia terms average out, the flywheel's
// work is the mean torque's, and the causes' factors multiply to the deviation, the
// rounding dominating the theoretical diagram's check and the interpolation the
// rounded one's.
TEST_P(NoteOfARun, CycleChecksHoldForTheDefaultRun) {
    ASSERT_TRUE(parts.cycle && parts.cycle->dynamics && parts.cycle->flywheel);
    const tervox::document::CycleSections& c = *parts.cycle;
    const tervox::course::Dynamics& d = c.dynamics->dynamics;
    const long double scale = std::fabs(d.PjMax); // the forces' size
    int deadCentres = 0;
    for (const tervox::course::DynamicsPoint& p : d.points)
        if (tervox::course::IsDeadCentre(p.phi)) {
            // sin(π·k) in extended arithmetic: zero to the last bits of the force.
            EXPECT_LT(std::fabs(p.before.T), scale * 1e-15L) << static_cast<double>(p.phi);
            EXPECT_LT(std::fabs(p.after.T), scale * 1e-15L) << static_cast<double>(p.phi);
            ++deadCentres;
        }
    EXPECT_EQ(deadCentres, 5);
    const tervox::course::Kinematics& k = *c.kinematics;
    const long double expectedPj =
        -d.mj * k.R * k.omega * k.omega * (1 + k.rodRatio); // [S13]: M·r·ω²·(1 + r/l)
    EXPECT_NEAR(d.points.front().after.Pj, expectedPj, scale * 1e-15L);
    EXPECT_NEAR(d.PjMax, expectedPj, scale * 1e-15L);
    const tervox::course::InertiaMeans inertia = tervox::course::MeanInertiaTerms(d, k);
    EXPECT_LT(std::fabs(inertia.force), scale * 1e-15L);
    EXPECT_LT(std::fabs(inertia.torque), scale * k.R * 1e-15L);
    const long double fromMean = d.MMean * 4 * std::numbers::pi_v<long double>;
    EXPECT_NEAR(c.flywheel->cycleWork, fromMean, std::fabs(fromMean) * 1e-15L);

    ASSERT_EQ(c.dynamics->checks.size(), 2u);
    for (const tervox::course::TorqueCheck& check : c.dynamics->checks) {
        SCOPED_TRACE(check.rounded ? "rounded" : "theoretical");
        long double product = 1;
        for (const auto& share : check.causes)
            product *= 1 + share.percent / 100;
        EXPECT_NEAR((product - 1) * 100, check.deviationPercent, 1e-12L);
        const auto largest = std::max_element(
            check.causes.begin(), check.causes.end(), [](const auto& a, const auto& b) {
                return std::fabs(a.percent) < std::fabs(b.percent);
            });
        EXPECT_EQ(largest->cause, check.rounded ? tervox::course::TorqueCause::RoundedArea
                                                : tervox::course::TorqueCause::Rounding);
        // The sentence names the cause that dominates, by its meaning in the table.
        const QString html = QString::fromUtf8(
            tervox::document::CalculationNoteBytes(parts, tervox::plot::FileFormat::Html));
        const std::string meaning(
            calc::MeaningOf(tervox::course::QuantityOfCause(largest->cause), GetParam().language));
        EXPECT_TRUE(html.contains(QStringLiteral("is %1,").arg(QString::fromStdString(meaning))) ||
                    html.contains(QStringLiteral("— %1,").arg(QString::fromStdString(meaning))))
            << meaning;
    }
}

// The formulas of the course sections: each result the stage's own value, rounded as
// the note rounds, and the numbers put in give it back.
TEST_P(NoteOfARun, CycleFormulasGiveTheStagesValues) {
    const auto quantities = CycleQuantities(parts);
    ASSERT_GE(quantities.size(), 13u);
    int formulas = 0;
    for (const tervox::note::NoteQuantity& q : quantities) {
        SCOPED_TRACE(q.symbol + " = " + q.substituted);
        EXPECT_FALSE(q.formula.empty());
        if (q.substituted.empty())
            continue; // the area, a sum over the table's steps
        const test::Interval computed = test::EvaluateMarkup(q.substituted, separator());
        const test::Interval printed = test::EvaluateMarkup(q.valueText, separator());
        EXPECT_TRUE(computed.overlaps(printed)) << q.valueText;
        ++formulas;
    }
    EXPECT_EQ(formulas, static_cast<int>(quantities.size()) - 1);

    // Where the formula groups as the stage does, the value to the last bit.
    const tervox::document::CycleSections& c = *parts.cycle;
    const tervox::course::Dynamics& d = c.dynamics->dynamics;
    tervox::note::NoteValues values = c.values;
    const auto set = [&values](calc::QuantityId id, long double v) {
        values[static_cast<std::size_t>(id)] = v;
    };
    set(calc::QuantityId::k_c2, c.inputs.rounded.compressionRise);
    set(calc::QuantityId::k_z, c.inputs.rounded.peakShare);
    set(calc::QuantityId::pi_area, c.rounded->curve.meanIndicated);
    set(calc::QuantityId::m_piston, c.inputs.dynamics.pistonMass);
    set(calc::QuantityId::m_rod, c.inputs.dynamics.rodMass);
    set(calc::QuantityId::F_p, d.pistonArea);
    set(calc::QuantityId::M_mean, d.MMean);
    set(calc::QuantityId::Me_dyn, d.MeDynamic);
    set(calc::QuantityId::Me, d.MeRated);
    const auto rounded = tervox::note::DescribeRoundedDiagram();
    const auto masses = tervox::note::DescribeMasses();
    const auto torque = tervox::note::DescribeMeanTorque();
    const std::pair<const tervox::note::NoteRowDescription*, long double> exact[] = {
        {&rounded[0], c.rounded->pc2},
        {&rounded[1], c.rounded->pzd},
        {&rounded[2], c.rounded->deviationPercent},
        {&masses[1], d.mj},
        {&torque[0], d.MeDynamic},
        {&torque[1], d.MeRated},
        {&torque[2], d.deviationPercent}};
    for (const auto& [row, value] : exact)
        EXPECT_EQ(row->formula.exact(values).value(), value)
            << row->formula.symbolic(tervox::text::Language::English, ".");
}

TEST_P(NoteOfARun, DesignCheckRowsOutsideTheirRangeAreFlaggedAndNoOthers) {
    const test::HtmlNote html = test::ReadHtmlNote(
        tervox::document::CalculationNoteBytes(parts, tervox::plot::FileFormat::Html));
    ASSERT_EQ(html.error, QString());
    ASSERT_EQ(html.verdicts.size(), parts.checks.size());
    QStringList outside;
    for (const tervox::note::DesignCheckRow& row : parts.checks) {
        const QString key = QString::fromStdString(row.key);
        EXPECT_EQ(html.verdicts.at(key).toStdString(), tervox::note::VerdictName(row.verdict));
        if (row.verdict == tervox::note::CheckVerdict::Below ||
            row.verdict == tervox::note::CheckVerdict::Above)
            outside << key;
    }
    EXPECT_EQ(html.flagged, outside);
}

TEST_P(NoteOfARun, PdfIsReadByPopplerWithEverySectionAndSymbol) {
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("note.pdf"));
    ASSERT_EQ(tervox::document::WriteCalculationNoteFile(parts, path), QString());

    const test::ProgramResult info = test::RunProgram("/usr/bin/pdfinfo", {path.toStdString()});
    ASSERT_EQ(info.status, 0) << info.err;
    EXPECT_NE(info.out.find("(A4)"), std::string::npos) << info.out;
    const std::smatch pages = [&] {
        std::smatch m;
        std::regex_search(info.out, m, std::regex("Pages:\\s+(\\d+)"));
        return m;
    }();
    ASSERT_FALSE(pages.empty());
    const int pageCount = std::stoi(pages[1]);
    EXPECT_GE(pageCount, 3);

    const test::ProgramResult text =
        test::RunProgram("/usr/bin/pdftotext", {path.toStdString(), "-"});
    ASSERT_EQ(text.status, 0) << text.err;
    // Lines broken anywhere: compare with all white space taken out.
    const auto squeezed = [](QString s) {
        s.remove(QRegularExpression(QStringLiteral("\\s")));
        return s;
    };
    const QString all = squeezed(QString::fromUtf8(text.out));
    for (const auto& section : parts.note.sections)
        EXPECT_TRUE(all.contains(squeezed(tervox::document::MarkupToPlainText(section.title))))
            << section.title;
    // A base with both scripts reads its superscript first (it stands higher) or its
    // subscript first, as the reader finds them.
    const auto supFirst = [](const std::string& markup) {
        return QString::fromStdString(markup).replace(
            QRegularExpression(QStringLiteral("_\\{([^{}]*)\\}\\^\\{([^{}]*)\\}")),
            QStringLiteral("^{\\2}_{\\1}"));
    };
    for (const tervox::note::NoteQuantity& q : AllQuantities(parts))
        EXPECT_TRUE(all.contains(squeezed(tervox::document::MarkupToPlainText(q.symbol) +
                                          QStringLiteral("="))) ||
                    all.contains(squeezed(
                        tervox::document::MarkupToPlainText(supFirst(q.symbol).toStdString()) +
                        QStringLiteral("="))))
            << q.symbol;
    // The course sections of the working cycle, each under its title.
    for (const auto& s :
         tervox::document::CycleNoteSections(*parts.cycle, parts.language, parts.decimalSeparator))
        EXPECT_TRUE(all.contains(squeezed(QString::fromStdString(s.title)))) << s.title;
    for (const tervox::note::NoteInput& in : parts.note.inputs)
        EXPECT_TRUE(all.contains(squeezed(tervox::document::MarkupToPlainText(in.symbol))))
            << in.symbol;
    // Every page carries its number in the footer.
    const bool russian = GetParam().language == tervox::text::Language::Russian;
    for (int page = 1; page <= pageCount; ++page)
        EXPECT_TRUE(all.contains(squeezed(
            (russian ? QStringLiteral("Страница %1 из %2") : QStringLiteral("Page %1 of %2"))
                .arg(page)
                .arg(pageCount))))
            << page;

    // The diagram is drawn, not pasted as a picture: no image on any page.
    const test::ProgramResult images =
        test::RunProgram("/usr/bin/pdfimages", {"-list", path.toStdString()});
    ASSERT_EQ(images.status, 0) << images.err;
    std::istringstream lines(images.out);
    int imageLines = 0;
    for (std::string line; std::getline(lines, line);)
        imageLines += std::regex_search(line, std::regex("^\\s*\\d+\\s+\\d+\\s+image"));
    EXPECT_EQ(imageLines, 0) << images.out;
}

// A word of a PDF page as Poppler places it: its box in points, y downwards.
struct PdfWord {
    QString text;
    double xMin, yMin, xMax, yMax;
    double height() const { return yMax - yMin; }
};

std::vector<PdfWord> PdfWords(const QString& path) {
    const test::ProgramResult out =
        test::RunProgram("/usr/bin/pdftotext", {"-bbox", path.toStdString(), "-"});
    std::vector<PdfWord> words;
    const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto m = word.globalMatch(QString::fromUtf8(out.out)); m.hasNext();) {
        const auto w = m.next();
        words.push_back({w.captured(5), w.captured(1).toDouble(), w.captured(2).toDouble(),
                         w.captured(3).toDouble(), w.captured(4).toDouble()});
    }
    return words;
}

// ε^{n₁} of the compression's formulas stays nested on the page: the exponent n raised
// and smaller than ε, its subscript 1 smaller again and lowered below the n it
// belongs to, each to the right of the one before.
TEST_P(NoteOfARun, NestedScriptsStayNestedInThePdf) {
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("note.pdf"));
    ASSERT_EQ(tervox::document::WriteCalculationNoteFile(parts, path), QString());
    const std::vector<PdfWord> words = PdfWords(path);
    int nested = 0;
    for (std::size_t i = 0; i + 2 < words.size(); ++i) {
        const PdfWord &base = words[i], &n = words[i + 1], &one = words[i + 2];
        if (base.text != QStringLiteral("ε") || n.text != QStringLiteral("n") ||
            !one.text.startsWith(QLatin1Char('1')))
            continue;
        SCOPED_TRACE(nested);
        EXPECT_GE(n.xMin, base.xMax - 1);
        EXPECT_GE(one.xMin, n.xMax - 1);
        EXPECT_LT(n.yMax, base.yMax - 0.25 * base.height()) << "the exponent is raised";
        EXPECT_LT(n.height(), 0.85 * base.height()) << "and smaller";
        EXPECT_GT(one.yMax, n.yMax) << "its subscript lowered below it";
        EXPECT_LT(one.height(), 0.85 * n.height()) << "and smaller again";
        ++nested;
    }
    // p_c = ε^{n₁}·… and T_c = ε^{n₁ − 1}·… at least.
    EXPECT_GE(nested, 2);
}

INSTANTIATE_TEST_SUITE_P(Runs, NoteOfARun, ::testing::ValuesIn(kNoteCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Design check cases pushed out of range -------------------------------

struct OutsideCase {
    EngineType type;
    std::vector<std::pair<std::string, std::string>> fields;
    const char* key;
    tervox::note::CheckVerdict verdict;
};

// A compression ratio of 25 is beyond the diesel's usual 15…22; an excess-air
// coefficient of 1,1 below its 1,3; the window's default ratio of 16 is beyond a
// gasoline engine's 6,5…11.
const OutsideCase kOutsideCases[] = {
    {EngineType::Diesel, {{"StSzhatia", "25"}}, "eps", tervox::note::CheckVerdict::Above},
    {EngineType::Diesel, {{"Izbytokvoz", "1,1"}}, "alpha", tervox::note::CheckVerdict::Below},
    {EngineType::Gasoline, {}, "eps", tervox::note::CheckVerdict::Above},
};

class OutsideItsRange : public ::testing::TestWithParam<OutsideCase> {};

TEST_P(OutsideItsRange, IsFlaggedInTheDocument) {
    const OutsideCase& c = GetParam();
    const calc::CompletedRun run = test::Run(c.type, c.fields);
    const auto parts =
        tervox::document::NoteOfRun(run, tervox::text::Language::English, ",", "05.03.2026");
    const QByteArray bytes =
        tervox::document::CalculationNoteBytes(parts, tervox::plot::FileFormat::Html);
    const test::HtmlNote html = test::ReadHtmlNote(bytes);
    ASSERT_EQ(html.error, QString());
    EXPECT_EQ(html.verdicts.at(QString::fromLatin1(c.key)).toStdString(),
              tervox::note::VerdictName(c.verdict));
    EXPECT_TRUE(html.flagged.contains(QString::fromLatin1(c.key)));
    EXPECT_TRUE(html.text.contains(c.verdict == tervox::note::CheckVerdict::Above
                                       ? QStringLiteral("▲ above")
                                       : QStringLiteral("▼ below")));
}

INSTANTIATE_TEST_SUITE_P(Cases, OutsideItsRange, ::testing::ValuesIn(kOutsideCases));

// ---- A run the course sections cannot all take -----------------------------

// The thermal run reads 4,5 cylinders; the speed characteristic and the dynamics need
// a whole count. The note is written all the same: the heat balance, the kinematics
// and the rounded diagram are there, and the sections that cannot be say why in their
// place, in the note's language.
TEST(NoteFile, AFractionalCylinderCountStillBuildsAndSaysWhyInTheDynamics) {
    const calc::CompletedRun run = test::Run(EngineType::Diesel, {{"Chislocilind", "4,5"}});
    for (const Language language : {Language::English, Language::Russian}) {
        const auto parts = tervox::document::NoteOfRun(run, language, ",", "05.03.2026");
        EXPECT_FALSE(parts.speed);
        EXPECT_FALSE(parts.speedFailure.empty());
        EXPECT_TRUE(parts.heat && parts.kinematics);
        ASSERT_TRUE(parts.cycle);
        EXPECT_TRUE(parts.cycle->rounded) << parts.cycle->roundedFailure;
        EXPECT_FALSE(parts.cycle->dynamics);
        EXPECT_FALSE(parts.cycle->flywheel);
        for (const auto format : {tervox::plot::FileFormat::Html, tervox::plot::FileFormat::Odt,
                                  tervox::plot::FileFormat::Pdf})
            EXPECT_FALSE(tervox::document::CalculationNoteBytes(parts, format).isEmpty());
        const QString html = QString::fromUtf8(
            tervox::document::CalculationNoteBytes(parts, tervox::plot::FileFormat::Html));
        ASSERT_EQ(test::XmlError(html.toUtf8()), QString());
        const bool russian = language == Language::Russian;
        const QString dynamics = russian ? QStringLiteral("Динамика кривошипно-шатунного механизма")
                                         : QStringLiteral("Dynamics of the crank mechanism");
        const qsizetype heading = html.indexOf(dynamics + QStringLiteral("</h2>"));
        ASSERT_GE(heading, 0);
        // The paragraph right under the heading names the count and the summed torque.
        const QString next =
            html.mid(heading, html.indexOf(QStringLiteral("<h2>"), heading) - heading);
        EXPECT_TRUE(next.contains(QStringLiteral("class=\"failure\"")));
        EXPECT_TRUE(next.contains(QStringLiteral("i = 4,5")));
        EXPECT_TRUE(next.contains(russian ? QStringLiteral("суммарный момент")
                                          : QStringLiteral("summed torque")));
        // The rounded diagram has its points and its two pictures; no force table or
        // picture anywhere: the pictures are the indicator diagram, the heat balance,
        // the kinematics and the rounded diagram's two.
        EXPECT_EQ(html.count(QStringLiteral("<tr data-point=")), 8);
        EXPECT_EQ(html.count(QStringLiteral("<tr data-force=")), 0);
        EXPECT_EQ(test::ReadHtmlNote(html.toUtf8()).inlineSvgs, 1 + 1 + 1 + 2);
    }
}

// ---- Failures and the file ------------------------------------------------

TEST(NoteFile, IsReplacedWholeAndAFailureLeavesNoFile) {
    const calc::CompletedRun run = test::Run(EngineType::Diesel);
    const auto parts =
        tervox::document::NoteOfRun(run, tervox::text::Language::English, ",", "05.03.2026");
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("note.html"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(200000, 'x'));
    }
    ASSERT_EQ(tervox::document::WriteCalculationNoteFile(parts, path), QString());
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    EXPECT_TRUE(bytes.startsWith("<!DOCTYPE html>"));
    EXPECT_FALSE(bytes.contains("xxxx"));
    // Nothing but the note is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("note.html")});

    const QString inMissingFolder = dir.filePath(QStringLiteral("missing/note.pdf"));
    EXPECT_TRUE(tervox::document::WriteCalculationNoteFile(parts, inMissingFolder)
                    .startsWith(QStringLiteral("Could not write")));
    EXPECT_FALSE(QFile::exists(inMissingFolder));
    const QString wrongName = dir.filePath(QStringLiteral("note.rtf"));
    EXPECT_TRUE(tervox::document::WriteCalculationNoteFile(parts, wrongName)
                    .contains(QStringLiteral(".pdf, .docx, .odt, .html or .tex")));
    EXPECT_FALSE(QFile::exists(wrongName));
}

TEST(NoteFile, ADiagramThatCannotBeDrawnIsToldAndTheRestIsSet) {
    const calc::CompletedRun run = test::Run(EngineType::Diesel);
    auto parts =
        tervox::document::NoteOfRun(run, tervox::text::Language::English, ",", "05.03.2026");
    parts.diagram.failure = "Vh is not positive.";
    for (const auto format : {tervox::plot::FileFormat::Html, tervox::plot::FileFormat::Odt,
                              tervox::plot::FileFormat::Pdf}) {
        const QByteArray bytes = tervox::document::CalculationNoteBytes(parts, format);
        EXPECT_FALSE(bytes.isEmpty());
        if (format == tervox::plot::FileFormat::Html) {
            const test::HtmlNote html = test::ReadHtmlNote(bytes);
            ASSERT_EQ(html.error, QString());
            // The course sections' plots only, numbered from 1.
            EXPECT_EQ(html.inlineSvgs, 10);
            EXPECT_FALSE(html.text.contains(QStringLiteral("Indicator diagram of the run")));
            EXPECT_TRUE(html.text.contains(QStringLiteral("Figure 1 – External speed")));
            EXPECT_TRUE(html.text.contains(QStringLiteral("Vh is not positive.")));
            EXPECT_EQ(html.quantities.size(), AllQuantities(parts).size());
        }
    }
}

} // namespace

// The documents need fonts, and fonts a GUI application: off screen, as the command
// line draws them.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
