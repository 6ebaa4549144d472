#include "study/studyworkbook.h"

#include "calc/inputfields.h"
#include "calc/quantities.h"
#include "study/zippackage.h"
#include "text/programname.h"
#include "text/textforms.h"
#include "text/utf8text.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace tervox::study {

namespace {

// The sheets' heads and the inputs sheet are in English, as tervox-calc speaks.
constexpr text::Language kSheetLanguage = text::Language::English;

// A sheet has 1,048,576 rows: the header and kMaxSheetRows under it.
static_assert(kMaxSheetRows == 1'048'575);
// A cell holds at most this many characters.
constexpr std::size_t kCellCharacters = 32767;
// A row is about 3 KB of a sheet's XML and a few hundred bytes compressed: a full
// sheet stays below the 4 GB a part may have without the ZIP64 extensions, but a
// package of millions of rows may pass 4 GB in all. Some older readers lack ZIP64,
// so only workbooks of more than one full sheet use it.
constexpr std::size_t kZip64Rows = 2'000'000;

constexpr double kColumnWidth = 13;  // characters
constexpr double kHeaderHeight = 32; // points: two lines of the header's font
// A sheet's markup goes to the package in pieces of about this size.
constexpr std::size_t kFlushBytes = 64 * 1024;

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

// Text as XML character data.
void AppendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
}

std::string Escaped(std::string_view text) {
    std::string out;
    AppendEscaped(out, text);
    return out;
}

// A column's letters: 0 is A, 25 Z, 26 AA.
std::string ColumnLetters(std::size_t column) {
    std::string letters;
    for (std::size_t n = column + 1; n > 0; n = (n - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    return letters;
}

// A width in characters as a spreadsheet stores it: in units of the default font's
// digit (7 pixels wide) with 5 pixels of padding, to 1/256 of a character.
std::string StoredWidth(double characters) {
    const double stored = std::floor((characters * 7 + 5) / 7 * 256) / 256;
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, stored);
    return std::string(buffer, end);
}

// The package's fixed parts. One cell format besides the default: the header's bold,
// wrapped, top-aligned text.
constexpr std::string_view kXmlDeclaration =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n";
constexpr std::string_view kStyles =
    "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<fonts count=\"2\"><font><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"2\"/></font>"
    "<font><b/><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"2\"/></font></fonts>"
    "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
    "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
    "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
    "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/>"
    "</cellStyleXfs>"
    "<cellXfs count=\"2\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
    "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyFont=\"1\" "
    "applyAlignment=\"1\"><alignment vertical=\"top\" wrapText=\"1\"/></xf></cellXfs>"
    "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
    "</styleSheet>";
constexpr std::string_view kPackageRelations =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
    "relationships/officeDocument\" Target=\"xl/workbook.xml\"/>"
    "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/package/2006/relationships/"
    "metadata/core-properties\" Target=\"docProps/core.xml\"/>"
    "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
    "relationships/extended-properties\" Target=\"docProps/app.xml\"/>"
    "</Relationships>";

// A table under a frozen, filtered header, over as many sheets as its rows need,
// and the "inputs" sheet after them, streamed into the package as the rows come:
// the sheets' markup is compressed on the way, so closing the workbook, even of a
// study stopped halfway, costs only its last rows and its few small parts. The
// first failure is kept, in this program's words.
class TableBook {
public:
    TableBook(const std::string& path, const std::string& sheetName, std::vector<Column> columns,
              std::size_t rows, std::size_t rowsPerSheet = kMaxSheetRows)
        : m_columns(std::move(columns)), m_sheetName(sheetName),
          m_rowsPerSheet(std::clamp<std::size_t>(rowsPerSheet, 1, kMaxSheetRows)), m_capacity(rows),
          m_zip(path, rows > kZip64Rows) {
        beginSheet(m_sheetName, m_columns, true);
    }

    bool ok() const { return m_failure.empty() && m_zip.ok(); }
    const std::string& error() const { return m_failure.empty() ? m_zip.error() : m_failure; }

    // Starts the next row; false when a write failed or the table has more rows
    // than it was made for.
    bool nextRow() {
        if (!ok())
            return false;
        if (m_inTable) {
            if (m_tableRows == m_capacity) {
                fail("more rows than the workbook was made for");
                return false;
            }
            ++m_tableRows;
            if (m_row == m_rowsPerSheet) {
                // The next sheet only when a row needs it: a study stopped early
                // leaves no empty sheets behind.
                endSheet();
                beginSheet(m_sheetName + " " + std::to_string(m_sheets.size() + 1), m_columns,
                           true);
            }
        }
        endRow();
        if (m_xml.size() >= kFlushBytes)
            flush(); // a full disk shows here, on the row after, not after the study
        ++m_row;
        m_rowNumber = std::to_string(m_row + 1);
        m_xml += "<row r=\"";
        m_xml += m_rowNumber;
        m_xml += "\">";
        m_rowOpen = true;
        return ok();
    }

    // Cells of the current row. A number is the nearest double of the value, in the
    // shortest text that reads back as that double.
    void number(std::size_t column, long double v) {
        if (!text::FitsDouble(v)) { // beyond a double's range: the exact text, not a number
            text(column, text::ExactText(v, "."));
            return;
        }
        char buffer[32];
        const auto [end, ec] =
            std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(v));
        openCell(column, nullptr);
        m_xml += "><v>";
        m_xml.append(buffer, end);
        m_xml += "</v></c>";
    }
    void number(std::size_t column, std::optional<long double> v) {
        if (v)
            number(column, *v);
    }
    void text(std::size_t column, std::string_view s, const char* style = nullptr) {
        if (s.empty())
            return;
        const std::string cell = CellText(s);
        openCell(column, style);
        // Blanks at the ends and line breaks are kept only when asked to be.
        const bool preserve = cell.front() == ' ' || cell.back() == ' ' ||
                              cell.find_first_of("\t\n") != std::string::npos;
        m_xml += preserve ? " t=\"inlineStr\"><is><t xml:space=\"preserve\">"
                          : " t=\"inlineStr\"><is><t>";
        AppendEscaped(m_xml, cell);
        m_xml += "</t></is></c>";
    }

    // Ends the table, whose last sheet gets its filter, and adds the "inputs" sheet:
    // the 26 inputs, then the engine type, the program and the facts given.
    void addInputsSheet(const WorkbookInputs& in) {
        if (!ok())
            return;
        endSheet();
        m_inTable = false;
        beginSheet("inputs",
                   {Column("input"), Column("symbol"), Column("unit"),
                    Column("meaning", {}, {}, 36), Column("value"),
                    Column("text as typed", {}, {}, 16), Column("in the study", {}, {}, 28)},
                   false);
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
        endRow();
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

    // Ends the last sheet and writes the package's remaining parts; false when it
    // could not be written.
    bool close() {
        endSheet();
        writeWorkbookParts();
        return m_zip.close() && ok();
    }

private:
    struct Sheet {
        std::string name;
        std::size_t rows = 0;  // under the header
        bool filtered = false; // a table's sheet, with a filter over its header
    };

    void beginSheet(const std::string& name, const std::vector<Column>& columns, bool filtered) {
        if (!ok())
            return;
        m_sheets.push_back(Sheet{name, 0, filtered});
        m_zip.beginPart("xl/worksheets/sheet" + std::to_string(m_sheets.size()) + ".xml");
        m_xml += kXmlDeclaration;
        m_xml += "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                 "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">";
        // The header stays in view: the pane below it scrolls.
        m_xml += m_sheets.size() == 1
                     ? "<sheetViews><sheetView tabSelected=\"1\" workbookViewId=\"0\">"
                     : "<sheetViews><sheetView workbookViewId=\"0\">";
        m_xml +=
            "<pane ySplit=\"1\" topLeftCell=\"A2\" activePane=\"bottomLeft\" state=\"frozen\"/>"
            "<selection pane=\"bottomLeft\" activeCell=\"A2\" sqref=\"A2\"/>"
            "</sheetView></sheetViews><sheetFormatPr defaultRowHeight=\"15\"/><cols>";
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const std::string n = std::to_string(c + 1);
            m_xml += "<col min=\"" + n + "\" max=\"" + n + "\" width=\"" +
                     StoredWidth(columns[c].width) + "\" customWidth=\"1\"/>";
        }
        m_xml += "</cols><sheetData>";
        m_row = 0;
        m_rowNumber = "1";
        m_xml += "<row r=\"1\" ht=\"" + std::to_string(static_cast<int>(kHeaderHeight)) +
                 "\" customHeight=\"1\">";
        m_rowOpen = true;
        for (std::size_t c = 0; c < columns.size(); ++c)
            text(c, columns[c].headerText(), "1");
    }

    void endSheet() {
        if (m_sheets.empty() || m_sheetEnded == m_sheets.size())
            return;
        m_sheetEnded = m_sheets.size();
        endRow();
        Sheet& sheet = m_sheets.back();
        sheet.rows = m_row;
        m_xml += "</sheetData>";
        if (sheet.filtered)
            m_xml += "<autoFilter ref=\"A1:" + lastCell(sheet) + "\"/>";
        m_xml += "<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" "
                 "header=\"0.3\" footer=\"0.3\"/></worksheet>";
        flush();
        m_zip.endPart();
    }

    std::string lastCell(const Sheet& sheet) const {
        return ColumnLetters(m_columns.size() - 1) + std::to_string(sheet.rows + 1);
    }

    void openCell(std::size_t column, const char* style) {
        // A cell's reference, written for every cell: its parts are made once, the
        // letters per column and the number per row.
        while (m_letters.size() <= column)
            m_letters.push_back(ColumnLetters(m_letters.size()));
        m_xml += "<c r=\"";
        m_xml += m_letters[column];
        m_xml += m_rowNumber;
        m_xml += '"';
        if (style) {
            m_xml += " s=\"";
            m_xml += style;
            m_xml += '"';
        }
    }

    void endRow() {
        if (m_rowOpen)
            m_xml += "</row>";
        m_rowOpen = false;
    }

    void flush() {
        m_zip.write(m_xml);
        m_xml.clear();
    }

    void part(const std::string& name, std::string_view body) {
        m_zip.beginPart(name);
        m_zip.write(kXmlDeclaration);
        m_zip.write(body);
        m_zip.endPart();
    }

    // The workbook's list of sheets and filters, the relations, the styles, the
    // content types and the document's properties.
    void writeWorkbookParts() {
        std::string workbook =
            "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
            "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
            "<bookViews><workbookView/></bookViews><sheets>";
        std::string names, relations, types;
        for (std::size_t k = 0; k < m_sheets.size(); ++k) {
            const std::string n = std::to_string(k + 1);
            const Sheet& sheet = m_sheets[k];
            workbook += "<sheet name=\"" + Escaped(sheet.name) + "\" sheetId=\"" + n +
                        "\" r:id=\"rId" + n + "\"/>";
            if (sheet.filtered) {
                // A filter's range, named as the spreadsheet names it ('study 2'!$A$1:$D$9).
                std::string quoted = "'";
                for (const char c : sheet.name)
                    quoted += c == '\'' ? std::string("''") : std::string(1, c);
                quoted += "'";
                const std::string last = lastCell(sheet);
                const std::size_t digits = last.find_first_of("0123456789");
                names += "<definedName name=\"_xlnm._FilterDatabase\" localSheetId=\"" +
                         std::to_string(k) + "\" hidden=\"1\">" + Escaped(quoted) + "!$A$1:$" +
                         last.substr(0, digits) + "$" + last.substr(digits) + "</definedName>";
            }
            relations += "<Relationship Id=\"rId" + n +
                         "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                         "relationships/worksheet\" Target=\"worksheets/sheet" +
                         n + ".xml\"/>";
            types += "<Override PartName=\"/xl/worksheets/sheet" + n +
                     ".xml\" ContentType=\"application/vnd.openxmlformats-officedocument."
                     "spreadsheetml.worksheet+xml\"/>";
        }
        workbook += "</sheets>";
        if (!names.empty())
            workbook += "<definedNames>" + names + "</definedNames>";
        workbook += "</workbook>";
        part("xl/workbook.xml", workbook);

        const std::string styles = "rId" + std::to_string(m_sheets.size() + 1);
        part("xl/_rels/workbook.xml.rels",
             "<Relationships "
             "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" +
                 relations + "<Relationship Id=\"" + styles +
                 "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
                 "styles\" Target=\"styles.xml\"/></Relationships>");
        part("xl/styles.xml", kStyles);
        part("[Content_Types].xml",
             "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
             "<Default Extension=\"rels\" ContentType=\"application/"
             "vnd.openxmlformats-package.relationships+xml\"/>"
             "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
             "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/"
             "vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>" +
                 types +
                 "<Override PartName=\"/xl/styles.xml\" ContentType=\"application/"
                 "vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
                 "<Override PartName=\"/docProps/core.xml\" ContentType=\"application/"
                 "vnd.openxmlformats-package.core-properties+xml\"/>"
                 "<Override PartName=\"/docProps/app.xml\" ContentType=\"application/"
                 "vnd.openxmlformats-officedocument.extended-properties+xml\"/></Types>");
        part("_rels/.rels", kPackageRelations);
        part("docProps/app.xml",
             "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/"
             "extended-properties\"><Application>" +
                 Escaped(text::ProgramNameAndVersion()) + "</Application></Properties>");
        part("docProps/core.xml",
             "<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/"
             "metadata/core-properties\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">"
             "<dc:creator>" +
                 Escaped(text::ProgramNameAndVersion()) + "</dc:creator></cp:coreProperties>");
    }

    void fail(std::string why) {
        if (m_failure.empty())
            m_failure = std::move(why);
    }

    std::vector<Column> m_columns;
    std::string m_sheetName;
    std::size_t m_rowsPerSheet;
    std::size_t m_capacity;      // the table's rows at most
    std::size_t m_tableRows = 0; // and so far
    bool m_inTable = true;       // rows go to the table's sheets, not the inputs sheet
    ZipPackage m_zip;
    std::vector<Sheet> m_sheets;
    std::size_t m_sheetEnded = 0;       // how many sheets are finished
    std::string m_xml;                  // the open sheet's markup not yet in the package
    std::size_t m_row = 0;              // the last row begun (0: the header)
    std::string m_rowNumber;            // its number as written, from 1
    std::vector<std::string> m_letters; // the columns' letters, "A", "B" …
    bool m_rowOpen = false;
    std::string m_failure; // the first failure; empty while all is well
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

std::string WriteQuantityTableWorkbook(const std::string& sheetName,
                                       const std::vector<calc::QuantityId>& ids,
                                       const std::vector<std::vector<long double>>& rows,
                                       const std::vector<std::string>& status,
                                       const WorkbookInputs& inputs, const std::string& path) {
    std::vector<Column> columns;
    for (const calc::QuantityId id : ids)
        columns.push_back(QuantityColumn(id));
    if (!status.empty())
        columns.emplace_back("status", "", "", 40);
    TableBook t(path, sheetName, columns, rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (!t.nextRow())
            break;
        for (std::size_t k = 0; k < rows[r].size() && k < ids.size(); ++k)
            if (!std::isnan(rows[r][k]))
                t.number(k, rows[r][k]);
        if (!status.empty())
            t.text(ids.size(), status[r]);
    }
    t.addInputsSheet(inputs);
    return t.close() ? std::string() : t.error();
}

} // namespace tervox::study
