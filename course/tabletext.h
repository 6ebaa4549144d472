#pragma once

#include "calc/quantities.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tervox::course {

// What the sections' terminal tables and JSON values share. The tables are in English,
// as every text the command line writes.
inline constexpr text::Language kTableLanguage = text::Language::English;

using Cells = std::vector<std::vector<std::string>>;

// Numbers to the right, under their headings.
std::string NumberTable(const Cells& cells);

// A number with `decimals` after the separator given.
std::string Fixed(long double value, int decimals, std::string_view separator);

// "Ne, kW": the symbol on one line and the unit, from the table of quantities.
std::string Head(calc::QuantityId id);
// The symbol on one line.
std::string Symbol(calc::QuantityId id);
// A unit after its number: a degree sign on it, every other unit after a space.
std::string UnitAfter(calc::QuantityId id);
// "mj = 0.5123 kg": the symbol, the value with `decimals` and the unit.
std::string Valued(calc::QuantityId id, long double value, int decimals, std::string_view sep);

// A JSON object of exact numbers, the members in the order given.
void AppendMembers(std::string& out,
                   std::initializer_list<std::pair<const char*, long double>> members);

} // namespace tervox::course
