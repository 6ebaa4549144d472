/*
 * Turns design-check rows into two forms: a text table, and a JSON array of objects. The text
 * table is followed by a second table listing each cited source once. JsonObjectWithChecks splices
 * that JSON array into a result row's JSON object as its "checks" member. Missing numbers and
 * sources become JSON null rather than being dropped, so every object carries the same keys.
 */
#include "cli/checkoutput.h"

#include "calc/textcolumns.h"
#include "calc/textforms.h"
#include "cli/tableoutput.h"
#include "cli/utf8text.h"

#include <algorithm>

namespace tervox::cli {

namespace {

// An empty optional writes the literal null, so a quantity without a value or a bound still keeps
// its key in the object.
void AppendNumberOrNull(std::string& out, std::optional<long double> v) {
    if (v)
        calc::AppendExactText(out, *v, "."); // JSON wants a point whatever the settings
    else
        out += "null";
}

} // namespace

std::string CheckTable(const std::vector<calc::DesignCheckRow>& rows) {
    std::vector<std::vector<std::string>> cells;
    cells.push_back({"Quantity", "Value", "Unit", "Usual range", "Verdict", "Source"});
    for (const calc::DesignCheckRow& r : rows) {
        // A row with no source id gets an empty Source cell; otherwise the id and its rating, as
        // in "S1 (B)".
        const std::string source = r.sourceId.empty() ? "" : r.sourceId + " (" + r.rating + ")";
        cells.push_back({r.key, r.valueText, r.unit, r.rangeText,
                         std::string(calc::VerdictName(r.verdict)), source});
    }
    std::string out = calc::AlignedColumns(cells, std::vector<bool>(cells.front().size(), false));

    // Each source id is kept once, in the order rows first cite it; the linear search over the
    // sources collected so far keeps that order.
    std::vector<std::vector<std::string>> cited;
    for (const calc::DesignCheckRow& r : rows)
        if (!r.sourceId.empty() && std::none_of(cited.begin(), cited.end(), [&](const auto& c) {
                return c.front() == r.sourceId;
            }))
            cited.push_back({r.sourceId, r.source});
    if (!cited.empty())
        out += "Sources (rating A teaching text, B reference, C sanity bound only):\n";
    return out + calc::AlignedColumns(cited, {false, false}, "  ");
}

std::string JsonChecks(const std::vector<calc::DesignCheckRow>& rows) {
    std::string out = "[";
    for (const calc::DesignCheckRow& r : rows) {
        // Until the first object is appended, out holds only "[", so every object but the first is
        // preceded by a comma.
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
        // An empty source text becomes null, not an empty JSON string.
        out += r.source.empty() ? "null" : JsonString(r.source);
        out += '}';
    }
    return out + "]";
}

std::string JsonObjectWithChecks(const calc::ResultRow& row,
                                 const std::vector<calc::DesignCheckRow>& rows) {
    std::string out = JsonObject(row);
    // Relies on JsonObject ending in '}': after removing it, {"a":1} becomes
    // {"a":1,"checks":[...]} once the member and the brace are added back.
    out.pop_back(); // the object's closing brace
    return out + ",\"checks\":" + JsonChecks(rows) + "}";
}

} // namespace tervox::cli
