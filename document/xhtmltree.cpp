/*
 * Reads XHTML with QXmlStreamReader into a tree of XhtmlNode values rooted at body, then offers
 * format writers views of it. These views are inline styling gathered from enclosing elements, a
 * table's rows and column shares, a quantity's parts, and a walk of the blocks that dispatches
 * each to a virtual handler. XhtmlTable and XhtmlQuantity hold pointers into the tree's child
 * vectors, so the tree must outlive them and stay unchanged while they are used.
 */
#include "document/xhtmltree.h"

#include <QXmlStreamReader>

namespace tervox::document {

namespace {

// The element the reader stands on, with all it holds; the reader is left on its end.
XhtmlNode ReadElement(QXmlStreamReader& r) {
    XhtmlNode node;
    node.name = r.name().toString();
    node.attributes = r.attributes();
    // Each child start element is read whole by the recursive call before the loop goes on, so the
    // end element met here closes this node. Comments and other token kinds are dropped, and white
    // space between elements becomes text runs.
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            node.children.push_back(ReadElement(r));
        } else if (r.isCharacters()) {
            XhtmlNode text;
            text.text = r.text().toString();
            node.children.push_back(std::move(text));
        } else if (r.isEndElement()) {
            break;
        }
    }
    return node;
}

} // namespace

bool XhtmlNode::hasClass(const char* cls) const {
    return attribute("class").split(QLatin1Char(' ')).contains(QLatin1String(cls));
}

QString XhtmlNode::allText() const {
    QString out = text;
    for (const XhtmlNode& child : children)
        out += child.allText();
    return out;
}

XhtmlInline XhtmlInline::within(const XhtmlNode& e) const {
    XhtmlInline s = *this;
    const QString& name = e.name;
    // Settings only accumulate: once an enclosing element turns one on, no inner element turns it
    // off. Class flag sets both bold and flag.
    s.bold = s.bold || name == QLatin1String("b") || name == QLatin1String("strong") ||
             e.hasClass("result") || e.hasClass("flag");
    s.italic = s.italic || name == QLatin1String("i") || name == QLatin1String("em");
    s.sub = s.sub || name == QLatin1String("sub");
    s.sup = s.sup || name == QLatin1String("sup");
    s.flag = s.flag || e.hasClass("flag");
    return s;
}

std::vector<const XhtmlNode*> ElementsOf(const XhtmlNode& node) {
    std::vector<const XhtmlNode*> out;
    for (const XhtmlNode& child : node.children)
        if (!child.isText())
            out.push_back(&child);
    return out;
}

namespace {
double Percent(const QString& width) {
    // Only values ending in '%' count: "25%" gives 25, while "120px", an empty width or unreadable
    // text gives 0.
    return width.endsWith(QLatin1Char('%')) ? width.chopped(1).toDouble() : 0;
}
} // namespace

XhtmlTable TableOf(const XhtmlNode& table) {
    XhtmlTable t;
    // Rows directly in the table are body rows; rows one level down, in any wrapper, are taken in
    // order and count as header only inside thead.
    for (const XhtmlNode& part : table.children) {
        if (part.name == QLatin1String("tr")) {
            t.rows.push_back(&part), t.header.push_back(false);
            continue;
        }
        for (const XhtmlNode& row : part.children)
            if (row.name == QLatin1String("tr"))
                t.rows.push_back(&row), t.header.push_back(part.name == QLatin1String("thead"));
    }
    if (t.rows.empty())
        return t;
    if (const double share = Percent(table.attribute("width")); share > 0)
        t.share = share / 100;
    std::vector<double>& shares = t.columnShares;
    // Example: first-row widths 30%, none, and a colspan of 2 with none give shares 30, 0, 0, 0.
    // The three unset columns share the remaining 70, about 23.33 each, so after dividing by the
    // total of 100 the shares are 0.3 and 0.2333 three times. Widths 60% and 60% with one unset
    // give that column 0 and the others 0.5 each.
    for (const XhtmlNode* cell : ElementsOf(*t.rows.front())) {
        const int span = std::max(1, cell->attribute("colspan").toInt());
        for (int k = 0; k < span; ++k)
            shares.push_back(Percent(cell->attribute("width")) / span);
    }
    double given = 0;
    int unset = 0;
    for (const double s : shares)
        given += s, unset += s == 0;
    for (double& s : shares)
        if (s == 0)
            s = unset ? std::max(0.0, 100 - given) / unset : 0;
    double total = 0;
    for (const double s : shares)
        total += s;
    for (double& s : shares)
        s = total > 0 ? s / total : 1.0 / static_cast<double>(shares.size());
    return t;
}

XhtmlQuantity QuantityOf(const XhtmlNode& quantity) {
    XhtmlQuantity q;
    for (const XhtmlNode& child : quantity.children) {
        if (child.hasClass("meaning"))
            q.meaning = &child;
        if (!child.hasClass("equation"))
            continue;
        for (const XhtmlNode& part : child.children) {
            if (part.name == QLatin1String("math")) {
                q.math = &part;
                for (const XhtmlNode& inner : part.children)
                    if (inner.name == QLatin1String("mtable"))
                        q.lines = &inner;
            }
            if (part.hasClass("eqno"))
                q.number = part.allText();
        }
    }
    return q;
}

void XhtmlBlockWriter::blocks(const XhtmlNode& parent) {
    for (const XhtmlNode& n : parent.children) {
        if (n.isText())
            continue;
        const QString& name = n.name;
        // Tag names are tested before classes, so an h1 to h3, p or table carrying class quantity
        // or figure goes to its tag's handler. h1 gives level 0 and h3 gives level 2.
        if (name == QLatin1String("h1") || name == QLatin1String("h2") ||
            name == QLatin1String("h3"))
            heading(n, name.back().digitValue() - 1);
        else if (name == QLatin1String("p"))
            paragraph(n);
        else if (name == QLatin1String("table"))
            table(n);
        else if (n.hasClass("quantity"))
            quantity(QuantityOf(n));
        else if (n.hasClass("figure") && !n.attribute("data-figure").isEmpty())
            figure(n.attribute("data-figure"));
        else
            blocks(n);
    }
}

XhtmlNode XhtmlBody(const QString& xhtml) {
    QXmlStreamReader r(xhtml);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("body")) {
            XhtmlNode body = ReadElement(r);
            // An error met while reading the body, such as an unclosed element, yields an empty
            // node instead of a partial tree; text after the body is never read.
            return r.hasError() ? XhtmlNode{} : body;
        }
    }
    return {};
}

} // namespace tervox::document
