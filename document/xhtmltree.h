#pragma once

#include <QString>
#include <QXmlStreamAttributes>

#include <vector>

namespace tervox::document {

// The note's own XHTML read back into a tree, for the writers of the formats that are
// not a web page: each walks the one description the browser's file is, element by
// element, and sets it in its own terms.
struct XhtmlNode {
    QString name; // empty for a run of text
    QString text; // of a run of text
    QXmlStreamAttributes attributes;
    std::vector<XhtmlNode> children;

    bool isText() const { return name.isEmpty(); }
    QString attribute(const char* key) const {
        return attributes.value(QLatin1String(key)).toString();
    }
    bool hasClass(const char* cls) const;
    // The text of the node and everything in it.
    QString allText() const;
};

// How a run of text is set, from the elements around it: emphasis, scripts, and the
// flag of a value outside its range.
struct XhtmlInline {
    bool bold = false, italic = false, sub = false, sup = false, flag = false;
    // The setting inside the element given.
    XhtmlInline within(const XhtmlNode& element) const;
};

// The element children of a node, without the white space between them.
std::vector<const XhtmlNode*> ElementsOf(const XhtmlNode& node);

// A <table> as the office formats lay it out: its rows in order, which of them form
// the header (repeated on each page), the table's share of the measure and each
// column's share of the table (from the first row's widths, a cell spanning two
// columns counting for both, columns without a width sharing what is left).
struct XhtmlTable {
    std::vector<const XhtmlNode*> rows;
    std::vector<bool> header;
    double share = 1;                 // of the measure
    std::vector<double> columnShares; // of the table, summing to 1
};
XhtmlTable TableOf(const XhtmlNode& table);

// A quantity of the note as its XHTML holds it: the meaning, the equation's MathML
// (<math>) and its table of lines (<mtable>), and the equation's number, "(7)" (empty
// for a value taken as given). Null parts when the element holds none.
struct XhtmlQuantity {
    const XhtmlNode* meaning = nullptr;
    const XhtmlNode* math = nullptr;
    const XhtmlNode* lines = nullptr;
    QString number;
};
XhtmlQuantity QuantityOf(const XhtmlNode& quantity);

// Walks a body's blocks in order and hands each kind to the writer of a format: the
// title and the headings, paragraphs, tables, quantities with their equations, and
// figures by name; any other element is walked into.
class XhtmlBlockWriter {
public:
    virtual ~XhtmlBlockWriter() = default;
    void blocks(const XhtmlNode& parent);

protected:
    virtual void heading(const XhtmlNode& n, int level) = 0; // 0 for the title (<h1>)
    virtual void paragraph(const XhtmlNode& n) = 0;
    virtual void table(const XhtmlNode& n) = 0;
    virtual void quantity(const XhtmlQuantity& q) = 0;
    virtual void figure(const QString& name) = 0;
};

// The <body> of the document; an empty node when the text is not well-formed.
XhtmlNode XhtmlBody(const QString& xhtml);

} // namespace tervox::document
