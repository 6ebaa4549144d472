/*
 * Parses the command line into a CliArguments: each argument is matched against the options in a
 * fixed order, and anything else is taken as NAME=TEXT for an input field or a course input. Only
 * after every argument is read are the combinations checked: options that exclude or need each
 * other, outputs that resolve to one file, and the extensions of course tables and plots. So the
 * order in which options appear never changes which combinations are accepted. The usage text
 * wraps the field names and note keys from their lists. The per-section file names serve both the
 * collision check and the writers' naming. WriteDefaultsWith then fills every field the command
 * line left untouched.
 */
#include "cli/cliarguments.h"

#include "calc/inputfields.h"
#include "course/courseinputs.h"
#include "text/utf8text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <tuple>
#include <utility>

namespace tervox::cli {

namespace {

// "of NAME NAME ...", every field name, wrapped under the options' descriptions.
std::string FieldNameLines() {
    // Starts at column 27 with "of"; a name goes on the line when the column plus a space plus the
    // name stays within 86. For example, from column 29 a 10-letter name ends at 40. Otherwise it
    // starts a fresh indented line without a leading space.
    constexpr std::size_t kIndent = 27, kWidth = 86;
    std::string out(kIndent, ' ');
    std::size_t column = kIndent;
    out += "of";
    column += 2;
    for (const std::string_view name : calc::kFieldNames) {
        if (column + 1 + name.size() > kWidth) {
            out += "\n" + std::string(kIndent, ' ');
            column = kIndent;
        } else {
            out += ' ';
            ++column;
        }
        out += name;
        column += name.size();
    }
    return out + "\n";
}

// "K/N" with 0 <= K < N, both written in decimal digits only.
CliArguments::Shard ParseShard(const std::string& text) {
    // One message built up front serves every malformed case, so each rejection reads the same.
    const UsageError malformed("malformed shard " + text +
                               ": expected K/N, K counted from 0 and below N");
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos)
        throw malformed;
    const auto number = [&](std::string_view part) {
        std::size_t value = 0;
        // The result is a size_t, so a number too large for it comes back as an error rather than
        // wrapping.
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // from_chars takes no sign, space or '+', but a lone digit string must be whole.
        if (part.empty() || error != std::errc() || end != part.data() + part.size())
            throw malformed;
        return value;
    };
    const std::string_view all(text);
    // The first '/' splits the text: "1/4" gives k 1, n 4; "1/4/5" fails because "4/5" is not all
    // digits; "" before or after the slash fails as empty.
    CliArguments::Shard shard{number(all.substr(0, slash)), number(all.substr(slash + 1))};
    // "0/0" fails on n, and "4/4" on k, since K counts from 0.
    if (shard.n == 0 || shard.k >= shard.n)
        throw malformed;
    return shard;
}

// The combinations of the table, shard and sensitivity options that mean nothing.
// Two outputs naming one file would leave only the one written last; "-" (standard
// output) is shared as before. Names are compared as the files they stand for.
void CheckDistinctOutputs(const CliArguments& a) {
    std::vector<std::pair<std::string, std::string>> outputs; // option, path
    // Each entry points at an optional member, and only the options that were given are collected,
    // with their option name kept for the message.
    for (const auto& [option, path] : {std::pair{"--report", &a.reportPath},
                                       {"--csv", &a.csvPath},
                                       {"--json", &a.jsonPath},
                                       {"--jsonl", &a.jsonlPath},
                                       {"--xlsx", &a.xlsxPath},
                                       {"--diagram", &a.diagramPath},
                                       {"--note", &a.notePath}})
        if (*path)
            outputs.emplace_back(option, **path);
    // Every course table and plot path expands into one name per section, exactly as
    // CourseFilePath will write it. With speed and heat, "t.csv" becomes t-speed.csv and
    // t-heat.csv, so clashes among the expanded names are caught too.
    const std::vector<std::string> tables = CourseTableNames(a.courseSections);
    const std::vector<std::string> pictures = CoursePictureNames(a.courseSections);
    for (const auto& [option, paths, names] :
         {std::tuple{"--course-table", &a.courseTablePaths, &tables},
          {"--plot", &a.plotPaths, &pictures}})
        for (const std::string& path : *paths)
            for (const std::string& name : *names)
                outputs.emplace_back(option, CourseFilePath(path, name, names->size()));
    // Absolute first: weakly_canonical leaves a relative name whose first part does
    // not exist as it is, so "a.csv" and "./a.csv" would differ.
    const auto fileOf = [](const std::string& path) {
        std::error_code ec;
        const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
        const std::filesystem::path file = std::filesystem::weakly_canonical(absolute, ec);
        // When either filesystem call reports an error, the lexically normalized absolute path is
        // used instead, so "dir/../a.csv" and "a.csv" still compare equal.
        return ec ? absolute.lexically_normal() : file;
    };
    // Every pair is compared once, and the first clashing pair in option order is the one
    // reported. "-" never clashes, so several outputs may all go to standard output.
    for (std::size_t i = 0; i < outputs.size(); ++i)
        for (std::size_t j = i + 1; j < outputs.size(); ++j) {
            const std::string& p = outputs[i].second;
            const std::string& q = outputs[j].second;
            if (p != "-" && q != "-" && fileOf(p) == fileOf(q))
                throw UsageError(outputs[i].first + " and " + outputs[j].first +
                                 " name the same file " + q + ": one would overwrite the other");
        }
}

// ".csv" of "a/Table.CSV"; empty when the name has no extension.
std::string LowerExtension(const std::string& path) {
    // extension() keeps the leading dot and takes only the last one, so "a.tar.CSV" gives ".csv".
    std::string ext = std::filesystem::path(path).extension().string();
    // Bytes pass through unsigned char so tolower stays defined for bytes above 0x7F; only ASCII
    // letters change.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

// A separator that could be part of a number would make the texts unreadable: "1" as
// separator turns the default 1,5 into 115.
void CheckDecimalSeparator(const std::string& separator) {
    // Every character is tested, so a separator of several characters is refused if any one of
    // them could be read inside a number.
    for (const char c : separator)
        if ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'e' || c == 'E' || c == ' ' ||
            c == '\t')
            throw UsageError("the decimal separator " + separator +
                             " could be read as part of a number: digits, signs, e, E and "
                             "blanks are not separators");
}

// The first three checks hold for any run; the rest apply only with --sensitivity, hence the early
// return.
void CheckStudyOptions(const CliArguments& a) {
    if (a.jsonPath && a.jsonlPath)
        throw UsageError("--json and --jsonl exclude each other");
    if (a.shard && a.sweeps.empty())
        throw UsageError("--shard splits a study and needs --sweep");
    if (a.shard && a.jsonPath)
        throw UsageError(
            "--shard writes JSON as JSON Lines: use --jsonl, whose files join end to end");
    if (!a.sensitivity)
        return;
    if (!a.sweeps.empty())
        throw UsageError("--sensitivity and --sweep exclude each other");
    if (a.reportPath)
        throw UsageError("--sensitivity writes no report and does not go with --report");
    if (a.diagramPath || a.estimate)
        throw UsageError(
            "--diagram and --estimate describe one run and do not go with --sensitivity");
}

// --sweep NAME=FROM:TO:STEP or NAME=v1;v2;...: the name checked, the range kept as
// text for the study to read.
CliArguments::Sweep SweepOf(const std::string& v) {
    // An equals sign in first place ("=1:2:1") means an empty name and is refused.
    const std::size_t eq = v.find('=');
    if (eq == std::string::npos || eq == 0)
        throw UsageError("malformed sweep " + v + ": expected NAME=FROM:TO:STEP or NAME=v1;v2;...");
    const std::string name = v.substr(0, eq);
    // Only the name is checked here; the text after the first '=' is kept unparsed and may even be
    // empty.
    if (!calc::FieldIdOf(name))
        throw UsageError("malformed sweep " + v + ": unknown field name " + name);
    return {name, v.substr(eq + 1)};
}

// NAME=TEXT: the field's text, once.
void TakeFieldText(CliArguments& out, const std::string& arg) {
    const std::size_t eq = arg.find('=');
    if (eq == std::string::npos)
        throw UsageError("expected NAME=TEXT, got " + arg);
    const std::string name = arg.substr(0, eq);
    // Course input names are tried before field names, and they keep their own list and their own
    // twice-given check.
    if (course::IsCourseInputName(name)) {
        for (const auto& given : out.courseInputs)
            if (given.first == name)
                throw UsageError("course input " + name + " given twice");
        out.courseInputs.emplace_back(name, arg.substr(eq + 1));
        return;
    }
    const auto id = calc::FieldIdOf(name);
    if (!id)
        throw UsageError("unknown field name " + name);
    // Silently taking the last of two values would hide a typing slip.
    if (out.given[static_cast<std::size_t>(*id)])
        throw UsageError("field " + name + " given twice");
    // The text is stored as typed, even when empty. Marking it given keeps WriteDefaultsWith from
    // replacing it with the default, so "NAME=" really means an empty field.
    out.fields.text(*id) = arg.substr(eq + 1);
    out.given[static_cast<std::size_t>(*id)] = true;
}

// "institution, discipline, ..., prototype": the keys of --note-field in the order
// the title page lists them.
std::string NoteFieldKeys() {
    std::string out;
    // The separator goes before every key but the first, which is added to a still-empty string.
    for (const auto& entry : note::kTitleFieldKeys)
        out += (out.empty() ? "" : ", ") + std::string(entry.second);
    return out;
}

// The first control character of a well-formed UTF-8 text as "U+000A", empty when
// there is none: C0 (tab and line ends too), DEL, and C1, which UTF-8 writes as 0xC2
// followed by 0x80 to 0x9F.
std::string FirstControlCharacter(std::string_view text) {
    // Bytes of multibyte sequences are all 0x80 or above, so only ASCII control bytes match the
    // first two tests. The C1 test needs a 0xC2 lead followed by 0x80 to 0x9F. "a\tb" gives
    // "U+0009", and 0xC2 0x85 gives "U+0085".
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // At the last byte next is 0, which lies outside 0x80 to 0x9F, so a final 0xC2 is never
        // read past the end.
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0u;
        if (c < 0x20 || c == 0x7F || (c == 0xC2 && next >= 0x80 && next <= 0x9F)) {
            char name[8];
            // The value is at most 0xFF, so "U+" with four hex digits and the terminator needs 7
            // of the 8 bytes.
            std::snprintf(name, sizeof name, "U+%04X", c == 0xC2 ? next : c);
            return name;
        }
    }
    return {};
}

// --note-field KEY=VALUE: one field of the title page, once. The value goes into a
// document as it is, so it must be text: well-formed UTF-8 on one line, with no
// control characters a document format could not hold or would break a line at.
void TakeNoteField(CliArguments& out, std::array<bool, note::kTitleFieldCount>& given,
                   const std::string& arg) {
    const std::size_t eq = arg.find('=');
    if (eq == std::string::npos || eq == 0)
        throw UsageError("malformed --note-field " + arg + ": expected KEY=VALUE, KEY one of " +
                         NoteFieldKeys());
    const std::string key = arg.substr(0, eq);
    const auto field = note::TitleFieldOfKey(key);
    if (!field)
        throw UsageError("unknown --note-field key " + key + ": the keys are " + NoteFieldKeys());
    // The enum value indexes both the given flags and the title fields.
    const auto at = static_cast<std::size_t>(*field);
    // As with the fields: silently taking the last of two values would hide a slip.
    if (given[at])
        throw UsageError("--note-field " + key + " given twice");
    // The flag is set before the value is checked; a failing check throws and ends the whole
    // parse, so the flag is never left set for a rejected value.
    given[at] = true;
    const std::string value = arg.substr(eq + 1);
    // The value is accepted only when ValidUtf8 gives it back unchanged.
    if (text::ValidUtf8(value) != value)
        throw UsageError("--note-field " + key + ": the value is not valid UTF-8 text");
    if (const std::string control = FirstControlCharacter(value); !control.empty())
        throw UsageError("--note-field " + key + ": the value holds the control character " +
                         control + "; a title-page field is one line of printable text");
    // An empty value passes both checks and is stored, leaving that title-page field blank.
    out.noteTitle[*field] = value;
}

// The paragraph wrapped under the options' descriptions, from column 27 to 86.
std::string OptionText(const std::string& paragraph) {
    // Output starts at column 27 with no padding of its own: UsageText has already written "
    // --note-field KEY=VALUE   ", which is 27 characters.
    constexpr std::size_t kIndent = 27, kWidth = 86;
    std::string out;
    std::size_t column = kIndent;
    // Words are split at single spaces; at steps past the space after each word, and the final
    // word ends at the paragraph's end.
    for (std::size_t at = 0; at < paragraph.size();) {
        std::size_t end = paragraph.find(' ', at);
        if (end == std::string::npos)
            end = paragraph.size();
        const std::string word = paragraph.substr(at, end - at);
        at = end + 1;
        // The first word on a line is never preceded by a space or a break, and words are never
        // split, so a word longer than the 59 columns sits alone past column 86.
        if (column > kIndent && column + 1 + word.size() > kWidth) {
            out += "\n" + std::string(kIndent, ' ');
            column = kIndent;
        } else if (column > kIndent) {
            out += ' ';
            ++column;
        }
        out += word;
        column += word.size();
    }
    return out + "\n";
}

} // namespace

namespace {
// Each section's files, in the order of kCourseSectionNames.
std::vector<std::string> FilesOf(const std::vector<std::string>& sections,
                                 const std::array<std::vector<std::string>, 6>& files) {
    // Output follows kCourseSectionNames, not the order the sections were given: {"heat", "speed"}
    // lists speed's files first. files[s] must belong to kCourseSectionNames[s].
    std::vector<std::string> out;
    for (std::size_t s = 0; s < kCourseSectionNames.size(); ++s)
        if (std::find(sections.begin(), sections.end(), kCourseSectionNames[s]) != sections.end())
            out.insert(out.end(), files[s].begin(), files[s].end());
    return out;
}
} // namespace

std::vector<std::string> CourseTableNames(const std::vector<std::string>& sections) {
    // The six lists are matched by position to kCourseSectionNames. With only dynamics, for
    // example, the run writes five tables.
    return FilesOf(sections,
                   {{{"speed"},
                     {"heat"},
                     {"kinematics"},
                     {"rounded"},
                     {"dynamics", "torque", "crankpin", "dynamics-summary", "torque-check"},
                     {"flywheel", "flywheel-summary"}}});
}

std::vector<std::string> CoursePictureNames(const std::vector<std::string>& sections) {
    return FilesOf(sections, {{{"speed"},
                               {"heat"},
                               {"kinematics"},
                               {"rounded-pv", "rounded-pphi"},
                               {"forces", "rod-forces", "torque", "crankpin"},
                               {"flywheel"}}});
}

std::string CourseFilePath(const std::string& path, const std::string& section,
                           std::size_t sectionCount) {
    // A single section keeps the path as given, and "-" is never renamed.
    if (sectionCount <= 1 || path == "-")
        return path;
    const std::size_t slash = path.find_last_of('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    // Only a dot after the last '/' marks an extension. "out.d/table" becomes "out.d/table-speed",
    // "t.csv" becomes "t-speed.csv", and ".hidden" (dot at the name's start) becomes
    // ".hidden-speed". Only '/' counts as a separator here.
    std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || dot <= nameStart)
        dot = path.size();
    return path.substr(0, dot) + "-" + section + path.substr(dot);
}

std::string UsageText() {
    // The note keys and field names are not written out in the text but generated from
    // kTitleFieldKeys and kFieldNames, through NoteFieldKeys and FieldNameLines.
    return "Usage: tervox-calc [--gasoline | --diesel] [--report PATH] [--decimal-separator SEP]\n"
           "                   [--date-format PATTERN] [--diagram FILE] [--estimate]\n"
           "                   [--note FILE [--note-field KEY=VALUE ...]] [--check]\n"
           "                   [--sweep NAME=VALUES ... [--shard K/N]]\n"
           "                   [--iterate [PERCENT]] [--iterate-combustion] [--course SECTIONS]\n"
           "                   [--course-table FILE] [--plot FILE]\n"
           "                   [--sensitivity [PERCENT]] [--csv FILE] [--json FILE | --jsonl "
           "FILE]\n"
           "                   [--xlsx FILE] [NAME=TEXT ...]\n"
           "\n"
           "Runs one thermal calculation of a four-stroke engine, as the calculator window does,\n"
           "and writes the results report.\n"
           "\n"
           "  --gasoline, --diesel     engine type (default: diesel)\n"
           "  --report PATH            report file (default: Documents/Tervox/result.txt)\n"
           "  --decimal-separator SEP  decimal separator (default: the regional settings)\n"
           "  --date-format PATTERN    short date format, Qt letters such as dd.MM.yyyy\n"
           "                           (default: the regional settings)\n"
           "  --diagram FILE           also write the indicator diagram of the run (.svg, .png, "
           ".csv)\n"
           "  --estimate               also print the estimated combustion state (Tz, Pz, rho)\n"
           "                           as NAME=VALUE arguments\n"
           "  --check                  also print the design check: each quantity with a usual\n"
           "                           range on record beside that range and its source, flagged\n"
           "                           below or above; information only, the exit status is the\n"
           "                           run's. With --json the object gains a \"checks\" array\n"
           "                           The check also lists what every cycle must satisfy\n"
           "                           (plausibility, failures first) and each assumed value\n"
           "                           beside the one its run computes (consistency); JSON\n"
           "                           gains \"plausibility\" and \"consistency\" arrays\n"
           "  --iterate [PERCENT]      iterate to a consistent design: the assumed Tr and\n"
           "                           piston speed take their run's values, round by round,\n"
           "                           until every deviation is within PERCENT (default 1) or\n"
           "                           30 rounds pass; prints each round and the final inputs\n"
           "                           as arguments, and writes the report by one run of them.\n"
           "                           Exit status 1, and no report, when it does not converge\n"
           "  --iterate-combustion     --iterate, with Tz, pz and rho (diesel) taken from the\n"
           "                           combustion equation too\n"
           "  --course SECTIONS        also compute course sections after the run and print\n"
           "                           their tables: speed (the external speed\n"
           "                           characteristic), heat (the heat balance), kinematics\n"
           "                           (of the crank mechanism), rounded (the rounded\n"
           "                           indicator diagram), dynamics (forces, torques and the\n"
           "                           mean-torque check with both pressures), flywheel;\n"
           "                           comma-separated, or all; with --json the object gains\n"
           "                           a \"course\" member. Their inputs as NAME=TEXT: esc_a\n"
           "                           esc_b esc_c esc_ge1 esc_ge2 esc_ge3 n_min n_max\n"
           "                           esc_intervals hb_exhaust_T hb_cp_gas rod_ratio kin_step\n"
           "                           phi_io phi_ic phi_eo phi_ec phi_ign k_c2 k_z phi_zd\n"
           "                           dyn_rounded m_piston m_rod m_crank fw_delta fw_share.\n"
           "                           With --sweep, a row a point: the swept inputs, each\n"
           "                           section's figures and the status, to --csv (default\n"
           "                           standard output), --jsonl or --xlsx\n"
           "  --course-table FILE      also write each section's table as a file: .csv, .jsonl\n"
           "                           or .xlsx (exact values under the quantities' keys);\n"
           "                           with several sections, one file each, the section's\n"
           "                           name before the extension (t.csv: t-speed.csv …)\n"
           "  --plot FILE              also draw each section's plot: .png or .svg, named as\n"
           "                           --course-table's files; both options repeatable\n"
           "  --note FILE              also write the calculation note of the run (.pdf, .docx,\n"
           "                           .odt, .html, or .tex with its figures as PDF files beside\n"
           "                           it): every formula with its numbers, the estimate, the\n"
           "                           diagram and the design check, in the language of\n"
           "                           LANGUAGE, LC_MESSAGES or LANG (Russian or English)\n"
           "  --note-field KEY=VALUE   " +
           OptionText("a field of the course-project title page of --note's document; "
                      "repeatable, each KEY once (twice is an error). KEY is one of " +
                      NoteFieldKeys() +
                      ". VALUE is one line of UTF-8 text, taken as given; empty leaves the "
                      "field blank") +
           "  --sweep NAME=FROM:TO:STEP, --sweep NAME=v1;v2;...\n"
           "                           a design study: every combination of the swept fields'\n"
           "                           values (repeatable); rows go to --csv or --json, and the\n"
           "                           report is written only when --report is given\n"
           "  --csv FILE, --json FILE  machine-readable results ('-' for standard output)\n"
           "  --jsonl FILE             JSON Lines: one JSON object a line ('-' as above)\n"
           "  --xlsx FILE              a spreadsheet workbook: numbers as numbers, a header row\n"
           "                           with names, symbols and units, a sheet of the inputs\n"
           "  --shard K/N              only the K-th of N contiguous parts of the study's grid,\n"
           "                           in grid order; K counts from 0 (0/4, 1/4, 2/4, 3/4). Shard\n"
           "                           0 alone writes the CSV header and JSON goes to --jsonl,\n"
           "                           so the N files in order, end to end, are the whole\n"
           "                           study's, byte for byte; --xlsx makes a workbook of the "
           "part\n"
           "  --sensitivity [PERCENT]  moves each input down and up by PERCENT (default 5) of its\n"
           "                           value around the run (DeltT by 1 K), and prints the change\n"
           "                           of Pe, eta_e, ge and D each causes, largest first; the\n"
           "                           same table goes to --csv, --json, --jsonl and --xlsx\n"
           "  NAME=TEXT                the text of an input field, exactly as typed; NAME is "
           "one\n" +
           FieldNameLines() +
           "\n"
           "Exit status: 0 the run completed, 1 the run stopped (the reason on standard error),\n"
           "2 a usage error.\n";
}

CliArguments ParseCliArguments(const std::vector<std::string>& args) {
    CliArguments out;
    bool typeGiven = false;
    // Records which title fields any --note-field set, for the check after the loop that such
    // fields need --note.
    std::array<bool, note::kTitleFieldCount> noteFieldGiven{};
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // --option VALUE and --option=VALUE
        const auto valueOf = [&](std::string_view option) -> std::optional<std::string> {
            if (arg == option) {
                if (i + 1 >= args.size())
                    throw UsageError("option " + std::string(option) + " needs a value");
                return args[++i];
            }
            const std::string prefix = std::string(option) + "=";
            if (arg.rfind(prefix, 0) == 0)
                return arg.substr(prefix.size());
            return std::nullopt;
        };
        // A table's file: a name, or "-" for standard output; never empty.
        const auto fileOf = [&](std::string_view option) {
            auto v = valueOf(option);
            if (v && v->empty())
                throw UsageError("the " + std::string(option) + " file name must not be empty");
            return v;
        };

        // Options are tried in this order, and each valueOf call tests both forms. "--note" cannot
        // capture "--note-field" because it matches only exactly or with "=".
        if (arg == "--help" || arg == "-h") {
            out.help = true;
        } else if (arg == "--gasoline" || arg == "--diesel") {
            const calc::EngineType type =
                arg == "--gasoline" ? calc::EngineType::Gasoline : calc::EngineType::Diesel;
            // Repeating the same type is accepted; only the two conflicting types together are
            // refused.
            if (typeGiven && type != out.type)
                throw UsageError("--gasoline and --diesel exclude each other");
            out.type = type;
            typeGiven = true;
        } else if (auto v = valueOf("--report")) {
            if (v->empty())
                throw UsageError("the report path must not be empty");
            out.reportPath = *v;
        } else if (auto v2 = valueOf("--decimal-separator")) {
            if (v2->empty())
                throw UsageError("the decimal separator must not be empty");
            CheckDecimalSeparator(*v2);
            out.decimalSeparator = *v2;
        } else if (auto v3 = valueOf("--date-format")) {
            out.dateFormat = *v3;
        } else if (auto v4 = valueOf("--diagram")) {
            out.diagramPath = *v4;
        } else if (arg == "--estimate") {
            out.estimate = true;
        } else if (arg == "--check") {
            out.check = true;
        } else if (auto note = valueOf("--note")) {
            out.notePath = *note;
        } else if (auto field = valueOf("--note-field")) {
            TakeNoteField(out, noteFieldGiven, *field);
        } else if (auto v5 = valueOf("--sweep")) {
            out.sweeps.push_back(SweepOf(*v5));
            // The newest sweep is compared with every earlier one, so each field is swept at most
            // once.
            for (std::size_t k = 0; k + 1 < out.sweeps.size(); ++k)
                if (out.sweeps[k].name == out.sweeps.back().name)
                    throw UsageError("field " + out.sweeps.back().name +
                                     " swept twice: one --sweep per field");
        } else if (auto v6 = fileOf("--csv")) {
            out.csvPath = *v6;
        } else if (auto v7 = fileOf("--json")) {
            out.jsonPath = *v7;
        } else if (auto jsonl = fileOf("--jsonl")) {
            out.jsonlPath = *jsonl;
        } else if (auto xlsx = fileOf("--xlsx")) {
            // fileOf has already refused an empty name, so only "-" is left to refuse here.
            if (*xlsx == "-")
                throw UsageError(
                    "--xlsx needs a file name: a workbook is not written to standard output");
            out.xlsxPath = *xlsx;
        } else if (auto shard = valueOf("--shard")) {
            out.shard = ParseShard(*shard);
        } else if (arg == "--sensitivity" || arg.rfind("--sensitivity=", 0) == 0) {
            // The percentage is optional: the next argument is it unless it is an
            // option or a NAME=TEXT.
            out.sensitivity = true;
            // "--sensitivity=" yields an empty percentage text. The bare form takes the next
            // argument only when it is neither an option nor a NAME=TEXT: "--sensitivity 10" takes
            // 10, while "--sensitivity Pe=5" leaves the default.
            if (arg != "--sensitivity")
                out.sensitivityPercent = arg.substr(arg.find('=') + 1);
            else if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0 &&
                     args[i + 1].find('=') == std::string::npos)
                out.sensitivityPercent = args[++i];
        } else if (arg == "--iterate" || arg.rfind("--iterate=", 0) == 0) {
            // As --sensitivity: the tolerance is optional.
            out.iterate = true;
            if (arg != "--iterate")
                out.iteratePercent = arg.substr(arg.find('=') + 1);
            else if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0 &&
                     args[i + 1].find('=') == std::string::npos)
                out.iteratePercent = args[++i];
        } else if (auto sections = valueOf("--course")) {
            // The added comma makes the last item end at a comma like every other: "speed,heat" is
            // read as "speed" then "heat". An empty item, from "speed,,heat" or an empty value, is
            // the unknown section "" and is refused.
            std::string list = *sections + ",";
            for (std::size_t at = 0; at < list.size();) {
                const std::size_t comma = list.find(',', at);
                const std::string section = list.substr(at, comma - at);
                at = comma + 1;
                const auto known =
                    std::find(kCourseSectionNames.begin(), kCourseSectionNames.end(), section);
                // "all" replaces whatever was collected with every section in canonical order.
                // Named sections are appended once each, and repeated --course options add to the
                // same list.
                if (section == "all") {
                    out.courseSections.assign(kCourseSectionNames.begin(),
                                              kCourseSectionNames.end());
                } else if (known != kCourseSectionNames.end()) {
                    if (std::find(out.courseSections.begin(), out.courseSections.end(), section) ==
                        out.courseSections.end())
                        out.courseSections.push_back(section);
                } else {
                    throw UsageError("unknown course section " + section +
                                     " (speed, heat, kinematics, rounded, dynamics, flywheel "
                                     "or all)");
                }
            }
        } else if (auto table = valueOf("--course-table")) {
            if (*table == "-")
                throw UsageError("--course-table writes files, not standard output");
            out.courseTablePaths.push_back(*table);
        } else if (auto plot = valueOf("--plot")) {
            if (*plot == "-")
                throw UsageError("--plot writes files, not standard output");
            out.plotPaths.push_back(*plot);
        } else if (arg == "--iterate-combustion") {
            // Sets iterate too, so every check on --iterate applies; the tolerance is left as
            // --iterate set it or at its default.
            out.iterate = true;
            out.iterateCombustion = true;
        } else if (arg.rfind("--", 0) == 0) {
            // Any other argument not starting with "--" is read as NAME=TEXT, so a stray "-x" is
            // reported as a malformed field.
            throw UsageError("unknown option " + arg);
        } else {
            TakeFieldText(out, arg);
        }
    }
    // These checks run only after the loop, so a combination is refused however its options were
    // ordered.
    CheckStudyOptions(out);
    if (!out.notePath &&
        std::find(noteFieldGiven.begin(), noteFieldGiven.end(), true) != noteFieldGiven.end())
        throw UsageError("--note-field fills the note's title page and needs --note");
    CheckDistinctOutputs(out);
    if (out.check && (!out.sweeps.empty() || out.sensitivity))
        throw UsageError("--check describes one run and does not go with --sweep or --sensitivity");
    if ((!out.courseTablePaths.empty() || !out.plotPaths.empty()) && out.courseSections.empty())
        throw UsageError("--course-table and --plot write course sections and need --course");
    // Extensions are compared lowercased, so "T.CSV" is accepted as a CSV table.
    for (const std::string& path : out.courseTablePaths)
        if (const std::string ext = LowerExtension(path);
            ext != ".csv" && ext != ".jsonl" && ext != ".xlsx")
            throw UsageError("--course-table " + path +
                             ": the name must end in .csv, .jsonl or .xlsx");
    for (const std::string& path : out.plotPaths)
        if (const std::string ext = LowerExtension(path); ext != ".png" && ext != ".svg")
            throw UsageError("--plot " + path + ": the name must end in .png or .svg");
    if (!out.courseInputs.empty() && out.courseSections.empty())
        throw UsageError("course inputs (" + out.courseInputs.front().first + " …) need --course");
    // The remaining checks refuse course options with modes that make no single run or make one
    // iterated design.
    if (!out.courseSections.empty() && (out.sensitivity || out.iterate))
        throw UsageError("--course follows one run or a study and does not go with "
                         "--sensitivity or --iterate");
    if (!out.sweeps.empty() && (!out.courseTablePaths.empty() || !out.plotPaths.empty()))
        throw UsageError("--course-table and --plot describe one run: a study's course figures "
                         "go to --csv, --jsonl or --xlsx");
    if (!out.sweeps.empty() && !out.courseSections.empty() && out.jsonPath)
        throw UsageError("a study of course sections writes JSON Lines: use --jsonl");
    if (out.iterate && (!out.sweeps.empty() || out.sensitivity))
        throw UsageError(
            "--iterate makes one design and does not go with --sweep or --sensitivity");
    return out;
}

// Must follow parsing: fields the command line gave, even empty, are kept, and every other field
// gets its default text written with the given separator.
void WriteDefaultsWith(CliArguments& arguments, std::string_view decimalSeparator) {
    for (std::size_t i = 0; i < calc::kFieldCount; ++i) {
        const auto id = static_cast<calc::FieldId>(i);
        if (!arguments.given[i])
            arguments.fields.text(id) = calc::DefaultText(id, decimalSeparator);
    }
}

} // namespace tervox::cli
