#pragma once

#include "calc/enginetype.h"
#include "calc/fieldid.h"
#include "calc/quantities.h"
#include "calc/resultrow.h"
#include "study/sensitivity.h"
#include "study/sweepstudy.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tervox::study {

// Spreadsheet workbooks (.xlsx) of runs and studies, for engineers who open a study
// in a spreadsheet first. Numbers are number cells (the nearest double of each
// extended value, in the shortest text that reads back as that double), the header
// row holds each column's name, symbol and unit and stays in view, and carries a
// filter. A second sheet, "inputs", lists the inputs and the program's version.
//
// The workbook is written to the path given and nowhere else (the caller's
// temporary file: it makes the file appear whole, see study/outputfile.h). Rows are
// compressed into the package as they come (study/zippackage.h): no working files,
// memory that does not grow with the rows, and a close that costs the same after a
// hundred rows as after a million, so a study stopped halfway ends at once.

// What the "inputs" sheet says about the run or study.
struct WorkbookInputs {
    calc::EngineType type = calc::EngineType::Diesel;
    std::array<std::string, calc::kFieldCount> texts;                 // as typed; may be empty
    std::array<std::optional<long double>, calc::kFieldCount> values; // as read
    std::array<std::string, calc::kFieldCount> swept; // how a swept input varies; empty: fixed
    std::vector<std::pair<std::string, std::string>> facts; // further lines: name, text
};

// The rows under the header that a spreadsheet's sheet holds (1,048,576 in all).
inline constexpr std::size_t kMaxSheetRows = 1'048'575;

// Rows of tervox-calc's table (engine, the 26 inputs, every quantity, status; the
// columns of its CSV) streamed into a workbook. A sheet holds at most kMaxSheetRows
// rows under its header: a longer study goes on over "study 2", "study 3", ...
class StudyWorkbook {
public:
    // A workbook for `rows` rows on sheets named sheetName ("study", "run"), at most
    // rowsPerSheet on each; nullptr when the file cannot be made.
    [[nodiscard]] static std::unique_ptr<StudyWorkbook>
    Create(const std::string& path, const std::string& sheetName, std::size_t rows,
           const WorkbookInputs& inputs, std::size_t rowsPerSheet = kMaxSheetRows);
    ~StudyWorkbook();
    StudyWorkbook(const StudyWorkbook&) = delete;
    StudyWorkbook& operator=(const StudyWorkbook&) = delete;

    // Appends a row; false once anything failed.
    [[nodiscard]] bool addRow(const calc::ResultRow& row);
    // Sets a line of the inputs sheet's facts (name, text), replacing one of that
    // name: a study that was stopped says how many points the workbook holds.
    void setFact(const std::string& name, const std::string& text);
    // Writes the package; false when it could not (error() says why). Call once.
    [[nodiscard]] bool close();
    const std::string& error() const { return m_error; }

private:
    struct Book;
    explicit StudyWorkbook(std::unique_ptr<Book> book);
    std::unique_ptr<Book> m_book;
    std::string m_error;
};

// The sweep page's study: the input's value, Pe, eta_e, ge, D and the status of
// every point, and the run's inputs beside. Empty on success, otherwise why not.
[[nodiscard]] std::string WriteSweepStudyWorkbook(const study::SweepStudy& study,
                                                  const std::string& path);

// A sensitivity table (study::SensitivityTable, its columns and rows), and the base
// run's inputs beside. Empty on success, otherwise why not.
[[nodiscard]] std::string WriteSensitivityWorkbook(const study::Sensitivity& sensitivity,
                                                   const WorkbookInputs& inputs,
                                                   const std::string& path);

// A table of numbers under quantity columns on a sheet of that name (a NaN an empty
// cell), each row ending in its status when `status` is not empty, and the run's
// inputs beside. Empty on success, otherwise why not.
[[nodiscard]] std::string WriteQuantityTableWorkbook(
    const std::string& sheetName, const std::vector<calc::QuantityId>& columns,
    const std::vector<std::vector<long double>>& rows, const std::vector<std::string>& status,
    const WorkbookInputs& inputs, const std::string& path);

} // namespace tervox::study
