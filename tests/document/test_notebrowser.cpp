// The calculation note's HTML as a reader's browser shows it: Chromium, headless,
// prints it to PDF with its own MathML layout, and poppler's pdftotext says where each
// word landed. Fractions stand over their denominators, an exponent's own subscript
// nests inside the exponent, every equation carries its number at the right of its
// lines, and nothing is wider than the paper. The geometry checks run on the same note
// with its formulas flattened to plain text as well, where they must fail: a check that
// linear text passes would prove nothing about the layout.
#include "document/calcnotedocument.h"

#include "calc/quantities.h"
#include "common/completedrun.h"
#include "common/runprogram.h"
#include "common/tempfolder.h"
#include "note/calcnote.h"
#include "note/mathtree.h"

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace tervox;
using calc::EngineType;
using calc::QuantityId;
using text::Language;

// ---- Words on printed pages ------------------------------------------------

// The plain letter of a letter from Unicode's Mathematical Italic block: a browser's
// MathML sets a one-letter identifier as that letter ("ε" prints as U+1D700), while
// the same identifier as plain text prints as itself. Other characters stay.
char32_t PlainLetter(char32_t c) {
    if (c >= 0x1D434 && c <= 0x1D44D) // italic capital A … Z
        return U'A' + (c - 0x1D434);
    if (c >= 0x1D44E && c <= 0x1D467) // italic small a … z (h is a hole: U+210E)
        return U'a' + (c - 0x1D44E);
    if (c == 0x210E) // the Planck constant, italic h, older than the block
        return U'h';
    if (c >= 0x1D6FC && c <= 0x1D714) // italic small alpha … omega, in Greek's order
        return 0x3B1 + (c - 0x1D6FC);
    return c;
}

QString PlainLetters(const QString& text) {
    QList<uint> codes = text.toUcs4();
    for (uint& c : codes)
        c = PlainLetter(c);
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(codes.data()), codes.size());
}

// One word as pdftotext places it: in points from the page's upper left corner, y
// growing downwards, so "above" is a smaller y. A word's box spans its font's ascent
// and descent at its size, so its height stands for its size.
struct Word {
    QString text; // with plain letters for the mathematical italics
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    double height() const { return yMax - yMin; }
    double middle() const { return (yMin + yMax) / 2; }
};

std::string Describe(const Word& w) {
    return w.text.toStdString() + " [" + std::to_string(w.xMin) + ", " + std::to_string(w.yMin) +
           " – " + std::to_string(w.xMax) + ", " + std::to_string(w.yMax) + "]";
}

struct Page {
    double width = 0;
    std::vector<Word> words;
};

// The printed note: its pages, and the left margin where its lines of text begin (the
// meanings, headings and paragraphs; an equation is indented, so none of its words
// begin there).
struct PrintedNote {
    std::vector<Page> pages;
    double leftMargin = 0;
};

// Where the leftmost word begins: the text's left margin. Nothing prints left of it
// in a left-to-right page, while its lines of text all begin there.
double LeftMargin(const std::vector<Page>& pages) {
    double margin = std::numeric_limits<double>::infinity();
    for (const Page& page : pages)
        for (const Word& w : page.words)
            margin = std::min(margin, w.xMin);
    return margin;
}

// Reads the words of a PDF through `pdftotext -bbox`; records a failure and gives no
// pages when poppler cannot read it.
PrintedNote ReadPrintedWords(const std::string& pdf) {
    const test::ProgramResult r = test::RunProgram("/usr/bin/pdftotext", {"-bbox", pdf, "-"});
    EXPECT_EQ(r.status, 0) << r.err;
    PrintedNote note;
    QXmlStreamReader xml(QByteArray::fromStdString(r.out));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("page")) {
            note.pages.push_back({a.value(QLatin1String("width")).toDouble(), {}});
        } else if (xml.name() == QLatin1String("word") && !note.pages.empty()) {
            Word w;
            w.xMin = a.value(QLatin1String("xMin")).toDouble();
            w.yMin = a.value(QLatin1String("yMin")).toDouble();
            w.xMax = a.value(QLatin1String("xMax")).toDouble();
            w.yMax = a.value(QLatin1String("yMax")).toDouble();
            w.text = PlainLetters(xml.readElementText());
            note.pages.back().words.push_back(std::move(w));
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    note.leftMargin = LeftMargin(note.pages);
    return note;
}

// ---- Equations on the pages --------------------------------------------------

// A numbered equation of the HTML: its number, the quantity's symbol (markup, as
// data-symbol holds it) and its printed result.
struct HtmlEquation {
    int number = 0;
    QString symbol, result;
};

// The numbered equations in the order the HTML gives them: each quantity's first
// formula, when the number follows it, and the result inside it.
std::vector<HtmlEquation> NumberedEquations(const QString& html) {
    static const QRegularExpression symbol(QStringLiteral(R"re(^[^>]*data-symbol="([^"]*)")re"));
    static const QRegularExpression formula(
        QStringLiteral(R"re(<math\b(.*?)</math>\s*(<span class="eqno">\((\d+)\)</span>)?)re"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression result(QStringLiteral(R"re(class="result"[^>]*>([^<]*)<)re"));
    std::vector<HtmlEquation> equations;
    const QStringList quantities = html.split(QStringLiteral("<div class=\"quantity\""));
    for (qsizetype i = 1; i < quantities.size(); ++i) {
        const QRegularExpressionMatch f = formula.match(quantities[i]);
        if (f.hasMatch() && f.hasCaptured(3))
            equations.push_back({f.captured(3).toInt(), symbol.match(quantities[i]).captured(1),
                                 result.match(f.captured(1)).captured(1)});
    }
    return equations;
}

// An equation as printed: its page, its number's word, and the words of its band,
// which runs from the line of text above the number (the quantity's meaning) to the
// line of text below it, left of the number.
struct PrintedEquation {
    std::size_t page = 0;
    Word number;
    std::vector<Word> words;
};

// Where equation `number` was printed; none when its number is on no page. A number
// in running text is further left, so the rightmost "(n)" is the equation's.
std::optional<PrintedEquation> FindEquation(const PrintedNote& note, int number) {
    const QString label = QStringLiteral("(%1)").arg(number);
    std::optional<PrintedEquation> found;
    for (std::size_t p = 0; p < note.pages.size(); ++p)
        for (const Word& w : note.pages[p].words)
            if (w.text == label && (!found || w.xMax > found->number.xMax))
                found = PrintedEquation{p, w, {}};
    if (!found)
        return found;
    const std::vector<Word>& words = note.pages[found->page].words;
    double top = 0, bottom = std::numeric_limits<double>::infinity();
    for (const Word& w : words) {
        if (std::abs(w.xMin - note.leftMargin) > 0.5)
            continue;
        if (w.middle() < found->number.middle())
            top = std::max(top, w.yMax);
        else
            bottom = std::min(bottom, w.yMin);
    }
    for (const Word& w : words)
        if (w.yMin >= top && w.yMax <= bottom && w.xMax <= found->number.xMin)
            found->words.push_back(w);
    return found;
}

// The word of the equation with exactly this text nearest its number's line; none
// when the equation has no such word.
std::optional<Word> WordNearTheNumber(const PrintedEquation& eq, const QString& text) {
    std::optional<Word> best;
    for (const Word& w : eq.words)
        if (w.text == text && (!best || std::abs(w.middle() - eq.number.middle()) <
                                            std::abs(best->middle() - eq.number.middle())))
            best = w;
    return best;
}

// The word with this text that follows `after` on its line, nearest to it: starting
// where `after` ends or later, its middle within `after`'s height of `after`'s.
std::optional<Word> WordAfter(const PrintedEquation& eq, const QString& text, const Word& after) {
    std::optional<Word> best;
    for (const Word& w : eq.words)
        if (w.text == text && w.xMin >= after.xMax - 0.5 &&
            std::abs(w.middle() - after.middle()) < after.height() &&
            (!best || w.xMin < best->xMin))
            best = w;
    return best;
}

// ---- What the layout must show ---------------------------------------------

// The words a geometry check reads, and the checks by name: a failure names the
// one that failed, and the control proves each one can fail.
struct Placement {
    std::vector<Word> words;
    std::vector<std::pair<std::string, bool>> checks;
};

// A fraction's numerator and denominator as printed in equation `number`: the
// numerator wholly above the denominator, the two sharing part of their width.
std::optional<Placement> FractionPlacement(const PrintedNote& note, int number,
                                           const QString& numerator, const QString& denominator) {
    const std::optional<PrintedEquation> eq = FindEquation(note, number);
    if (!eq)
        return std::nullopt;
    const std::optional<Word> over = WordNearTheNumber(*eq, numerator);
    const std::optional<Word> under = WordNearTheNumber(*eq, denominator);
    if (!over || !under)
        return std::nullopt;
    return Placement{{*over, *under},
                     {{"numerator above the denominator", over->yMax <= under->yMin},
                      {"numerator over the denominator",
                       std::max(over->xMin, under->xMin) < std::min(over->xMax, under->xMax)}}};
}

// A base with a superscript that carries a subscript of its own (ε^{n₁}), as printed
// in equation `number`: the superscript raised above the base's baseline and smaller,
// its subscript lower than the superscript yet still above the base's baseline, and
// smaller again.
std::optional<Placement> NestedScriptPlacement(const PrintedNote& note, int number,
                                               const QString& base, const QString& script,
                                               const QString& scriptOfScript) {
    const std::optional<PrintedEquation> eq = FindEquation(note, number);
    if (!eq)
        return std::nullopt;
    // The formula's row comes first, above the row of numbers.
    std::optional<Word> b;
    for (const Word& w : eq->words)
        if (w.text == base && (!b || w.yMin < b->yMin))
            b = w;
    if (!b)
        return std::nullopt;
    const std::optional<Word> s = WordAfter(*eq, script, *b);
    if (!s)
        return std::nullopt;
    const std::optional<Word> ss = WordAfter(*eq, scriptOfScript, *s);
    if (!ss)
        return std::nullopt;
    // A box's bottom is its baseline plus its font's descent, which stays within a
    // quarter of the box; what ends above the base's box by more than that ends above
    // its baseline. Differences under a twentieth of the base's size count as none.
    const double descent = 0.25 * b->height();
    const double none = 0.05 * b->height();
    return Placement{
        {*b, *s, *ss},
        {{"superscript starts above the base", s->yMin < b->yMin - none},
         {"superscript above the base's baseline", s->yMax < b->yMax - descent},
         {"superscript smaller than the base", s->height() < 0.9 * b->height()},
         {"its subscript lower than the superscript", ss->yMax > s->yMax + none},
         {"its subscript above the base's baseline", ss->yMax < b->yMax - descent},
         {"its subscript smaller than the superscript", ss->height() < 0.9 * s->height()}}};
}

std::string Describe(const Placement& p) {
    std::string s;
    for (const Word& w : p.words)
        s += Describe(w) + "  ";
    return s;
}

// ---- The note, and Chromium printing it --------------------------------------

// The first node of the tree, depth first, that `wanted` accepts.
const note::MathNode* FirstNode(const note::MathNode& node,
                                const std::function<bool(const note::MathNode&)>& wanted) {
    if (wanted(node))
        return &node;
    for (const note::MathNode& child : node.children)
        if (const note::MathNode* found = FirstNode(child, wanted))
            return found;
    return nullptr;
}

// A row of one item is that item.
const note::MathNode& Unwrapped(const note::MathNode& node) {
    return node.kind == note::MathNode::Kind::Row && node.children.size() == 1
               ? Unwrapped(node.children.front())
               : node;
}

QString PlainText(const note::MathNode& node) {
    return QString::fromStdString(note::MathPlainText(node));
}

const note::NoteQuantity* QuantityOf(const document::NoteDocumentParts& parts, QuantityId id) {
    const std::string_view symbol = calc::SymbolOf(id, parts.language);
    for (const note::NoteSection& section : parts.note.sections)
        for (const note::NoteQuantity& q : section.quantities)
            if (q.symbol == symbol)
                return &q;
    return nullptr;
}

// The note with every formula flattened to its text, as a browser without MathML
// would show it: each element's tags become spaces, so its numbers and letters stay
// words of their own, all on the line of the text around them.
QString LinearFormulas(const QString& html) {
    static const QRegularExpression math(QStringLiteral(R"(<math\b[^>]*>(.*?)</math>)"),
                                         QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QString out;
    qsizetype from = 0;
    for (auto it = math.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += html.mid(from, m.capturedStart() - from);
        out += QStringLiteral("<span>") + m.captured(1).replace(tag, QStringLiteral(" ")) +
               QStringLiteral("</span>");
        from = m.capturedEnd();
    }
    return out + html.mid(from);
}

// The note's head and its title alone: a page nothing can make wider than the
// paper, so its title prints at the style's own size.
QString TitleAlone(const QString& html) {
    static const QRegularExpression title(QStringLiteral("<h1[ >].*?</h1>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    return html.left(html.indexOf(QStringLiteral("<body"))) + QStringLiteral("<body>\n") +
           title.match(html).captured() + QStringLiteral("\n</body>\n</html>\n");
}

struct BrowserCase {
    EngineType type;
    const char* separator;
    Language language;
    const char* name;
};

// Both engine types, each language once, under either separator.
const BrowserCase kBrowserCases[] = {
    {EngineType::Diesel, ",", Language::Russian, "DieselRussian"},
    {EngineType::Gasoline, ".", Language::English, "GasolineEnglish"},
};

void PrintTo(const BrowserCase& c, std::ostream* out) {
    *out << c.name;
}

class NoteInChromium : public ::testing::TestWithParam<BrowserCase> {
protected:
    void SetUp() override {
        chromium = QStandardPaths::findExecutable(QStringLiteral("chromium")).toStdString();
        if (chromium.empty())
            GTEST_SKIP() << "Debian's chromium is not installed (scripts/install-deps.sh "
                            "installs it)";
        const BrowserCase& c = GetParam();
        run = test::Run(c.type);
        parts = document::NoteOfRun(run, c.language, c.separator, "05.03.2026");
        const QString path = QString::fromStdString(folder.file("note.html"));
        ASSERT_EQ(document::WriteCalculationNoteFile(parts, path), QString());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        html = QString::fromUtf8(file.readAll());
        equations = NumberedEquations(html);
        ASSERT_GT(equations.size(), 60u) << "the HTML's numbered equations were not found";
    }

    // The equation number of the quantity's formula in the HTML.
    int NumberOf(QuantityId id) const {
        const QString symbol = QString::fromUtf8(calc::SymbolOf(id, parts.language));
        for (const HtmlEquation& e : equations)
            if (e.symbol == symbol)
                return e.number;
        ADD_FAILURE() << symbol.toStdString() << " has no numbered equation in the HTML";
        return 0;
    }

    // Writes `page` beside the note as `name`.html, prints it to `name`.pdf as a reader's
    // Chromium would, and reads the printed words back.
    PrintedNote Print(const std::string& name, const QString& page) {
        const std::string source = folder.file(name + ".html");
        std::filesystem::create_directories(folder.path() / "home");
        const std::string pdf = folder.file(name + ".pdf");
        QFile file(QString::fromStdString(source));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(page.toUtf8()) > 0);
        file.close();
        // No sandbox: Chromium's refuses to start as root, and the page is the
        // program's own file. A profile and a home of the test's own, no first-run
        // and no background traffic: the page needs no network. No header and footer,
        // which would add the date and the file's address to every page. A browser
        // that hangs is ended, so that the test reports it instead of its time-out.
        const test::ProgramResult r = test::RunProgram(
            "/usr/bin/timeout",
            {"--kill-after=10", "80", chromium, "--headless=new", "--no-sandbox", "--disable-gpu",
             "--user-data-dir=" + folder.file("profile"), "--no-first-run",
             "--disable-background-networking", "--disable-component-update",
             "--no-pdf-header-footer", "--print-to-pdf=" + pdf,
             QUrl::fromLocalFile(QString::fromStdString(source)).toString().toStdString()},
            {"HOME=" + folder.file("home"), "XDG_CONFIG_HOME=" + folder.file("home/.config"),
             "XDG_CACHE_HOME=" + folder.file("home/.cache")});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(QFile::exists(QString::fromStdString(pdf))) << r.err;
        return ReadPrintedWords(pdf);
    }

    test::TempFolder folder{"notebrowser"};
    std::string chromium;
    calc::CompletedRun run;
    document::NoteDocumentParts parts;
    QString html;
    std::vector<HtmlEquation> equations;
};

// A quotient (μ₀ = M₂ / M₁, its numbers in the second row) prints as a fraction, and
// the compression pressure's ε^{n₁} as a superscript with a subscript of its own;
// the note flattened to text prints the same words on one line, where every check
// fails.
TEST_P(NoteInChromium, FractionsStackAndScriptsNestWhereLinearTextDoesNot) {
    const note::NoteQuantity* mu0 = QuantityOf(parts, QuantityId::mu0);
    const note::NoteQuantity* pc = QuantityOf(parts, QuantityId::Pc);
    ASSERT_TRUE(mu0 && pc);
    // The trees live here: the nodes found point into them.
    const note::MathNode quotient = note::SubstitutedMath(*mu0);
    const note::MathNode power = note::FormulaMath(*pc);
    const note::MathNode* fraction = FirstNode(
        quotient, [](const note::MathNode& n) { return n.kind == note::MathNode::Kind::Fraction; });
    ASSERT_TRUE(fraction) << mu0->substituted;
    const QString numerator = PlainText(fraction->children.at(0));
    const QString denominator = PlainText(fraction->children.at(1));
    // The first base whose superscript carries a subscript.
    const note::MathNode* nested = FirstNode(power, [](const note::MathNode& n) {
        if (n.kind != note::MathNode::Kind::Scripts)
            return false;
        const note::MathNode& sup = Unwrapped(n.children.at(2));
        return sup.kind == note::MathNode::Kind::Scripts && !sup.children.at(1).empty();
    });
    ASSERT_TRUE(nested) << pc->formula;
    const note::MathNode& sup = Unwrapped(nested->children.at(2));
    const QString base = PlainText(nested->children.at(0));
    const QString script = PlainText(sup.children.at(0));
    const QString scriptOfScript = PlainText(sup.children.at(1));
    const int mu0Number = NumberOf(QuantityId::mu0);
    const int pcNumber = NumberOf(QuantityId::Pc);

    const PrintedNote printed = Print("note", html);
    const PrintedNote linear = Print("linear", LinearFormulas(html));
    for (const PrintedNote* note : {&printed, &linear}) {
        const bool mathMl = note == &printed;
        SCOPED_TRACE(mathMl ? "the note as written" : "its formulas as linear text");
        const std::optional<Placement> frac =
            FractionPlacement(*note, mu0Number, numerator, denominator);
        const std::optional<Placement> scripts =
            NestedScriptPlacement(*note, pcNumber, base, script, scriptOfScript);
        ASSERT_TRUE(frac) << numerator.toStdString() << " / " << denominator.toStdString()
                          << " not found in equation (" << mu0Number << ")";
        ASSERT_TRUE(scripts) << base.toStdString() << "^" << script.toStdString() << "_"
                             << scriptOfScript.toStdString() << " not found in equation ("
                             << pcNumber << ")";
        for (const Placement* p : {&*frac, &*scripts})
            for (const auto& [check, holds] : p->checks)
                EXPECT_EQ(holds, mathMl) << check << ": " << Describe(*p);
    }
}

// Each equation's number is printed once, at the right of its lines: level with
// them, between its formula's row and its numbers' row, nothing after it on its line,
// and every number ending at one right edge. Those rows are aligned on their "=", and
// the result is on the page beside the number, not lost past the paper's edge.
TEST_P(NoteInChromium, EveryEquationHasItsNumberAtTheRightOfItsRows) {
    const PrintedNote printed = Print("note", html);
    std::vector<std::pair<int, double>> rightEdges; // number, where it ends
    for (const HtmlEquation& e : equations) {
        SCOPED_TRACE("equation (" + std::to_string(e.number) + ") of " + e.symbol.toStdString());
        const std::optional<PrintedEquation> eq = FindEquation(printed, e.number);
        if (!eq) {
            ADD_FAILURE() << "its number is on no page";
            continue;
        }
        rightEdges.emplace_back(e.number, eq->number.xMax);
        const std::optional<Word> result = WordNearTheNumber(*eq, e.result);
        if (!result) {
            ADD_FAILURE() << "its result " << e.result.toStdString()
                          << " is not left of its number " << Describe(eq->number);
            continue;
        }
        // The formula's row opens with the topmost "=" and the numbers' row with one at
        // the same x; a line broken for the page continues below without one, and the
        // result ends the last row.
        std::optional<Word> top;
        for (const Word& w : eq->words)
            if (w.text == QLatin1String("=") && w.xMax <= result->xMin &&
                (!top || w.yMin < top->yMin - 0.5 ||
                 (std::abs(w.yMin - top->yMin) <= 0.5 && w.xMin < top->xMin)))
                top = w;
        ASSERT_TRUE(top) << "no '=' before " << Describe(*result);
        std::vector<Word> rows;
        for (const Word& w : eq->words)
            if (w.text == QLatin1String("=") && std::abs(w.xMin - top->xMin) < 0.5)
                rows.push_back(w);
        EXPECT_GE(rows.size(), 2u)
            << "the formula and its numbers are not aligned on '=' at " << top->xMin;
        EXPECT_GE(eq->number.middle(), top->yMin)
            << Describe(eq->number) << " above " << Describe(*top);
        EXPECT_LE(eq->number.middle(), result->yMax)
            << Describe(eq->number) << " below " << Describe(*result);
        for (const Word& w : printed.pages[eq->page].words)
            EXPECT_FALSE(w.xMin >= eq->number.xMax && w.yMin < eq->number.yMax &&
                         w.yMax > eq->number.yMin)
                << Describe(w) << " after the number " << Describe(eq->number);
    }
    ASSERT_FALSE(rightEdges.empty());
    std::vector<double> edges;
    for (const auto& [number, edge] : rightEdges)
        edges.push_back(edge);
    std::nth_element(edges.begin(), edges.begin() + edges.size() / 2, edges.end());
    const double common = edges[edges.size() / 2];
    for (const auto& [number, edge] : rightEdges)
        EXPECT_NEAR(edge, common, 0.5)
            << "(" << number << ") does not end at the other numbers' right edge";
}

// Chromium fits a page whose content is wider than the paper by shrinking all of it,
// to no less than two thirds, and then cuts off what is still too wide. So the note
// prints at its style's own size (its title as large as on a page of the title
// alone), and no word reaches past the paper or past the right edge of the text,
// where the equation numbers end.
TEST_P(NoteInChromium, NoPageIsWiderThanThePaper) {
    const PrintedNote printed = Print("note", html);
    const PrintedNote alone = Print("title", TitleAlone(html));
    ASSERT_FALSE(printed.pages.empty());
    ASSERT_FALSE(alone.pages.empty());
    ASSERT_FALSE(alone.pages.front().words.empty());
    const Word& titleAlone = alone.pages.front().words.front();
    std::optional<Word> title;
    for (const Word& w : printed.pages.front().words)
        if (w.text == titleAlone.text && (!title || w.yMin < title->yMin))
            title = w;
    ASSERT_TRUE(title) << Describe(titleAlone) << " not on the note's first page";
    EXPECT_NEAR(title->height() / titleAlone.height(), 1.0, 0.02)
        << "the note is printed at " << std::lround(100 * title->height() / titleAlone.height())
        << " % of its type size: something in it is wider than the paper";

    std::vector<double> numberEdges;
    for (const HtmlEquation& e : equations)
        if (const std::optional<PrintedEquation> eq = FindEquation(printed, e.number))
            numberEdges.push_back(eq->number.xMax);
    ASSERT_FALSE(numberEdges.empty());
    std::nth_element(numberEdges.begin(), numberEdges.begin() + numberEdges.size() / 2,
                     numberEdges.end());
    const double textEdge = numberEdges[numberEdges.size() / 2];
    for (std::size_t p = 0; p < printed.pages.size(); ++p) {
        int reported = 0; // the first few of a page say enough
        for (const Word& w : printed.pages[p].words) {
            const bool inside =
                w.xMin >= 0 && w.xMax <= printed.pages[p].width && w.xMax <= textEdge + 0.5;
            if (!inside && reported++ < 5)
                ADD_FAILURE() << "page " << p + 1 << ": " << Describe(w)
                              << " reaches past the text's right edge " << textEdge
                              << " or the paper's width " << printed.pages[p].width;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, NoteInChromium, ::testing::ValuesIn(kBrowserCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

// The note's figures need fonts, and fonts a GUI application: off screen, as the
// command line draws them.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
