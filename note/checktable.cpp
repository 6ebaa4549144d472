#include "note/checktable.h"

#include "text/textcolumns.h"
#include "text/textforms.h"
#include "text/utf8text.h"

#include <algorithm>

namespace tervox::note {

namespace {

void AppendNumberOrNull(std::string& out, std::optional<long double> v) {
    if (v)
        text::AppendJsonNumber(out, *v);
    else
        out += "null";
}

} // namespace

std::string CheckTable(const std::vector<note::DesignCheckRow>& rows) {
    std::vector<std::vector<std::string>> cells;
    cells.push_back({"Quantity", "Value", "Unit", "Usual range", "Verdict", "Source"});
    for (const note::DesignCheckRow& r : rows) {
        const std::string source = r.sourceId.empty() ? "" : r.sourceId + " (" + r.rating + ")";
        cells.push_back({r.key, r.valueText, r.unit, r.rangeText,
                         std::string(note::VerdictName(r.verdict)), source});
    }
    std::string out = text::AlignedColumns(cells, std::vector<bool>(cells.front().size(), false));

    std::vector<std::vector<std::string>> cited;
    for (const note::DesignCheckRow& r : rows)
        if (!r.sourceId.empty() && std::none_of(cited.begin(), cited.end(), [&](const auto& c) {
                return c.front() == r.sourceId;
            }))
            cited.push_back({r.sourceId, r.source});
    if (!cited.empty())
        out += "Sources (rating A teaching text, B reference, C sanity bound only):\n";
    return out + text::AlignedColumns(cited, {false, false}, "  ");
}

std::string JsonChecks(const std::vector<note::DesignCheckRow>& rows) {
    std::string out = "[";
    for (const note::DesignCheckRow& r : rows) {
        if (out.size() > 1)
            out += ',';
        out += "{\"key\":";
        out += text::JsonString(r.key);
        out += ",\"value\":";
        AppendNumberOrNull(out, r.value);
        out += ",\"low\":";
        AppendNumberOrNull(out, r.low);
        out += ",\"high\":";
        AppendNumberOrNull(out, r.high);
        out += ",\"verdict\":";
        out += text::JsonString(note::VerdictName(r.verdict));
        out += ",\"source\":";
        out += r.source.empty() ? "null" : text::JsonString(r.source);
        out += '}';
    }
    return out + "]";
}

} // namespace tervox::note
