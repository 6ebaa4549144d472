#include "cli/tableoutput.h"

#include <gtest/gtest.h>

namespace {

TEST(CsvRow, QuotesAStatusThatHoldsACommaOrQuote) {
    tervox::calc::ResultRow row;
    row.status = "'1,5' is not a valid floating point value";
    const std::string line = tervox::cli::CsvRow(row);
    EXPECT_NE(line.find(",\"'1,5' is not a valid floating point value\"\n"), std::string::npos);
    row.status = "say \"x\"";
    EXPECT_NE(tervox::cli::CsvRow(row).find(",\"say \"\"x\"\"\"\n"), std::string::npos);
}

// The numbers in calc::ExactText's form with a point under any settings; an input
// the run did not read is an empty field.
TEST(CsvRow, WritesInputsInTheirShortestFormWithAPoint) {
    tervox::calc::ResultRow row;
    row.inputs[0] = 4.0L;
    row.inputs[1] = 0.1L;
    row.inputs[3] = 100000.0L;
    row.status = "ok";
    const std::string line = tervox::cli::CsvRow(row);
    EXPECT_EQ(line.rfind("Diesel,4,0.1,,1e+05,,", 0), 0u) << line;
    EXPECT_EQ(line.substr(line.size() - 4), ",ok\n");
}

} // namespace
