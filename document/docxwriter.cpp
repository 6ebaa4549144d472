/*
 * Turns an XHTML body into the bytes of a .docx package. BodyWriter receives callbacks from its
 * base's blocks() and appends WordprocessingML for headings, paragraphs, quantities, figures and
 * tables to its out string; the quantities' MathML is converted to OMML by Omml. Figures are kept
 * in the order they are met. DocxBytes wraps the body in document.xml with the page setup, then
 * writes the styles, footer, core properties, relationships and content types, and zips all the
 * parts. A figure's 1-based position ties together its r:embed ids, its relationship ids and its
 * media file names, so these must stay in step.
 */
#include "document/docxwriter.h"

#include "document/zipbytes.h"
#include "text/utf8text.h"

#include <QStringList>

#include <cmath>

namespace tervox::document {

namespace {

// Namespaces bound to the prefixes w, r, m, wp, a and pic on document.xml's root; kRelNs is also
// the base of every relationship type written below.
constexpr char kWordNs[] = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr char kRelNs[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr char kMathNs[] = "http://schemas.openxmlformats.org/officeDocument/2006/math";
constexpr char kDrawingNs[] =
    "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
constexpr char kGraphicNs[] = "http://schemas.openxmlformats.org/drawingml/2006/main";
constexpr char kPictureNs[] = "http://schemas.openxmlformats.org/drawingml/2006/picture";
// Office's SVG picture: an extension of a picture's PNG that names its SVG part.
constexpr char kSvgExtensionUri[] = "{96DAC541-7B7A-43D3-8B79-37D633B846F1}";
// Bound to the asvg prefix locally on the svgBlip element, not on the document root.
constexpr char kSvgNs[] = "http://schemas.microsoft.com/office/drawing/2016/SVG/main";

// The page: A4 in twentieths of a point, the margins of the PDF (25 mm at the binding,
// 15, 18 and 14 mm elsewhere), and the measure between them.
constexpr int kPageWidth = 11906, kPageHeight = 16838;
// One twip is 1/1440 inch, so 1417 twips is 25.0 mm.
constexpr int kMarginLeft = 1417, kMarginRight = 850, kMarginTop = 1020, kMarginBottom = 794;
// 11906 − 1417 − 850 = 9639 twips, about 17 cm: the full width that tables and the footer's right
// tab are measured against.
constexpr int kMeasure = kPageWidth - kMarginLeft - kMarginRight;
// The space above a title page's title and its table: about 5 cm.
constexpr int kGapTwips = 2800;
// A figure's size on the page, 15.9 × 11.1 cm, in EMU (360 000 to the centimetre).
constexpr long kFigureWidthEmu = 5724000, kFigureHeightEmu = 3996000;

// Every piece of text placed in markup goes through here, passing from QString through UTF-8
// std::string to text::XmlText and back.
QString Esc(const QString& s) {
    return QString::fromStdString(text::XmlText(s.toStdString()));
}

// ---- Math ------------------------------------------------------------------

// A run of math: italic by default, upright (a number, an operator, a word) when
// asked, and plain text for a unit's or a word's letters, which an equation editor
// would otherwise set as a product of italic variables.
QString MathRun(const QString& text, bool upright, bool plainText = false) {
    // Without props no m:rPr is written, which leaves the run italic. plainText wins over upright:
    // MathRun("kg", true, true) gives only <m:nor/>.
    QString props;
    if (plainText)
        props += QStringLiteral("<m:nor/>");
    else if (upright)
        props += QStringLiteral("<m:sty m:val=\"p\"/>");
    // xml:space="preserve" keeps the single spaces that mspace and mtable add.
    return QStringLiteral("<m:r>%1<m:t xml:space=\"preserve\">%2</m:t></m:r>")
        .arg(props.isEmpty() ? QString() : QStringLiteral("<m:rPr>%1</m:rPr>").arg(props),
             Esc(text));
}

// Declared ahead because Children and Part recurse into it.
QString Omml(const XhtmlNode& n);

// from and to index all children, text nodes included, and to is clamped to the child count, so
// the default converts to the end. Text nodes, such as whitespace between MathML elements, are
// skipped.
QString Children(const XhtmlNode& n, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    QString out;
    const std::size_t end = std::min(to, n.children.size());
    for (std::size_t i = from; i < end; ++i)
        if (!n.children[i].isText())
            out += Omml(n.children[i]);
    return out;
}

// A missing child still gives the empty argument element: Part("sub", nullptr) is <m:sub></m:sub>.
// Script and fraction objects therefore always have every argument.
QString Part(const char* tag, const XhtmlNode* n) {
    return QStringLiteral("<m:%1>%2</m:%1>").arg(QLatin1String(tag), n ? Omml(*n) : QString());
}

// Only an mo with stretchy="true" whose whole text is the bracket counts; an ordinary "(" stays a
// plain run.
bool IsStretchyBracket(const XhtmlNode* n, const char* bracket) {
    return n && n->name == QLatin1String("mo") &&
           n->attribute("stretchy") == QLatin1String("true") &&
           n->allText() == QLatin1String(bracket);
}

QString Omml(const XhtmlNode& n) {
    const auto e = ElementsOf(n);
    // e holds only element children, and at() gives null past the end, so an msub with one child
    // still converts.
    const auto at = [&](std::size_t i) { return i < e.size() ? e[i] : nullptr; };
    const QString& name = n.name;
    if (name == QLatin1String("mrow") || name == QLatin1String("mtd")) {
        // A bracket pair around a group grows with it: a delimiter object.
        if (e.size() >= 2 && IsStretchyBracket(e.front(), "(") &&
            IsStretchyBracket(e.back(), ")")) {
            QString inner;
            for (std::size_t i = 1; i + 1 < e.size(); ++i)
                inner += Omml(*e[i]);
            return QStringLiteral("<m:d><m:dPr><m:begChr m:val=\"(\"/><m:endChr m:val=\")\"/>"
                                  "</m:dPr><m:e>%1</m:e></m:d>")
                .arg(inner);
        }
        QString out;
        for (const XhtmlNode* child : e)
            out += Omml(*child);
        return out;
    }
    if (name == QLatin1String("mi")) {
        // A word, and a mark that is no letter (the asterisk of a check value), as
        // plain text: an equation editor reads "*" as an operator.
        const QString text = n.allText();
        // Example: mi "x" is italic. mi normal "sin" is upright plain text because it is longer
        // than one letter. mi normal "d" is upright but styled. mi "*" is plain text as a mark.
        const bool upright = n.attribute("mathvariant") == QLatin1String("normal");
        const bool mark = !text.isEmpty() && !text.front().isLetter();
        return MathRun(text, upright, (upright && text.size() > 1) || mark);
    }
    if (name == QLatin1String("mn") || name == QLatin1String("mo"))
        return MathRun(n.allText(), true);
    if (name == QLatin1String("mtext"))
        return MathRun(n.allText().replace(QChar(0xa0), QLatin1Char(' ')), true, true);
    if (name == QLatin1String("mspace"))
        return MathRun(QStringLiteral(" "), true);
    if (name == QLatin1String("msub"))
        return QStringLiteral("<m:sSub>%1%2</m:sSub>").arg(Part("e", at(0)), Part("sub", at(1)));
    if (name == QLatin1String("msup"))
        return QStringLiteral("<m:sSup>%1%2</m:sSup>").arg(Part("e", at(0)), Part("sup", at(1)));
    if (name == QLatin1String("msubsup"))
        return QStringLiteral("<m:sSubSup>%1%2%3</m:sSubSup>")
            .arg(Part("e", at(0)), Part("sub", at(1)), Part("sup", at(2)));
    if (name == QLatin1String("mfrac"))
        return QStringLiteral("<m:f>%1%2</m:f>").arg(Part("num", at(0)), Part("den", at(1)));
    // The degree is hidden and left empty, which gives a square root; all element children go
    // under it.
    if (name == QLatin1String("msqrt"))
        return QStringLiteral("<m:rad><m:radPr><m:degHide m:val=\"1\"/></m:radPr><m:deg/>"
                              "<m:e>%1</m:e></m:rad>")
            .arg(Children(n));
    if (name == QLatin1String("mtable")) {
        // The lines of an equation, one under the other. Word could align them at an
        // alignment mark, but LibreOffice reads the mark into an invalid formula. A
        // line that begins with its "=" has a space of plain text before it: an
        // equation editor reads a relation with nothing on its left as an error.
        QString rows;
        for (const XhtmlNode* row : e) {
            const auto cells = ElementsOf(*row);
            QString line;
            // Example: row [mtd(), mtd(mo "=", mn 2)]. The first cell has no elements, so a plain
            // space is put before "=".
            if (!cells.empty() && ElementsOf(*cells.front()).empty())
                line += MathRun(QStringLiteral(" "), true, true);
            for (const XhtmlNode* cell : cells)
                line += Omml(*cell);
            rows += QStringLiteral("<m:e>%1</m:e>").arg(line);
        }
        // Each row becomes one m:e of the equation array; the cells are mtd, handled by the mrow
        // branch.
        return QStringLiteral("<m:eqArr>%1</m:eqArr>").arg(rows);
    }
    // <math> and anything else: its content.
    return Children(n);
}

// ---- Text ------------------------------------------------------------------

struct RunStyle : XhtmlInline {
    // Font size in half-points; 0 leaves the paragraph style's size, and 18 is 9 pt.
    int halfPoints = 0;
};

QString Run(const QString& text, const RunStyle& s) {
    QString props;
    if (s.bold)
        props += QStringLiteral("<w:b/>");
    if (s.italic)
        props += QStringLiteral("<w:i/>");
    // Flagged text is drawn in dark red.
    if (s.flag)
        props += QStringLiteral("<w:color w:val=\"A3281A\"/>");
    if (s.halfPoints)
        props += QStringLiteral("<w:sz w:val=\"%1\"/>").arg(s.halfPoints);
    // If both sub and sup are set, subscript wins.
    if (s.sub || s.sup)
        props += QStringLiteral("<w:vertAlign w:val=\"%1\"/>")
                     .arg(s.sub ? QStringLiteral("subscript") : QStringLiteral("superscript"));
    return QStringLiteral("<w:r>%1<w:t xml:space=\"preserve\">%2</w:t></w:r>")
        .arg(props.isEmpty() ? QString() : QStringLiteral("<w:rPr>%1</w:rPr>").arg(props),
             Esc(text));
}

// The runs of inline content: text, emphasis, scripts, line breaks.
QString Runs(const XhtmlNode& n, RunStyle style) {
    // A line break in the source text is only layout, so it becomes a space; only a br element
    // gives a break. Empty text adds no run.
    if (n.isText()) {
        QString text = n.text;
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        return text.isEmpty() ? QString() : Run(text, style);
    }
    if (n.name == QLatin1String("br"))
        return QStringLiteral("<w:r><w:br/></w:r>");
    // style is a copy, so the change made by within(n) reaches only this node's descendants.
    // Assigning through the base keeps halfPoints.
    static_cast<XhtmlInline&>(style) = style.within(n);
    QString out;
    for (const XhtmlNode& child : n.children)
        out += Runs(child, style);
    return out;
}

// The w:pPr is left out when there are no properties.
QString Paragraph(const QString& props, const QString& runs) {
    return QStringLiteral("<w:p>%1%2</w:p>")
        .arg(props.isEmpty() ? QString() : QStringLiteral("<w:pPr>%1</w:pPr>").arg(props), runs);
}

QString Styled(const char* style, const QString& more = QString()) {
    return QStringLiteral("<w:pStyle w:val=\"%1\"/>").arg(QLatin1String(style)) + more;
}

// Each override appends to out. images[i] is figure i + 1.
class BodyWriter : public XhtmlBlockWriter {
public:
    explicit BodyWriter(const std::function<OfficeFigure(const QString&)>& figure)
        : m_figure(figure) {}

    QString out;
    std::vector<OfficeFigure> images; // media/figureN.png and .svg, in order

private:
    void heading(const XhtmlNode& n, int level) override {
        // Indexed by level, so level must be 0, 1 or 2.
        static const char* const kStyles[] = {"Title", "Heading1", "Heading2"};
        // A title page's title stands low on its page; the first section after it
        // opens a page of its own.
        QString more;
        if (n.hasClass("gap"))
            more += QStringLiteral("<w:spacing w:before=\"%1\"/>").arg(kGapTwips);
        if (n.hasClass("newpage"))
            more += QStringLiteral("<w:pageBreakBefore/>");
        out += Paragraph(Styled(kStyles[level], more), Runs(n, {}));
    }

    // The class picks the paragraph style; an unclassed paragraph takes Normal.
    void paragraph(const XhtmlNode& n) override {
        RunStyle style;
        QString props;
        if (n.hasClass("subtitle")) {
            props = Styled("Subtitle");
        } else if (n.hasClass("intro")) {
            props = Styled("Intro");
        } else if (n.hasClass("caption")) {
            props = Styled("Caption");
        } else if (n.hasClass("sources")) {
            props = Styled("Sources");
        } else if (n.hasClass("failure")) {
            props = Styled("Failure");
        }
        // A paragraph with no child nodes writes nothing, even with a style; one holding only
        // spaces still gives a paragraph.
        if (n.children.empty())
            return;
        out += Paragraph(props, Runs(n, style));
    }

    // A quantity: its meaning kept with its equation, the equation in a borderless
    // table of two cells, the math in the wide one, the number at the right margin.
    void quantity(const XhtmlQuantity& q) override {
        // The Meaning style keeps with the next paragraph, which holds its meaning on the page of
        // the equation table.
        if (q.meaning)
            out += Paragraph(Styled("Meaning"), Runs(*q.meaning, {}));
        if (!q.math)
            return;
        const QString& number = q.number;
        const XhtmlNode* math = q.math;
        // 800 twips, about 1.4 cm, for the equation's number.
        constexpr int kNumberWidth = 800;
        const QString cell =
            QStringLiteral("<w:tc><w:tcPr><w:tcW w:w=\"%1\" w:type=\"dxa\"/><w:vAlign "
                           "w:val=\"center\"/></w:tcPr>%2</w:tc>");
        const QString mathPara =
            QStringLiteral(
                "<w:p><w:pPr><w:spacing w:after=\"0\"/></w:pPr><m:oMathPara><m:oMathParaPr>"
                "<m:jc m:val=\"left\"/></m:oMathParaPr><m:oMath>%1</m:oMath></m:oMathPara></w:p>")
                .arg(OmmlOf(*math));
        // The table is indented 340 twips, so it is 9639 − 340 = 9299 wide, and the math column is
        // 9299 − 800 = 8499. cantSplit keeps the equation on one page.
        out += QStringLiteral(
                   "<w:tbl><w:tblPr><w:tblW w:w=\"%1\" w:type=\"dxa\"/><w:tblInd w:w=\"340\" "
                   "w:type=\"dxa\"/><w:tblLayout w:type=\"fixed\"/></w:tblPr><w:tblGrid>"
                   "<w:gridCol w:w=\"%2\"/><w:gridCol w:w=\"%3\"/></w:tblGrid><w:tr>"
                   "<w:trPr><w:cantSplit/></w:trPr>")
                   .arg(kMeasure - 340)
                   .arg(kMeasure - 340 - kNumberWidth)
                   .arg(kNumberWidth);
        out += cell.arg(kMeasure - 340 - kNumberWidth).arg(mathPara);
        // The number cell always gets a paragraph, even with no number, because every table cell
        // must end with a paragraph.
        out +=
            cell.arg(kNumberWidth)
                .arg(Paragraph(QStringLiteral("<w:jc w:val=\"right\"/><w:spacing w:after=\"0\"/>"),
                               number.isEmpty() ? QString() : Run(number, {})));
        out += QStringLiteral("</w:tr></w:tbl>");
    }

    // m_figure is called once per figure, in document order; no, the new count, is the number used
    // in DocxBytes for rIdFigureN and media/figureN.png.
    void figure(const QString& url) override {
        images.push_back(m_figure(url));
        const int no = static_cast<int>(images.size());
        // The PNG is the picture; Word 2016 and later draw the SVG its extension names.
        const QString svg =
            images.back().svg.isEmpty()
                ? QString()
                : QStringLiteral("<a:extLst><a:ext uri=\"%1\"><asvg:svgBlip xmlns:asvg=\"%2\" "
                                 "r:embed=\"rIdFigure%3Svg\"/></a:ext></a:extLst>")
                      .arg(QLatin1String(kSvgExtensionUri), QLatin1String(kSvgNs))
                      .arg(no);
        // keepNext keeps the picture with the caption that follows it. The docPr id is the figure
        // number, which is unique because only figures write drawings here.
        out += Paragraph(
            QStringLiteral("<w:keepNext/><w:jc w:val=\"center\"/>"),
            QStringLiteral(
                "<w:r><w:drawing><wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\">"
                "<wp:extent cx=\"%1\" cy=\"%2\"/><wp:docPr id=\"%3\" name=\"Figure %3\"/>"
                "<wp:cNvGraphicFramePr><a:graphicFrameLocks "
                "noChangeAspect=\"1\"/></wp:cNvGraphicFramePr>"
                "<a:graphic><a:graphicData uri=\"%4\"><pic:pic><pic:nvPicPr><pic:cNvPr id=\"%3\" "
                "name=\"figure%3.png\"/><pic:cNvPicPr/></pic:nvPicPr><pic:blipFill><a:blip "
                "r:embed=\"rIdFigure%3\">%5</a:blip><a:stretch><a:fillRect/></a:stretch>"
                "</pic:blipFill>"
                "<pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"%1\" cy=\"%2\"/></a:xfrm>"
                "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic>"
                "</a:graphicData></a:graphic></wp:inline></w:drawing></w:r>")
                .arg(kFigureWidthEmu)
                .arg(kFigureHeightEmu)
                .arg(no)
                .arg(QLatin1String(kPictureNs), svg));
    }

    // A table: its width and its columns' shares from the HTML, borders as the grid
    // draws them, the header repeated on every page, no row split across pages.
    void table(const XhtmlNode& t) override {
        // header is parallel to rows and marks the rows to repeat; share is the table's part of
        // the measure, and columnShares are the columns' parts of the table.
        const XhtmlTable shape = TableOf(t);
        const auto& rows = shape.rows;
        const auto& header = shape.header;
        if (rows.empty())
            return;
        // grid tables get thin grey single borders; other tables get nil borders and show no
        // lines.
        const bool grid = t.hasClass("grid");
        // An empty paragraph carries the gap, because the space is set on a paragraph before the
        // table.
        if (t.hasClass("gap"))
            out +=
                Paragraph(QStringLiteral("<w:spacing w:before=\"%1\"/>").arg(kGapTwips), QString());
        // Example: share 0.6 gives lround(9639 × 0.6) = 5783 twips, and a column share of 0.25
        // gives lround(1445.75) = 1446.
        const int width = static_cast<int>(std::lround(kMeasure * shape.share));
        std::vector<int> columns;
        for (const double s : shape.columnShares)
            columns.push_back(static_cast<int>(std::lround(width * s)));

        const QString border = grid ? QStringLiteral("single") : QStringLiteral("nil");
        // Chained arg: the width fills %1, the alignment %2 and the border value %3, each of whose
        // texts holds no "%".
        out += QStringLiteral(
                   "<w:tbl><w:tblPr><w:tblW w:w=\"%1\" w:type=\"dxa\"/>%2<w:tblBorders>"
                   "<w:top w:val=\"%3\" w:sz=\"4\" w:color=\"7A7A7A\"/><w:left w:val=\"%3\" "
                   "w:sz=\"4\" w:color=\"7A7A7A\"/><w:bottom w:val=\"%3\" w:sz=\"4\" "
                   "w:color=\"7A7A7A\"/><w:right w:val=\"%3\" w:sz=\"4\" w:color=\"7A7A7A\"/>"
                   "<w:insideH w:val=\"%3\" w:sz=\"4\" w:color=\"7A7A7A\"/><w:insideV "
                   "w:val=\"%3\" w:sz=\"4\" w:color=\"7A7A7A\"/></w:tblBorders><w:tblLayout "
                   "w:type=\"fixed\"/><w:tblCellMar><w:left w:w=\"57\" w:type=\"dxa\"/>"
                   "<w:right w:w=\"57\" w:type=\"dxa\"/></w:tblCellMar></w:tblPr><w:tblGrid>")
                   .arg(width)
                   .arg(t.attribute("align") == QLatin1String("center")
                            ? QStringLiteral("<w:jc w:val=\"center\"/>")
                            : QString())
                   .arg(border);
        for (const int c : columns)
            out += QStringLiteral("<w:gridCol w:w=\"%1\"/>").arg(c);
        out += QStringLiteral("</w:tblGrid>");
        // compact tables are set at 8 pt and grid tables at 10 pt; 0 keeps the default 11 pt from
        // the styles.
        const int fontHalfPoints = t.hasClass("compact") ? 16 : grid ? 20 : 0;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            // cantSplit keeps each row on one page; tblHeader repeats the header rows on each
            // page.
            out += QStringLiteral("<w:tr><w:trPr><w:cantSplit/>%1</w:trPr>")
                       .arg(header[r] ? QStringLiteral("<w:tblHeader/>") : QString());
            const QString rowFill = rows[r]->attribute("bgcolor");
            std::size_t column = 0;
            for (const XhtmlNode* cell : ElementsOf(*rows[r])) {
                // A missing or non-numeric colspan reads as 0 and counts as 1.
                const int span = std::max(1, cell->attribute("colspan").toInt());
                int cellWidth = 0;
                // A cell takes the widths of the grid columns it spans; cells beyond the last
                // column get width 0.
                for (int k = 0; k < span && column < columns.size(); ++k)
                    cellWidth += columns[column++];
                // The cell's own bgcolor comes first, then the row's, then light grey for a header
                // cell.
                QString fill = cell->attribute("bgcolor");
                if (fill.isEmpty())
                    fill = rowFill;
                if (fill.isEmpty() && cell->name == QLatin1String("th"))
                    fill = QStringLiteral("#ececec");
                QString props = QStringLiteral("<w:tcW w:w=\"%1\" w:type=\"dxa\"/>").arg(cellWidth);
                if (span > 1)
                    props += QStringLiteral("<w:gridSpan w:val=\"%1\"/>").arg(span);
                if (!fill.isEmpty())
                    props +=
                        QStringLiteral("<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"%1\"/>")
                            .arg(fill.mid(1).toUpper());
                RunStyle style;
                style.bold = cell->name == QLatin1String("th");
                style.halfPoints = fontHalfPoints;
                // Cells of class number, or aligned right, are right-justified.
                const bool right =
                    cell->hasClass("number") || cell->attribute("align") == QLatin1String("right");
                out +=
                    QStringLiteral("<w:tc><w:tcPr>%1</w:tcPr>%2</w:tc>")
                        .arg(props, Paragraph(QStringLiteral("<w:spacing w:after=\"0\"/>") +
                                                  (right ? QStringLiteral("<w:jc w:val=\"right\"/>")
                                                         : QString()),
                                              Runs(*cell, style)));
            }
            out += QStringLiteral("</w:tr>");
        }
        out += QStringLiteral("</w:tbl>");
        // Word joins two tables that touch: a paragraph keeps them apart.
        out += Paragraph(QStringLiteral("<w:spacing w:after=\"0\"/>"), QString());
    }

    // Only a reference is held, so the function passed to the constructor must outlive the writer;
    // in DocxBytes it is the caller's argument.
    const std::function<OfficeFigure(const QString&)>& m_figure;
};

// The style ids here must match those that Styled and kStyles write. Every style is based on
// Normal. The defaults are Times New Roman at 11 pt, 120 twips after each paragraph, and a line of
// 252/240 = 1.05 lines.
QString Styles(const OfficeDocumentInfo& info) {
    const auto style = [](const char* id, const char* name, const QString& pPr, const QString& rPr,
                          bool quick = true) {
        return QStringLiteral(
                   "<w:style w:type=\"paragraph\" w:styleId=\"%1\"><w:name w:val=\"%2\"/>"
                   "<w:basedOn w:val=\"Normal\"/>%3<w:pPr>%4</w:pPr><w:rPr>%5</w:rPr></w:style>")
            .arg(QLatin1String(id), QLatin1String(name),
                 quick ? QStringLiteral("<w:qFormat/>") : QString(), pPr, rPr);
    };
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
               "<w:styles xmlns:w=\"%1\"><w:docDefaults><w:rPrDefault><w:rPr><w:rFonts "
               "w:ascii=\"Times New Roman\" w:hAnsi=\"Times New Roman\" w:cs=\"Times New "
               "Roman\" w:eastAsia=\"Times New Roman\"/><w:sz w:val=\"22\"/><w:lang "
               "w:val=\"%2\"/></w:rPr></w:rPrDefault><w:pPrDefault><w:pPr><w:spacing "
               "w:after=\"120\" w:line=\"252\" w:lineRule=\"auto\"/></w:pPr></w:pPrDefault>"
               "</w:docDefaults><w:style w:type=\"paragraph\" w:default=\"1\" "
               "w:styleId=\"Normal\"><w:name w:val=\"Normal\"/><w:qFormat/></w:style>")
               .arg(QLatin1String(kWordNs), info.language) +
           style("Title", "Title",
                 QStringLiteral("<w:jc w:val=\"center\"/><w:spacing w:after=\"60\"/>"),
                 QStringLiteral("<w:b/><w:sz w:val=\"36\"/>")) +
           style("Subtitle", "Subtitle",
                 QStringLiteral("<w:jc w:val=\"center\"/><w:spacing w:after=\"240\"/>"),
                 QStringLiteral("<w:sz w:val=\"24\"/>")) +
           style("Heading1", "heading 1",
                 QStringLiteral(
                     "<w:keepNext/><w:keepLines/><w:spacing w:before=\"360\" w:after=\"120\"/>"
                     "<w:outlineLvl w:val=\"0\"/>"),
                 QStringLiteral("<w:b/><w:sz w:val=\"26\"/>")) +
           style("Heading2", "heading 2",
                 QStringLiteral(
                     "<w:keepNext/><w:keepLines/><w:spacing w:before=\"120\" w:after=\"60\"/>"
                     "<w:outlineLvl w:val=\"1\"/>"),
                 QStringLiteral("<w:b/><w:sz w:val=\"20\"/>")) +
           style("Intro", "Introduction",
                 QStringLiteral("<w:keepNext/><w:spacing w:after=\"160\"/>"),
                 QStringLiteral("<w:i/><w:color w:val=\"3A3A3A\"/>")) +
           style("Meaning", "Quantity",
                 QStringLiteral("<w:keepNext/><w:spacing w:before=\"100\" w:after=\"0\"/>"),
                 QStringLiteral("<w:color w:val=\"3A3A3A\"/>")) +
           style("Caption", "caption",
                 QStringLiteral(
                     "<w:jc w:val=\"center\"/><w:spacing w:before=\"80\" w:after=\"200\"/>"),
                 QStringLiteral("<w:i/>")) +
           style("Sources", "Sources", QStringLiteral("<w:spacing w:after=\"60\"/>"),
                 QStringLiteral("<w:sz w:val=\"19\"/>")) +
           style("Failure", "Failure", QString(), QStringLiteral("<w:color w:val=\"9C2A1C\"/>")) +
           QStringLiteral("</w:styles>");
}

// info.pageOf holds %1 for the page and %2 for the page count: "Page %1 of %2" gives "Page ",
// PAGE, " of ", NUMPAGES and "". Missing parts read as empty, so both fields are always written.
QString Footer(const OfficeDocumentInfo& info) {
    // The "1" is only the field's shown result until the fields are updated.
    const QString page =
        QStringLiteral("<w:fldSimple w:instr=\" PAGE \"><w:r><w:t>1</w:t></w:r></w:fldSimple>");
    const QString pages =
        QStringLiteral("<w:fldSimple w:instr=\" NUMPAGES \"><w:r><w:t>1</w:t></w:r></w:fldSimple>");
    RunStyle small;
    small.halfPoints = 18;
    QString numbering;
    const QStringList around = info.pageOf.split(QStringLiteral("%1"));
    const QStringList afterPage = around.value(1).split(QStringLiteral("%2"));
    numbering = Run(around.value(0), small) + page + Run(afterPage.value(0), small) + pages +
                Run(afterPage.value(1), small);
    // The footer text sits at the left; the right tab at kMeasure puts the numbering against the
    // right margin. A top border draws the rule above.
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
               "<w:ftr xmlns:w=\"%1\"><w:p><w:pPr><w:pBdr><w:top w:val=\"single\" w:sz=\"4\" "
               "w:space=\"1\" w:color=\"9A9A9A\"/></w:pBdr><w:tabs><w:tab w:val=\"right\" "
               "w:pos=\"%2\"/></w:tabs><w:spacing w:after=\"0\"/></w:pPr>%3<w:r><w:tab/></w:r>%4"
               "</w:p></w:ftr>")
        .arg(QLatin1String(kWordNs))
        .arg(kMeasure)
        .arg(Run(info.footer, small), numbering);
}

} // namespace

// Public entry to the MathML conversion, also used by quantity().
QString OmmlOf(const XhtmlNode& mathMl) {
    return Omml(mathMl);
}

QByteArray DocxBytes(const XhtmlNode& body, const OfficeDocumentInfo& info,
                     const std::function<OfficeFigure(const QString&)>& figure) {
    // A body with no element name gives an empty array and no package.
    if (body.name.isEmpty())
        return {};
    // blocks() walks the body and calls the overrides, which fill writer.out and writer.images.
    BodyWriter writer(figure);
    writer.blocks(body);

    // The body goes in last and whole: its text may hold anything, "%8" too.
    const QString document =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                       "<w:document xmlns:w=\"%1\" xmlns:r=\"%2\" xmlns:m=\"%3\" xmlns:wp=\"%4\" "
                       "xmlns:a=\"%5\" xmlns:pic=\"%6\"><w:body>")
            .arg(QLatin1String(kWordNs), QLatin1String(kRelNs), QLatin1String(kMathNs),
                 QLatin1String(kDrawingNs), QLatin1String(kGraphicNs), QLatin1String(kPictureNs)) +
        writer.out +
        QStringLiteral("<w:sectPr><w:footerReference w:type=\"default\" r:id=\"rIdFooter\"/>"
                       "<w:pgSz w:w=\"%1\" w:h=\"%2\"/><w:pgMar w:top=\"%3\" w:right=\"%4\" "
                       "w:bottom=\"%5\" w:left=\"%6\" w:header=\"567\" w:footer=\"397\" "
                       "w:gutter=\"0\"/></w:sectPr></w:body></w:document>")
            .arg(kPageWidth)
            .arg(kPageHeight)
            .arg(kMarginTop)
            .arg(kMarginRight)
            .arg(kMarginBottom)
            .arg(kMarginLeft);

    // Ids and targets use the same 1-based numbers that figure() wrote into the drawings; the
    // targets are relative to word/.
    QString relations;
    for (std::size_t i = 1; i <= writer.images.size(); ++i) {
        relations += QStringLiteral("<Relationship Id=\"rIdFigure%1\" Type=\"%2/image\" "
                                    "Target=\"media/figure%1.png\"/>")
                         .arg(i)
                         .arg(QLatin1String(kRelNs));
        if (!writer.images[i - 1].svg.isEmpty())
            relations += QStringLiteral("<Relationship Id=\"rIdFigure%1Svg\" Type=\"%2/image\" "
                                        "Target=\"media/figure%1.svg\"/>")
                             .arg(i)
                             .arg(QLatin1String(kRelNs));
    }
    // rIdFooter is the id that the sectPr's footerReference names.
    const QString documentRels =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                       "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                       "relationships\"><Relationship Id=\"rIdStyles\" Type=\"%1/styles\" "
                       "Target=\"styles.xml\"/><Relationship Id=\"rIdFooter\" Type=\"%1/footer\" "
                       "Target=\"footer1.xml\"/>%2</Relationships>")
            .arg(QLatin1String(kRelNs), relations);
    // The package's own relationships point at the main document and the core properties.
    const QString packageRels =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                       "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                       "relationships\"><Relationship Id=\"rId1\" Type=\"%1/officeDocument\" "
                       "Target=\"word/document.xml\"/><Relationship Id=\"rId2\" "
                       "Type=\"http://schemas.openxmlformats.org/package/2006/relationships/"
                       "metadata/core-properties\" Target=\"docProps/core.xml\"/></Relationships>")
            .arg(QLatin1String(kRelNs));
    // The png, svg, rels and xml parts take their types by extension; document, styles, footer and
    // core properties are overridden by part name.
    const QString contentTypes = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package."
        "relationships+xml\"/><Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Default Extension=\"png\" ContentType=\"image/png\"/><Default Extension=\"svg\" "
        "ContentType=\"image/svg+xml\"/><Override PartName=\"/word/"
        "document.xml\" ContentType=\"application/vnd.openxmlformats-officedocument."
        "wordprocessingml.document.main+xml\"/><Override PartName=\"/word/styles.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/"
        ">"
        "<Override PartName=\"/word/footer1.xml\" ContentType=\"application/vnd.openxmlformats-"
        "officedocument.wordprocessingml.footer+xml\"/><Override PartName=\"/docProps/core.xml\" "
        "ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/></Types>");
    const QString core =
        QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
            "<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/"
            "metadata/core-properties\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">"
            "<dc:title>%1</dc:title><dc:creator>%2</dc:creator><dc:language>%3"
            "</dc:language></cp:coreProperties>")
            .arg(Esc(info.title), Esc(info.creator), Esc(info.language));

    ZipBytes zip;
    zip.add(QStringLiteral("[Content_Types].xml"), contentTypes.toUtf8());
    zip.add(QStringLiteral("_rels/.rels"), packageRels.toUtf8());
    zip.add(QStringLiteral("docProps/core.xml"), core.toUtf8());
    zip.add(QStringLiteral("word/document.xml"), document.toUtf8());
    zip.add(QStringLiteral("word/_rels/document.xml.rels"), documentRels.toUtf8());
    zip.add(QStringLiteral("word/styles.xml"), Styles(info).toUtf8());
    zip.add(QStringLiteral("word/footer1.xml"), Footer(info).toUtf8());
    // The media names must match the relationship targets: figure i + 1 for images[i].
    for (std::size_t i = 0; i < writer.images.size(); ++i) {
        zip.add(QStringLiteral("word/media/figure%1.png").arg(i + 1), writer.images[i].png, false);
        if (!writer.images[i].svg.isEmpty())
            zip.add(QStringLiteral("word/media/figure%1.svg").arg(i + 1), writer.images[i].svg);
    }
    return zip.finish();
}

} // namespace tervox::document
