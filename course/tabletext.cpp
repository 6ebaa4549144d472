#include "course/tabletext.h"

#include "text/textcolumns.h"
#include "text/textforms.h"
#include "text/utf8text.h"

namespace tervox::course {

std::string NumberTable(const Cells& cells) {
    std::vector<bool> right(cells.front().size(), true);
    return text::AlignedColumns(cells, right);
}

std::string Fixed(long double value, int decimals, std::string_view separator) {
    return text::FixedText(value, decimals, separator);
}

std::string Head(calc::QuantityId id) {
    std::string head = calc::PlainSymbol(id, kTableLanguage);
    if (const std::string_view unit = calc::UnitOf(id, kTableLanguage); !unit.empty())
        head.append(", ").append(unit);
    return head;
}

std::string Symbol(calc::QuantityId id) {
    return calc::PlainSymbol(id, kTableLanguage);
}

std::string UnitAfter(calc::QuantityId id) {
    const std::string_view unit = calc::UnitOf(id, kTableLanguage);
    std::string out;
    if (!unit.empty() && unit != calc::UnitText(calc::Unit::Degree, kTableLanguage))
        out.push_back(' ');
    out.append(unit);
    return out;
}

std::string Valued(calc::QuantityId id, long double value, int decimals, std::string_view sep) {
    std::string out = Symbol(id);
    out.append(" = ").append(text::FixedText(value, decimals, sep)).append(UnitAfter(id));
    return out;
}

void AppendMembers(std::string& out,
                   std::initializer_list<std::pair<const char*, long double>> members) {
    bool first = true;
    for (const auto& [name, value] : members) {
        out.push_back(first ? '{' : ',');
        first = false;
        out += text::JsonString(name);
        out.push_back(':');
        text::AppendJsonNumber(out, value);
    }
    out.push_back('}');
}

} // namespace tervox::course
