/*
 * Checks the INI update rules two ways: a table of one-update cases run through UpdateIniText, and
 * a randomized comparison of IniDocument against a literal reading of the same rules. The
 * literal::Update function splits the text into lines, finds the first header whose name folds
 * equal to the section, and replaces the first matching key there. Failing that, it inserts after
 * the section's last entry, or appends a new section at the end, then joins every line with CRLF.
 * The random test applies each Set to the document and to literal::Update in step and compares the
 * two texts after every step.
 */
#include "report/inifile.h"

#include "report/codepage.h"

#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <vector>

namespace {

using tervox::report::IniDocument;
using tervox::report::UpdateIniText;

// One single-update case: `before` is the file text, `section`/`key`/`value` the update, `after`
// the exact bytes expected; `name` becomes the test's name, so each must be unique and made of
// letters, digits or underscores.
struct IniCase {
    const char* name;
    const char* before;
    const char* section;
    const char* key;
    const char* value;
    const char* after;
};

// The four update rules, then the details a reader of the file relies on. Texts
// are code page 1251 (\xC8\xD2\xCE\xC3\xCE is "ИТОГО", \xE8\xF2\xEE\xE3\xEE "итого").
const IniCase kIniCases[] = {
    {"NewFileGetsHeaderAndEntry", "", "INData", "Lo", "0,498", "[INData]\r\nLo=0,498\r\n"},
    {"NewSectionGoesToTheEnd", "[A]\r\nx=1\r\n", "B", "y", "2", "[A]\r\nx=1\r\n[B]\r\ny=2\r\n"},
    {"NewKeyGoesAfterTheSectionsLastEntry", "[A]\r\nx=1\r\n[B]\r\ny=2\r\n", "A", "z", "3",
     "[A]\r\nx=1\r\nz=3\r\n[B]\r\ny=2\r\n"},
    {"ExistingKeyKeepsItsPlaceAndKeyText", "[A]\r\nKey=1\r\nother=2\r\n", "a", "KEY", "9",
     "[A]\r\nKey=9\r\nother=2\r\n"},
    {"MainAndmainAreOneSection", "[Main]\r\nq=1\r\n", "main", "r", "2", "[Main]\r\nq=1\r\nr=2\r\n"},
    {"CyrillicKeysCompareWithoutCase", "[m]\r\n\xC8\xD2\xCE\xC3\xCE=1\r\n", "M",
     "\xE8\xF2\xEE\xE3\xEE", "2", "[m]\r\n\xC8\xD2\xCE\xC3\xCE=2\r\n"},
    {"LookAlikeLettersAreDifferentKeys", "[s]\r\nP\xF1=1\r\n", "s", "Pc", "2",
     "[s]\r\nP\xF1=1\r\nPc=2\r\n"},
    {"EmptySectionTakesTheEntryAfterItsHeader", "[A]\r\n[B]\r\ny=2\r\n", "A", "x", "1",
     "[A]\r\nx=1\r\n[B]\r\ny=2\r\n"},
    {"LineFeedOnlyFileBecomesCrLf", "[A]\nx=1\n", "A", "x", "2", "[A]\r\nx=2\r\n"},
    {"MissingFinalLineEndIsAdded", "[A]\r\nx=1", "B", "y", "2", "[A]\r\nx=1\r\n[B]\r\ny=2\r\n"},
    {"BlanksAroundNamesAreIgnored", "[ A ]\r\n x =1\r\n", "A", "x", "2", "[ A ]\r\n x =2\r\n"},
    {"ValueMayHoldAnEqualsSign", "[A]\r\nx=1\r\n", "A", "x", "a=b", "[A]\r\nx=a=b\r\n"},
    {"OnlyTheFirstMatchingKeyChanges", "[A]\r\nx=1\r\nx=2\r\n", "A", "x", "3",
     "[A]\r\nx=3\r\nx=2\r\n"},
    {"KeyInAnotherSectionIsNotTouched", "[A]\r\nx=1\r\n[B]\r\n", "B", "x", "5",
     "[A]\r\nx=1\r\n[B]\r\nx=5\r\n"},
    // No text may break the file's lines: a date pattern with a line break once
    // added a line, and could add a section.
    {"LineBreaksInAValueBecomeSpaces", "[A]\r\nx=1\r\n", "A", "d", "12\r\n[B]\ny=2",
     "[A]\r\nx=1\r\nd=12  [B] y=2\r\n"},
    {"OtherControlCharactersBecomeSpaces", "", "A", "d",
     "a\x01"
     "b\x1B\x7F"
     "c",
     "[A]\r\nd=a b  c\r\n"},
    {"TabsStayInAValue", "", "A", "d", "a\tb", "[A]\r\nd=a\tb\r\n"},
    {"ControlCharactersInNamesBecomeSpaces", "", "A\nB", "k\r", "1", "[A B]\r\nk =1\r\n"},
};

class IniUpdateTable : public ::testing::TestWithParam<IniCase> {};

TEST_P(IniUpdateTable, AppliesTheUpdateRules) {
    const IniCase& c = GetParam();
    EXPECT_EQ(UpdateIniText(c.before, c.section, c.key, c.value), c.after);
}

// The name generator gives each instance its case's name, so a failure report shows the rule that
// broke rather than an index.
INSTANTIATE_TEST_SUITE_P(Rules, IniUpdateTable, ::testing::ValuesIn(kIniCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The update rules read literally, one pass down the lines per update: the yardstick
// for the indexed document, which must give the same text after any sequence of
// updates.
namespace literal {

// Strips only spaces and tabs, so " x " becomes "x" while other control characters are left for
// OnOneLine to handle.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// Byte-by-byte comparison after FoldCp1251, so "Main" matches "main" and Cyrillic case pairs
// match, while a Latin P never matches a Cyrillic Р because their bytes differ.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (tervox::report::FoldCp1251(static_cast<unsigned char>(a[i])) !=
            tervox::report::FoldCp1251(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// A line is a header when, trimmed, it starts with '[' and holds a ']' anywhere; the name is the
// trimmed text up to the first ']'. For example, " [ A ]x" gives "A", and any text after the ']'
// is ignored.
std::optional<std::string_view> SectionName(std::string_view line) {
    const std::string_view t = Trim(line);
    if (t.empty() || t.front() != '[' || t.find(']') == std::string_view::npos)
        return std::nullopt;
    return Trim(t.substr(1, t.find(']') - 1));
}

// Turns every byte below 0x20 except tab, and 0x7F, into a space, so "12\r\n" becomes "12"
// followed by two spaces, as the table's line-break case expects.
std::string OnOneLine(std::string_view text) {
    std::string s(text);
    for (char& c : s)
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F)
            c = ' ';
    return s;
}

std::string Update(const std::string& content, std::string_view sectionText,
                   std::string_view keyText, std::string_view valueText) {
    const std::string section = OnOneLine(sectionText), key = OnOneLine(keyText),
                      value = OnOneLine(valueText);
    std::vector<std::string> lines;
    // Splits on '\n' and drops one trailing '\r'; the loop stops when start reaches the end, so a
    // final line end adds no empty line and empty content gives no lines.
    for (std::size_t start = 0; start < content.size();) {
        std::size_t end = content.find('\n', start);
        if (end == std::string::npos)
            end = content.size();
        std::string line = content.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    std::vector<std::string> out;
    // `found` marks that the matching header was seen, `done` that the entry was written;
    // `insertAt` is the index in `out` where a new entry would go.
    bool inSection = false, found = false, done = false;
    std::size_t insertAt = 0;
    for (const std::string& line : lines) {
        if (const auto name = SectionName(line)) {
            // Only the first matching header opens the section; a later header with the same name
            // leaves `inSection` false, so a repeated section is never searched.
            inSection = !done && !found && SameName(*name, section);
            if (inSection) {
                found = true;
                // Starting just after the header means an empty section takes the entry right
                // under its header.
                insertAt = out.size() + 1;
            }
        } else if (inSection && !done && line.find('=') != std::string::npos) {
            const std::size_t eq = line.find('=');
            if (SameName(Trim(std::string_view(line).substr(0, eq)), key)) {
                // Keeps the key text exactly as it stood, blanks and case included, and replaces
                // only what follows the first '='.
                out.push_back(line.substr(0, eq) + "=" + value);
                done = true;
                continue;
            }
            // Tracks the last entry. For "[A] x=1 [B] y=2" with a new key in A, `insertAt` ends at
            // 2, just after "x=1".
            insertAt = out.size() + 1;
        }
        out.push_back(line);
    }
    if (!done && found)
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(insertAt), key + "=" + value);
    else if (!done) {
        out.push_back("[" + section + "]");
        out.push_back(key + "=" + value);
    }
    std::string text;
    // Every line gets CRLF, which turns LF-only files into CRLF and adds a missing final line end.
    for (const std::string& l : out)
        text += l + "\r\n";
    return text;
}

} // namespace literal

// Names and values drawn from a few letters of both cases, blanks and the
// characters that shape an INI line, so that matches, near-misses, entries that
// read as headers and headers that read as other names all come up.
std::string RandomText(std::mt19937& random, std::size_t maxLength) {
    // A mix of case pairs, blanks, '=', brackets and line feeds, so random names can collide,
    // nearly collide, or read as headers.
    static constexpr char kAlphabet[] = {'a', 'A', 'b', ' ', '=', '[', ']', '\xE8', '\xC8', '\n'};
    std::string s;
    // Lengths run from 0 to maxLength inclusive, so empty sections, keys and values are also
    // covered.
    const std::size_t length = random() % (maxLength + 1);
    for (std::size_t i = 0; i < length; ++i)
        s += kAlphabet[random() % sizeof kAlphabet];
    return s;
}

TEST(IniDocumentUpdates, AnySequenceGivesTheTextOfTheRulesAppliedOneByOne) {
    // A fixed seed makes a failing round repeat exactly.
    std::mt19937 random(20261213);
    for (int round = 0; round < 3000; ++round) {
        std::string start;
        // Starting text of 0 to 5 lines, each ending in LF or CRLF at random.
        for (std::size_t i = random() % 6; i > 0; --i)
            start += RandomText(random, 6) + (random() % 3 == 0 ? "\n" : "\r\n");
        IniDocument document(start);
        std::string expected = start;
        for (std::size_t i = random() % 12 + 1; i > 0; --i) {
            const std::string section = RandomText(random, 3);
            const std::string key = RandomText(random, 3);
            const std::string value = RandomText(random, 3);
            document.Set(section, key, value);
            expected = literal::Update(expected, section, key, value);
            // Comparing after every update pins a failure to the first update where the two
            // diverge.
            ASSERT_EQ(document.Text(), expected) << "round " << round;
        }
    }
}

} // namespace
