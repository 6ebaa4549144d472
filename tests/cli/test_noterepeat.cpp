// The command line the note's appendix prints repeats the run: a reader who pastes it
// into a shell gets the same report, byte for byte, whatever the engine type, the
// separator and the inputs were.
#include "common/fixture.h"
#include "common/runprogram.h"
#include "common/tempfolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <regex>

namespace {

namespace fs = std::filesystem;
using tervox::test::ReadFileBytes;

// The words of a POSIX shell line made of plain words and single-quoted parts.
std::vector<std::string> ShellWords(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false, quoted = false, escaped = false;
    for (const char c : line) {
        if (escaped) {
            word += c;
            escaped = false;
        } else if (quoted) {
            if (c == '\'')
                quoted = false;
            else
                word += c;
        } else if (c == '\'') {
            quoted = inWord = true;
        } else if (c == ' ') {
            if (inWord)
                words.push_back(word);
            word.clear();
            inWord = false;
        } else if (c == '\\') {
            escaped = inWord = true; // the next character as it stands
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words.push_back(word);
    return words;
}

// The HTML's text with its entities read back (the few the note writes).
std::string Unescaped(std::string s) {
    for (const auto& [entity, text] :
         {std::pair{"&amp;", "&"}, std::pair{"&lt;", "<"}, std::pair{"&gt;", ">"},
          std::pair{"&quot;", "\""}, std::pair{"&#39;", "'"}, std::pair{"&apos;", "'"}}) {
        for (std::size_t at; (at = s.find(entity)) != std::string::npos;)
            s.replace(at, std::string_view(entity).size(), text);
    }
    return s;
}

struct RepeatCase {
    const char* name;
    std::vector<std::string> args;
};

const RepeatCase kCases[] = {
    {"DieselDefaults", {"--diesel"}},
    {"GasolineComma", {"--gasoline", "--decimal-separator", ","}},
    // Inputs typed with more digits than the form shows, and a title page whose
    // values need quoting (spaces, an apostrophe, Cyrillic).
    {"TypedInputsAndTitle",
     {"--diesel", "--decimal-separator", ".", "Izbytokvoz=1.4537", "Pzet=7.0123456789",
      "Chastota=2150", "--note-field", "student=O'Brien Иван", "--note-field", "group=МТ 1-21"}},
};

class NoteRepeat : public ::testing::TestWithParam<RepeatCase> {
protected:
    tervox::test::TempFolder m_dir{"tervox_noterepeat"};
};

TEST_P(NoteRepeat, AppendixCommandLineGivesTheSameReport) {
    const fs::path first = m_dir.path() / "first.txt", again = m_dir.path() / "again.txt",
                   note = m_dir.path() / "note.html";
    std::vector<std::string> args = GetParam().args;
    for (const std::string& more :
         {std::string("--report"), first.string(), std::string("--note"), note.string()})
        args.push_back(more);
    const auto run = tervox::test::RunProgram(TERVOX_CALC_EXE, args, {"LANG=C.UTF-8"});
    ASSERT_EQ(run.status, 0) << run.err;

    const std::string html = ReadFileBytes(note);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(html, m, std::regex("<p class=\"command\">([^<]*)</p>")));
    std::vector<std::string> words = ShellWords(Unescaped(m[1].str()));
    ASSERT_GT(words.size(), 26u);
    EXPECT_EQ(words.front(), "tervox-calc");
    words.erase(words.begin());
    // The title page's fields come back as they were typed.
    for (std::size_t i = 0; i + 1 < GetParam().args.size(); ++i) {
        if (GetParam().args[i] == "--note-field") {
            EXPECT_NE(std::find(words.begin(), words.end(), GetParam().args[i + 1]), words.end())
                << GetParam().args[i + 1];
        }
    }
    // It writes the note again under the name it had; here in the test's folder.
    const auto noteOption = std::find(words.begin(), words.end(), "--note");
    ASSERT_NE(noteOption, words.end());
    ASSERT_NE(noteOption + 1, words.end());
    EXPECT_EQ(noteOption[1], "note.html");
    noteOption[1] = (m_dir.path() / "again.html").string();
    words.push_back("--report");
    words.push_back(again.string());
    const auto repeat = tervox::test::RunProgram(TERVOX_CALC_EXE, words, {"LANG=C.UTF-8"});
    ASSERT_EQ(repeat.status, 0) << repeat.err;
    EXPECT_EQ(ReadFileBytes(again), ReadFileBytes(first));
}

INSTANTIATE_TEST_SUITE_P(Runs, NoteRepeat, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
