// Bookmarks, the language and links added to a PDF that Qt wrote, read back by other
// programs' PDF readers: poppler's tools for the bookmarks, links and text, LuaTeX's
// PDF library (texlua) for the catalog and the destinations' heights. Malformed and
// unsupported files must come back unchanged with an error.
#include "document/pdfoutline.h"

#include "common/runprogram.h"
#include "common/tempfolder.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>

namespace {

using namespace tervox::document;
using tervox::test::ProgramResult;
using tervox::test::RunProgram;
using tervox::test::TempFolder;

constexpr int kResolution = 96; // pixels per inch, as the note is written

// ---- A small note as the note's writer paints it ------------------------------

// Sections and subsections over three pages (the breaks forced), Cyrillic and Latin
// titles, and a paragraph on the first page that is to link to section 2.
const char* const kSampleHtml =
    "<h1>1 Тепловой расчёт</h1><p>Расчёт рабочего цикла двигателя.</p>"
    "<h2>1.1 Параметры рабочего тела</h2><p>Подробности в разделе Heat balance.</p>"
    "<h2 style=\"page-break-before: always\">1.2 Процесс сжатия</h2><p>Сжатие.</p>"
    "<h1 style=\"page-break-before: always\">2 Heat balance</h1><p>Where the heat goes.</p>"
    "<h2>2.1 Losses</h2><p>Cooling and exhaust.</p>";

struct SamplePdf {
    std::string bytes;
    std::vector<PdfOutlineEntry> outline; // one per heading, placed from its layout
    PdfLink link;                         // the linking paragraph, to section 2
};

// Paints the document slice by slice into the margins of A4 pages, as the note does,
// and places every heading through PdfPlaceOf from its block's layout.
SamplePdf MakeSample() {
    SamplePdf sample;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(kResolution);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(25, 18, 15, 14), QPageLayout::Millimeter));
    const QRectF paint = pdf.pageLayout().paintRectPixels(kResolution);
    const QSizeF body(paint.width(), paint.height() - 30); // 30 pixels kept for a footer

    QTextDocument doc;
    doc.documentLayout()->setPaintDevice(&pdf);
    doc.setDocumentMargin(0);
    doc.setPageSize(body);
    doc.setHtml(QString::fromUtf8(kSampleHtml));

    QPainter painter(&pdf);
    for (int page = 0; page < doc.pageCount(); ++page) {
        if (page > 0)
            pdf.newPage();
        painter.save();
        const QRectF view(QPointF(0, page * body.height()), body);
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        doc.documentLayout()->draw(&painter, context);
        painter.restore();
    }
    painter.end();

    const PdfPageFrame frame{body.height(), paint.left(), paint.top(),
                             static_cast<double>(pdf.pageLayout().fullRectPoints().height()),
                             kResolution};
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QRectF box = layout->blockBoundingRect(block);
        if (block.blockFormat().headingLevel() > 0) {
            const PdfPlace at = PdfPlaceOf(box.left(), box.top(), frame);
            sample.outline.push_back(
                {block.text().toStdString(), block.blockFormat().headingLevel(), at.page, at.y});
        } else if (block.text().contains(QStringLiteral("Heat balance"))) {
            const PdfPlace topLeft = PdfPlaceOf(box.left(), box.top(), frame);
            const PdfPlace bottomRight = PdfPlaceOf(box.right(), box.bottom(), frame);
            sample.link = {topLeft.page, topLeft.x, bottomRight.y, bottomRight.x, topLeft.y};
        }
    }
    const PdfOutlineEntry& section2 = sample.outline.at(3);
    sample.link.targetPage = section2.page;
    sample.link.targetY = section2.y;
    sample.bytes = bytes.toStdString();
    return sample;
}

const SamplePdf& Sample() {
    static const SamplePdf sample = MakeSample();
    return sample;
}

PdfNavigation SampleNavigation(const std::string& language) {
    PdfNavigation nav;
    nav.outline = Sample().outline;
    nav.links = {Sample().link};
    nav.language = language;
    return nav;
}

// ---- The readers -------------------------------------------------------------

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A bookmark or a link as a reader sees it.
struct Seen {
    int level = 0; // bookmarks: depth in the tree, 1 at the top
    int page = -1; // links: the page it sits on; bookmarks: -1
    int target = -1;
    double y = 0;
    std::string title;
};

// Poppler's XML rendering of the file: the outline as nested <outline> lists of
// <item page="n"> (1-based), and text inside a link wrapped in <a href="…#n">.
struct PopplerView {
    std::vector<Seen> bookmarks;
    std::vector<Seen> links; // page and target only
    std::string err;
};

PopplerView ReadWithPoppler(const std::string& path) {
    const ProgramResult r = RunProgram("/usr/bin/pdftohtml", {"-xml", "-i", "-stdout", path});
    PopplerView view;
    view.err = r.err;
    int depth = 0, page = 0;
    const QString xml = QString::fromStdString(r.out);
    const QRegularExpression token(
        QStringLiteral("<page number=\"(\\d+)\"|(<outline>)|(</outline>)|<item page=\"(\\d+)\">"
                       "([^<]*)</item>|<a href=\"[^\"]*#(\\d+)\">"));
    for (auto m = token.globalMatch(xml); m.hasNext();) {
        const auto t = m.next();
        if (t.hasCaptured(1))
            page = t.captured(1).toInt() - 1;
        else if (t.hasCaptured(2))
            ++depth;
        else if (t.hasCaptured(3))
            --depth;
        else if (t.hasCaptured(4))
            view.bookmarks.push_back(
                {depth, -1, t.captured(4).toInt() - 1, 0, t.captured(5).toStdString()});
        else if (t.hasCaptured(6))
            view.links.push_back({0, page, t.captured(6).toInt() - 1, 0, {}});
    }
    return view;
}

// LuaTeX's PDF reader (pplib) through texlua: the catalog's /Lang and /PageMode, and
// every bookmark's and link's destination as page index and height.
const char* const kLuaReader = R"(
local doc = pdfe.open(arg[1])
if not doc or pdfe.getstatus(doc) < 0 then print("unreadable") os.exit(1) end
local index = {}
for i, p in ipairs(pdfe.pagestotable(doc)) do index[p[3]] = i - 1 end
local function target(dest)
  local _, _, objnum = pdfe.getfromarray(dest, 1)
  return index[objnum], tonumber(dest[4]) or -1
end
local catalog = pdfe.getcatalog(doc)
print("lang " .. tostring(catalog.Lang))
print("pagemode " .. tostring(catalog.PageMode))
local function walk(item, level)
  while item do
    local page, y = target(item.Dest)
    print(string.format("bookmark %d %d %.2f", level, page, y))
    walk(item.First, level + 1)
    item = item.Next
  end
end
if catalog.Outlines then walk(catalog.Outlines.First, 1) end
for i = 1, pdfe.getnofpages(doc) do
  local annots = pdfe.getpage(doc, i).Annots
  for k = 1, (annots and #annots or 0) do
    local a = annots[k]
    if a.Subtype == "Link" and a.Dest then
      local page, y = target(a.Dest)
      print(string.format("link %d %d %.2f", i - 1, page, y))
    end
  end
end
)";

struct LuaView {
    std::string language, pageMode;
    std::vector<Seen> bookmarks, links;
    bool read = false;
};

LuaView ReadWithLuaTeX(const TempFolder& folder, const std::string& path) {
    const std::string script = folder.file("read.lua");
    WriteFile(script, kLuaReader);
    const ProgramResult r = RunProgram("/usr/bin/texlua", {script, path});
    LuaView view;
    view.read = r.status == 0;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        Seen s;
        if (kind == "lang")
            words >> view.language;
        else if (kind == "pagemode")
            words >> view.pageMode;
        else if (kind == "bookmark" && words >> s.level >> s.target >> s.y)
            view.bookmarks.push_back(s);
        else if (kind == "link" && words >> s.page >> s.target >> s.y)
            view.links.push_back(s);
    }
    return view;
}

bool HaveLuaTeX() {
    return std::ifstream("/usr/bin/texlua").good();
}

std::string PdfText(const std::string& path) {
    return RunProgram("/usr/bin/pdftotext", {path, "-"}).out;
}

// ---- The sample, updated and read back ----------------------------------------

// The sample's structure is known from its HTML: the levels and the pages the
// forced breaks put the headings on.
TEST(PdfOutline, SampleHeadingsArePlacedOnTheirPages) {
    const auto& outline = Sample().outline;
    ASSERT_EQ(outline.size(), 5u);
    const int levels[] = {1, 2, 2, 1, 2};
    const int pages[] = {0, 0, 1, 2, 2};
    for (std::size_t i = 0; i < outline.size(); ++i) {
        EXPECT_EQ(outline[i].level, levels[i]) << outline[i].title;
        EXPECT_EQ(outline[i].page, pages[i]) << outline[i].title;
    }
    EXPECT_EQ(Sample().link.page, 0);
    EXPECT_EQ(Sample().link.targetPage, 2);
}

TEST(PdfOutline, PopplerReadsTheBookmarksAndTheLink) {
    const TempFolder folder("pdfoutline");
    const PdfNavigationResult r = AddPdfNavigation(Sample().bytes, SampleNavigation("ru-RU"));
    ASSERT_EQ(r.error, "");
    const std::string path = folder.file("updated.pdf");
    WriteFile(path, r.pdf);

    const PopplerView view = ReadWithPoppler(path);
    EXPECT_EQ(view.err, "") << "poppler found nothing to complain about";
    const std::vector<std::string> titles = {"1 Тепловой расчёт", "1.1 Параметры рабочего тела",
                                             "1.2 Процесс сжатия", "2 Heat balance", "2.1 Losses"};
    ASSERT_EQ(view.bookmarks.size(), titles.size());
    for (std::size_t i = 0; i < titles.size(); ++i) {
        EXPECT_EQ(view.bookmarks[i].title, titles[i]);
        EXPECT_EQ(view.bookmarks[i].level, Sample().outline[i].level) << titles[i];
        EXPECT_EQ(view.bookmarks[i].target, Sample().outline[i].page) << titles[i];
    }
    ASSERT_EQ(view.links.size(), 1u) << "the linking paragraph's text lies in the link";
    EXPECT_EQ(view.links[0].page, 0);
    EXPECT_EQ(view.links[0].target, 2);

    // The update adds to the file and changes nothing that was painted.
    EXPECT_EQ(r.pdf.compare(0, Sample().bytes.size(), Sample().bytes), 0);
    const std::string before = folder.file("before.pdf");
    WriteFile(before, Sample().bytes);
    EXPECT_EQ(PdfText(path), PdfText(before));
    EXPECT_NE(PdfText(path).find("Тепловой"), std::string::npos);
}

TEST(PdfOutline, LuaTeXReadsTheLanguageAndTheDestinations) {
    if (!HaveLuaTeX())
        GTEST_SKIP() << "texlua (texlive-binaries) is not installed";
    const TempFolder folder("pdfoutline");
    const PdfNavigationResult r = AddPdfNavigation(Sample().bytes, SampleNavigation("ru-RU"));
    ASSERT_EQ(r.error, "");
    const std::string path = folder.file("updated.pdf");
    WriteFile(path, r.pdf);

    const LuaView view = ReadWithLuaTeX(folder, path);
    ASSERT_TRUE(view.read);
    EXPECT_EQ(view.language, "ru-RU");
    EXPECT_EQ(view.pageMode, "UseOutlines");
    const auto& outline = Sample().outline;
    ASSERT_EQ(view.bookmarks.size(), outline.size());
    for (std::size_t i = 0; i < outline.size(); ++i) {
        EXPECT_EQ(view.bookmarks[i].level, outline[i].level) << outline[i].title;
        EXPECT_EQ(view.bookmarks[i].target, outline[i].page) << outline[i].title;
        EXPECT_NEAR(view.bookmarks[i].y, outline[i].y, 0.01) << outline[i].title;
    }
    ASSERT_EQ(view.links.size(), 1u);
    EXPECT_EQ(view.links[0].page, 0);
    EXPECT_EQ(view.links[0].target, 2);
    EXPECT_NEAR(view.links[0].y, Sample().outline[3].y, 0.01);
}

// A bookmark's height is where its heading stands on the page: poppler's box of the
// heading's first word begins at the top of the heading's first line (both are the
// baseline less the font's ascent). A wrong margin or page height would miss by tens
// of points.
TEST(PdfOutline, BookmarkHeightsMeetTheHeadingsOnThePage) {
    const TempFolder folder("pdfoutline");
    const std::string path = folder.file("sample.pdf");
    WriteFile(path, Sample().bytes);
    const std::string out = RunProgram("/usr/bin/pdftotext", {"-bbox", path, "-"}).out;
    const QRegularExpression token(
        QStringLiteral("<page width=\"[\\d.]+\" height=\"([\\d.]+)\">|<word xMin=\"([\\d.]+)\" "
                       "yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"[\\d.]+\">([^<]*)</word>"));
    struct Word {
        int page;
        double x, top;
        QString text;
    };
    std::vector<Word> words;
    int page = -1;
    double height = 0;
    for (auto m = token.globalMatch(QString::fromStdString(out)); m.hasNext();) {
        const auto t = m.next();
        if (t.hasCaptured(1)) {
            ++page;
            height = t.captured(1).toDouble();
        } else {
            words.push_back(
                {page, t.captured(2).toDouble(), height - t.captured(3).toDouble(), t.captured(4)});
        }
    }
    for (const PdfOutlineEntry& e : Sample().outline) {
        const QString first = QString::fromStdString(e.title).section(QLatin1Char(' '), 0, 0);
        const auto w = std::find_if(words.begin(), words.end(), [&](const Word& w) {
            return w.page == e.page && w.text == first && std::fabs(w.top - e.y) < 50;
        });
        ASSERT_NE(w, words.end()) << e.title << " not found near its height on its page";
        EXPECT_NEAR(w->top, e.y, 0.5) << e.title;
        EXPECT_NEAR(w->x, 25 * 72 / 25.4, 1.0) << e.title << " starts at the left margin";
    }
}

// A second update on top of the first: the reader follows the newest trailer, the
// newest catalog wins, and the page's /Annots written directly by the first update
// is extended, not replaced.
TEST(PdfOutline, ASecondUpdateReplacesTheOutlineAndKeepsTheFirstLinks) {
    const TempFolder folder("pdfoutline");
    const PdfNavigationResult first = AddPdfNavigation(Sample().bytes, SampleNavigation("ru-RU"));
    ASSERT_EQ(first.error, "");
    PdfNavigation again;
    // A character beyond the 16-bit plane (a surrogate pair in the title) and a byte
    // that is not UTF-8 (written as U+FFFD).
    again.outline = {{"Summary \xff \xf0\x9f\x93\x88", 1, 1, 700}};
    again.links = {{0, 10, 10, 50, 50, 1, 700}};
    again.language = "en-GB";
    const PdfNavigationResult second = AddPdfNavigation(first.pdf, again);
    ASSERT_EQ(second.error, "");
    const std::string path = folder.file("twice.pdf");
    WriteFile(path, second.pdf);

    const PopplerView poppler = ReadWithPoppler(path);
    EXPECT_EQ(poppler.err, "");
    ASSERT_EQ(poppler.bookmarks.size(), 1u);
    EXPECT_EQ(poppler.bookmarks[0].title, "Summary \xef\xbf\xbd \xf0\x9f\x93\x88");
    EXPECT_EQ(poppler.bookmarks[0].target, 1);
    if (!HaveLuaTeX())
        GTEST_SKIP() << "texlua (texlive-binaries) is not installed";
    const LuaView lua = ReadWithLuaTeX(folder, path);
    EXPECT_EQ(lua.language, "en-GB");
    ASSERT_EQ(lua.links.size(), 2u);
    EXPECT_EQ(lua.links[0].target, 2) << "the first update's link stays first";
    EXPECT_EQ(lua.links[1].target, 1);
}

// ---- Files written by hand: other page trees, and what is declined ---------------

// A classic PDF from object bodies numbered from 1, with an exact table.
std::string ClassicPdf(const std::vector<std::string>& bodies, const std::string& trailer) {
    std::string out = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        offsets.push_back(out.size());
        out += std::to_string(i + 1) + " 0 obj\n" + bodies[i] + "\nendobj\n";
    }
    const std::size_t xref = out.size();
    out += "xref\n0 " + std::to_string(bodies.size() + 1) + "\n0000000000 65535 f\r\n";
    for (const std::size_t o : offsets) {
        char entry[32];
        std::snprintf(entry, sizeof entry, "%010zu 00000 n\r\n", o);
        out += entry;
    }
    return out + "trailer\n<< /Size " + std::to_string(bodies.size() + 1) + ' ' + trailer +
           " >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
}

const std::string kCatalog = "<< /Type /Catalog /Pages 2 0 R >>";
const std::string kPage = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >>";

// A one-page file whose only cross-reference section is a stream (PDF 1.5): valid,
// but not what this reader handles.
std::string XrefStreamPdf() {
    std::string out = "%PDF-1.5\n%\xe2\xe3\xcf\xd3\n";
    std::vector<std::size_t> offsets;
    for (const std::string& body :
         {kCatalog, std::string("<< /Type /Pages /Kids [3 0 R] /Count 1 >>"), kPage}) {
        offsets.push_back(out.size());
        out += std::to_string(offsets.size()) + " 0 obj\n" + body + "\nendobj\n";
    }
    offsets.push_back(out.size());
    // Entries of 1 + 4 + 1 bytes: type, offset, generation; object 0 free.
    std::string entries = std::string("\0\0\0\0\0\xff", 6);
    for (const std::size_t o : offsets)
        entries += std::string{
            '\x01', '\0', '\0', static_cast<char>(o >> 8), static_cast<char>(o & 0xff), '\0'};
    out += "4 0 obj\n<< /Type /XRef /Size 5 /W [1 4 1] /Root 1 0 R /Length " +
           std::to_string(entries.size()) + " >>\nstream\n" + entries + "\nendstream\nendobj\n";
    return out + "startxref\n" + std::to_string(offsets.back()) + "\n%%EOF\n";
}

// Page trees other writers make; bookmarks to page 2 must land on the second page
// in reading order.
struct TreeCase {
    const char* name;
    std::vector<std::string> bodies;
    std::size_t links; // on the first page after the update
};

const TreeCase kTreeCases[] = {
    {"a flat tree, pages without /Annots",
     {kCatalog, "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>", kPage, kPage},
     1},
    {"a nested tree, the second page in a list of its own",
     {kCatalog, "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>", kPage,
      "<< /Type /Pages /Parent 2 0 R /Kids [5 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 4 0 R /MediaBox [0 0 200 200] >>"},
     1},
    {"/Annots given in the page, an annotation there already",
     {kCatalog, "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Annots [5 0 R] >>", kPage,
      "<< /Type /Annot /Subtype /Link /Rect [0 0 10 10] /Dest [4 0 R /Fit] /F 4 >>"},
     2},
};

void PrintTo(const TreeCase& c, std::ostream* out) {
    *out << c.name;
}

class PdfPageTrees : public ::testing::TestWithParam<TreeCase> {};

TEST_P(PdfPageTrees, BookmarksAndLinksFindTheSecondPage) {
    const TempFolder folder("pdfoutline");
    const std::string pdf = ClassicPdf(GetParam().bodies, "/Root 1 0 R");
    PdfNavigation nav;
    nav.outline = {{"Один", 1, 0, 190}, {"Два", 2, 1, 190}};
    nav.links = {{0, 0, 100, 200, 120, 1, 190}};
    const PdfNavigationResult r = AddPdfNavigation(pdf, nav);
    ASSERT_EQ(r.error, "");
    const std::string path = folder.file("tree.pdf");
    WriteFile(path, r.pdf);
    const PopplerView view = ReadWithPoppler(path);
    EXPECT_EQ(view.err, "");
    ASSERT_EQ(view.bookmarks.size(), 2u);
    EXPECT_EQ(view.bookmarks[1].title, "Два");
    EXPECT_EQ(view.bookmarks[1].level, 2);
    EXPECT_EQ(view.bookmarks[1].target, 1);
    if (!HaveLuaTeX())
        GTEST_SKIP() << "texlua (texlive-binaries) is not installed";
    const LuaView lua = ReadWithLuaTeX(folder, path);
    ASSERT_EQ(lua.links.size(), GetParam().links);
    EXPECT_EQ(lua.links.back().page, 0);
    EXPECT_DOUBLE_EQ(lua.links.back().y, 190) << "the new link comes last";
    EXPECT_EQ(lua.links.back().target, 1);
}

INSTANTIATE_TEST_SUITE_P(Trees, PdfPageTrees, ::testing::ValuesIn(kTreeCases),
                         [](const auto& info) { return "row" + std::to_string(info.index); });

TEST(PdfOutline, TheHandMadeCrossReferenceStreamIsAValidFile) {
    const TempFolder folder("pdfoutline");
    const std::string path = folder.file("xrefstream.pdf");
    WriteFile(path, XrefStreamPdf());
    const ProgramResult info = RunProgram("/usr/bin/pdfinfo", {path});
    EXPECT_EQ(info.status, 0);
    EXPECT_EQ(info.err, "") << "poppler reads it without repairing it";
    EXPECT_NE(info.out.find("Pages:           1"), std::string::npos);
}

struct BadCase {
    const char* name;
    std::string (*bytes)();
    const char* error; // a part of the error
};

std::string Replaced(std::string s, const std::string& from, const std::string& to) {
    const std::size_t at = s.rfind(from);
    return at == std::string::npos ? s : s.replace(at, from.size(), to);
}

const BadCase kBadCases[] = {
    {"empty", [] { return std::string(); }, "startxref"},
    {"a header only", [] { return std::string("%PDF-1.4\n"); }, "startxref"},
    {"text", [] { return std::string("startxref is a word in this letter, 12 times."); }, "offset"},
    {"binary garbage",
     [] {
         std::string s;
         for (unsigned x = 12345; s.size() < 4096;)
             s += static_cast<char>((x = x * 1103515245u + 12345u) >> 16);
         return s + "startxref\n100\n%%EOF";
     },
     "cross-reference table"},
    {"Qt's file cut in half", [] { return Sample().bytes.substr(0, Sample().bytes.size() / 2); },
     "startxref"},
    {"Qt's file with its trailer keyword misspelt",
     [] { return Replaced(Sample().bytes, "trailer", "trailex"); }, "trailer"},
    {"startxref past the end",
     [] { return Replaced(Sample().bytes, "startxref\n", "startxref\n9"); }, "offset"},
    {"a cross-reference stream", XrefStreamPdf, "cross-reference stream"},
    {"encrypted",
     [] {
         return ClassicPdf({kCatalog, "<< /Type /Pages /Kids [3 0 R] >>", kPage},
                           "/Root 1 0 R /Encrypt 3 0 R");
     },
     "encrypted"},
    {"a /Prev back to itself",
     [] {
         const std::string pdf =
             ClassicPdf({kCatalog, "<< /Type /Pages /Kids [3 0 R] >>", kPage}, "/Root 1 0 R");
         const std::size_t xref = pdf.rfind("xref\n0 ");
         return Replaced(pdf, "/Root", "/Prev " + std::to_string(xref) + " /Root");
     },
     "each other"},
    {"no /Root", [] { return ClassicPdf({kCatalog}, ""); }, "/Root"},
    {"/Root not a catalog",
     [] { return ClassicPdf({"<< /Type /Pages /Kids [] >>"}, "/Root 1 0 R"); }, "catalog"},
    {"a page list that contains itself",
     [] {
         return ClassicPdf({kCatalog, "<< /Type /Pages /Kids [2 0 R] >>"}, "/Root 1 0 R");
     },
     "loops"},
    {"a page missing from the table",
     [] {
         return ClassicPdf({kCatalog, "<< /Type /Pages /Kids [9 0 R] >>"}, "/Root 1 0 R");
     },
     "not in the file"},
    {"no pages",
     [] {
         return ClassicPdf({kCatalog, "<< /Type /Pages /Kids [] >>"}, "/Root 1 0 R");
     },
     "no pages"},
    {"arrays nested a thousand deep",
     [] {
         return ClassicPdf({"<< /Type /Catalog /Pages 2 0 R /X " + std::string(1000, '[') +
                            std::string(1000, ']') + " >>"},
                           "/Root 1 0 R");
     },
     "nested too deeply"},
    {"a table entry pointing at the wrong object",
     [] {
         return Replaced(
             ClassicPdf({kCatalog, "<< /Type /Pages /Kids [3 0 R] >>", kPage}, "/Root 1 0 R"),
             "1 0 obj", "7 0 obj");
     },
     "does not point at object 1"},
    {"a string left open",
     [] { return ClassicPdf({"<< /Type /Catalog /Pages 2 0 R /T (open >>"}, "/Root 1 0 R"); },
     "inside a string"},
};

void PrintTo(const BadCase& c, std::ostream* out) {
    *out << c.name;
}

class PdfDeclined : public ::testing::TestWithParam<BadCase> {};

TEST_P(PdfDeclined, GivesTheInputBackWithAnError) {
    const std::string input = GetParam().bytes();
    const PdfNavigationResult r = AddPdfNavigation(input, SampleNavigation("ru-RU"));
    EXPECT_NE(r.error.find(GetParam().error), std::string::npos) << r.error;
    EXPECT_TRUE(r.pdf == input);
}

INSTANTIATE_TEST_SUITE_P(Files, PdfDeclined, ::testing::ValuesIn(kBadCases),
                         [](const auto& info) { return "row" + std::to_string(info.index); });

// Requests a valid file cannot carry out.
struct BadRequest {
    const char* name;
    void (*change)(PdfNavigation&);
    const char* error;
};

const BadRequest kBadRequests[] = {
    {"a bookmark past the last page", [](PdfNavigation& n) { n.outline[0].page = 3; }, "page 3"},
    {"a bookmark before the first page", [](PdfNavigation& n) { n.outline[1].page = -1; },
     "page -1"},
    {"a level of 0", [](PdfNavigation& n) { n.outline[2].level = 0; }, "level"},
    {"a height that is not a number",
     [](PdfNavigation& n) { n.outline[0].y = std::numeric_limits<double>::quiet_NaN(); },
     "outside the page"},
    {"a link to a page past the end", [](PdfNavigation& n) { n.links[0].targetPage = 7; },
     "page 7"},
    {"a link far off the page", [](PdfNavigation& n) { n.links[0].x1 = 1e9; }, "outside the page"},
    {"a language with a space", [](PdfNavigation& n) { n.language = "ru RU"; }, "language"},
    {"a language that would close the string", [](PdfNavigation& n) { n.language = "ru)"; },
     "language"},
};

void PrintTo(const BadRequest& c, std::ostream* out) {
    *out << c.name;
}

class PdfRequestsDeclined : public ::testing::TestWithParam<BadRequest> {};

TEST_P(PdfRequestsDeclined, GivesTheInputBackWithAnError) {
    PdfNavigation nav = SampleNavigation("ru-RU");
    GetParam().change(nav);
    const PdfNavigationResult r = AddPdfNavigation(Sample().bytes, nav);
    EXPECT_NE(r.error.find(GetParam().error), std::string::npos) << r.error;
    EXPECT_TRUE(r.pdf == Sample().bytes);
}

INSTANTIATE_TEST_SUITE_P(Requests, PdfRequestsDeclined, ::testing::ValuesIn(kBadRequests),
                         [](const auto& info) { return "row" + std::to_string(info.index); });

// Any prefix of a real file, and the file with any byte changed, is either updated
// (the input kept in front) or given back unchanged with an error; never a crash.
TEST(PdfOutline, DamagedFilesNeverCrash) {
    const std::string& good = Sample().bytes;
    const PdfNavigation nav = SampleNavigation("ru-RU");
    const auto check = [&nav](const std::string& input) {
        const PdfNavigationResult r = AddPdfNavigation(input, nav);
        if (r.error.empty())
            EXPECT_EQ(r.pdf.compare(0, input.size(), input), 0);
        else
            EXPECT_TRUE(r.pdf == input) << r.error;
    };
    for (std::size_t cut = 0; cut < good.size(); cut += good.size() / 97 + 1)
        check(good.substr(0, cut));
    for (std::size_t cut = good.size() - 600; cut < good.size(); ++cut)
        check(good.substr(0, cut)); // every cut through the table and the trailer
    unsigned x = 7;
    for (int k = 0; k < 400; ++k) {
        std::string damaged = good;
        x = x * 1103515245u + 12345u;
        // Most changes go to the last kilobytes, where the structure this reads is.
        const std::size_t span = k % 2 ? damaged.size() : std::min<std::size_t>(3000, good.size());
        damaged[damaged.size() - 1 - (x >> 8) % span] = static_cast<char>(x >> 3);
        check(damaged);
    }
}

// ---- From the laid-out document to the PDF page --------------------------------

struct PlaceCase {
    double x, y;
    int page;
    double pdfX, pdfY;
};

// A frame of 1000-pixel slices painted 68 pixels from the top and 94 from the left
// at 96 pixels per inch (0.75 points a pixel) on an 842-point page; each expected
// value worked out by hand: x = (94 + x) * 0.75, y = 842 - (68 + y within) * 0.75.
constexpr PlaceCase kPlaceCases[] = {
    {0, 0, 0, 70.5, 791},        // the first slice's top left corner
    {100, 1500, 1, 145.5, 416},  // halfway down the second page
    {0, 2000, 2, 70.5, 791},     // a slice's top is its own page's top
    {0, 999.5, 0, 70.5, 41.375}, // just above the first slice's bottom
    {0, -20, 0, 70.5, 806},      // above the document: the first page
};

void PrintTo(const PlaceCase& c, std::ostream* out) {
    *out << '(' << c.x << ", " << c.y << ')';
}

class PdfPlaces : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PdfPlaces, ComeFromTheSliceAndTheMargins) {
    const PdfPageFrame frame{1000, 94, 68, 842, 96};
    const PlaceCase& c = GetParam();
    const PdfPlace at = PdfPlaceOf(c.x, c.y, frame);
    EXPECT_EQ(at.page, c.page);
    EXPECT_DOUBLE_EQ(at.x, c.pdfX);
    EXPECT_DOUBLE_EQ(at.y, c.pdfY);
}

INSTANTIATE_TEST_SUITE_P(Points, PdfPlaces, ::testing::ValuesIn(kPlaceCases));

} // namespace

// QPdfWriter and the text layout need fonts, and fonts a GUI application.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
