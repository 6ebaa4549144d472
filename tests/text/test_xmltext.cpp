// Text as XML character data: what the note's MathML and the office documents hold.

#include "text/utf8text.h"

#include <gtest/gtest.h>

namespace {

struct XmlCase {
    const char* text;
    const char* xml;
};

// Each row a text a symbol, a unit or a user's field may hold.
const XmlCase kXmlCases[] = {
    {"p_{a} < p_{0} & \"T\"", "p_{a} &lt; p_{0} &amp; &quot;T&quot;"},
    {"кг/(кВт·ч)", "кг/(кВт·ч)"},
    // Tab and line ends are text; other controls are not XML at all.
    {"a\tb\nc\rd", "a\tb\nc\rd"},
    {"a\x01"
     "b\x1f",
     "a\uFFFDb\uFFFD"},
    // The two non-characters XML forbids, and a broken byte.
    {"\uFFFE\uFFFF\uFFFD", "\uFFFD\uFFFD\uFFFD"},
    {"x\xff"
     "y",
     "x\uFFFDy"},
    {"", ""},
};

class XmlTable : public ::testing::TestWithParam<XmlCase> {};

TEST_P(XmlTable, EscapesAndReplacesWhatXmlForbids) {
    EXPECT_EQ(tervox::text::XmlText(GetParam().text), GetParam().xml);
}

INSTANTIATE_TEST_SUITE_P(Texts, XmlTable, ::testing::ValuesIn(kXmlCases));

} // namespace
