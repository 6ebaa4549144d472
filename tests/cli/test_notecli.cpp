// tervox-calc --note as a script calls it: the document by the file's extension, in
// the language of the environment with the numbers under the separator in force, in
// one call with the other outputs of the run, and every failure's exit status.
#include "common/fixture.h"
#include "common/runprogram.h"
#include "common/tempfolder.h"
#include "text/dateformat.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Result = tervox::test::ProgramResult;

using tervox::test::ReadFileBytes;

// The language settings of a user's session; the ones not named are cleared, so
// that the test's own environment plays no part.
struct LanguageEnvironment {
    std::string language, lcAll, lcMessages, lang;
    std::vector<std::string> entries() const {
        return {"LANGUAGE=" + language, "LC_ALL=" + lcAll, "LC_MESSAGES=" + lcMessages,
                "LANG=" + lang};
    }
};

class NoteCliTest : public ::testing::Test {
protected:
    Result run(std::vector<std::string> more,
               const LanguageEnvironment& env = {"", "", "", "C.UTF-8"}) const {
        std::vector<std::string> all = {"--report", path("result.txt").string()};
        all.insert(all.end(), more.begin(), more.end());
        return tervox::test::RunProgram(TERVOX_CALC_EXE, all, env.entries());
    }
    fs::path path(const std::string& name) const { return m_dir.path() / name; }

    tervox::test::TempFolder m_dir{"tervox_notecli"};
};

TEST_F(NoteCliTest, WritesTheNoteWithTheDiagramEstimateAndCheckInOneCall) {
    const Result r = run({"--decimal-separator", ",", "--note", path("note.html").string(),
                          "--diagram", path("d.svg").string(), "--estimate", "--check"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Each output is there: the estimate's line, the check's table, both files.
    EXPECT_NE(r.out.find("tzet="), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("within"), std::string::npos) << r.out;
    EXPECT_NE(ReadFileBytes(path("d.svg")).find("<svg"), std::string::npos);
    const std::string html = ReadFileBytes(path("note.html"));
    EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(html.find("<svg"), std::string::npos);
    // The entered Pz, as converted, with the comma asked for.
    EXPECT_NE(html.find(">7,1784</td>"), std::string::npos);
    EXPECT_TRUE(fs::exists(path("result.txt")));
}

TEST_F(NoteCliTest, FormatFollowsTheExtension) {
    for (const auto& [name, magic] :
         {std::pair{"n.pdf", "%PDF-"}, {"n.ODT", "PK\x03\x04"}, {"n.htm", "<!DOCTYPE html>"}}) {
        const Result r = run({"--gasoline", "--note", path(name).string()});
        ASSERT_EQ(r.status, 0) << name << ": " << r.err;
        EXPECT_EQ(ReadFileBytes(path(name)).rfind(magic, 0), 0u) << name;
    }
    // The package says what it is where an office program looks first.
    EXPECT_NE(ReadFileBytes(path("n.ODT")).find("mimetypeapplication/vnd.oasis.opendocument.text"),
              std::string::npos);
}

struct LanguageCase {
    const char* name;
    LanguageEnvironment env;
    const char* title;
    const char* diagramTitle; // the caption inside the note's diagram picture
};

// The first interface language decides, as in the windows: LANGUAGE first, then
// LC_ALL, LC_MESSAGES and LANG; the regional part of a name plays no part.
const LanguageCase kLanguageCases[] = {
    {"LanguageRussian",
     {"ru", "", "", "en_US.UTF-8"},
     "<h1>Расчётная записка</h1>",
     "Индикаторная диаграмма, Дизельный"},
    {"LanguageListEnglishFirst",
     {"en:ru", "", "", "ru_RU.UTF-8"},
     "<h1>Calculation note</h1>",
     "Indicator diagram, Diesel"},
    {"LcMessagesRussian",
     {"", "", "ru_RU.UTF-8", "en_US.UTF-8"},
     "<h1>Расчётная записка</h1>",
     "Индикаторная диаграмма, Дизельный"},
    {"LangRussian",
     {"", "", "", "ru_RU.UTF-8"},
     "<h1>Расчётная записка</h1>",
     "Индикаторная диаграмма, Дизельный"},
    {"LangGerman",
     {"", "", "", "de_DE.UTF-8"},
     "<h1>Calculation note</h1>",
     "Indicator diagram, Diesel"},
    {"LangC", {"", "", "", "C"}, "<h1>Calculation note</h1>", "Indicator diagram, Diesel"},
};

class NoteLanguageFromEnvironment : public NoteCliTest,
                                    public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(NoteLanguageFromEnvironment, AsTheWindowsTakeIt) {
    const LanguageCase& c = GetParam();
    const Result r = run({"--decimal-separator", ".", "--note", path("n.html").string(),
                          "--diagram", path("d.svg").string()},
                         c.env);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string html = ReadFileBytes(path("n.html"));
    EXPECT_NE(html.find(c.title), std::string::npos) << html.substr(0, 600);
    // The picture inside the note speaks the note's language too ...
    const std::string svg = html.substr(html.find("<svg"));
    EXPECT_NE(svg.find(c.diagramTitle), std::string::npos);
    // ... while the program's own outputs and messages stay English.
    EXPECT_NE(ReadFileBytes(path("d.svg")).find("Indicator diagram, Diesel"), std::string::npos);
    // The separator asked for, whatever the language.
    EXPECT_NE(html.find(">7.1784</td>"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Environments, NoteLanguageFromEnvironment,
                         ::testing::ValuesIn(kLanguageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NoteCliTest, RefusesANameOfNoKnownKindOrAStudyBeforeAnyRun) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--note", path("n.rtf").string()},
          std::vector<std::string>{"--note", path("n.pdf").string(), "--sweep",
                                   "Chastota=2000:2400:200"},
          std::vector<std::string>{"--note", path("n.pdf").string(), "--sensitivity"}}) {
        const Result r = run(args);
        EXPECT_EQ(r.status, 2) << args[1];
        EXPECT_NE(r.err.find("--help"), std::string::npos) << r.err;
    }
    // Known before any run: no report, no document.
    EXPECT_FALSE(fs::exists(path("result.txt")));
    EXPECT_TRUE(fs::is_empty(m_dir.path()));
}

TEST_F(NoteCliTest, ANoteThatCannotBeWrittenFailsTheCallAfterTheRun) {
    const Result r = run({"--note", path("missing/n.pdf").string(), "--estimate"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Could not write " + path("missing/n.pdf").string()), std::string::npos)
        << r.err;
    // The run itself completed: its report and the other outputs are there.
    EXPECT_TRUE(fs::exists(path("result.txt")));
    EXPECT_NE(r.out.find("tzet="), std::string::npos);
}

TEST_F(NoteCliTest, ARunThatStopsWritesNoNote) {
    const Result r = run({"--note", path("n.html").string(), "nodin=x"});
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(fs::exists(path("n.html")));
}

struct StopCase {
    const char* name;
    std::vector<std::string> fields;
    const char* reason; // the run's message, as the window's error box shows it
};

// A stop of each kind: a field that is no number, and the arithmetic faults.
const StopCase kStopCases[] = {
    {"NotANumber", {"nodin=x"}, "'x' is not a valid floating point value."},
    {"DivisionByZero", {"roh=0"}, "Floating point division by zero."},
    {"InvalidOperation",
     {"--gasoline", "StSzhatia=0", "roh=0"},
     "Invalid floating point operation."},
    {"Overflow", {"Dublw=1e3000"}, "Floating point overflow."},
};

class NoteOfAStoppedRun : public NoteCliTest, public ::testing::WithParamInterface<StopCase> {};

// No note, and one sentence saying why, naming the file and the stop's own message.
TEST_P(NoteOfAStoppedRun, SaysWhyNoNoteWasWritten) {
    const StopCase& c = GetParam();
    std::vector<std::string> args = {"--note", path("n.html").string()};
    args.insert(args.end(), c.fields.begin(), c.fields.end());
    const Result r = run(args);
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(fs::exists(path("n.html")));
    const std::string why = std::string("tervox-calc: no calculation note was written to ") +
                            path("n.html").string() + " because the run stopped: " + c.reason +
                            "\n";
    EXPECT_NE(r.err.find(why), std::string::npos) << r.err;
    // The stop itself is told first, as without --note.
    EXPECT_EQ(r.err.rfind(std::string(c.reason) + "\n", 0), 0u) << r.err;

    // Without --note the stop alone is told.
    const Result plain = run(c.fields);
    EXPECT_EQ(plain.status, 1);
    EXPECT_EQ(plain.err, std::string(c.reason) + "\n");
}

INSTANTIATE_TEST_SUITE_P(Stops, NoteOfAStoppedRun, ::testing::ValuesIn(kStopCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct NoteDateCase {
    const char* name;
    LanguageEnvironment env;
    std::vector<std::string> more; // --date-format, when given
    const char* reportPattern;     // the date in the report: the short format as it is
    const char* notePattern;       // the note's: its year in four digits
};

// The note's date keeps the order and separators of the short date format in force
// (the regional settings', or --date-format) with the whole year; the report's date
// stays the short format as it is.
const NoteDateCase kNoteDateCases[] = {
    {"UnitedStates", {"", "", "", "en_US.UTF-8"}, {}, "M/d/yy", "M/d/yyyy"},
    {"Germany", {"", "", "", "de_DE.UTF-8"}, {}, "dd.MM.yy", "dd.MM.yyyy"},
    {"Russia", {"", "", "", "ru_RU.UTF-8"}, {}, "dd.MM.yyyy", "dd.MM.yyyy"},
    {"FormatGiven",
     {"", "", "", "C.UTF-8"},
     {"--date-format", "yy-MM-dd"},
     "yy-MM-dd",
     "yyyy-MM-dd"},
};

class NoteDate : public NoteCliTest, public ::testing::WithParamInterface<NoteDateCase> {};

TEST_P(NoteDate, HasAFourDigitYear) {
    const NoteDateCase& c = GetParam();
    std::vector<std::string> args = {"--decimal-separator", ",", "--note", path("n.html").string()};
    args.insert(args.end(), c.more.begin(), c.more.end());
    const tervox::text::CalendarDate before = tervox::text::Today();
    const Result r = run(args, c.env);
    const tervox::text::CalendarDate after = tervox::text::Today();
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string html = ReadFileBytes(path("n.html"));
    const std::string report = ReadFileBytes(path("result.txt"));
    // Either day, should the run cross midnight.
    const auto holds = [](const std::string& text, const std::string& date) {
        return text.find(date) != std::string::npos;
    };
    using tervox::text::FormatDate;
    EXPECT_TRUE(holds(html, ">" + FormatDate(before, c.notePattern) + "<") ||
                holds(html, ">" + FormatDate(after, c.notePattern) + "<"))
        << FormatDate(after, c.notePattern);
    EXPECT_TRUE(holds(report, "=" + FormatDate(before, c.reportPattern) + "\r\n") ||
                holds(report, "=" + FormatDate(after, c.reportPattern) + "\r\n"))
        << FormatDate(after, c.reportPattern);
}

INSTANTIATE_TEST_SUITE_P(Formats, NoteDate, ::testing::ValuesIn(kNoteDateCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NoteCliTest, AnEarlierNoteIsReplacedWhole) {
    {
        std::ofstream old(path("n.html"), std::ios::binary);
        old << std::string(300000, 'x');
    }
    const Result r = run({"--note", path("n.html").string()});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string html = ReadFileBytes(path("n.html"));
    EXPECT_EQ(html.find(std::string(21, 'x')), std::string::npos);
    EXPECT_NE(html.find("</html>"), std::string::npos);
    // Nothing left beside it: the report and the note.
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(m_dir.path()))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"n.html", "result.txt"}));
}

struct NoteFieldCase {
    const char* name;
    std::vector<std::string> args; // after --note FILE, unless withoutNote
    const char* reason;            // a part of the usage error; null when accepted
    bool withoutNote = false;
};

// --note-field as a script may write it. The accepted rows cover every key, the
// --option=VALUE form, an empty value and a value holding '=' or U+FFFD (valid text
// in itself); the refused rows each say what is wrong with the argument.
const NoteFieldCase kNoteFieldCases[] = {
    {"EveryKeyInCyrillic",
     {"--note-field", "institution=Московский политехнический университет", "--note-field",
      "discipline=Автомобильные двигатели", "--note-field", "student=Иванов И.И.", "--note-field",
      "group=191-721", "--note-field", "supervisor=Петров П.П.", "--note-field", "variant=7",
      "--note-field", "prototype=ЯМЗ-236"},
     nullptr},
    {"EqualsFormAndEmptyValue", {"--note-field=group=", "--note-field=variant=7=б"}, nullptr},
    {"ReplacementCharacterIsText", {"--note-field", "student=\xEF\xBF\xBD"}, nullptr},
    {"UnknownKey",
     {"--note-field", "teacher=Петров"},
     "unknown --note-field key teacher: the keys are institution, discipline, student, group, "
     "supervisor, variant, prototype"},
    // Keys are lower case, as the field names are case-sensitive.
    {"KeyInCapitals", {"--note-field", "Student=Иванов"}, "unknown --note-field key Student"},
    {"NoEquals",
     {"--note-field", "student"},
     "malformed --note-field student: expected KEY=VALUE, KEY one of institution, discipline, "
     "student, group, supervisor, variant, prototype"},
    {"EmptyKey", {"--note-field", "=Иванов"}, "malformed --note-field =Иванов"},
    {"NoValueAtAll", {"--note-field"}, "option --note-field needs a value"},
    {"KeyTwice",
     {"--note-field", "student=Иванов", "--note-field", "student=Петров"},
     "--note-field student given twice"},
    // A lone continuation byte, a Latin-1 byte, an overlong '/', a truncated Cyrillic
    // letter and a UTF-16 surrogate written as UTF-8.
    {"ContinuationByte", {"--note-field", "student=\x80"}, "student: the value is not valid UTF-8"},
    {"Latin1", {"--note-field", "student=M\xFCller"}, "student: the value is not valid UTF-8"},
    {"Overlong", {"--note-field", "group=\xC0\xAF"}, "group: the value is not valid UTF-8"},
    {"Truncated", {"--note-field", "student=\xD0"}, "student: the value is not valid UTF-8"},
    {"Surrogate", {"--note-field", "student=\xED\xA0\x80"}, "not valid UTF-8"},
    {"LineBreak",
     {"--note-field", "institution=МГТУ\nим. Баумана"},
     "institution: the value holds the control character U+000A"},
    {"Tab", {"--note-field", "student=a\tb"}, "the control character U+0009"},
    {"Delete", {"--note-field", "student=a\x7F"}, "the control character U+007F"},
    {"NextLineC1", {"--note-field", "student=a\xC2\x85"}, "the control character U+0085"},
    {"WithoutNote",
     {"--note-field", "student=Иванов"},
     "--note-field fills the note's title page and needs --note",
     true},
};

class NoteFieldArguments : public NoteCliTest,
                           public ::testing::WithParamInterface<NoteFieldCase> {};

TEST_P(NoteFieldArguments, AreTakenOrRefusedBeforeAnyRun) {
    const NoteFieldCase& c = GetParam();
    std::vector<std::string> args;
    if (!c.withoutNote)
        args = {"--note", path("n.html").string()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Result r = run(args);
    if (!c.reason) {
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(ReadFileBytes(path("n.html")).rfind("<!DOCTYPE html>", 0), 0u);
        return;
    }
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("(see --help)"), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << "one line: " << r.err;
    // Known before any run: no report, no document.
    EXPECT_TRUE(fs::is_empty(m_dir.path()));
}

INSTANTIATE_TEST_SUITE_P(Arguments, NoteFieldArguments, ::testing::ValuesIn(kNoteFieldCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The value reaches the document as typed: a Cyrillic name with its spaces and dots.
TEST_F(NoteCliTest, TitlePageFieldReachesTheDocument) {
    const Result r =
        run({"--note", path("n.html").string(), "--note-field", "student=Иванов И.И."});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(ReadFileBytes(path("n.html")).find("Иванов И.И."), std::string::npos);
}

} // namespace
