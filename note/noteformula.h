#pragma once

#include "calc/ext.h"
#include "note/calcnote.h"
#include "note/mathtree.h"
#include "note/notequantity.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tervox::note {

// The values of a run's quantities, by QuantityId.
using NoteValues = std::array<long double, kNoteQuantityCount>;
// The significant digits each computed quantity is shown with, by QuantityId: the
// same wherever the quantity appears, as its own result and in later formulas.
using NoteDigits = std::array<int, kNoteQuantityCount>;

// Every quantity at the same count of digits.
NoteDigits UniformDigits(int digits);

// A formula of the note over quantities and constants, built with C++'s own
// operators so that it groups exactly as the core's expression does: a * b * c is
// (a * b) * c here as there. The one tree gives the formula over symbols, the same
// formula with the run's numbers, and its value in the run's checked arithmetic.
class NoteFormula {
public:
    NoteFormula() = default; // no formula: the quantity is given, not computed

    // The quantity of that id.
    static NoteFormula Of(QuantityId id);
    // A number the core writes as a literal: shown with all its digits (0,5; 287;
    // 0,002638) and the decimal separator of the note.
    static NoteFormula Number(long double value);
    // A constant shown as a textbook writes it ("1/115", "10^{6}", "π"), standing for
    // the extended value the core uses. `compound` when the text is a quotient or a
    // product (bracketed as a factor or over a fraction bar).
    static NoteFormula Constant(std::string_view markup, long double value, bool compound);

    friend NoteFormula operator+(const NoteFormula& a, const NoteFormula& b);
    friend NoteFormula operator-(const NoteFormula& a, const NoteFormula& b);
    friend NoteFormula operator*(const NoteFormula& a, const NoteFormula& b);
    friend NoteFormula operator/(const NoteFormula& a, const NoteFormula& b);
    // base^exponent, raised as the core raises it (PowerExt)
    friend NoteFormula Pow(const NoteFormula& base, const NoteFormula& exponent);
    friend NoteFormula Sqrt(const NoteFormula& x);

    bool empty() const { return !m_node; }

    // The formula over the quantities' symbols.
    std::string symbolic(text::Language language, std::string_view decimalSeparator) const;
    // The formula with each quantity replaced by its value: inputs and fuel constants
    // as they are, computed quantities rounded to `digits` significant digits
    // (text/readingtext.h).
    std::string substituted(const NoteValues& values, int digits,
                            std::string_view decimalSeparator) const;
    std::string substituted(const NoteValues& values, const NoteDigits& digits,
                            std::string_view decimalSeparator) const;
    // The same two, set in two dimensions: a quotient over a fraction bar, an exponent
    // as a superscript holding its own scripts, a root under its sign.
    MathNode symbolicMath(text::Language language, std::string_view decimalSeparator) const;
    MathNode substitutedMath(const NoteValues& values, int digits,
                             std::string_view decimalSeparator) const;
    MathNode substitutedMath(const NoteValues& values, const NoteDigits& digits,
                             std::string_view decimalSeparator) const;
    // The formula evaluated from the values the substituted text shows, in plain
    // extended arithmetic: what a reader computes from the note.
    long double fromShown(const NoteValues& values, int digits) const;
    long double fromShown(const NoteValues& values, const NoteDigits& digits) const;
    // The formula evaluated from the exact values in the run's checked arithmetic,
    // operation by operation as the core evaluates it. Throws FloatingPointError as a
    // run would.
    calc::Ext exact(const NoteValues& values) const;
    // The quantities the formula names, left to right, each as often as it is named.
    std::vector<QuantityId> operands() const;

    struct Node;

private:
    explicit NoteFormula(std::shared_ptr<const Node> node) : m_node(std::move(node)) {}
    std::shared_ptr<const Node> m_node;
};

// Whether the note shows a quantity with all its digits (an input or a fuel constant,
// as the user or the textbook gives it) rather than rounded for reading.
bool ShownExactly(QuantityId id);

// The text the note shows for a quantity's value: exact for ShownExactly, otherwise
// rounded to `digits` significant digits, the zeros of the fraction kept to them.
std::string ShownValueText(QuantityId id, long double value, int digits,
                           std::string_view decimalSeparator);

// A quantity of the note as its formula gives it: the symbol, meaning and unit of the
// table, the formula over symbols, the formula with the values put in (rounded to the
// fewest digits, from four, with which a reader computes the result as the note
// rounds it), and the value values[id]. No report entry. An empty formula gives the
// value alone.
NoteQuantity FormulaQuantity(QuantityId id, const NoteFormula& formula, const NoteValues& values,
                             text::Language language, std::string_view decimalSeparator);

// The same with the digits of the note's one rounding rule (NoteDigitsOf): the value
// shown with digits[id] of them, each quantity put into the formula as its own row
// shows it.
NoteQuantity FormulaQuantity(QuantityId id, const NoteFormula& formula, const NoteValues& values,
                             const NoteDigits& digits, text::Language language,
                             std::string_view decimalSeparator);

// The note's one rounding rule over its formulas, in the order it sets them: every
// computed quantity is shown with four significant digits, or more where a later
// formula needs them so that a reader who computes with the numbers shown gets each
// result as it is printed; and it is shown with those digits everywhere, as its own
// result and in every formula that uses it. Never more than five.
NoteDigits NoteDigitsOf(const std::vector<std::pair<QuantityId, NoteFormula>>& formulas,
                        const NoteValues& values);

} // namespace tervox::note
