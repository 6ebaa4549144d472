#include "study/tableoutput.h"

#include "text/textforms.h"
#include "text/utf8text.h"

#include <cstring>
#include <span>

namespace tervox::study {
namespace {

// The columns after the engine: the inputs, then the quantities with the entries
// that carry each (the first written one counts).
struct Column {
    std::string_view name;
    std::span<const int> entries; // empty for an input
};
const std::vector<Column>& Columns() {
    static const std::vector<Column> columns = [] {
        std::vector<Column> out;
        for (const std::string_view name : calc::kFieldNames)
            out.push_back({name, {}});
        for (const calc::QuantityColumn& c : calc::QuantityColumns())
            out.push_back({c.name, c.entries});
        return out;
    }();
    return columns;
}

// The number of a column in a row, or null where the run did not write it.
const long double* ColumnValue(const calc::ResultRow& row, std::size_t column, const Column& c) {
    if (column < calc::kFieldCount)
        return row.inputs[column] ? &*row.inputs[column] : nullptr;
    for (const int no : c.entries)
        if (const long double& v = row.values[static_cast<std::size_t>(no)]; !calc::IsNan(v))
            return &v;
    return nullptr;
}

char* Put(char* at, std::string_view text) {
    std::memcpy(at, text.data(), text.size());
    return at + text.size();
}

// Statuses that need no quoting or escaping ("ok", most messages): printable ASCII
// without the CSV's comma and quote, or without JSON's quote and backslash. They are
// written as they stand; others go through AppendCsvField and the JSON library.
bool IsPlainAscii(std::string_view text, char also) {
    for (const char c : text)
        if (c < 0x20 || c > 0x7E || c == '"' || c == also)
            return false;
    return true;
}

} // namespace

std::string CsvHeader() {
    std::string out = "engine";
    for (const Column& c : Columns()) {
        out += ',';
        out += c.name;
    }
    out += ",status\n";
    return out;
}

std::string CsvRow(const calc::ResultRow& row) {
    std::string out;
    TableWriter().appendCsvRow(out, row);
    return out;
}

std::string JsonObject(const calc::ResultRow& row) {
    std::string out;
    TableWriter().appendJsonObject(out, row);
    return out;
}

TableWriter::TableWriter() : m_texts(Columns().size()) {
    // Every number may copy a whole text buffer's worth: room for that after each.
    std::size_t room = 64;
    for (const Column& c : Columns())
        room += c.name.size() + 8 + text::kShortestTextSize;
    m_line.resize(room);
}

char* TableWriter::writeNumber(char* at, std::size_t column, const long double& value) {
    const text::ExtendedBits bits = calc::BitsOf(value);
    CachedText& cached = m_texts[column];
    if (cached.valid && cached.bits == bits) {
        std::memcpy(at, cached.text, sizeof cached.text);
        return at + cached.length;
    }
    // A point under any settings: JSON requires it, and the CSV separates its fields
    // by commas. With a point, text::AppendExactText's text is this one unchanged.
    char* const end = text::WriteShortest(at, value);
    cached.valid = true;
    cached.bits = bits;
    cached.length = static_cast<std::size_t>(end - at);
    std::memcpy(cached.text, at, sizeof cached.text);
    return end;
}

void TableWriter::appendCsvRow(std::string& out, const calc::ResultRow& row) {
    const std::vector<Column>& columns = Columns();
    char* at = Put(m_line.data(), calc::EngineTypeName(row.type));
    for (std::size_t i = 0; i < columns.size(); ++i) {
        *at++ = ',';
        if (const long double* v = ColumnValue(row, i, columns[i]))
            at = writeNumber(at, i, *v);
    }
    *at++ = ',';
    out.append(m_line.data(), at);
    if (IsPlainAscii(row.status, ','))
        out += row.status;
    else
        text::AppendCsvField(out, text::ValidUtf8(row.status), ",");
    out += '\n';
}

void TableWriter::appendJsonObject(std::string& out, const calc::ResultRow& row) {
    // The object is assembled here rather than through the library's document
    // type: its writer prints floating-point numbers as doubles (17 digits), and an
    // extended real needs up to 21. Strings still go through the library, but for
    // those it would copy unchanged.
    const std::vector<Column>& columns = Columns();
    char* at = Put(m_line.data(), "{\"engine\":\"");
    at = Put(at, calc::EngineTypeName(row.type));
    *at++ = '"';
    for (std::size_t i = 0; i < columns.size(); ++i) {
        at = Put(at, ",\"");
        at = Put(at, columns[i].name);
        at = Put(at, "\":");
        if (const long double* v = ColumnValue(row, i, columns[i])) {
            // As text::AppendJsonNumber writes it: in a string where no double holds it.
            const bool quoted = !text::FitsDouble(*v);
            if (quoted)
                *at++ = '"';
            at = writeNumber(at, i, *v);
            if (quoted)
                *at++ = '"';
        } else {
            at = Put(at, "null");
        }
    }
    at = Put(at, ",\"status\":");
    out.append(m_line.data(), at);
    if (IsPlainAscii(row.status, '\\')) {
        out += '"';
        out += row.status;
        out += '"';
    } else {
        out += text::JsonString(row.status);
    }
    out += '}';
}

} // namespace tervox::study
