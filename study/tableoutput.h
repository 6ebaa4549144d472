#pragma once

#include "calc/ext.h"
#include "calc/resultrow.h"
#include "text/shortestext.h"

#include <cstddef>
#include <string>
#include <vector>

namespace tervox::study {

// Rows of results for spreadsheets and scripts. Numbers are written in the exact form
// of text/textforms.h with a point, fields are separated by commas; a quantity the
// run did not write is empty (CSV) or null (JSON).

// The CSV header line: engine, the 26 inputs, the quantities, status.
std::string CsvHeader();
// One CSV line (with its line end) for a row.
std::string CsvRow(const calc::ResultRow& row);
// One JSON object, with the same names as the CSV columns.
std::string JsonObject(const calc::ResultRow& row);

// Writes rows one after another, as CsvRow and JsonObject would, appended to a
// buffer the caller keeps. A study repeats most of its numbers from one point to
// the next (the inputs it does not sweep, the fuel's constants, what only those
// decide), so the writer keeps each column's last number with its text and reuses
// the text when the next number is the same value bit for bit: the text depends on
// the value's bits alone. One writer per thread.
class TableWriter {
public:
    TableWriter();

    void appendCsvRow(std::string& out, const calc::ResultRow& row);
    void appendJsonObject(std::string& out, const calc::ResultRow& row);

private:
    struct CachedText {
        bool valid = false;
        text::ExtendedBits bits;
        std::size_t length = 0;
        char text[text::kShortestTextSize];
    };
    char* writeNumber(char* at, std::size_t column, const long double& value);

    std::vector<CachedText> m_texts; // one per column: the inputs, then the quantities
    std::vector<char> m_line;        // room for a row's fields before its status
};

} // namespace tervox::study
