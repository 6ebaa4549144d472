#pragma once

#include "calc/enginetype.h"
#include "calc/indicatordiagram.h"
#include "note/mathtree.h"
#include "note/notequantity.h"
#include "text/language.h"

#include <string>
#include <string_view>
#include <vector>

namespace tervox::note {

// The calculation note of a completed run: what a student writes by hand after the
// run, every quantity as its formula, the formula with the run's numbers put in, and
// the result with its unit, in the textbook's sections. The content is built here,
// once, and every document format sets the same content.
//
// Symbols and formulas are in a small linear markup that each format sets in its
// own way:
//   x_{...}   subscript        x^{...}  superscript
//   ·         multiplication   /        division (a fraction in the textbook)
//   −         minus (U+2212)   ( )      grouping
//   Greek letters and other symbols as UTF-8 characters (α, η, Δ, ε, ρ ...);
//   function names such as "ln" written plainly before their parenthesised argument.
// The substituted formula uses the same markup with numbers in place of symbols,
// the numbers written with the decimal separator given.

// One quantity of the run, in the order the core computes it.
struct NoteQuantity {
    QuantityId id{};                  // which quantity of the program's table
    std::vector<QuantityId> operands; // the quantities its formula names, left to right
    std::string symbol;               // markup, e.g. "p_{a}", "η_{v}", "M_{CO_{2}}"
    std::string meaning;              // a few words in the note's language
    std::string unit;                 // in the note's language; empty for a ratio or a coefficient
    std::string formula;              // markup over symbols of inputs and earlier quantities
    std::string substituted;          // the formula with the run's values, rounded for reading
    long double value = 0;            // the run's own value, exactly as the report holds it
    std::string valueText; // the value rounded for reading (four significant digits or more)
    std::string exactText; // the value in the exact form that reads back the same
    int reportEntry = 0;   // the report entry that holds it, 0 when the report has none
    // The formula and the substituted formula set in two dimensions; empty where the
    // row was written as markup alone (FormulaMath and SubstitutedMath set that).
    MathNode formulaMath, substitutedMath;
};

// A row's formula and substituted formula as trees: the ones its formula gave, or its
// markup read as a linear formula.
MathNode FormulaMath(const NoteQuantity& q);
MathNode SubstitutedMath(const NoteQuantity& q);

// One section of the textbook: its title, a sentence or two of what it computes and
// from what, and its quantities.
struct NoteSection {
    std::string title;
    std::string introduction; // plain text, no markup
    std::vector<NoteQuantity> quantities;
};

// One of the 26 inputs as the run converted it.
struct NoteInput {
    std::string name;   // the field's name, as in the report
    std::string symbol; // markup
    std::string meaning;
    std::string valueText; // as converted, in the exact form
    std::string unit;
};

struct CalculationNote {
    calc::EngineType type = calc::EngineType::Diesel;
    std::string engineTypeText; // "Diesel engine" / "Дизельный двигатель" ...
    // The note's heading: "Thermal calculation of a four-stroke diesel engine" ...
    std::string title;
    std::vector<NoteInput> inputs;
    std::vector<NoteSection> sections;
    // The combustion-state estimate beside the entered Tz and Pz: the estimate's
    // equation as a quantity each (formula = the equation solved), with the entered
    // values in `entered` in the same order. Empty when the estimate has no solution.
    std::vector<NoteQuantity> estimate;
    // One per row of `estimate`: the entered value the row stands beside (Tz, pz and,
    // for Diesel, rho, in the reading form), empty for the rows that lead to them.
    std::vector<std::string> enteredForEstimate;
    std::string estimateFailure; // why there is no estimate, in the note's language
    // The method of the estimate in a sentence or two (plain text), and a note when
    // its temperatures lie outside the range of its heat-capacity correlations
    // (empty otherwise, and when there is no estimate).
    std::string estimateIntroduction;
    std::string estimateNote;
};

// The note of a completed run, its texts in the language given and its numbers with
// the decimal separator given.
CalculationNote BuildCalculationNote(const calc::CompletedRun& run, text::Language language,
                                     std::string_view decimalSeparator);

} // namespace tervox::note
