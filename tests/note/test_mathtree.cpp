// The formula tree of the note: the linear markup read into two dimensions, the trees
// of the core's formulas, and MathML of both.

#include "note/mathtree.h"
#include "note/noteformula.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using tervox::note::MathMl;
using tervox::note::MathOfMarkup;
using tervox::note::NoteFormula;
using Id = tervox::note::QuantityId;
using tervox::text::Language;

struct MarkupCase {
    const char* markup;
    const char* mathMl; // inside the outer <mrow>
};

// Each row a symbol, constant or formula of the note; the expected MathML written by
// hand from the textbook's setting: Latin and Greek symbols italic, chemical
// formulas, words and Cyrillic upright, a script's base one element.
const MarkupCase kMarkupCases[] = {
    {"p_{a}", "<msub><mi>p</mi><mi>a</mi></msub>"},
    // A script inside a script stays inside it.
    {"M_{CO_{2}}",
     "<msub><mi>M</mi><msub><mi mathvariant=\"normal\">CO</mi><mn>2</mn></msub></msub>"},
    {"ε^{n_{1} − 1}",
     "<msup><mi>ε</mi><mrow><msub><mi>n</mi><mn>1</mn></msub><mo>−</mo><mn>1</mn></mrow></msup>"},
    {"p′_{i}", "<msub><mrow><mi>p</mi><mi mathvariant=\"normal\">′</mi></mrow><mi>i</mi></msub>"},
    {"(mc_{v})_{c}",
     "<msub><mrow><mo stretchy=\"true\">(</mo><msub><mrow><mi>m</mi><mi>c</mi></mrow><mi>v</mi>"
     "</msub><mo stretchy=\"true\">)</mo></mrow><mi>c</mi></msub>"},
    {"M_{e max}",
     "<msub><mi>M</mi><mrow><mi>e</mi><mtext>&#160;</mtext><mi mathvariant=\"normal\">max</mi>"
     "</mrow></msub>"},
    {"Q_{н.с}", "<msub><mi>Q</mi><mi mathvariant=\"normal\">н.с</mi></msub>"},
    {"ΔH_{u}", "<mrow><mi mathvariant=\"normal\">Δ</mi><msub><mi>H</mi><mi>u</mi></msub></mrow>"},
    {"C_{p}^{*}", "<msubsup><mi>C</mi><mi>p</mi><mi mathvariant=\"normal\">*</mi></msubsup>"},
    {"1,2·10^{−5}", "<mrow><mn>1,2</mn><mo>·</mo><msup><mn>10</mn><mrow><mo>−</mo><mn>5</mn></"
                    "mrow></msup></mrow>"},
    {"√(a + b)", "<msqrt><mrow><mi>a</mi><mo>+</mo><mi>b</mi></mrow></msqrt>"},
    {"ln(x)", "<mrow><mi mathvariant=\"normal\">ln</mi><mrow><mo stretchy=\"true\">(</mo><mi>x</mi>"
              "<mo stretchy=\"true\">)</mo></mrow></mrow>"},
    // Markup a formula never holds still sets: a stray brace, an unclosed group, a
    // script with nothing before it.
    {"a}", "<mrow><mi>a</mi><mtext>}</mtext></mrow>"},
    {"x_{1", "<msub><mi>x</mi><mn>1</mn></msub>"},
    {"^{2}", "<msup><mrow></mrow><mn>2</mn></msup>"},
    {"(a", "<mrow><mo>(</mo><mi>a</mi></mrow>"},
    // A space stays between two items that are not operators.
    {"a < b & c", "<mrow><mi>a</mi><mo>&lt;</mo><mi>b</mi><mtext>&#160;</mtext><mtext>&amp;</mtext>"
                  "<mtext>&#160;</mtext><mi>c</mi></mrow>"},
};

class MarkupTable : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(MarkupTable, ReadsIntoTheTreeATextbookSets) {
    EXPECT_EQ(MathMl(MathOfMarkup(GetParam().markup)), GetParam().mathMl);
}

INSTANTIATE_TEST_SUITE_P(Texts, MarkupTable, ::testing::ValuesIn(kMarkupCases));

TEST(Markup, UnitsAreUpright) {
    EXPECT_EQ(MathMl(MathOfMarkup("кг/(кВт·ч)", true)),
              "<mrow><mtext>кг</mtext><mtext>/</mtext><mrow><mo stretchy=\"true\">(</mo><mrow>"
              "<mtext>кВт</mtext><mo>·</mo><mtext>ч</mtext></mrow><mo stretchy=\"true\">)</mo>"
              "</mrow></mrow>");
    EXPECT_EQ(MathMl(MathOfMarkup("m^{3}", true)), "<msup><mtext>m</mtext><mn>3</mn></msup>");
}

// Any byte sequence reads into a tree whose MathML is UTF-8 without the characters
// XML forbids, and whose letters are the markup's (broken bytes as U+FFFD).
TEST(Markup, AnyByteSequenceSetsAsWellFormedText) {
    std::mt19937 random(20261213);
    std::uniform_int_distribution<int> byte(0, 255), length(0, 40);
    const std::string alphabet = "_^{}()√ ·−";
    for (int round = 0; round < 3000; ++round) {
        std::string markup;
        for (int i = length(random); i > 0; --i)
            markup += byte(random) < 128
                          ? alphabet[static_cast<std::size_t>(byte(random)) % alphabet.size()]
                          : static_cast<char>(byte(random));
        const std::string ml = MathMl(MathOfMarkup(markup));
        for (const char c : ml)
            ASSERT_FALSE(static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' &&
                         c != '\r')
                << "control byte in " << ml;
        // Every element that opens closes: as many start tags as end tags.
        std::size_t opened = 0, closed = 0;
        for (std::size_t i = ml.find('<'); i != std::string::npos; i = ml.find('<', i + 1))
            ++(ml[i + 1] == '/' ? closed : opened);
        ASSERT_EQ(opened, closed) << ml;
        ASSERT_GT(opened, 0u) << "a tree always sets as an element";
    }
}

// The core's formulas set: a quotient over a bar without the brackets the line needs,
// an exponent's scripts inside the superscript, brackets where the grouping differs
// from reading.
TEST(FormulaTree, SetsQuotientsExponentsAndBrackets) {
    const NoteFormula eps = NoteFormula::Of(Id::StSzhatia);
    const NoteFormula n1 = NoteFormula::Of(Id::nodin);
    const NoteFormula pa = NoteFormula::Of(Id::Pa);
    const NoteFormula ta = NoteFormula::Of(Id::Ta);
    const std::string sep = ",";
    // p_c = p_a·ε^{n1}: the exponent's subscript nested in the superscript.
    EXPECT_EQ(MathMl((pa * Pow(eps, n1)).symbolicMath(Language::English, sep)),
              "<mrow><msub><mi>p</mi><mi>a</mi></msub><mo>·</mo><msup><mi>ε</mi><msub><mi>n</mi>"
              "<mn>1</mn></msub></msup></mrow>");
    // T_a·ε^{n1 − 1}
    EXPECT_EQ(
        MathMl((ta * Pow(eps, n1 - NoteFormula::Number(1))).symbolicMath(Language::English, sep)),
        "<mrow><msub><mi>T</mi><mi>a</mi></msub><mo>·</mo><msup><mi>ε</mi><mrow><msub><mi>n</mi>"
        "<mn>1</mn></msub><mo>−</mo><mn>1</mn></mrow></msup></mrow>");
    // (a·b)/(c − d): a fraction, its parts without brackets.
    EXPECT_EQ(MathMl(((pa * eps) / (ta - n1)).symbolicMath(Language::English, sep)),
              "<mfrac><mrow><msub><mi>p</mi><mi>a</mi></msub><mo>·</mo><mi>ε</mi></mrow><mrow>"
              "<msub><mi>T</mi><mi>a</mi></msub><mo>−</mo><msub><mi>n</mi><mn>1</mn></msub></mrow>"
              "</mfrac>");
    // a·(b + c) keeps its brackets; (a + b)^{n} brackets its base.
    EXPECT_EQ(
        MathMl((pa * (eps + n1)).symbolicMath(Language::English, sep)),
        "<mrow><msub><mi>p</mi><mi>a</mi></msub><mo>·</mo><mrow><mo stretchy=\"true\">(</mo>"
        "<mrow><mi>ε</mi><mo>+</mo><msub><mi>n</mi><mn>1</mn></msub></mrow><mo stretchy=\"true\">)"
        "</mo></mrow></mrow>");
    EXPECT_EQ(MathMl(Pow(pa + eps, n1).symbolicMath(Language::English, sep)),
              "<msup><mrow><mo stretchy=\"true\">(</mo><mrow><msub><mi>p</mi><mi>a</mi></msub><mo>+"
              "</mo><mi>ε</mi></mrow><mo stretchy=\"true\">)</mo></mrow><msub><mi>n</mi><mn>1</mn>"
              "</msub></msup>");
}

TEST(FormulaTree, NumbersGoInWhereTheSymbolsStood) {
    tervox::note::NoteValues values{};
    values[static_cast<std::size_t>(Id::StSzhatia)] = 17;
    values[static_cast<std::size_t>(Id::nodin)] = 1.37L;
    const NoteFormula f = Pow(NoteFormula::Of(Id::StSzhatia), NoteFormula::Of(Id::nodin));
    EXPECT_EQ(MathMl(f.substitutedMath(values, 4, ",")), "<msup><mn>17</mn><mn>1,37</mn></msup>");
    EXPECT_EQ(MathMl(f.substitutedMath(values, 4, ".")), "<msup><mn>17</mn><mn>1.37</mn></msup>");
}

} // namespace
