#include "study/studyworkbook.h"

#include "calc/inputfields.h"
#include "calc/quantities.h"
#include "text/programname.h"
#include "text/textforms.h"
#include "text/utf8text.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <locale.h>

namespace tervox::study {

namespace {

// The sheets' heads and the inputs sheet are in English, as tervox-calc speaks.
constexpr text::Language kSheetLanguage = text::Language::English;

static_assert(kMaxSheetRows == LXW_ROW_MAX - 1);
// A cell holds at most this many characters.
constexpr std::size_t kCellCharacters = 32767;
// A row is about 3 KB of a sheet's XML and a few hundred bytes compressed: a full
// sheet stays below the 4 GB a part may have without the ZIP64 extensions, but a
// package of millions of rows may pass 4 GB in all. Some older readers lack ZIP64,
// so only workbooks of more than one full sheet use it.
constexpr std::size_t kZip64Rows = 2'000'000;

constexpr double kColumnWidth = 13;  // characters
constexpr double kHeaderHeight = 32; // points: two lines of the header's font

// libxlsxwriter prints numbers through the C library, which takes the decimal point
// from the locale in force; under a program that took the user's locale (every Qt
// application does) it would write "1,5" into the XML. While the library runs, the
// thread's locale is "C".
class CNumbers {
public:
    CNumbers() : m_previous(::uselocale(CLocale())) {}
    ~CNumbers() { ::uselocale(m_previous); }
    CNumbers(const CNumbers&) = delete;
    CNumbers& operator=(const CNumbers&) = delete;

private:
    static locale_t CLocale() {
        static const locale_t c = ::newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
        return c;
    }
    locale_t m_previous;
};

// Text a cell can hold: UTF-8 with each bad sequence as U+FFFD, none of the control
// characters XML forbids, and at most a cell's length (cut with an ellipsis).
std::string CellText(std::string_view text) {
    const std::string valid = text::ValidUtf8(text);
    std::string out;
    out.reserve(valid.size());
    std::size_t characters = 0;
    for (std::size_t i = 0; i < valid.size();) {
        const auto lead = static_cast<unsigned char>(valid[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const std::string_view sequence(valid.data() + i, length);
        i += length;
        if (++characters == kCellCharacters && i < valid.size()) {
            out += "\u2026";
            break;
        }
        // U+FFFE and U+FFFF are EF BF BE and EF BF BF.
        const bool forbidden = (lead < 0x20 && lead != '\t' && lead != '\n') ||
                               sequence == "\xEF\xBF\xBE" || sequence == "\xEF\xBF\xBF";
        if (forbidden)
            out += "\xEF\xBF\xBD"; // U+FFFD
        else
            out += sequence;
    }
    return out;
}

// A column's header: its name, and on a second line its symbol and unit.
struct Column {
    explicit Column(std::string name, std::string symbol = {}, std::string unit = {},
                    double width = kColumnWidth)
        : name(std::move(name)), symbol(std::move(symbol)), unit(std::move(unit)), width(width) {}
    std::string name;
    std::string symbol;
    std::string unit;
    double width;

    std::string headerText() const {
        std::string text = name;
        if (!symbol.empty())
            text += "\n" + symbol;
        if (!unit.empty())
            text += (symbol.empty() ? "\n" : ", ") + unit;
        return text;
    }
};

// Why a file operation failed, in the system's words ("No space left on device"), or
// `otherwise` where the system said nothing.
std::string SystemReason(int error, const char* otherwise) {
    return error != 0 ? std::string(std::strerror(error)) : std::string(otherwise);
}

// Why the library's call failed, in this program's words: the system's reason where
// a file could not be made or written, so that a full disk says so.
std::string WorkbookReason(lxw_error e, int error) {
    switch (e) {
    case LXW_ERROR_MEMORY_MALLOC_FAILED:
        return "not enough memory";
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
        return SystemReason(error, "the file could not be written");
    default:
        return "the workbook could not be written (" + std::string(::lxw_strerror(e)) + ")";
    }
}

// A table under a frozen, filtered header, over as many sheets as its rows need,
// and the "inputs" sheet after them. The first failure is kept, in this program's
// words.
class TableBook {
public:
    TableBook(const std::string& path, const std::string& sheetName, std::vector<Column> columns,
              std::size_t rows, std::size_t rowsPerSheet = kMaxSheetRows)
        : m_columns(std::move(columns)),
          m_rowsPerSheet(std::clamp<std::size_t>(rowsPerSheet, 1, kMaxSheetRows)),
          m_capacity(rows) {
        const std::size_t slash = path.rfind('/');
        m_folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        options.tmpdir = m_folder.data();
        options.use_zip64 = rows > kZip64Rows ? LXW_TRUE : LXW_FALSE;
        const CNumbers c;
        m_book = ::workbook_new_opt(path.c_str(), &options);
        if (!m_book) {
            fail("not enough memory");
            return;
        }
        m_header = ::workbook_add_format(m_book);
        ::format_set_bold(m_header);
        ::format_set_text_wrap(m_header);
        ::format_set_align(m_header, LXW_ALIGN_VERTICAL_TOP);
        m_sheetName = sheetName;
        addTableSheet();
    }

    ~TableBook() {
        if (m_book) { // never closed: nothing is written
            const CNumbers c;
            ::lxw_workbook_free(m_book);
        }
    }
    TableBook(const TableBook&) = delete;
    TableBook& operator=(const TableBook&) = delete;

    bool ok() const { return m_failure.empty(); }
    const std::string& error() const { return m_failure; }

    // Starts the next row; false when a write failed or the table has more rows
    // than it was made for.
    bool nextRow() {
        if (!ok())
            return false;
        // The library does not look at its writes into a sheet's working file; a
        // full disk shows here, on the row after, rather than after the whole study.
        if (m_sheet < m_sheets.size() && m_sheets[m_sheet]->optimize_tmpfile &&
            std::ferror(m_sheets[m_sheet]->optimize_tmpfile)) {
            // The stream keeps no reason; writing out what it holds once more fails
            // the same way and tells it.
            errno = 0;
            std::fflush(m_sheets[m_sheet]->optimize_tmpfile);
            fail(SystemReason(errno, "a working file could not be written"));
            return false;
        }
        if (m_inTable) {
            if (m_tableRows == m_capacity) {
                fail("more rows than the workbook was made for");
                return false;
            }
            ++m_tableRows;
            if (m_row == m_rowsPerSheet) {
                // The next sheet only when a row needs it: a study stopped early
                // leaves no empty sheets behind.
                if (!addTableSheet())
                    return false;
                ++m_sheet;
                m_row = 0;
            }
        }
        ++m_row;
        return true;
    }

    // Cells of the current row; the caller holds a CNumbers while writing them.
    void number(std::size_t column, long double v) {
        if (!text::FitsDouble(v)) { // beyond a double's range: the exact text, not a number
            text(column, text::ExactText(v, "."));
            return;
        }
        const double d = static_cast<double>(v);
        keep(::worksheet_write_number(m_sheets[m_sheet], static_cast<lxw_row_t>(m_row),
                                      static_cast<lxw_col_t>(column), d, nullptr));
    }
    void number(std::size_t column, std::optional<long double> v) {
        if (v)
            number(column, *v);
    }
    void text(std::size_t column, std::string_view s) {
        if (s.empty())
            return;
        keep(::worksheet_write_string(m_sheets[m_sheet], static_cast<lxw_row_t>(m_row),
                                      static_cast<lxw_col_t>(column), CellText(s).c_str(),
                                      nullptr));
    }

    // Ends the table, whose sheets get their filters, and adds the "inputs" sheet:
    // the 26 inputs, then the engine type, the program and the facts given.
    void addInputsSheet(const WorkbookInputs& in) {
        if (!ok())
            return;
        const CNumbers c;
        for (std::size_t k = 0; k < m_sheets.size(); ++k) {
            const std::size_t rows = k < m_sheet ? m_rowsPerSheet : k == m_sheet ? m_row : 0;
            keep(::worksheet_autofilter(m_sheets[k], 0, 0, static_cast<lxw_row_t>(rows),
                                        static_cast<lxw_col_t>(m_columns.size() - 1)));
        }
        errno = 0;
        lxw_worksheet* sheet = ::workbook_add_worksheet(m_book, "inputs");
        if (!sheet) {
            fail(SystemReason(errno, "a working file could not be made"));
            return;
        }
        writeHeader(sheet,
                    {Column("input"), Column("symbol"), Column("unit"),
                     Column("meaning", {}, {}, 36), Column("value"),
                     Column("text as typed", {}, {}, 16), Column("in the study", {}, {}, 28)});
        m_sheets.push_back(sheet);
        m_sheet = m_sheets.size() - 1;
        m_row = 0;
        m_inTable = false;
        for (const calc::InputField& f : calc::kInputFields) {
            const auto i = static_cast<std::size_t>(f.id);
            nextRow();
            text(0, f.name);
            const calc::QuantityId q = calc::QuantityOf(f.id);
            text(1, calc::PlainSymbol(q, kSheetLanguage));
            text(2, calc::UnitOf(q, kSheetLanguage));
            text(3, calc::MeaningOf(q, kSheetLanguage));
            number(4, in.values[i]);
            text(5, in.texts[i]);
            text(6, in.swept[i].empty() ? "fixed" : in.swept[i]);
        }
        ++m_row; // a blank line
        std::vector<std::pair<std::string, std::string>> facts{
            {"engine", calc::EngineTypeName(in.type)}, {"program", text::ProgramNameAndVersion()}};
        facts.insert(facts.end(), in.facts.begin(), in.facts.end());
        for (const auto& [name, value] : facts) {
            nextRow();
            text(0, name);
            text(3, value);
        }
    }

    // Writes the package; false when it could not be written.
    bool close() {
        if (!m_book || !ok())
            return false;
        const CNumbers c;
        errno = 0;
        const lxw_error closed = ::workbook_close(m_book);
        m_book = nullptr; // freed by workbook_close, whatever it returns
        keep(closed);
        return ok();
    }

private:
    // The next sheet of the table ("study", "study 2", ...) under its header; false
    // when its working file could not be made.
    bool addTableSheet() {
        const std::size_t k = m_sheets.size();
        const std::string name = k == 0 ? m_sheetName : m_sheetName + " " + std::to_string(k + 1);
        errno = 0;
        lxw_worksheet* sheet = ::workbook_add_worksheet(m_book, name.c_str());
        if (!sheet) {
            fail(SystemReason(errno, "a working file could not be made"));
            return false;
        }
        writeHeader(sheet, m_columns);
        m_sheets.push_back(sheet);
        return true;
    }

    // The outcome of a call into the library, read at once while errno still holds
    // the reason of a failed file operation.
    void keep(lxw_error e) {
        if (e != LXW_NO_ERROR)
            fail(WorkbookReason(e, errno));
    }
    void fail(std::string why) {
        if (m_failure.empty())
            m_failure = std::move(why);
    }

    void writeHeader(lxw_worksheet* sheet, const std::vector<Column>& columns) {
        keep(::worksheet_set_row(sheet, 0, kHeaderHeight, m_header));
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const auto col = static_cast<lxw_col_t>(c);
            keep(::worksheet_set_column(sheet, col, col, columns[c].width, nullptr));
            keep(::worksheet_write_string(sheet, 0, col, CellText(columns[c].headerText()).c_str(),
                                          m_header));
        }
        ::worksheet_freeze_panes(sheet, 1, 0);
    }

    std::vector<Column> m_columns;
    std::string m_sheetName;
    std::size_t m_rowsPerSheet;
    std::size_t m_capacity;      // the table's rows at most
    std::size_t m_tableRows = 0; // and so far
    bool m_inTable = true;       // rows go to the table's sheets, not the inputs sheet
    std::string m_folder;
    lxw_workbook* m_book = nullptr;
    lxw_format* m_header = nullptr;
    std::vector<lxw_worksheet*> m_sheets;
    std::size_t m_sheet = 0; // the sheet written
    std::size_t m_row = 0;   // its last row written (0: the header)
    std::string m_failure;   // the first failure; empty while all is well
};

Column QuantityColumn(calc::QuantityId id) {
    return Column(std::string(calc::QuantityInfo(id).key), calc::PlainSymbol(id, kSheetLanguage),
                  std::string(calc::UnitOf(id, kSheetLanguage)));
}

// A column of the results under its shared name; every name of
// calc::QuantityColumns() is a quantity's key.
Column QuantityColumn(std::string_view name) {
    return QuantityColumn(calc::QuantityOfKey(name).value());
}

std::vector<Column> ResultColumns() {
    std::vector<Column> columns{Column("engine")};
    for (const calc::InputField& f : calc::kInputFields)
        columns.push_back(QuantityColumn(calc::QuantityOf(f.id)));
    for (const calc::QuantityColumn& q : calc::QuantityColumns())
        columns.push_back(QuantityColumn(q.name));
    columns.emplace_back("status", "", "", 40);
    return columns;
}

std::optional<long double> ColumnValue(const calc::ResultRow& row, const calc::QuantityColumn& c) {
    for (const int no : c.entries)
        if (const auto v = row.value(no))
            return v;
    return std::nullopt;
}

} // namespace

struct StudyWorkbook::Book {
    Book(const std::string& path, const std::string& sheetName, std::size_t rows,
         std::size_t rowsPerSheet)
        : table(path, sheetName, ResultColumns(), rows, rowsPerSheet) {}
    TableBook table;
    WorkbookInputs inputs;
};

StudyWorkbook::StudyWorkbook(std::unique_ptr<Book> book) : m_book(std::move(book)) {}
StudyWorkbook::~StudyWorkbook() = default;

std::unique_ptr<StudyWorkbook> StudyWorkbook::Create(const std::string& path,
                                                     const std::string& sheetName, std::size_t rows,
                                                     const WorkbookInputs& inputs,
                                                     std::size_t rowsPerSheet) {
    auto book = std::make_unique<Book>(path, sheetName, rows, rowsPerSheet);
    if (!book->table.ok())
        return nullptr;
    book->inputs = inputs;
    return std::unique_ptr<StudyWorkbook>(new StudyWorkbook(std::move(book)));
}

bool StudyWorkbook::addRow(const calc::ResultRow& row) {
    TableBook& t = m_book->table;
    if (!t.nextRow())
        return false;
    const CNumbers c;
    t.text(0, calc::EngineTypeName(row.type));
    std::size_t column = 1;
    for (const auto& input : row.inputs)
        t.number(column++, input);
    for (const calc::QuantityColumn& q : calc::QuantityColumns())
        t.number(column++, ColumnValue(row, q));
    t.text(column, row.status);
    return t.ok();
}

void StudyWorkbook::setFact(const std::string& name, const std::string& text) {
    auto& facts = m_book->inputs.facts;
    for (auto& fact : facts)
        if (fact.first == name) {
            fact.second = text;
            return;
        }
    facts.emplace_back(name, text);
}

bool StudyWorkbook::close() {
    TableBook& t = m_book->table;
    t.addInputsSheet(m_book->inputs);
    const bool ok = t.close();
    if (!ok)
        m_error = t.error();
    return ok;
}

std::string WriteSweepStudyWorkbook(const study::SweepStudy& study, const std::string& path) {
    std::vector<Column> columns{QuantityColumn(calc::QuantityOf(study.field))};
    for (const study::SweepQuantity& q : study::kSweepQuantities)
        columns.push_back(QuantityColumn(q.id));
    columns.emplace_back("status", "", "", 40);
    TableBook t(path, "study", columns, study.points.size());
    {
        const CNumbers c;
        for (const study::SweepPoint& p : study.points) {
            if (!t.nextRow())
                break;
            t.number(0, p.x);
            for (std::size_t q = 0; q < study::kSweepQuantityCount; ++q)
                if (p.ok() && !std::isnan(p.y[q]))
                    t.number(q + 1, p.y[q]);
            t.text(columns.size() - 1, p.status);
        }
    }
    WorkbookInputs in;
    in.type = study.type;
    for (std::size_t i = 0; i < calc::kFieldCount; ++i)
        in.values[i] = study.runInputs[i];
    if (!study.points.empty())
        in.swept[static_cast<std::size_t>(study.field)] =
            "from " + text::ExactText(study.points.front().x, ".") + " to " +
            text::ExactText(study.points.back().x, ".") + ", " +
            std::to_string(study.points.size()) + " points";
    in.facts.push_back({"points", std::to_string(study.points.size())});
    t.addInputsSheet(in);
    return t.close() ? std::string() : t.error();
}

std::string WriteSensitivityWorkbook(const study::Sensitivity& s, const WorkbookInputs& inputs,
                                     const std::string& path) {
    std::vector<Column> columns;
    for (const std::string_view name : study::kSensitivityColumns)
        columns.emplace_back(std::string(name));
    columns.back().width = 40;
    const std::vector<study::SensitivityRow> rows = study::SensitivityTable(s);
    TableBook t(path, "sensitivity", columns, rows.size());
    {
        const CNumbers c;
        for (const study::SensitivityRow& row : rows) {
            if (!t.nextRow())
                break;
            for (std::size_t k = 0; k < row.size(); ++k) {
                if (row[k].kind == study::SensitivityCell::Kind::Number)
                    t.number(k, row[k].number);
                else if (row[k].kind == study::SensitivityCell::Kind::Text)
                    t.text(k, row[k].text);
            }
        }
    }
    WorkbookInputs in = inputs;
    in.type = s.type;
    in.facts.push_back({"moved by", text::ExactText(s.percent, ".") + " % (DeltT by 1 K)"});
    t.addInputsSheet(in);
    return t.close() ? std::string() : t.error();
}

} // namespace tervox::study
