#pragma once

// What the course sections of the note share: their numbers, captions in both
// languages, and the tables every section has (its inputs with their sources, its
// examiner's checks). Internal to the document layer.
#include "course/courseinputerror.h"
#include "document/cyclenote.h"
#include "note/notedescription.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tervox::document::cyclenote {

using calc::QuantityId;
using note::NoteText;

// The note's language and decimal separator, and the texts made in them.
class Writer {
public:
    Writer(text::Language language, std::string decimalSeparator)
        : m_language(language), m_separator(std::move(decimalSeparator)) {}

    text::Language language() const { return m_language; }
    const std::string& separator() const { return m_separator; }
    std::string text(const NoteText& t) const { return std::string(t.in(m_language)); }

    // A number to `decimals` places with a printed minus; a value that rounds to zero
    // without one.
    std::string fixed(long double v, int decimals) const;
    // The shortest text that reads back to v, with a printed minus.
    std::string exact(long double v) const;
    std::string symbol(QuantityId id) const;
    std::string meaning(QuantityId id) const;
    std::string unit(QuantityId id) const;
    // "Pg, N": a table's head.
    std::string head(QuantityId id) const;
    // "1,25 MPa" with its unit.
    std::string withUnit(long double v, int decimals, QuantityId id) const;
    // The caption in the note's language, "%1" … "%9" filled in with the parts.
    std::string fill(const NoteText& t, std::initializer_list<std::string_view> parts) const;

    // The section's inputs: symbol, meaning, value, unit, and the default's source
    // ([S32]) or "assumed".
    NoteTable inputs(std::span<const course::InputDefault> defaults) const;
    // The same table after a sentence that leads to it.
    void addInputs(std::vector<CycleNoteBlock>& blocks,
                   std::span<const course::InputDefault> defaults) const;
    // The examiner's checks: what must hold, the computed side, the value it must
    // equal, and the deviation in per cent ("—" where the value is zero).
    NoteTable checks() const;
    void check(NoteTable& table, const std::string& key, const std::string& what,
               const std::string& computed, const std::string& value,
               std::optional<long double> deviationPercent) const;
    // Symbol, meaning, value and unit of single results.
    NoteTable results(std::initializer_list<std::pair<QuantityId, std::string>> rows) const;

    // The reason a section is missing: a fractional cylinder count's in the note's
    // language (saying so of the summed torque for the sections built on it), any
    // other as the stage gave it, after the note's own lead-in.
    std::string failure(const std::string& stageReason, long double cylinders,
                        bool summedTorque = false) const;

private:
    text::Language m_language;
    std::string m_separator;
};

// The run's values with a section's own results and inputs put in, for its formulas.
note::NoteValues WithOwn(const note::NoteValues& run,
                         std::initializer_list<std::pair<QuantityId, long double>> own);

// A formula's quantity as the note sets it, the values with the section's own put in.
note::NoteQuantity Line(const Writer& w, const note::NoteRowDescription& row,
                        const note::NoteValues& values);

// The first of 30, 20, 15, 12, 10, 6, 5, 4, 3, 2, 1 degrees that divides both the span
// and is a multiple of the table's step: the rows of a readable table.
long double ReadableStep(long double span, long double tableStep);
// Whether phi lies on a multiple of step (within the angles' rounding).
bool OnStep(long double phi, long double step);

// (a/b − 1)·100; nothing for b = 0.
std::optional<long double> DeviationPercent(long double a, long double b);

CycleNoteSection RoundedDiagramNote(const CycleSections& s, const Writer& w);
CycleNoteSection DynamicsNote(const CycleSections& s, const Writer& w);
CycleNoteSection FlywheelNote(const CycleSections& s, const Writer& w);

} // namespace tervox::document::cyclenote
