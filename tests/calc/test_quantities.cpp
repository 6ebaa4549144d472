#include "calc/inputfields.h"
#include "calc/quantities.h"
#include "calc/reportlayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using tervox::calc::QuantityId;
using tervox::text::Language;
namespace calc = tervox::calc;
namespace fs = std::filesystem;

constexpr Language kLanguages[] = {Language::English, Language::Russian};

QuantityId IdAt(std::size_t i) {
    return static_cast<QuantityId>(i);
}

TEST(QuantityTable, InputsAreTheFieldsUnderTheirNames) {
    for (const calc::InputField& f : calc::kInputFields)
        EXPECT_EQ(calc::QuantityInfo(calc::QuantityOf(f.id)).key, f.name);
}

TEST(QuantityTable, EveryQuantityHasOneKeySymbolAndMeaningInEachLanguage) {
    std::set<std::string_view> keys;
    for (std::size_t i = 0; i < calc::kQuantityCount; ++i) {
        const calc::Quantity& q = calc::QuantityInfo(IdAt(i));
        SCOPED_TRACE(std::string(q.key));
        EXPECT_TRUE(keys.insert(q.key).second) << "a key twice";
        EXPECT_EQ(calc::QuantityOfKey(q.key), IdAt(i));
        for (const Language language : kLanguages) {
            EXPECT_FALSE(calc::SymbolOf(IdAt(i), language).empty());
            EXPECT_FALSE(calc::MeaningOf(IdAt(i), language).empty());
        }
    }
    EXPECT_EQ(calc::QuantityOfKey("no such quantity"), std::nullopt);
}

// One name per quantity: two quantities that share a meaning would be one quantity
// under two names, or two under one (as the coefficient φ on the residual-gas term
// and the residual-gas coefficient γr once were).
TEST(QuantityTable, NoTwoQuantitiesShareAMeaning) {
    for (const Language language : kLanguages) {
        std::set<std::string_view> meanings;
        for (std::size_t i = 0; i < calc::kQuantityCount; ++i)
            EXPECT_TRUE(meanings.insert(calc::MeaningOf(IdAt(i), language)).second)
                << calc::MeaningOf(IdAt(i), language);
    }
}

// The names settled once, in both languages.
struct NameCase {
    QuantityId id;
    const char* meaning;
    const char* meaningRu;
    const char* plainSymbol;
    const char* unit;
};
const NameCase kNames[] = {
    {QuantityId::Pip, "theoretical mean indicated pressure",
     "теоретическое среднее индикаторное давление", "p′i", "MPa"},
    {QuantityId::fii, "coefficient of the residual-gas term",
     "коэффициент при члене остаточных газов", "φ", ""},
    {QuantityId::gamma_r, "residual-gas coefficient", "коэффициент остаточных газов", "γr", ""},
    {QuantityId::fi1, "additional-charging coefficient", "коэффициент дозарядки", "φ1", ""},
    {QuantityId::Gt, "hourly fuel consumption", "часовой расход топлива", "Gf", "kg/h"},
    {QuantityId::Vh, "displacement of one cylinder", "рабочий объём одного цилиндра", "Vh", "dm³"},
    {QuantityId::Chastota, "rated speed", "номинальная частота вращения", "n", "min⁻¹"},
};

TEST(QuantityTable, SettledNames) {
    for (const NameCase& c : kNames) {
        SCOPED_TRACE(c.meaning);
        EXPECT_EQ(calc::MeaningOf(c.id, Language::English), c.meaning);
        EXPECT_EQ(calc::MeaningOf(c.id, Language::Russian), c.meaningRu);
        EXPECT_EQ(calc::PlainSymbol(c.id, Language::English), c.plainSymbol);
        EXPECT_EQ(calc::UnitOf(c.id, Language::English), c.unit);
    }
    EXPECT_EQ(calc::PlainSymbol(QuantityId::Gt, Language::Russian), "Gт");
    EXPECT_EQ(calc::UnitOf(QuantityId::Vh, Language::Russian), "дм³");
}

struct PlainCase {
    const char* markup;
    const char* plain;
};
// Each row a symbol of the table's kind; the last rows are markup gone wrong, which
// must still give text.
const PlainCase kPlainCases[] = {
    {"p_{a}", "pa"},
    {"M_{CO_{2}}", "MCO₂"},
    {"r_{H_{2}O}", "rH₂O"},
    {"β^{2} + ξ", "β² + ξ"},
    {"T_{r}^{*}", "Tr*"},
    {"(mc″_{v})_{c}", "(mc″v)c"},
    {"n_{1}", "n1"},
    {"p′_{i}", "p′i"},
    {"a_b^c}", "a_b^c}"},
    {"x_{y", "xy"},
    {"", ""},
};

TEST(QuantityTable, PlainSymbolFlattensTheMarkup) {
    for (const PlainCase& c : kPlainCases)
        EXPECT_EQ(calc::PlainSymbolOfMarkup(c.markup), c.plain) << c.markup;
}

TEST(QuantityTable, ReportEntriesAreTheRunsOwn) {
    using calc::EngineType;
    EXPECT_EQ(calc::ReportEntryOf(QuantityId::Pip, EngineType::Diesel), calc::entry::Pip);
    EXPECT_EQ(calc::ReportEntryOf(QuantityId::M_CO, EngineType::Diesel), 0);
    EXPECT_EQ(calc::ReportEntryOf(QuantityId::M_CO, EngineType::Gasoline), calc::entry::M_CO);
    // An input's entry is the one under its field's name; ksizet has none.
    EXPECT_EQ(
        calc::kReportEntries[calc::ReportEntryOf(QuantityId::Pzet, EngineType::Diesel) - 1].name,
        "Pzet");
    EXPECT_EQ(calc::ReportEntryOf(QuantityId::ksizet, EngineType::Gasoline), 0);
}

// --- One home: no other source states a quantity's symbol, unit or meaning ----------

// The string literals of a C++ source, comments left out and literals written side
// by side joined, as the compiler joins them.
std::vector<std::string> StringLiterals(const std::string& src) {
    std::vector<std::string> out;
    bool joining = false;
    for (std::size_t i = 0; i < src.size(); ++i) {
        const char c = src[i];
        if (c == '/' && i + 1 < src.size() && src[i + 1] == '/') {
            i = src.find('\n', i);
            if (i == std::string::npos)
                break;
            continue;
        }
        if (c == '/' && i + 1 < src.size() && src[i + 1] == '*') {
            i = src.find("*/", i + 2);
            if (i == std::string::npos)
                break;
            ++i;
            continue;
        }
        if (c == '\'') { // a character literal: '"' is no string
            i = src.find('\'', i + (src.compare(i, 2, "'\\") == 0 ? 3 : 1));
            if (i == std::string::npos)
                break;
            continue;
        }
        if (c == '"') {
            std::string s;
            for (++i; i < src.size() && src[i] != '"'; ++i) {
                if (src[i] == '\\' && i + 1 < src.size())
                    s += src[++i];
                else
                    s += src[i];
            }
            if (joining)
                out.back() += s;
            else
                out.push_back(s);
            joining = true;
            continue;
        }
        if (!std::isspace(static_cast<unsigned char>(c)))
            joining = false;
    }
    return out;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Whether `unit` stands in `text` as a word of its own ("MPa" in "p, MPa", not "mm"
// in "comma").
bool HoldsUnit(const std::string& text, std::string_view unit) {
    const auto isWordByte = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '/' ||
               (static_cast<unsigned char>(c) & 0x80) != 0;
    };
    for (std::size_t at = text.find(unit); at != std::string::npos; at = text.find(unit, at + 1)) {
        const bool before = at > 0 && isWordByte(text[at - 1]);
        const std::size_t end = at + unit.size();
        const bool after = end < text.size() && isWordByte(text[end]);
        if (!before && !after)
            return true;
    }
    return false;
}

// The sources that label quantities, and the files allowed their own texts: the
// table itself, and the report's keys and the calculator window's captions, which
// are fixed texts the program must write exactly as they are.
const char* const kLayers[] = {"text",     "report", "calc", "study", "note",     "plot",
                               "document", "ui",     "cli",  "app",   "platform", "course"};
const char* const kOwnTexts[] = {"calc/quantities.cpp", "calc/reportlayout.cpp",
                                 "ui/form1layout.h"};

TEST(QuantityTable, NoOtherSourceStatesASymbolAUnitOrAMeaning) {
    std::vector<std::string_view> units;
    for (std::size_t u = 1; u < calc::kUnitCount; ++u)
        for (const Language language : kLanguages) {
            const std::string_view text = calc::UnitText(static_cast<calc::Unit>(u), language);
            if (text.size() > 1) // "K" alone is a letter as often as a kelvin
                units.push_back(text);
        }
    std::set<std::string> meanings;
    for (std::size_t i = 0; i < calc::kQuantityCount; ++i)
        for (const Language language : kLanguages)
            meanings.insert(Lower(std::string(calc::MeaningOf(IdAt(i), language))));

    // The symbols with scripts, which no other text writes by chance ("p_{a}").
    std::set<std::string_view> symbols;
    for (std::size_t i = 0; i < calc::kQuantityCount; ++i)
        for (const Language language : kLanguages)
            if (const std::string_view symbol = calc::SymbolOf(IdAt(i), language);
                symbol.find('{') != std::string_view::npos)
                symbols.insert(symbol);

    const fs::path root = TERVOX_SOURCE_DIR;
    std::size_t files = 0;
    for (const char* layer : kLayers) {
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(root / layer)) {
            const fs::path rel = fs::relative(e.path(), root);
            const std::string ext = e.path().extension().string();
            if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h") ||
                std::find(std::begin(kOwnTexts), std::end(kOwnTexts), rel.generic_string()) !=
                    std::end(kOwnTexts))
                continue;
            ++files;
            std::ifstream in(e.path(), std::ios::binary);
            std::stringstream src;
            src << in.rdbuf();
            for (const std::string& literal : StringLiterals(src.str())) {
                for (const std::string_view unit : units)
                    EXPECT_FALSE(HoldsUnit(literal, unit))
                        << rel << " states the unit " << unit << " in \"" << literal
                        << "\": take it from calc/quantities.h";
                for (const std::string_view symbol : symbols)
                    EXPECT_EQ(literal.find(symbol), std::string::npos)
                        << rel << " writes the symbol " << symbol << " in \"" << literal << "\"";
                std::string bare = Lower(literal);
                while (!bare.empty() &&
                       std::string_view(" .,:").find(bare.back()) != std::string_view::npos)
                    bare.pop_back();
                EXPECT_EQ(meanings.count(bare), 0u)
                    << rel << " labels a quantity \"" << literal << "\" of its own";
            }
        }
    }
    EXPECT_GT(files, 100u) << "the sources were not found under " << root;
}

// The scanner itself, on the shapes a label can take in a source.
TEST(QuantityTable, ScannerSeesLabelsAndNotTheirLookalikes) {
    const auto literals =
        StringLiterals("a(\"p, MPa\"); // \"kW\"\n"
                       "b(\"rated \"\n  \"speed\"); c('\"'); /* \"mm\" */ d(\"x\\\"y\");");
    ASSERT_EQ(literals.size(), 3u);
    EXPECT_EQ(literals[0], "p, MPa");
    EXPECT_EQ(literals[1], "rated speed");
    EXPECT_EQ(literals[2], "x\"y");
    EXPECT_TRUE(HoldsUnit("p, MPa", "MPa"));
    EXPECT_TRUE(HoldsUnit("Vh = 2 dm³", "dm³"));
    EXPECT_FALSE(HoldsUnit("comma", "mm"));
    EXPECT_FALSE(HoldsUnit("MPa·s/m", "MPa"));
    EXPECT_FALSE(HoldsUnit("kg/h", "g/(kW·h)"));
}

} // namespace
