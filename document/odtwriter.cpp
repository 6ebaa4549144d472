/*
 * Packages the note's XHTML body as an OpenDocument text file: a zip holding content, styles, meta
 * data and a manifest, plus one formula object per equation line and one SVG per figure. OdtBytes
 * hands the body to BodyWriter, whose heading, paragraph, quantity, figure and table overrides add
 * to its text body, to the tables' automatic styles, to the figures' SVG bytes and to the
 * formulas' MathML, numbering each item in the order it is met. OdtBytes then wraps these in
 * content.xml, takes the named styles and the page with its footer from Styles, and numbers the
 * manifest and zip entries from the same vectors, so the names in content.xml and in the package
 * agree.
 */
#include "document/odtwriter.h"

#include "document/zipbytes.h"
#include "text/utf8text.h"

#include <cmath>
#include <vector>

namespace tervox::document {

namespace {

// The namespace declarations that the root elements of content.xml, styles.xml and meta.xml all
// insert.
constexpr char kNamespaces[] =
    "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
    "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
    "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
    "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
    "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\" "
    "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" "
    "xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
    "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
    "xmlns:meta=\"urn:oasis:names:tc:opendocument:xmlns:meta:1.0\" "
    "xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\"";

// The text width of the page, between margins of 25 and 15 mm, in centimetres.
constexpr double kMeasureCm = 17.0;

// Escapes by way of the UTF-8 bytes, using text::XmlText.
QString Esc(const QString& s) {
    return QString::fromStdString(text::XmlText(s.toStdString()));
}

// ---- Formula objects -------------------------------------------------------

void MathMlOf(const XhtmlNode& n, QString& out) {
    const QString& name = n.name;
    // An mi whose text does not begin with a letter, a digit or a sign for example, is written as
    // mtext with that text, and its children and attributes are dropped.
    if (name == QLatin1String("mi") && !n.allText().isEmpty() && !n.allText().front().isLetter()) {
        out += QStringLiteral("<mtext>%1</mtext>").arg(Esc(n.allText()));
        return;
    }
    // The class and data- attributes belong to the HTML page; every other attribute is copied with
    // its value escaped.
    QString attributes;
    for (const QXmlStreamAttribute& a : n.attributes)
        if (a.name() != QLatin1String("class") && !a.name().startsWith(QLatin1String("data-")))
            attributes +=
                QStringLiteral(" %1=\"%2\"").arg(a.name().toString(), Esc(a.value().toString()));
    out += QStringLiteral("<%1%2>").arg(name, attributes);
    // In msub, msup, msubsup and mfrac each child is one argument by its position, so a child that
    // is not already an mrow is wrapped in one: <msub><mi>p</mi><mi>a</mi></msub> becomes
    // <msub><mrow><mi>p</mi></mrow><mrow><mi>a</mi></mrow></msub>.
    const bool wrapParts = name == QLatin1String("msub") || name == QLatin1String("msup") ||
                           name == QLatin1String("msubsup") || name == QLatin1String("mfrac");
    for (const XhtmlNode& child : n.children) {
        // Text children are copied escaped and never wrapped, even inside those four elements.
        if (child.isText()) {
            out += Esc(child.text);
            continue;
        }
        if (wrapParts && child.name != QLatin1String("mrow")) {
            out += QStringLiteral("<mrow>");
            MathMlOf(child, out);
            out += QStringLiteral("</mrow>");
        } else {
            MathMlOf(child, out);
        }
    }
    out += QStringLiteral("</%1>").arg(name);
}

// ---- Text ------------------------------------------------------------------

// The name of the automatic text style of a setting: "BoldSub", "Flag".
QString SpanStyleName(const XhtmlInline& s) {
    // A flagged run gets Flag whatever else is set. Otherwise the parts are appended in the order
    // Bold, Italic, Sub, Sup, the same order SpanStyles uses when it names the styles it defines.
    // An empty name means plain text and no span.
    if (s.flag)
        return QStringLiteral("Flag");
    QString name;
    if (s.bold)
        name += QStringLiteral("Bold");
    if (s.italic)
        name += QStringLiteral("Italic");
    if (s.sub)
        name += QStringLiteral("Sub");
    if (s.sup)
        name += QStringLiteral("Sup");
    return name;
}

// The automatic text styles the spans name: every combination the note uses.
QString SpanStyles() {
    QString out;
    // bits runs over the four settings, with bit 0 for bold, 1 for italic, 2 for sub and 3 for
    // sup. 0 is skipped because plain text takes no span, and 12 to 15 are skipped because they
    // set both sub and sup, which leaves 11 styles. For example, bits 5 gives "BoldSub".
    for (int bits = 1; bits < 16; ++bits) {
        XhtmlInline s;
        s.bold = (bits & 1) != 0;
        s.italic = (bits & 2) != 0;
        s.sub = (bits & 4) != 0;
        s.sup = (bits & 8) != 0;
        if (s.sub && s.sup)
            continue;
        QString props;
        if (s.bold)
            props += QStringLiteral(" fo:font-weight=\"bold\"");
        if (s.italic)
            props += QStringLiteral(" fo:font-style=\"italic\"");
        if (s.sub)
            props += QStringLiteral(" style:text-position=\"sub 58%\"");
        if (s.sup)
            props += QStringLiteral(" style:text-position=\"super 58%\"");
        out += QStringLiteral("<style:style style:name=\"%1\" "
                              "style:family=\"text\"><style:text-properties%2/></style:style>")
                   .arg(SpanStyleName(s), props);
    }
    // Flag is written on its own because it is not one of the bit combinations; it always sets
    // bold and the fixed red colour.
    out += QStringLiteral(
        "<style:style style:name=\"Flag\" style:family=\"text\"><style:text-properties "
        "fo:font-weight=\"bold\" fo:color=\"#a3281a\"/></style:style>");
    return out;
}

// Flattens an inline subtree into ODF text: nested elements produce no markup of their own, and
// each text run gets the one span style that names every setting in effect at that point.
QString Spans(const XhtmlNode& n, const XhtmlInline& style) {
    if (n.isText()) {
        QString text = Esc(n.text);
        // Line ends in the XHTML text become spaces; only a br element makes a line break.
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        // Runs of spaces are one in ODF unless spelled out.
        text.replace(QStringLiteral("  "), QStringLiteral(" <text:s/>"));
        // An empty run writes nothing rather than an empty span.
        if (text.isEmpty())
            return {};
        const QString name = SpanStyleName(style);
        return name.isEmpty() ? text
                              : QStringLiteral("<text:span text:style-name=\"%1\">%2</text:span>")
                                    .arg(name, text);
    }
    if (n.name == QLatin1String("br"))
        return QStringLiteral("<text:line-break/>");
    // The settings inside this element, derived from it by XhtmlInline::within, pass down to every
    // child.
    const XhtmlInline inside = style.within(n);
    QString out;
    for (const XhtmlNode& child : n.children)
        out += Spans(child, inside);
    return out;
}

// Gathers the ODF body of the note as the block walk calls its overrides. Formula objects and
// pictures are numbered by their position in formulas and images, starting at 1, and OdtBytes
// relies on those numbers when it names the package entries. Each table's name is numbered by
// m_tables.
class BodyWriter : public XhtmlBlockWriter {
public:
    explicit BodyWriter(const std::function<OfficeFigure(const QString&)>& figure)
        : m_figure(figure) {}

    QString out;
    QString tableStyles;            // the automatic styles of the tables' columns
    std::vector<QByteArray> images; // Pictures/figureN.svg
    std::vector<QString> formulas;  // Object N/content.xml

private:
    // A title page's title stands low on its page; the first section after it opens
    // a page of its own.
    void heading(const XhtmlNode& n, int level) override {
        // Level 0 is the title page's title; the "gap" class selects Title_20_low, which Styles
        // defines with a 5 cm top margin.
        if (level == 0) {
            out += QStringLiteral("<text:p text:style-name=\"%1\">%2</text:p>")
                       .arg(n.hasClass("gap") ? QStringLiteral("Title_20_low")
                                              : QStringLiteral("Title"),
                            Spans(n, {}));
            return;
        }
        // The first arg fills both %1, and the second fills %2 with the text and %3 with the
        // suffix. A level 1 heading with "newpage" is styled Heading_20_1_20_new_20_page, which
        // Styles defines with a page break before it; without the class it is Heading_20_1.
        out += QStringLiteral("<text:h text:style-name=\"Heading_20_%1%3\" "
                              "text:outline-level=\"%1\">%2</text:h>")
                   .arg(level)
                   .arg(Spans(n, {}),
                        n.hasClass("newpage") ? QStringLiteral("_20_new_20_page") : QString());
    }

    void paragraph(const XhtmlNode& n) override {
        QString style = QStringLiteral("Text_20_body");
        XhtmlInline span;
        // The first class that matches wins, in this order; a paragraph with none of them is
        // Text_20_body.
        if (n.hasClass("subtitle"))
            style = QStringLiteral("Subtitle");
        else if (n.hasClass("intro"))
            style = QStringLiteral("Intro");
        else if (n.hasClass("caption"))
            style = QStringLiteral("Caption");
        else if (n.hasClass("sources"))
            style = QStringLiteral("Sources");
        else if (n.hasClass("failure"))
            style = QStringLiteral("Failure");
        // A paragraph with no children writes nothing at all, not even an empty text:p.
        if (n.children.empty())
            return;
        out +=
            QStringLiteral("<text:p text:style-name=\"%1\">%2</text:p>").arg(style, Spans(n, span));
    }

    // A quantity: its meaning kept with its equation; each line of the equation a
    // formula object on a line of its own, the number at the right margin of the
    // first.
    void quantity(const XhtmlQuantity& q) override {
        // The Meaning style keeps with the next paragraph, so the meaning is not parted from its
        // equation by a page break.
        if (q.meaning)
            out += QStringLiteral("<text:p text:style-name=\"Meaning\">%1</text:p>")
                       .arg(Spans(*q.meaning, {}));
        if (!q.lines)
            return;
        const QString& number = q.number;
        const XhtmlNode* table = q.lines;
        QString lines;
        bool first = true;
        // Each row of the lines table becomes its own formula object. The frame takes
        // formulas.size() after the push, so the first formula ever met links to "./Object 1",
        // which is the entry OdtBytes writes for formulas[0].
        for (const XhtmlNode* row : ElementsOf(*table)) {
            formulas.push_back(FormulaObjectMathMl(*row));
            if (!first)
                lines += QStringLiteral("<text:line-break/>");
            lines += QStringLiteral(
                         "<draw:frame draw:style-name=\"Formula\" draw:name=\"Formula%1\" "
                         "text:anchor-type=\"as-char\" draw:z-index=\"0\"><draw:object "
                         "xlink:href=\"./Object %1\" xlink:type=\"simple\" xlink:show=\"embed\" "
                         "xlink:actuate=\"onLoad\"/></draw:frame>")
                         .arg(formulas.size());
            // Only the first line carries the number, after a tab. The Equation style indents by
            // 0.6 cm and puts its right tab stop at 17 − 0.6 = 16.4 cm, so the indent plus the
            // stop reach the 17 cm measure.
            if (first && !number.isEmpty())
                lines += QStringLiteral("<text:tab/>") + Esc(number);
            first = false;
        }
        out += QStringLiteral("<text:p text:style-name=\"Equation\">%1</text:p>").arg(lines);
    }

    void figure(const QString& url) override {
        // Only the SVG of the figure is kept here. The frame is 15.9 × 11.1 cm, close to the 10:7
        // shape of a 900 × 630 picture, and 900 px at 144 dpi is 6.25 in, about 15.9 cm.
        images.push_back(m_figure(url).svg);
        out += QStringLiteral(
                   "<text:p text:style-name=\"Figure\"><draw:frame draw:style-name=\"Picture\" "
                   "draw:name=\"Figure%1\" text:anchor-type=\"as-char\" svg:width=\"15.9cm\" "
                   "svg:height=\"11.1cm\" draw:z-index=\"0\"><draw:image "
                   "xlink:href=\"Pictures/figure%1.svg\" xlink:type=\"simple\" "
                   "xlink:show=\"embed\" xlink:actuate=\"onLoad\"/></draw:frame></text:p>")
                   .arg(images.size());
    }

    void table(const XhtmlNode& t) override {
        // TableOf gives the rows, a header flag for each row, the columns' shares and the table's
        // share of the text width.
        const XhtmlTable shape = TableOf(t);
        const auto& rows = shape.rows;
        const auto& header = shape.header;
        // A table with no rows writes nothing, and m_tables is not advanced, so table names stay
        // consecutive.
        if (rows.empty())
            return;
        const bool grid = t.hasClass("grid");
        // Example: a share of 0.5 gives 8.5 cm, and a column with a share of 0.2 of that is
        // written as "1.700cm"; widths are written with three decimals.
        const double width = kMeasureCm * shape.share;
        const auto& shares = shape.columnShares;
        const int no = ++m_tables;
        const QString name = QStringLiteral("Table%1").arg(no);
        tableStyles +=
            QStringLiteral(
                "<style:style style:name=\"%1\" style:family=\"table\"><style:table-properties "
                "style:width=\"%2cm\" table:align=\"%3\" fo:margin-top=\"%4\" "
                "fo:margin-bottom=\"0.2cm\"/></style:style>")
                .arg(name)
                .arg(width, 0, 'f', 3)
                .arg(t.attribute("align") == QLatin1String("center") ? QStringLiteral("center")
                                                                     : QStringLiteral("left"))
                .arg(t.hasClass("gap") ? QStringLiteral("4cm") : QStringLiteral("0.1cm"));
        QString columns;
        for (std::size_t c = 0; c < shares.size(); ++c) {
            const double w = width * shares[c];
            tableStyles +=
                QStringLiteral(
                    "<style:style style:name=\"%1.C%2\" style:family=\"table-column\">"
                    "<style:table-column-properties style:column-width=\"%3cm\"/></style:style>")
                    .arg(name)
                    .arg(c + 1)
                    .arg(w, 0, 'f', 3);
            // Each table has its own column styles, named after it: Table1.C1, Table1.C2 and so
            // on.
            columns += QStringLiteral("<table:table-column table:style-name=\"%1.C%2\"/>")
                           .arg(name)
                           .arg(c + 1);
        }
        out += QStringLiteral("<table:table table:name=\"%1\" table:style-name=\"%1\">%2")
                   .arg(name, columns);
        // Grid tables get bordered cells; "compact" chooses the 8 pt text style even in a grid.
        const QString cellStyle = grid ? QStringLiteral("Cell") : QStringLiteral("CellPlain");
        const QString textStyle = t.hasClass("compact") ? QStringLiteral("Table_20_compact")
                                  : grid                ? QStringLiteral("Table_20_Contents")
                                                        : QStringLiteral("Table_20_plain");
        bool inHeader = false;
        // Consecutive header rows share one table-header-rows element, opened on the first header
        // row and closed on the first row that is not one. For flags 1, 1, 0 it wraps the first
        // two rows.
        for (std::size_t r = 0; r < rows.size(); ++r) {
            if (header[r] && !inHeader)
                out += QStringLiteral("<table:table-header-rows>");
            if (!header[r] && inHeader)
                out += QStringLiteral("</table:table-header-rows>");
            inHeader = header[r];
            out += QStringLiteral("<table:table-row>");
            // A row with a bgcolor marks every one of its td cells as outside the limits; a th
            // cell takes CellHead instead.
            const bool rowOutside = !rows[r]->attribute("bgcolor").isEmpty();
            for (const XhtmlNode* cell : ElementsOf(*rows[r])) {
                // A missing or non-numeric colspan reads as 0 and counts as 1. A span of 3 writes
                // the cell followed by two covered-table-cell elements, because ODF keeps one
                // element for each column.
                const int span = std::max(1, cell->attribute("colspan").toInt());
                QString style = cellStyle;
                if (cell->name == QLatin1String("th"))
                    style = QStringLiteral("CellHead");
                else if (rowOutside || !cell->attribute("bgcolor").isEmpty())
                    style = QStringLiteral("CellOutside");
                // Right-aligned cells use the "_20_right" variant of the text style, which Styles
                // defines for each of the three bases.
                const bool right =
                    cell->hasClass("number") || cell->attribute("align") == QLatin1String("right");
                XhtmlInline span0;
                // Header cells are bold by way of the span settings, so Spans wraps their text in
                // a Bold span.
                span0.bold = cell->name == QLatin1String("th");
                out +=
                    QStringLiteral(
                        "<table:table-cell table:style-name=\"%1\" office:value-type=\"string\"%2>"
                        "<text:p text:style-name=\"%3\">%4</text:p></table:table-cell>")
                        .arg(style,
                             span > 1
                                 ? QStringLiteral(" table:number-columns-spanned=\"%1\"").arg(span)
                                 : QString(),
                             right ? textStyle + QStringLiteral("_20_right") : textStyle,
                             Spans(*cell, span0));
                for (int k = 1; k < span; ++k)
                    out += QStringLiteral("<table:covered-table-cell/>");
            }
            out += QStringLiteral("</table:table-row>");
        }
        // Closes a header group that runs to the last row.
        if (inHeader)
            out += QStringLiteral("</table:table-header-rows>");
        out += QStringLiteral("</table:table>");
    }

    // Holds a reference to the caller's function rather than a copy, so that function must outlive
    // the writer; OdtBytes's own parameter does.
    const std::function<OfficeFigure(const QString&)>& m_figure;
    int m_tables = 0;
};

QString Styles(const OfficeDocumentInfo& info) {
    // "en-GB" gives the language "en" and the country "GB"; a tag without "-" leaves the country
    // empty.
    const QString language = info.language.section(QLatin1Char('-'), 0, 0);
    const QString country = info.language.section(QLatin1Char('-'), 1, 1);
    // Builds a named paragraph style that derives from Standard unless another parent is given.
    // pProps and tProps go in unchanged as attribute text.
    const auto paragraph = [](const char* name, const char* display, const QString& pProps,
                              const QString& tProps, const char* parent = "Standard") {
        return QStringLiteral("<style:style style:name=\"%1\" style:display-name=\"%2\" "
                              "style:family=\"paragraph\" "
                              "style:parent-style-name=\"%3\"><style:paragraph-properties %4/>"
                              "<style:text-properties %5/></style:style>")
            .arg(QLatin1String(name), QLatin1String(display), QLatin1String(parent), pProps,
                 tProps);
    };
    QString tables;
    // Each table text style has a plain and a right-aligned variant, at 10, 8 and 11 pt
    // respectively. The const char* built for the right variant points into a temporary that lives
    // until the paragraph call ends.
    for (const char* base : {"Table_20_Contents", "Table_20_compact", "Table_20_plain"}) {
        const QString size =
            QLatin1String(base) == QLatin1String("Table_20_compact") ? QStringLiteral("8pt")
            : QLatin1String(base) == QLatin1String("Table_20_plain") ? QStringLiteral("11pt")
                                                                     : QStringLiteral("10pt");
        tables += paragraph(base, base, QStringLiteral("fo:margin-bottom=\"0cm\""),
                            QStringLiteral("fo:font-size=\"%1\"").arg(size));
        tables += paragraph(
            QString(QLatin1String(base) + QStringLiteral("_20_right")).toLatin1().constData(),
            QString(QLatin1String(base) + QStringLiteral(" right")).toLatin1().constData(),
            QStringLiteral("fo:margin-bottom=\"0cm\" fo:text-align=\"end\""),
            QStringLiteral("fo:font-size=\"%1\"").arg(size));
    }
    // The text is escaped before the replacements, so the page-number and page-count fields stay
    // markup. A text such as "%1 / %2" reads "current page / page count".
    const QString pageOf =
        Esc(info.pageOf)
            .replace(QStringLiteral("%1"),
                     QStringLiteral(
                         "<text:page-number text:select-page=\"current\">1</text:page-number>"))
            .replace(QStringLiteral("%2"), QStringLiteral("<text:page-count>1</text:page-count>"));
    // This arg fills %1 to %3 in the first literal only; every later literal takes its own arg.
    // The footer is its text, then a tab to the right stop at 17 cm, then the page text, so the
    // page number sits at the right margin.
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-styles %1 "
               "office:version=\"1.3\">"
               "<office:font-face-decls><style:font-face style:name=\"Times New Roman\" "
               "svg:font-family=\"'Times New Roman'\" style:font-family-generic=\"roman\"/>"
               "</office:font-face-decls><office:styles><style:default-style "
               "style:family=\"paragraph\">"
               "<style:text-properties style:font-name=\"Times New Roman\" fo:font-size=\"11pt\" "
               "fo:language=\"%2\" fo:country=\"%3\"/></style:default-style>"
               "<style:style style:name=\"Standard\" style:family=\"paragraph\"/>")
               .arg(QLatin1String(kNamespaces), language, country) +
           paragraph("Text_20_body", "Text body", QStringLiteral("fo:margin-bottom=\"0.2cm\""),
                     QString()) +
           paragraph("Title", "Title",
                     QStringLiteral("fo:text-align=\"center\" fo:margin-bottom=\"0.1cm\""),
                     QStringLiteral("fo:font-size=\"18pt\" fo:font-weight=\"bold\"")) +
           QStringLiteral("<style:style style:name=\"Title_20_low\" style:display-name=\"Title "
                          "low\" style:family=\"paragraph\" style:parent-style-name=\"Title\">"
                          "<style:paragraph-properties "
                          "fo:margin-top=\"5cm\"/></style:style>") +
           QStringLiteral("<style:style style:name=\"Heading_20_1_20_new_20_page\" "
                          "style:display-name=\"Heading 1 new page\" style:family=\"paragraph\" "
                          "style:parent-style-name=\"Heading_20_1\" "
                          "style:default-outline-level=\"1\"><style:paragraph-properties "
                          "fo:break-before=\"page\"/></style:style>") +
           paragraph("Subtitle", "Subtitle",
                     QStringLiteral("fo:text-align=\"center\" fo:margin-bottom=\"0.4cm\""),
                     QStringLiteral("fo:font-size=\"12pt\"")) +
           paragraph("Heading_20_1", "Heading 1",
                     QStringLiteral("fo:margin-top=\"0.6cm\" fo:margin-bottom=\"0.2cm\" "
                                    "fo:keep-with-next=\"always\""),
                     QStringLiteral("fo:font-size=\"13pt\" fo:font-weight=\"bold\"")) +
           paragraph("Heading_20_2", "Heading 2",
                     QStringLiteral("fo:margin-top=\"0.2cm\" fo:margin-bottom=\"0.1cm\" "
                                    "fo:keep-with-next=\"always\""),
                     QStringLiteral("fo:font-size=\"10pt\" fo:font-weight=\"bold\"")) +
           paragraph("Intro", "Introduction",
                     QStringLiteral("fo:margin-bottom=\"0.25cm\" fo:keep-with-next=\"always\""),
                     QStringLiteral("fo:font-style=\"italic\" fo:color=\"#3a3a3a\"")) +
           paragraph("Meaning", "Quantity",
                     QStringLiteral("fo:margin-top=\"0.18cm\" fo:margin-bottom=\"0cm\" "
                                    "fo:keep-with-next=\"always\""),
                     QStringLiteral("fo:color=\"#3a3a3a\"")) +
           QStringLiteral("<style:style style:name=\"Equation\" style:display-name=\"Equation\" "
                          "style:family=\"paragraph\" "
                          "style:parent-style-name=\"Standard\"><style:paragraph-properties "
                          "fo:margin-left=\"0.6cm\" "
                          "fo:margin-bottom=\"0.05cm\"><style:tab-stops><style:tab-stop "
                          "style:position=\"%1cm\" "
                          "style:type=\"right\"/></style:tab-stops></style:paragraph-properties></"
                          "style:style>")
               .arg(kMeasureCm - 0.6, 0, 'f', 2) +
           paragraph("Figure", "Figure",
                     QStringLiteral("fo:text-align=\"center\" fo:keep-with-next=\"always\""),
                     QString()) +
           paragraph("Caption", "Caption",
                     QStringLiteral("fo:text-align=\"center\" fo:margin-bottom=\"0.3cm\""),
                     QStringLiteral("fo:font-style=\"italic\"")) +
           paragraph("Sources", "Sources", QStringLiteral("fo:margin-bottom=\"0.1cm\""),
                     QStringLiteral("fo:font-size=\"9.5pt\"")) +
           paragraph("Failure", "Failure", QStringLiteral("fo:margin-bottom=\"0.2cm\""),
                     QStringLiteral("fo:color=\"#9c2a1c\"")) +
           paragraph(
               "Footer", "Footer",
               QStringLiteral("fo:border-top=\"0.5pt solid #9a9a9a\" fo:padding-top=\"0.05cm\""),
               QStringLiteral("fo:font-size=\"9pt\"")) +
           tables +
           QStringLiteral(
               "</office:styles><office:automatic-styles><style:page-layout style:name=\"A4\">"
               "<style:page-layout-properties fo:page-width=\"21cm\" fo:page-height=\"29.7cm\" "
               "fo:margin-top=\"1.8cm\" fo:margin-bottom=\"1.2cm\" fo:margin-left=\"2.5cm\" "
               "fo:margin-right=\"1.5cm\"/><style:footer-style><style:header-footer-properties "
               "fo:min-height=\"0.6cm\" "
               "fo:margin-top=\"0.3cm\"/></style:footer-style></style:page-layout>"
               "<style:style style:name=\"FooterText\" style:family=\"paragraph\" "
               "style:parent-style-name=\"Footer\">"
               "<style:paragraph-properties><style:tab-stops><style:tab-stop "
               "style:position=\"%1cm\" "
               "style:type=\"right\"/></style:tab-stops></style:paragraph-properties></style:style>"
               "</office:automatic-styles><office:master-styles><style:master-page "
               "style:name=\"Standard\" "
               "style:page-layout-name=\"A4\"><style:footer><text:p "
               "text:style-name=\"FooterText\">")
               .arg(kMeasureCm, 0, 'f', 2) +
           Esc(info.footer) + QStringLiteral("<text:tab/>") + pageOf +
           QStringLiteral("</text:p></style:footer></style:master-page></office:master-styles></"
                          "office:document-styles>");
}

} // namespace

// Builds the content.xml of one formula object from a row of an equation's lines table: the MathML
// elements of each cell in order, inside one mrow.
QString FormulaObjectMathMl(const XhtmlNode& line) {
    QString inner;
    const auto cells = ElementsOf(line);
    // A line that begins with its "=": a space before it, or an office program reads
    // a relation with nothing on its left as an error.
    if (!cells.empty() && ElementsOf(*cells.front()).empty())
        inner += QStringLiteral("<mtext>&#160;</mtext>");
    // Text directly inside a cell is skipped; only element children go through MathMlOf.
    for (const XhtmlNode* cell : cells)
        for (const XhtmlNode& child : cell->children)
            if (!child.isText())
                MathMlOf(child, inner);
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<math "
                          "xmlns=\"http://www.w3.org/1998/Math/MathML\" "
                          "display=\"block\"><mrow>%1</mrow></math>")
        .arg(inner);
}

QByteArray OdtBytes(const XhtmlNode& body, const OfficeDocumentInfo& info,
                    const std::function<OfficeFigure(const QString&)>& figure) {
    // A body without an element name gives empty bytes and no package at all.
    if (body.name.isEmpty())
        return {};
    BodyWriter writer(figure);
    // The body is walked first: the table styles, the formulas and the pictures it collects are
    // all needed by the parts built below.
    writer.blocks(body);

    // The span styles, the tables' column styles and the fixed cell and frame styles that
    // BodyWriter names (Cell, CellHead, CellOutside, CellPlain, Formula, Picture) all go into
    // content.xml's automatic styles.
    const QString automatic =
        SpanStyles() + writer.tableStyles +
        QStringLiteral(
            "<style:style style:name=\"Cell\" "
            "style:family=\"table-cell\"><style:table-cell-properties "
            "fo:border=\"0.5pt solid #7a7a7a\" fo:padding=\"0.05cm\"/></style:style>"
            "<style:style style:name=\"CellHead\" "
            "style:family=\"table-cell\"><style:table-cell-properties "
            "fo:border=\"0.5pt solid #7a7a7a\" fo:padding=\"0.05cm\" "
            "fo:background-color=\"#ececec\"/>"
            "</style:style><style:style style:name=\"CellOutside\" style:family=\"table-cell\">"
            "<style:table-cell-properties fo:border=\"0.5pt solid #7a7a7a\" fo:padding=\"0.05cm\" "
            "fo:background-color=\"#fbe1db\"/></style:style><style:style style:name=\"CellPlain\" "
            "style:family=\"table-cell\"><style:table-cell-properties fo:border=\"none\" "
            "fo:padding=\"0.03cm\"/></style:style><style:style style:name=\"Formula\" "
            "style:family=\"graphic\"><style:graphic-properties style:vertical-pos=\"middle\" "
            "style:vertical-rel=\"text\"/></style:style><style:style style:name=\"Picture\" "
            "style:family=\"graphic\"><style:graphic-properties style:vertical-pos=\"top\" "
            "style:vertical-rel=\"baseline\"/></style:style>");
    // The body goes in last and whole: its text may hold anything.
    const QString content =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-content %1 "
                       "office:version=\"1.3\"><office:automatic-styles>")
            .arg(QLatin1String(kNamespaces)) +
        automatic + QStringLiteral("</office:automatic-styles><office:body><office:text>") +
        writer.out + QStringLiteral("</office:text></office:body></office:document-content>");
    // The title, language and creator are escaped before they go into the meta data.
    const QString meta =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-meta %1 "
                       "office:version=\"1.3\"><office:meta><dc:title>%2</dc:title><dc:language>%3"
                       "</dc:language><meta:generator>%4</meta:generator></office:meta>"
                       "</office:document-meta>")
            .arg(QLatin1String(kNamespaces), Esc(info.title), Esc(info.language),
                 Esc(info.creator));
    QString manifest = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<manifest:manifest "
        "xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
        "manifest:version=\"1.3\">"
        "<manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.3\" "
        "manifest:media-type=\"application/vnd.oasis.opendocument.text\"/>"
        "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>"
        "<manifest:file-entry manifest:full-path=\"styles.xml\" manifest:media-type=\"text/xml\"/>"
        "<manifest:file-entry manifest:full-path=\"meta.xml\" manifest:media-type=\"text/xml\"/>");
    // Each formula object gets a directory entry and an entry for its content.xml, numbered from 1
    // in the same way as the "./Object N" links in the body.
    for (std::size_t i = 1; i <= writer.formulas.size(); ++i)
        manifest +=
            QStringLiteral(
                "<manifest:file-entry manifest:full-path=\"Object %1/\" manifest:version=\"1.3\" "
                "manifest:media-type=\"application/vnd.oasis.opendocument.formula\"/>"
                "<manifest:file-entry manifest:full-path=\"Object %1/content.xml\" "
                "manifest:media-type=\"text/xml\"/>")
                .arg(i);
    // The pictures are listed as figure1.svg, figure2.svg and so on, matching the draw:image
    // links.
    for (std::size_t i = 1; i <= writer.images.size(); ++i)
        manifest +=
            QStringLiteral("<manifest:file-entry manifest:full-path=\"Pictures/figure%1.svg\" "
                           "manifest:media-type=\"image/svg+xml\"/>")
                .arg(i);
    manifest += QStringLiteral("</manifest:manifest>");

    ZipBytes zip;
    // The package's signature: "mimetype" first, stored, so that a reader finds it at
    // a fixed place.
    zip.add(QStringLiteral("mimetype"),
            QByteArrayLiteral("application/vnd.oasis.opendocument.text"), false);
    zip.add(QStringLiteral("META-INF/manifest.xml"), manifest.toUtf8());
    zip.add(QStringLiteral("content.xml"), content.toUtf8());
    zip.add(QStringLiteral("styles.xml"), Styles(info).toUtf8());
    zip.add(QStringLiteral("meta.xml"), meta.toUtf8());
    // formulas[i] goes to "Object i+1", the name its frame links to.
    for (std::size_t i = 0; i < writer.formulas.size(); ++i)
        zip.add(QStringLiteral("Object %1/content.xml").arg(i + 1), writer.formulas[i].toUtf8());
    for (std::size_t i = 0; i < writer.images.size(); ++i)
        zip.add(QStringLiteral("Pictures/figure%1.svg").arg(i + 1), writer.images[i]);
    // Returns the finished zip as bytes.
    return zip.finish();
}

} // namespace tervox::document
