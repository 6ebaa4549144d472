#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tervox::note {

// A formula set in two dimensions, as a textbook prints it: rows of identifiers,
// numbers and operators, fractions over a bar, scripts nested to any depth, roots and
// brackets that grow with what they hold. Every format of the note sets its formulas
// from this one tree: MathML, the PDF's own layout, OMML and LaTeX.
struct MathNode {
    enum class Kind {
        Row,        // children side by side
        Identifier, // a symbol's letters: italic when Latin or Greek, upright otherwise
        Number,     // digits with their decimal separator
        Operator,   // + − · = / and the like, spaced by the setter
        Text,       // anything else, upright: a unit's letters, a percent sign
        Fraction,   // children: numerator, denominator
        Scripts,    // children: base, subscript, superscript (an empty Row when absent)
        Root,       // children: the radicand
        Fenced,     // children: the content, between brackets that grow with it
    };
    Kind kind = Kind::Row;
    std::string text; // UTF-8, for the leaves
    std::vector<MathNode> children;

    bool empty() const { return kind == Kind::Row && children.empty(); }
    bool operator==(const MathNode&) const = default;
};

MathNode MathLeaf(MathNode::Kind kind, std::string text);
MathNode MathRow(std::vector<MathNode> items);
MathNode MathFraction(MathNode numerator, MathNode denominator);
// A subscript or superscript may be an empty Row: the base carries only the other.
MathNode MathScripts(MathNode base, MathNode subscript, MathNode superscript);
MathNode MathRoot(MathNode radicand);
MathNode MathFenced(MathNode content);

// The note's linear markup (x_{…} a subscript, x^{…} a superscript, nested to any
// depth) as a tree: a script binds to the item just before it, "(" … ")" that pair up
// become a Fenced group, letters an Identifier, digits with a separator between them a
// Number. `upright` sets letters as Text (a unit). Any byte sequence gives a tree;
// nothing throws.
MathNode MathOfMarkup(std::string_view markup, bool upright = false);

// Whether an Identifier's letters are set in italic: a Latin or Greek symbol of one or
// two letters (Ne, Hu), not a word (max, min) and not Cyrillic (н.с., ш).
bool ItalicIdentifier(std::string_view letters);

// The letters of the tree in reading order, without its structure: what a reader
// extracts from a page that sets it ("p_{a}" reads "pa").
std::string MathPlainText(const MathNode& node);

// The tree as presentation MathML, without the enclosing <math> element: mrow, mi,
// mn, mo, mtext, mfrac, msub, msup, msubsup, msqrt, and fences as stretchy mo. Text
// is escaped for XML; what XML forbids becomes U+FFFD.
std::string MathMl(const MathNode& node);

} // namespace tervox::note
