// The texts both front ends show at the end of a run.
#include "platform/displaytexts.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

using tervox::platform::ErrorDisplayText;
using tervox::platform::SavedResultsMessage;

struct DisplayCase {
    const char* message;
    const char* shown;
};

// The run's own messages, and endings on either side of "." in byte order.
const DisplayCase kDisplayCases[] = {
    {"Floating point overflow", "Floating point overflow."},
    {"'' is not a valid floating point value", "'' is not a valid floating point value."},
    {"Unable to write to /tmp/r.txt", "Unable to write to /tmp/r.txt."},
    {"Done.", "Done."},
    {"Stop!", "Stop!"},
    {"a -", "a -"},
    {"(x)", "(x)"},
    {"x/", "x/."},         // "/" sorts above "."
    {"Путь Ж", "Путь Ж."}, // a UTF-8 byte sorts above every ASCII one
    {"", ""},
};

void PrintTo(const DisplayCase& c, std::ostream* os) {
    *os << '"' << c.message << '"';
}

class ErrorDisplayTable : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(ErrorDisplayTable, AddsAFullStopOnlyWhereNeeded) {
    EXPECT_EQ(ErrorDisplayText(GetParam().message), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Messages, ErrorDisplayTable, ::testing::ValuesIn(kDisplayCases));

TEST(DisplayTexts, SavedResultsMessageQuotesThePathAsItIs) {
    EXPECT_EQ(SavedResultsMessage("/home/u/Documents/Tervox/result.txt"),
              "Your results saved in \"/home/u/Documents/Tervox/result.txt\"");
    // No full stop: the path ends the message.
    EXPECT_EQ(SavedResultsMessage("C:\\a \"b\".txt"), "Your results saved in \"C:\\a \"b\".txt\"");
}

} // namespace
