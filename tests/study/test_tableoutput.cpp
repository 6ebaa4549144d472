#include "calc/reportlayout.h"
#include "study/tableoutput.h"
#include "text/textforms.h"
#include "text/utf8text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

TEST(CsvRow, QuotesAStatusThatHoldsACommaOrQuote) {
    tervox::calc::ResultRow row;
    row.status = "'1,5' is not a valid floating point value";
    const std::string line = tervox::study::CsvRow(row);
    EXPECT_NE(line.find(",\"'1,5' is not a valid floating point value\"\n"), std::string::npos);
    row.status = "say \"x\"";
    EXPECT_NE(tervox::study::CsvRow(row).find(",\"say \"\"x\"\"\"\n"), std::string::npos);
}

// The numbers in tervox::text::ExactText's form with a point under any settings; an input
// the run did not read is an empty field.
TEST(CsvRow, WritesInputsInTheirShortestFormWithAPoint) {
    tervox::calc::ResultRow row;
    row.inputs[0] = 4.0L;
    row.inputs[1] = 0.1L;
    row.inputs[3] = 100000.0L;
    row.status = "ok";
    const std::string line = tervox::study::CsvRow(row);
    EXPECT_EQ(line.rfind("Diesel,4,0.1,,1e+05,,", 0), 0u) << line;
    EXPECT_EQ(line.substr(line.size() - 4), ",ok\n");
}

struct Utf8Case {
    const char* name;
    std::string in, out;
};

// One U+FFFD per maximal ill-formed subpart; well-formed text passes unchanged.
const Utf8Case kUtf8Cases[] = {
    {"Ascii", "3000", "3000"},
    {"Cyrillic", "\xD0\xB4\xD0\xB0", "\xD0\xB4\xD0\xB0"},
    {"FourByteCharacter", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
    {"LoneByteFF",
     "a\xFF"
     "b",
     "a\uFFFD"
     "b"},
    {"LoneContinuation", "\x80", "\uFFFD"},
    {"TruncatedTwoByte", "\xD0", "\uFFFD"},
    {"TruncatedThreeByteIsOneSubpart",
     "\xE2\x82"
     "x",
     "\uFFFD"
     "x"},
    {"OverlongSlash", "\xC0\xAF", "\uFFFD\uFFFD"},
    {"OverlongThreeByte", "\xE0\x80\xAF", "\uFFFD\uFFFD\uFFFD"},
    {"Surrogate", "\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
    {"BeyondU10FFFF", "\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"BadSecondByteKeepsIt", "\xC3(", "\uFFFD("},
    {"NulKept", std::string("a\0b", 3), std::string("a\0b", 3)},
};

class ValidUtf8Table : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(ValidUtf8Table, ReplacesEveryIllFormedSequence) {
    const Utf8Case& c = GetParam();
    EXPECT_EQ(tervox::text::ValidUtf8(c.in), c.out);
}

INSTANTIATE_TEST_SUITE_P(Texts, ValidUtf8Table, ::testing::ValuesIn(kUtf8Cases),
                         [](const auto& info) { return std::string(info.param.name); });

// A status quoting raw bytes: the JSON library once threw on it, ending the program.
TEST(JsonObject, StatusThatIsNotUtf8IsWrittenAndParsesBack) {
    tervox::calc::ResultRow row;
    row.status = "'\xFF\xFE' is not a valid floating point value";
    std::string text;
    ASSERT_NO_THROW(text = tervox::study::JsonObject(row));
    const auto doc = nlohmann::json::parse(text);
    EXPECT_EQ(doc["status"], "'\uFFFD\uFFFD' is not a valid floating point value");
    EXPECT_NE(tervox::study::CsvRow(row).find(",'\uFFFD\uFFFD' is not"), std::string::npos);
}

struct BeyondCase {
    const char* name;
    long double value;
    const char* json; // the member's value as written
};
// Each row a value a run can reach (nodin=600 gives Pc = 2.66e+721): beyond a double
// either way it is the exact text in a string, within it a plain number.
const BeyondCase kBeyondCases[] = {
    {"Overflow", 2.6619863726004091951e+721L, "\"2.6619863726004091951e+721\""},
    {"NegativeOverflow", -1e400L, "\"-1e+400\""},
    {"Underflow", 1e-400L, "\"1e-400\""},
    {"LargestDoubleWithin", 1.7e308L, "1.7e+308"},
    {"SubnormalWithin", 1e-310L, "1e-310"},
    {"Zero", 0.0L, "0"},
};

class BeyondDoubleTable : public ::testing::TestWithParam<BeyondCase> {};

TEST_P(BeyondDoubleTable, JsonReadersGetTheValueWithoutError) {
    const BeyondCase& c = GetParam();
    tervox::calc::ResultRow row;
    row.values[tervox::calc::entry::Pc] = c.value;
    const std::string text = tervox::study::JsonObject(row);
    EXPECT_NE(text.find(std::string("\"Pc\":") + c.json + ","), std::string::npos) << text;
    nlohmann::json doc;
    ASSERT_NO_THROW(doc = nlohmann::json::parse(text)) << text;
    if (!tervox::text::FitsDouble(c.value)) {
        EXPECT_EQ(doc["Pc"], tervox::text::ExactText(c.value, "."));
    }
    std::string single;
    tervox::text::AppendJsonNumber(single, c.value);
    EXPECT_EQ(single, c.json);
    // CSV has no types: the exact text, as for any number.
    EXPECT_NE(tervox::study::CsvRow(row).find("," + tervox::text::ExactText(c.value, ".") + ","),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Values, BeyondDoubleTable, ::testing::ValuesIn(kBeyondCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
