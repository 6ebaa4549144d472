// The note as a course project hands it in: a title page where one is asked for, in
// every format; the main results and a conclusion that states the run's findings;
// one list of sources in the note's language behind every citation; an appendix
// whose command line a shell reads back word for word.
#include "document/calcnotedocument.h"
#include "document/noteclosing.h"
#include "document/notemarkup.h"

#include "common/completedrun.h"
#include "common/recordingsink.h"
#include "common/runprogram.h"
#include "notedocumentreader.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <set>

// Gives gtest a readable form for QString values in failure messages: the text as UTF-8 between
// double quotes.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

using namespace tervox;
using calc::EngineType;
using document::CalculationNoteBytes;
using note::TitleField;
using plot::FileFormat;
using text::Language;

// Builds the note of a default run (no overrides) of the given engine. Russian notes get a decimal
// comma and others a point, and the date is fixed so every build of the same run gives the same
// text.
document::NoteDocumentParts PartsOf(EngineType type, Language language) {
    // Collects whatever the run reports; it lives only for this call.
    test::RecordingSink report;
    return document::NoteOfRun(test::Run(type, {}, &report), language,
                               language == Language::Russian ? "," : ".", "05.03.2026");
}

// Fills every title field. The prototype holds &, < and >, so each format's escaping can be
// checked against it.
note::TitlePage AStudentsTitlePage() {
    note::TitlePage page;
    page[TitleField::Institution] = "Московский политехнический университет";
    page[TitleField::Discipline] = "Автомобильные двигатели";
    page[TitleField::Student] = "Иванов И. И.";
    page[TitleField::Group] = "191-721";
    page[TitleField::Supervisor] = "Петров П. П.";
    page[TitleField::Variant] = "17";
    page[TitleField::Prototype] = "ЯМЗ-236 & Co <test>";
    return page;
}

// The text of a PDF page by page (pdftotext separates pages by form feeds).
QStringList PdfPages(const QByteArray& pdf) {
    // The temporary directory and the file in it are removed when this function returns, after
    // pdftotext has finished reading them.
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("n.pdf")));
    // A failed or short write yields an empty list, and the callers' ASSERT_GT on the page count
    // then fails.
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return {};
    // Closed before pdftotext runs so that every byte is on disk when the program reads the file.
    file.close();
    // -layout keeps the page's line layout, and "-" sends the text to standard output, which is
    // split here.
    const test::ProgramResult r =
        test::RunProgram("/usr/bin/pdftotext", {"-layout", file.fileName().toStdString(), "-"});
    return QString::fromStdString(r.out).split(QChar('\f'));
}

// Returns the data of the first archive entry with exactly this name, or an empty array when none
// has it, so the counts and contains checks on it then fail.
QByteArray Entry(const QByteArray& zip, const char* name) {
    for (const test::ZipEntry& e : test::ZipEntries(zip))
        if (e.name == QLatin1String(name))
            return e.data;
    return {};
}

// ---- The title page ---------------------------------------------------------

TEST(TitlePage, StandsAloneOnTheFirstPageOfEveryFormat) {
    document::NoteDocumentParts parts = PartsOf(EngineType::Diesel, Language::Russian);
    parts.titlePage = AStudentsTitlePage();
    const note::TitlePage& page = parts.titlePage;

    const QString html = QString::fromUtf8(CalculationNoteBytes(parts, FileFormat::Html));
    for (const std::string& v : page.values)
        EXPECT_TRUE(html.contains(document::EscapeHtml(QString::fromStdString(v))))
            << v << " is on the page, escaped";
    // The first section, and only it, opens a new page.
    EXPECT_EQ(html.count(QStringLiteral("class=\"newpage\"")), 1);
    EXPECT_TRUE(html.contains(QStringLiteral("class=\"newpage\" style=\"page-break-before: "
                                             "always\">1.")));

    // At least three pages: the title page, the page the first section opens, and what follows.
    const QStringList pages = PdfPages(CalculationNoteBytes(parts, FileFormat::Pdf));
    ASSERT_GT(pages.size(), 2);
    // The label "Вариант" must appear as well as the values, so the title page prints its field
    // names too.
    for (const char* v : {"Иванов И. И.", "191-721", "ЯМЗ-236 & Co <test>", "Вариант"})
        EXPECT_TRUE(pages[0].contains(QString::fromUtf8(v))) << v;
    EXPECT_FALSE(pages[0].contains(QStringLiteral("1. Исходные данные")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Страница"))) << "no footer on a title page";
    // The first section begins on the second page, and its footer counts the title page, hence
    // "Страница 2".
    EXPECT_TRUE(pages[1].trimmed().startsWith(QStringLiteral("1. Исходные данные")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Страница 2 из")));

    const QByteArray docx =
        Entry(CalculationNoteBytes(parts, FileFormat::Docx), "word/document.xml");
    // In DOCX, as in HTML, only one paragraph forces a page break before it.
    EXPECT_EQ(docx.count("<w:pageBreakBefore/>"), 1);
    EXPECT_TRUE(docx.contains("Иванов И. И."));
    const QByteArray odt = Entry(CalculationNoteBytes(parts, FileFormat::Odt), "content.xml");
    // ODT marks the first heading with its own style that starts a new page, exactly once.
    EXPECT_EQ(odt.count("text:style-name=\"Heading_20_1_20_new_20_page\""), 1);
    EXPECT_TRUE(odt.contains("ЯМЗ-236 &amp; Co &lt;test&gt;"));
    const QByteArray tex = CalculationNoteBytes(parts, FileFormat::Tex);
    // LaTeX clears the page once after the title page, and \thispagestyle{empty} keeps that page's
    // footer off.
    EXPECT_EQ(tex.count("\\clearpage"), 1);
    EXPECT_TRUE(tex.contains("\\thispagestyle{empty}"));
}

TEST(TitlePage, WithoutFieldsTheNoteOpensWithItsTitleBlock) {
    // With no title fields set, no section forces a new page and no title-page label such as
    // "Supervisor" appears.
    const document::NoteDocumentParts parts = PartsOf(EngineType::Gasoline, Language::English);
    const QString html = QString::fromUtf8(CalculationNoteBytes(parts, FileFormat::Html));
    EXPECT_FALSE(html.contains(QStringLiteral("class=\"newpage\"")));
    EXPECT_FALSE(html.contains(QStringLiteral("Supervisor")));
    const QStringList pages = PdfPages(CalculationNoteBytes(parts, FileFormat::Pdf));
    ASSERT_GT(pages.size(), 1);
    // Without a title page the first section shares page 1, whose footer starts counting at 1.
    EXPECT_TRUE(pages[0].contains(QStringLiteral("1. Input data")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Page 1 of")));
}

// ---- Sources ------------------------------------------------------------------

class Sources : public ::testing::TestWithParam<std::tuple<EngineType, Language>> {};

// Every citation names an entry of the list, every entry is cited, the numbers run in
// the order of first citation, and no id of a collection is left in the text.
TEST_P(Sources, OneListBehindEveryCitationInTheNotesLanguage) {
    const auto [type, language] = GetParam();
    const QString html =
        QString::fromUtf8(CalculationNoteBytes(PartsOf(type, language), FileFormat::Html));
    // The first sources paragraph marks where the list begins. Everything before it is the body in
    // which citations are counted.
    const qsizetype listAt = html.indexOf(QStringLiteral("<p class=\"sources\">"));
    ASSERT_GT(listAt, 0);
    const QString body = html.left(listAt);
    // No raw "[S" id followed by a digit may survive in the body; each must have become a number.
    EXPECT_FALSE(body.contains(QRegularExpression(QStringLiteral("\\[S[0-9]"))));

    std::vector<int> firstUse;
    std::set<int> cited;
    // Matches a single citation such as "[3]" or a group such as "[1, 4]"; group members are split
    // at ", ".
    static const QRegularExpression citation(QStringLiteral("\\[([0-9]+(?:, [0-9]+)*)\\]"));
    for (auto it = citation.globalMatch(body); it.hasNext();)
        for (const QString& n : it.next().captured(1).split(QStringLiteral(", "))) {
            // insert reports true only the first time a number is seen, so firstUse holds the
            // numbers in order of first appearance.
            if (cited.insert(n.toInt()).second)
                firstUse.push_back(n.toInt());
        }
    // An entry is its bracketed number, the text before the link, and an http(s) link.
    static const QRegularExpression entry(
        QStringLiteral("<p class=\"sources\">\\[([0-9]+)\\] ([^<]*)<a href=\"(http[^\"]+)\">"));
    int entries = 0;
    for (auto it = entry.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Entries must be numbered 1, 2, 3 … with no gap, in the order they appear.
        EXPECT_EQ(m.captured(1).toInt(), ++entries);
        if (language == Language::Russian) {
            // In a Russian note each entry's text carries at least one Cyrillic letter, so the
            // list is in the note's language.
            EXPECT_TRUE(m.captured(2).contains(QRegularExpression(QStringLiteral("[А-Яа-я]"))))
                << m.captured(2).toStdString();
        }
    }
    EXPECT_GT(entries, 5);
    // This equality, together with the order check below, forces the cited set to be exactly
    // 1…entries. For example, with 7 entries, citations 1–7 must all occur, and a citation of 8
    // would raise the count.
    EXPECT_EQ(static_cast<int>(cited.size()), entries);
    // If the first number cited were 2, firstUse[0] = 2 would fail against the expected 1.
    for (std::size_t i = 0; i < firstUse.size(); ++i)
        EXPECT_EQ(firstUse[i], static_cast<int>(i) + 1) << "numbered in order of first citation";
}

// Runs both engines in both languages, four cases in all.
INSTANTIATE_TEST_SUITE_P(
    Runs, Sources,
    ::testing::Combine(::testing::Values(EngineType::Diesel, EngineType::Gasoline),
                       ::testing::Values(Language::Russian, Language::English)));

// ---- "Where" lines ---------------------------------------------------------------

// After an equation, each symbol it names for the first time is said once: its meaning
// and unit, and for a computed one the number of the earlier equation that gave it.
TEST_P(Sources, WhereLinesExplainEachSymbolOnceAndReferBack) {
    const auto [type, language] = GetParam();
    const QString html =
        QString::fromUtf8(CalculationNoteBytes(PartsOf(type, language), FileFormat::Html));
    // Alternates between an equation number and a "where" paragraph. Because matches come in
    // document order, lastEquation always holds the number shown most recently before each line.
    static const QRegularExpression piece(QStringLiteral(
        "<span class=\"eqno\">\\(([0-9]+)\\)</span>|<p class=\"where\">([^\n]*)</p>"));
    const QString from =
        language == Language::Russian ? QStringLiteral(", по (") : QStringLiteral(", from (");
    int lastEquation = 0, lines = 0, references = 0;
    std::set<QString> explained;
    for (auto it = piece.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!m.captured(1).isEmpty()) {
            lastEquation = m.captured(1).toInt();
            continue;
        }
        ++lines;
        QString line = m.captured(2);
        ASSERT_TRUE(line.startsWith(language == Language::Russian ? QStringLiteral("где ")
                                                                  : QStringLiteral("where ")));
        // Drops the leading "где " or "where ", leaving the items.
        line = line.mid(line.indexOf(QLatin1Char(' ')) + 1);
        line.chop(1); // the closing full stop
        for (const QString& item : line.split(QStringLiteral("; "))) {
            // A symbol with its meaning: a few symbols stand for two quantities (ω the
            // charge's speed and the crank's), each said once.
            const QString said = item.left(item.indexOf(from));
            EXPECT_TRUE(explained.insert(said).second) << said.toStdString() << " twice";
            if (const qsizetype at = item.indexOf(from); at >= 0) {
                // From "…, from (12)" the text after "(" is "12)", chopped(1) leaves "12", and n =
                // 12.
                const int n = item.mid(at + from.size()).chopped(1).toInt();
                EXPECT_GE(n, 1) << item.toStdString();
                // The referred equation must be the current one or an earlier one, never a later
                // one.
                EXPECT_LT(n, lastEquation + 1) << item.toStdString() << " refers forward";
                ++references;
            }
        }
    }
    // The thresholds keep an empty or truncated note from passing the checks vacuously.
    EXPECT_GT(lines, 20);
    EXPECT_GT(references, 20);
    // Every input the thermal calculation names is among them.
    EXPECT_GT(explained.size(), 40u);
}

// ---- Main results and conclusion ------------------------------------------------

// The conclusion names every value outside its usual range and counts the rest; the
// summary's verdicts are the check's.
TEST(Conclusion, StatesTheChecksFindings) {
    for (const EngineType type : {EngineType::Diesel, EngineType::Gasoline}) {
        const document::NoteDocumentParts parts = PartsOf(type, Language::English);
        const document::CycleNoteSection conclusion = document::ConclusionSection(parts);
        std::string all;
        // std::get throws if a block is not a paragraph, so the conclusion must hold paragraphs
        // only.
        for (const auto& block : conclusion.blocks)
            all += std::get<document::NoteParagraph>(block).markup + "\n";
        int ranged = 0, outside = 0;
        for (const note::DesignCheckRow& r : parts.checks) {
            // Rows with no range on record are neither counted nor named.
            if (r.verdict == note::CheckVerdict::NoRange)
                continue;
            ++ranged;
            const std::string stated = r.symbol + " = " + r.valueText;
            if (r.verdict == note::CheckVerdict::Within)
                continue;
            ++outside;
            // The expected phrase is built piece by piece. For a row with symbol x, value 3.2,
            // unit u, verdict Above and range 1–2, it reads "x = 3.2", a no-break space, "u (above
            // 1–2)". Without a unit the space is left out as well.
            EXPECT_NE(all.find(stated + (r.unit.empty() ? "" : "\u00A0" + r.unit) + " (" +
                               (r.verdict == note::CheckVerdict::Below ? "below " : "above ") +
                               r.rangeText + ")"),
                      std::string::npos)
                << stated << " in\n"
                << all;
        }
        ASSERT_GT(ranged, 0);
        // With no value outside, the count sentence starts "All N quantities". Otherwise it gives
        // the split, e.g. ranged 18 and outside 2 yields "Of 18 quantities with a usual range on
        // record, 16 lie within".
        EXPECT_NE(all.find(outside == 0 ? "All " + std::to_string(ranged) + " quantities"
                                        : "Of " + std::to_string(ranged) +
                                              " quantities with a "
                                              "usual range on record, " +
                                              std::to_string(ranged - outside) + " lie within"),
                  std::string::npos)
            << all;
        // all_of is true on an empty list, so a run with no plausibility rows must still state
        // that the conditions hold.
        const bool plausible = std::all_of(parts.plausibility.begin(), parts.plausibility.end(),
                                           [](const auto& r) { return r.holds; });
        EXPECT_EQ(all.find("conditions every working cycle must satisfy hold") != std::string::npos,
                  plausible);

        const document::CycleNoteSection summary = document::SummarySection(parts);
        // The summary's last block must be a table; std::get throws otherwise.
        const auto& table = std::get<document::NoteTable>(summary.blocks.back());
        ASSERT_GE(table.rows.size(), 15u);
        for (const auto& row : table.rows) {
            const auto check =
                std::find_if(parts.checks.begin(), parts.checks.end(),
                             [&](const auto& r) { return r.symbol == row.cells[1]; });
            const bool judged =
                check != parts.checks.end() && check->verdict != note::CheckVerdict::NoRange;
            // The verdict cell shows a dash exactly when no check with a range judges the row's
            // symbol.
            EXPECT_EQ(row.cells[4] != "—", judged) << row.key;
        }
    }
}

// The note's table of the design check shows each value as the note's own row does,
// by the one rounding rule, not as the check alone rounds it.
TEST(Conclusion, CheckTableShowsTheNotesOwnDigits) {
    const document::NoteDocumentParts parts = PartsOf(EngineType::Diesel, Language::Russian);
    const QString html = QString::fromUtf8(CalculationNoteBytes(parts, FileFormat::Html));
    int compared = 0;
    for (const note::DesignCheckRow& r : parts.checks)
        for (const note::NoteSection& s : parts.note.sections)
            for (const note::NoteQuantity& q : s.quantities) {
                // Only computed quantities (those with a formula) that share the check row's
                // symbol are compared.
                if (q.symbol != r.symbol || q.formula.empty())
                    continue;
                // The check table's row is found by its data-key, and its cells run up to the next
                // </tr>.
                const qsizetype row = html.indexOf(
                    QStringLiteral("<tr data-key=\"%1\"").arg(QString::fromStdString(r.key)));
                ASSERT_GE(row, 0) << r.key;
                const QString cells =
                    html.mid(row, html.indexOf(QStringLiteral("</tr>"), row) - row);
                // The note's own value text must appear as a whole cell in that row.
                EXPECT_TRUE(cells.contains(
                    QStringLiteral(">%1</td>").arg(QString::fromStdString(q.valueText))))
                    << r.key << ": " << q.valueText << " in " << cells.toStdString();
                ++compared;
            }
    EXPECT_GT(compared, 8);
}

// ---- The appendix's command line ---------------------------------------------

TEST(ShellQuoted, ReadsBackAsOneWord) {
    // Plain words, commas and "=" stay bare. Spaces and shell-special characters get single
    // quotes, a single quote inside becomes '\'' (close, escaped quote, reopen), and the empty
    // word becomes '' so it still counts as one word.
    const std::pair<const char*, const char*> cases[] = {
        {"Chastota=2300", "Chastota=2300"},
        {"--decimal-separator", "--decimal-separator"},
        {",", ","},
        {"Pzet=7,1784", "Pzet=7,1784"},
        {"student=Иванов И. И.", "'student=Иванов И. И.'"},
        {"O'Brien", "'O'\\''Brien'"},
        {"", "''"},
        {"a;rm -rf ~", "'a;rm -rf ~'"},
        {"$HOME`x`", "'$HOME`x`'"},
    };
    for (const auto& [word, quoted] : cases)
        EXPECT_EQ(document::ShellQuoted(word), quoted) << word;
}

TEST(ExactValues, EveryInputAndComputedValueReadsBackExactly) {
    const document::NoteDocumentParts parts = PartsOf(EngineType::Diesel, Language::Russian);
    const document::NoteTable table = document::ExactValuesTable(parts);
    std::size_t computed = 0;
    for (const auto& s : parts.note.sections)
        computed += s.quantities.size();
    // One row per input, then one per computed quantity, in section order; the loop below relies
    // on that order.
    EXPECT_EQ(table.rows.size(), parts.note.inputs.size() + computed);
    // The computed rows begin right after the input rows.
    std::size_t row = parts.note.inputs.size();
    for (const auto& s : parts.note.sections)
        for (const note::NoteQuantity& q : s.quantities) {
            const std::string& text = table.rows[row++].cells[2];
            std::string point = text;
            // The exact text uses the note's decimal comma, which is replaced by a point before it
            // is read back.
            std::replace(point.begin(), point.end(), ',', '.');
            // The exact text is the shortest that reads back the same extended value.
            EXPECT_EQ(std::strtold(point.c_str(), nullptr), q.value) << q.symbol << " " << text;
        }
}

} // namespace

// Runs the tests under an offscreen platform unless one is already set, so no display is needed.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The GUI application object exists before any test runs; InitGoogleTest then takes gtest's
    // own flags from the command line.
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
