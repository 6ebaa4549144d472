#pragma once

#include "calc/resultrow.h"

#include <string>

namespace tervox::cli {

// Rows of results for spreadsheets and scripts. Numbers are written in the exact form
// of calc/textforms.h with a point, fields are separated by commas; a quantity the
// run did not write is empty (CSV) or null (JSON).

// The CSV header line: engine, the 26 inputs, the quantities, status.
std::string CsvHeader();
// One CSV line (with its line end) for a row.
std::string CsvRow(const calc::ResultRow& row);
// One JSON object, with the same names as the CSV columns.
std::string JsonObject(const calc::ResultRow& row);

} // namespace tervox::cli
