#include "cli/sensitivityoutput.h"

#include "calc/textforms.h"
#include "cli/utf8text.h"


namespace tervox::cli {

namespace {

void AppendJsonValue(std::string& out, const calc::SensitivityCell& cell) {
    switch (cell.kind) {
    case calc::SensitivityCell::Kind::Empty:
        out += "null";
        break;
    case calc::SensitivityCell::Kind::Number:
        calc::AppendExactText(out, cell.number, ".");
        break;
    case calc::SensitivityCell::Kind::Text:
        out += JsonString(cell.text);
        break;
    }
}

} // namespace

std::string SensitivityCsv(const calc::Sensitivity& s) {
    std::string out;
    for (const std::string_view name : calc::kSensitivityColumns) {
        if (!out.empty())
            out += ',';
        out += name;
    }
    out += '\n';
    for (const calc::SensitivityRow& row : calc::SensitivityTable(s)) {
        for (std::size_t k = 0; k < row.size(); ++k) {
            if (k != 0)
                out += ',';
            if (row[k].kind == calc::SensitivityCell::Kind::Number)
                calc::AppendExactText(out, row[k].number, ".");
            else if (row[k].kind == calc::SensitivityCell::Kind::Text)
                calc::AppendCsvField(out, ValidUtf8(row[k].text), ",");
        }
        out += '\n';
    }
    return out;
}

std::string SensitivityJson(const calc::Sensitivity& s, bool lines) {
    std::string out = lines ? "" : "[\n";
    bool first = true;
    for (const calc::SensitivityRow& row : calc::SensitivityTable(s)) {
        if (!first && !lines)
            out += ",\n";
        first = false;
        for (std::size_t k = 0; k < row.size(); ++k) {
            out += k == 0 ? "{\"" : ",\"";
            out += calc::kSensitivityColumns[k];
            out += "\":";
            AppendJsonValue(out, row[k]);
        }
        out += lines ? "}\n" : "}";
    }
    if (!lines)
        out += first ? "]\n" : "\n]\n";
    return out;
}

} // namespace tervox::cli
