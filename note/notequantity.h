#pragma once

#include "calc/quantities.h"
#include "text/language.h"

#include <string_view>

namespace tervox::note {

// The note names quantities as the program's one table of them does
// (calc/quantities.h): their symbols, meanings and units are never spelled here.
using calc::MeaningOf;
using calc::QuantityId;
using calc::QuantityOf;
using calc::ReportEntryOf;
using calc::SymbolOf;
using calc::Unit;
using calc::UnitOf;
using calc::UnitText;
inline constexpr std::size_t kNoteQuantityCount = calc::kQuantityCount;

// A text in both languages, chosen by the note's language.
struct NoteText {
    std::string_view en;
    std::string_view ru;
    std::string_view in(text::Language language) const {
        return language == text::Language::Russian ? ru : en;
    }
};

} // namespace tervox::note
