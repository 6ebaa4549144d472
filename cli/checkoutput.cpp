#include "cli/checkoutput.h"

#include "calc/textforms.h"
#include "cli/tableoutput.h"
#include "cli/utf8text.h"

#include <algorithm>
#include <array>

namespace tervox::cli {

namespace {

// Characters, not bytes: every character of the table is one column wide.
std::size_t Width(std::string_view text) {
    std::size_t n = 0;
    for (const char c : text)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

void AppendNumberOrNull(std::string& out, std::optional<long double> v) {
    if (v)
        calc::AppendExactText(out, *v, "."); // JSON wants a point whatever the settings
    else
        out += "null";
}

} // namespace

std::string CheckTable(const std::vector<calc::DesignCheckRow>& rows) {
    constexpr std::size_t kColumns = 6;
    std::vector<std::array<std::string, kColumns>> cells;
    cells.push_back({"Quantity", "Value", "Unit", "Usual range", "Verdict", "Source"});
    for (const calc::DesignCheckRow& r : rows) {
        const std::string source = r.sourceId.empty() ? "" : r.sourceId + " (" + r.rating + ")";
        cells.push_back({r.key, r.valueText, r.unit, r.rangeText,
                         std::string(calc::VerdictName(r.verdict)), source});
    }
    std::array<std::size_t, kColumns> width{};
    for (const auto& line : cells)
        for (std::size_t i = 0; i < kColumns; ++i)
            width[i] = std::max(width[i], Width(line[i]));

    std::string out;
    for (const auto& line : cells) {
        std::string text;
        for (std::size_t i = 0; i < kColumns; ++i) {
            text += line[i];
            if (i + 1 < kColumns)
                text.append(width[i] - Width(line[i]) + 2, ' ');
        }
        text.erase(text.find_last_not_of(' ') + 1); // no blanks at the line's end
        out += text + "\n";
    }

    std::vector<const calc::DesignCheckRow*> cited;
    std::size_t idWidth = 0;
    for (const calc::DesignCheckRow& r : rows)
        if (!r.sourceId.empty() &&
            std::none_of(cited.begin(), cited.end(), [&](const calc::DesignCheckRow* c) {
                return c->sourceId == r.sourceId;
            })) {
            cited.push_back(&r);
            idWidth = std::max(idWidth, Width(r.sourceId));
        }
    if (!cited.empty())
        out += "Sources (rating A teaching text, B reference, C sanity bound only):\n";
    for (const calc::DesignCheckRow* r : cited)
        out += "  " + r->sourceId + std::string(idWidth - Width(r->sourceId) + 2, ' ') + r->source +
               "\n";
    return out;
}

std::string JsonChecks(const std::vector<calc::DesignCheckRow>& rows) {
    std::string out = "[";
    for (const calc::DesignCheckRow& r : rows) {
        if (out.size() > 1)
            out += ',';
        out += "{\"key\":";
        out += JsonString(r.key);
        out += ",\"value\":";
        AppendNumberOrNull(out, r.value);
        out += ",\"low\":";
        AppendNumberOrNull(out, r.low);
        out += ",\"high\":";
        AppendNumberOrNull(out, r.high);
        out += ",\"verdict\":";
        out += JsonString(calc::VerdictName(r.verdict));
        out += ",\"source\":";
        out += r.source.empty() ? "null" : JsonString(r.source);
        out += '}';
    }
    return out + "]";
}

std::string JsonObjectWithChecks(const calc::ResultRow& row,
                                 const std::vector<calc::DesignCheckRow>& rows) {
    std::string out = JsonObject(row);
    out.pop_back(); // the object's closing brace
    return out + ",\"checks\":" + JsonChecks(rows) + "}";
}

} // namespace tervox::cli
