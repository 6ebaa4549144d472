/*
 * Turns the rows of study::SensitivityTable into CSV or JSON text for scripts. Both writers walk
 * the same rows in the same order. The JSON writer names each cell by the entry of
 * kSensitivityColumns at the same index, so a row's cells must line up with that column list.
 */
#include "study/sensitivityoutput.h"

#include "text/textforms.h"
#include "text/utf8text.h"

namespace tervox::study {

namespace {

void AppendJsonValue(std::string& out, const study::SensitivityCell& cell) {
    switch (cell.kind) {
    case study::SensitivityCell::Kind::Empty:
        out += "null";
        break;
    case study::SensitivityCell::Kind::Number:
        text::AppendJsonNumber(out, cell.number);
        break;
    case study::SensitivityCell::Kind::Text:
        out += text::JsonString(cell.text);
        break;
    }
}

} // namespace

std::string SensitivityCsv(const study::Sensitivity& s) {
    std::string out;
    // The header is the column names joined by commas; the out.empty() test works because nothing
    // is written before them.
    for (const std::string_view name : study::kSensitivityColumns) {
        if (!out.empty())
            out += ',';
        out += name;
    }
    out += '\n';
    for (const study::SensitivityRow& row : study::SensitivityTable(s)) {
        for (std::size_t k = 0; k < row.size(); ++k) {
            if (k != 0)
                out += ',';
            // An Empty cell writes nothing, so it shows as two commas in a row, or a trailing
            // comma.
            if (row[k].kind == study::SensitivityCell::Kind::Number)
                text::AppendExactText(out, row[k].number, ".");
            else if (row[k].kind == study::SensitivityCell::Kind::Text)
                text::AppendCsvField(out, text::ValidUtf8(row[k].text), ",");
        }
        out += '\n';
    }
    return out;
}

std::string SensitivityJson(const study::Sensitivity& s, bool lines) {
    // With `lines`, there are no brackets and no commas between objects, and each object ends its
    // own line.
    std::string out = lines ? "" : "[\n";
    bool first = true;
    for (const study::SensitivityRow& row : study::SensitivityTable(s)) {
        if (!first && !lines)
            out += ",\n";
        first = false;
        for (std::size_t k = 0; k < row.size(); ++k) {
            out += k == 0 ? "{\"" : ",\"";
            out += study::kSensitivityColumns[k];
            out += "\":";
            AppendJsonValue(out, row[k]);
        }
        out += lines ? "}\n" : "}";
    }
    if (!lines)
        out += first ? "]\n" : "\n]\n";
    return out;
}

} // namespace tervox::study
