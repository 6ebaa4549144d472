#include "note/noteformula.h"

#include "calc/powerext.h"
#include "note/mathtree.h"
#include "text/readingtext.h"
#include "text/textforms.h"

#include <cmath>

namespace tervox::note {

struct NoteFormula::Node {
    enum class Op { Quantity, Number, Constant, Add, Sub, Mul, Div, Pow, Sqrt };
    Op op = Op::Number;
    QuantityId id{};
    long double value = 0;
    std::string markup;    // Constant
    bool compound = false; // Constant
    std::shared_ptr<const Node> left, right;
};

namespace {

using Node = NoteFormula::Node;
using Op = Node::Op;

constexpr std::string_view kMinus = "\u2212";

std::shared_ptr<const Node> Binary(Op op, std::shared_ptr<const Node> a,
                                   std::shared_ptr<const Node> b) {
    auto n = std::make_shared<Node>();
    n->op = op;
    n->left = std::move(a);
    n->right = std::move(b);
    return n;
}

// What an operand's text holds at its top level, for its parent's brackets.
enum class Shape {
    Atom,
    Sum,     // a symbol such as β^{2} + ξ
    Product, // a constant such as 1/115 or a number such as 1,2·10^{−5}
};

// One rendered operand: its text, and what decides whether its parent brackets it.
struct Piece {
    std::string text;
    Op op = Op::Number;
    Shape shape = Shape::Atom; // of a leaf
    bool negative = false;     // a leaf that begins with a minus
};

bool IsLeaf(Op op) {
    return op == Op::Quantity || op == Op::Number || op == Op::Constant || op == Op::Sqrt;
}

// Brackets wherever the tree's grouping differs from reading left to right with the
// usual precedence, and a few more for the reader: a quotient inside a product or a
// quotient, a product or sum over a fraction bar, a negative number or a compound
// symbol anywhere but first in a sum.
bool Bracketed(Op parent, bool right, const Piece& child) {
    const bool additive = parent == Op::Add || parent == Op::Sub;
    if (IsLeaf(child.op)) {
        if (child.negative && !(additive && !right))
            return true;
        if (child.shape == Shape::Sum)
            return !additive || right;
        // A product needs none as the first factor of a product either.
        return child.shape == Shape::Product && !additive && (parent != Op::Mul || right);
    }
    switch (child.op) {
    case Op::Add:
    case Op::Sub:
        return !additive || right;
    case Op::Mul:
        if (additive)
            return false;
        return parent != Op::Mul || right;
    case Op::Div:
        return !additive;
    case Op::Pow:
        return parent == Op::Pow;
    default:
        return false;
    }
}

std::string_view OperatorText(Op op) {
    switch (op) {
    case Op::Add:
        return " + ";
    case Op::Sub:
        return " \u2212 ";
    case Op::Mul:
        return "·";
    case Op::Div:
        return "/";
    default:
        return "";
    }
}

// How a leaf is written: a symbol, or a number.
struct LeafWriter {
    virtual ~LeafWriter() = default;
    virtual Piece quantity(QuantityId id) const = 0;
    std::string_view separator;
};

Piece Render(const Node& n, const LeafWriter& leaves) {
    const auto operand = [&](const Node& child, Op parent, bool right) {
        Piece p = Render(child, leaves);
        return Bracketed(parent, right, p) ? "(" + p.text + ")" : p.text;
    };
    switch (n.op) {
    case Op::Quantity:
        return leaves.quantity(n.id);
    case Op::Number: {
        const text::ReadingNumber r = text::ConstantText(n.value, leaves.separator);
        return {r.text, Op::Number, r.compound ? Shape::Product : Shape::Atom,
                r.text.rfind(kMinus, 0) == 0};
    }
    case Op::Constant:
        return {n.markup, Op::Constant, n.compound ? Shape::Product : Shape::Atom, false};
    case Op::Pow:
        return {operand(*n.left, Op::Pow, false) + "^{" + Render(*n.right, leaves).text + "}",
                Op::Pow};
    case Op::Sqrt:
        return {"√(" + Render(*n.left, leaves).text + ")", Op::Sqrt};
    default:
        return {operand(*n.left, n.op, false) + std::string(OperatorText(n.op)) +
                    operand(*n.right, n.op, true),
                n.op};
    }
}

// One operand set in two dimensions, with what decides its parent's brackets.
struct SetPiece {
    MathNode node;
    Op op = Op::Number;
    Shape shape = Shape::Atom;
    bool negative = false;
};

// Brackets in the set formula: as in the linear text, except that a fraction bar
// groups by itself, so neither a fraction's parts nor a fraction inside a product
// need any; a base that is not a single symbol or number is bracketed under its
// exponent.
bool SetBracketed(Op parent, bool right, const SetPiece& child) {
    if (parent == Op::Div)
        return false;
    if (parent == Op::Pow)
        return !right &&
               ((child.op != Op::Quantity && child.op != Op::Number && child.op != Op::Constant) ||
                child.shape != Shape::Atom || child.negative);
    if (child.op == Op::Div || child.op == Op::Sqrt)
        return false;
    return Bracketed(parent, right, Piece{{}, child.op, child.shape, child.negative});
}

SetPiece Set(const Node& n, const LeafWriter& leaves) {
    const auto operand = [&](const Node& child, Op parent, bool right) {
        SetPiece p = Set(child, leaves);
        return SetBracketed(parent, right, p) ? MathFenced(std::move(p.node)) : std::move(p.node);
    };
    const auto leaf = [](Piece p) {
        return SetPiece{MathOfMarkup(p.text), p.op, p.shape, p.negative};
    };
    switch (n.op) {
    case Op::Quantity:
        return leaf(leaves.quantity(n.id));
    case Op::Number:
    case Op::Constant:
        return leaf(Render(n, leaves));
    case Op::Pow:
        return {
            MathScripts(operand(*n.left, Op::Pow, false), MathRow({}), Set(*n.right, leaves).node),
            Op::Pow};
    case Op::Sqrt:
        return {MathRoot(Set(*n.left, leaves).node), Op::Sqrt};
    case Op::Div:
        return {MathFraction(operand(*n.left, Op::Div, false), operand(*n.right, Op::Div, true)),
                Op::Div};
    default: {
        std::string sign(OperatorText(n.op));
        sign.erase(0, sign.find_first_not_of(' '));
        sign.erase(sign.find_last_not_of(' ') + 1);
        return {MathRow({operand(*n.left, n.op, false), MathLeaf(MathNode::Kind::Operator, sign),
                         operand(*n.right, n.op, true)}),
                n.op};
    }
    }
}

struct SymbolWriter final : LeafWriter {
    SymbolWriter(text::Language l, std::string_view s) : language(l) { separator = s; }
    text::Language language;
    Piece quantity(QuantityId id) const override {
        return {std::string(SymbolOf(id, language)), Op::Quantity,
                calc::QuantityInfo(id).compound ? Shape::Sum : Shape::Atom, false};
    }
};

struct ValueWriter final : LeafWriter {
    ValueWriter(const NoteValues& v, const NoteDigits& d, std::string_view s)
        : values(&v), digits(&d) {
        separator = s;
    }
    const NoteValues* values;
    const NoteDigits* digits;
    Piece quantity(QuantityId id) const override {
        const long double v = (*values)[static_cast<std::size_t>(id)];
        const std::string text =
            ShownValueText(id, v, (*digits)[static_cast<std::size_t>(id)], separator);
        return {text, Op::Quantity,
                text.find("·") != std::string::npos ? Shape::Product : Shape::Atom,
                text.rfind(kMinus, 0) == 0};
    }
};

long double ShownValue(QuantityId id, long double value, int digits) {
    return ShownExactly(id) ? value : text::ReadingValue(value, digits, ".").shown;
}

long double Root(long double x) {
    return std::sqrt(x);
}
calc::Ext Root(calc::Ext x) {
    return calc::Ext(std::sqrt(x.value()));
}
long double Power(long double base, long double exponent) {
    return std::pow(base, exponent);
}
calc::Ext Power(calc::Ext base, calc::Ext exponent) {
    return PowerExt(base, exponent);
}

// The tree computed in Number's arithmetic, each leaf's value given by `leaf`.
template <typename Number, typename Leaf> Number Evaluate(const Node& n, const Leaf& leaf) {
    switch (n.op) {
    case Op::Quantity:
    case Op::Number:
    case Op::Constant:
        return leaf(n);
    case Op::Sqrt:
        return Root(Evaluate<Number>(*n.left, leaf));
    default:
        break;
    }
    // The left operand first, as the stages compute their named parts in order.
    const Number a = Evaluate<Number>(*n.left, leaf);
    const Number b = Evaluate<Number>(*n.right, leaf);
    switch (n.op) {
    case Op::Add:
        return a + b;
    case Op::Sub:
        return a - b;
    case Op::Mul:
        return a * b;
    case Op::Div:
        return a / b;
    default:
        return Power(a, b);
    }
}

void Operands(const Node& n, std::vector<QuantityId>& out) {
    if (n.op == Op::Quantity)
        out.push_back(n.id);
    if (n.left)
        Operands(*n.left, out);
    if (n.right)
        Operands(*n.right, out);
}

} // namespace

NoteFormula NoteFormula::Of(QuantityId id) {
    auto n = std::make_shared<Node>();
    n->op = Op::Quantity;
    n->id = id;
    return NoteFormula(std::move(n));
}

NoteFormula NoteFormula::Number(long double value) {
    auto n = std::make_shared<Node>();
    n->op = Op::Number;
    n->value = value;
    return NoteFormula(std::move(n));
}

NoteFormula NoteFormula::Constant(std::string_view markup, long double value, bool compound) {
    auto n = std::make_shared<Node>();
    n->op = Op::Constant;
    n->markup = markup;
    n->value = value;
    n->compound = compound;
    return NoteFormula(std::move(n));
}

NoteFormula operator+(const NoteFormula& a, const NoteFormula& b) {
    return NoteFormula(Binary(Op::Add, a.m_node, b.m_node));
}
NoteFormula operator-(const NoteFormula& a, const NoteFormula& b) {
    return NoteFormula(Binary(Op::Sub, a.m_node, b.m_node));
}
NoteFormula operator*(const NoteFormula& a, const NoteFormula& b) {
    return NoteFormula(Binary(Op::Mul, a.m_node, b.m_node));
}
NoteFormula operator/(const NoteFormula& a, const NoteFormula& b) {
    return NoteFormula(Binary(Op::Div, a.m_node, b.m_node));
}
NoteFormula Pow(const NoteFormula& base, const NoteFormula& exponent) {
    return NoteFormula(Binary(Op::Pow, base.m_node, exponent.m_node));
}
NoteFormula Sqrt(const NoteFormula& x) {
    auto n = std::make_shared<Node>();
    n->op = Op::Sqrt;
    n->left = x.m_node;
    return NoteFormula(std::move(n));
}

std::string NoteFormula::symbolic(text::Language language,
                                  std::string_view decimalSeparator) const {
    if (!m_node)
        return {};
    return Render(*m_node, SymbolWriter(language, decimalSeparator)).text;
}

NoteDigits UniformDigits(int digits) {
    NoteDigits all;
    all.fill(digits);
    return all;
}

std::string NoteFormula::substituted(const NoteValues& values, int digits,
                                     std::string_view decimalSeparator) const {
    return substituted(values, UniformDigits(digits), decimalSeparator);
}

std::string NoteFormula::substituted(const NoteValues& values, const NoteDigits& digits,
                                     std::string_view decimalSeparator) const {
    if (!m_node)
        return {};
    return Render(*m_node, ValueWriter(values, digits, decimalSeparator)).text;
}

MathNode NoteFormula::symbolicMath(text::Language language,
                                   std::string_view decimalSeparator) const {
    if (!m_node)
        return {};
    return Set(*m_node, SymbolWriter(language, decimalSeparator)).node;
}

MathNode NoteFormula::substitutedMath(const NoteValues& values, int digits,
                                      std::string_view decimalSeparator) const {
    return substitutedMath(values, UniformDigits(digits), decimalSeparator);
}

MathNode NoteFormula::substitutedMath(const NoteValues& values, const NoteDigits& digits,
                                      std::string_view decimalSeparator) const {
    if (!m_node)
        return {};
    return Set(*m_node, ValueWriter(values, digits, decimalSeparator)).node;
}

long double NoteFormula::fromShown(const NoteValues& values, int digits) const {
    return fromShown(values, UniformDigits(digits));
}

long double NoteFormula::fromShown(const NoteValues& values, const NoteDigits& digits) const {
    if (!m_node)
        return 0;
    return Evaluate<long double>(*m_node, [&](const Node& n) {
        const auto i = static_cast<std::size_t>(n.id);
        return n.op == Op::Quantity ? ShownValue(n.id, values[i], digits[i]) : n.value;
    });
}

calc::Ext NoteFormula::exact(const NoteValues& values) const {
    if (!m_node)
        return calc::Ext(0);
    return Evaluate<calc::Ext>(*m_node, [&](const Node& n) {
        return calc::Ext(n.op == Op::Quantity ? values[static_cast<std::size_t>(n.id)] : n.value);
    });
}

std::vector<QuantityId> NoteFormula::operands() const {
    std::vector<QuantityId> out;
    if (m_node)
        Operands(*m_node, out);
    return out;
}

bool ShownExactly(QuantityId id) {
    using Id = QuantityId;
    // The course sections' inputs too: a user's value or a published default.
    const auto within = [id](Id first, Id last) { return id >= first && id <= last; };
    return static_cast<std::size_t>(id) < calc::kFieldCount || id == Id::gc || id == Id::gh ||
           id == Id::Hu || id == Id::Lo || id == Id::l0 || within(Id::esc_a, Id::kin_step) ||
           within(Id::phi_io, Id::fw_share) || within(Id::R_mu, Id::k_dHu);
}

std::string ShownValueText(QuantityId id, long double value, int digits,
                           std::string_view decimalSeparator) {
    return ShownExactly(id) ? text::ConstantText(value, decimalSeparator).text
                            : text::ReadingValueToDigits(value, digits, decimalSeparator).text;
}

namespace {
// More digits than this for the numbers put into a formula would no longer read as
// a hand calculation.
constexpr int kMostSubstitutedDigits = 7;

// The fewest significant digits, from four, for the computed numbers put into the
// formula so that a reader who computes with them gets the result as the note rounds
// it; four when no count up to kMostSubstitutedDigits does.
int SubstitutionDigits(const NoteFormula& formula, const NoteValues& values,
                       const std::string& resultText, std::string_view decimalSeparator) {
    for (int digits = text::kReadingDigits; digits <= kMostSubstitutedDigits; ++digits)
        if (text::ReadingText(formula.fromShown(values, digits), decimalSeparator) == resultText)
            return digits;
    return text::kReadingDigits;
}
} // namespace

NoteQuantity FormulaQuantity(QuantityId id, const NoteFormula& formula, const NoteValues& values,
                             text::Language language, std::string_view decimalSeparator) {
    // The result as a reader sees it at four digits; the numbers put into the formula
    // with as many as it needs to give that result.
    NoteDigits digits = UniformDigits(text::kReadingDigits);
    if (!formula.empty())
        digits = UniformDigits(SubstitutionDigits(
            formula, values,
            text::ReadingText(values[static_cast<std::size_t>(id)], decimalSeparator),
            decimalSeparator));
    digits[static_cast<std::size_t>(id)] = text::kReadingDigits;
    return FormulaQuantity(id, formula, values, digits, language, decimalSeparator);
}

NoteQuantity FormulaQuantity(QuantityId id, const NoteFormula& formula, const NoteValues& values,
                             const NoteDigits& digits, text::Language language,
                             std::string_view decimalSeparator) {
    NoteQuantity q;
    q.id = id;
    q.operands = formula.operands();
    q.symbol = SymbolOf(id, language);
    q.meaning = MeaningOf(id, language);
    q.unit = UnitOf(id, language);
    q.value = values[static_cast<std::size_t>(id)];
    q.valueText =
        ShownValueText(id, q.value, digits[static_cast<std::size_t>(id)], decimalSeparator);
    q.exactText = text::ExactText(q.value, decimalSeparator);
    if (!formula.empty()) {
        q.formula = formula.symbolic(language, decimalSeparator);
        q.substituted = formula.substituted(values, digits, decimalSeparator);
        q.formulaMath = formula.symbolicMath(language, decimalSeparator);
        q.substitutedMath = formula.substitutedMath(values, digits, decimalSeparator);
    }
    return q;
}

namespace {

// Whether a reader who computes the formula from the numbers shown gets the result
// as its row prints it.
bool Reproduces(QuantityId id, const NoteFormula& formula, const NoteValues& values,
                const NoteDigits& digits) {
    const auto i = static_cast<std::size_t>(id);
    return text::ReadingValueToDigits(formula.fromShown(values, digits), digits[i], ".").text ==
           text::ReadingValueToDigits(values[i], digits[i], ".").text;
}

} // namespace

// The rule's most digits: a fifth where a formula needs it, never more, so that the
// note still reads as a hand calculation. A result that even five digits of its
// operands cannot reproduce exactly is reproduced within their rounding.
constexpr int kMostNoteDigits = 5;

NoteDigits NoteDigitsOf(const std::vector<std::pair<QuantityId, NoteFormula>>& formulas,
                        const NoteValues& values) {
    NoteDigits digits = UniformDigits(text::kReadingDigits);
    // Digits only ever grow, each at most to kMostSubstitutedDigits: the passes end.
    for (bool changed = true; changed;) {
        changed = false;
        for (const auto& [id, formula] : formulas) {
            if (formula.empty() || Reproduces(id, formula, values, digits))
                continue;
            // The formula's computed operands, raised together to the fewest digits
            // with which it reproduces its result; none raised when no count does.
            std::vector<std::size_t> raised;
            for (const QuantityId operand : formula.operands())
                if (!ShownExactly(operand))
                    raised.push_back(static_cast<std::size_t>(operand));
            for (int level = text::kReadingDigits + 1; level <= kMostNoteDigits; ++level) {
                NoteDigits trial = digits;
                for (const std::size_t i : raised)
                    trial[i] = std::max(trial[i], level);
                if (Reproduces(id, formula, values, trial)) {
                    changed = changed || trial != digits;
                    digits = trial;
                    break;
                }
            }
        }
    }
    return digits;
}

} // namespace tervox::note
