#include "course/shownvalue.h"

#include "text/readingtext.h"

namespace tervox::course {

std::string Shown(long double value) {
    return text::ReadingText(value, ".");
}

std::string Shown(long double value, calc::Unit unit) {
    const std::string_view symbol = calc::UnitText(unit, text::Language::English);
    // A degree sign sits on its number; every other unit after a space.
    return Shown(value) + (unit == calc::Unit::Degree ? "" : " ") + std::string(symbol);
}

} // namespace tervox::course
