// The state a run leaves: in the program-wide records and in the report file.
#include "calc/parsereal.h"
#include "calc/reportlayout.h"
#include "calc/runcalculation.h"
#include "common/fixture.h"
#include "common/recordingsink.h"

#include "report/codepage.h"
#include "report/reportwriteerror.h"
#include "report/resultreport.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using namespace tervox;

// Comma decimal separator with a day.month.year pattern. Every run here uses it, so the report's
// and the sink's number texts read "4,5" rather than "4.5".
const tervox::text::RegionalSettings kComma{",", "dd.MM.yyyy"};
// A fixed date is passed to every run, so the report's contents do not depend on the day the tests
// run.
constexpr tervox::text::CalendarDate kDate{2026, 3, 5};
constexpr calc::EngineType kGasoline = calc::EngineType::Gasoline;
constexpr calc::EngineType kDiesel = calc::EngineType::Diesel;

// The section names and keys of a report, in file order, in UTF-8.
std::vector<std::string> Lines(const fs::path& p) {
    // The report is read as raw bytes and converted from code page 1251 to UTF-8, so its Cyrillic
    // headers and keys compare with the UTF-8 literals below.
    const std::string text = report::FromCp1251(test::ReadFileBytes(p));
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        // Records end in CRLF. Each kept line is cut at its first '=', so a key line keeps only
        // its key and a header such as "[Main]" stays whole.
        const std::size_t end = text.find("\r\n", start);
        const std::string line = text.substr(start, end - start);
        lines.push_back(line.substr(0, line.find('=')));
        // Steps past both characters of the CRLF.
        start = end + 2;
    }
    return lines;
}

class ReportFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The directory name holds the process id and the test's name, so test processes running
        // side by side and this fixture's tests never share a report file.
        m_dir = fs::temp_directory_path() /
                ("tervox_runstate_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Removes anything left from an earlier interrupted run, so each test starts with no
        // report on disk.
        fs::remove_all(m_dir);
        m_path = m_dir / "result.txt";
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // As the window's run does it: the entries made before a stop are kept too.
    void run(const calc::FieldTexts& texts, calc::EngineType type) {
        // Each run builds a fresh ResultReport on the same path, so a second run in a test starts
        // from the file the first one saved.
        report::ResultReport report(m_path.string(), kComma);
        try {
            // m_state lives in the fixture, so consecutive runs in one test share the program-wide
            // records, as the window's runs do.
            calc::RunCalculation(texts, type, kComma, report, m_state, kDate);
        } catch (...) {
            // On any exception the entries already made are saved before rethrowing. The
            // stopped-run tests below read the file to see exactly this partial state.
            report.Save();
            throw;
        }
        report.Save();
    }

    fs::path m_dir, m_path;
    calc::CalcState m_state;
};

TEST(RunCounts, GasolineWritesSeventyFiveEntriesAndDieselSeventyThree) {
    for (const calc::EngineType type : {kGasoline, kDiesel}) {
        const bool gasoline = type == kGasoline;
        test::RecordingSink sink;
        calc::CalcState state;
        // Empty field texts leave every input at its default. The recording sink keeps each entry
        // the run writes.
        calc::RunCalculation({}, type, kComma, sink, state, kDate);
        ASSERT_EQ(sink.entries.size(), gasoline ? 75u : 73u);
        // In table order, each write the one its engine type makes.
        std::size_t i = 0;
        // Walks the layout table and skips entries tagged for the other engine type. Each
        // remaining entry must match the sink's next entry in section and key, so both order and
        // count are checked.
        for (const calc::ReportEntry& e : calc::kReportEntries) {
            if (e.type == (gasoline ? calc::EntryType::Diesel : calc::EntryType::Gasoline))
                continue;
            EXPECT_EQ(sink.entries[i].section, e.section);
            EXPECT_EQ(sink.entries[i].key, e.key);
            ++i;
        }
    }
}

TEST_F(ReportFileTest, FirstRunHasTenSectionsAndOneMain) {
    // The file does not exist before this diesel run, so the order of the ten headers is the order
    // a fresh report writes them in.
    run({}, kDiesel);
    std::vector<std::string> sections;
    for (const std::string& l : Lines(m_path))
        if (l.front() == '[')
            sections.push_back(l);
    EXPECT_EQ(sections, (std::vector<std::string>{"[Resultats]", "[INData]", "[Main]",
                                                  "[Газообмен]", "[Сжатие]", "[Сгорание]",
                                                  "[Расширение]", "[Индикаторные показатели]",
                                                  "[Механические потери]", "[Размеры цилиндра]"}));
}

TEST_F(ReportFileTest, SecondRunOfTheSameTypeKeepsTheLayout) {
    run({}, kGasoline);
    const std::vector<std::string> first = Lines(m_path);
    calc::FieldTexts texts;
    texts.Chastota = "5600";
    // The second gasoline run changes only Chastota. Every section and key must keep the first
    // run's order; only values may change.
    run(texts, kGasoline);
    EXPECT_EQ(Lines(m_path), first);
    // Searches the raw code-page bytes rather than the converted text for the whole CRLF-bounded
    // line ending in n=5600. This shows the new field value reached the report.
    EXPECT_NE(test::ReadFileBytes(m_path).find("\r\n\xCD\xEE\xEC\xE8\xED\xE0\xEB\xFC\xED\xE0\xFF"
                                               " \xF7\xE0\xF1\xF2\xEE\xF2\xE0 \xE2\xF0\xE0\xF9"
                                               "\xE5\xED\xE8\xFF n=5600\r\n"),
              std::string::npos);
}

// Main section's keys from its header to the next header.
std::vector<std::string> SectionKeys(const std::vector<std::string>& lines,
                                     const std::string& header) {
    std::vector<std::string> keys;
    bool in = false;
    for (const std::string& l : lines) {
        // Every header switches collection on or off. A later header equal to `header` would
        // resume collecting keys into the same list.
        if (l.front() == '[') {
            in = l == header;
            continue;
        }
        if (in)
            keys.push_back(l);
    }
    return keys;
}

TEST_F(ReportFileTest, GasolineThenDieselKeepsTheGasolineOnlyEntries) {
    run({}, kGasoline);
    const std::string gasolineText = report::FromCp1251(test::ReadFileBytes(m_path));
    run({}, kDiesel);
    const std::vector<std::string> lines = Lines(m_path);
    // After the diesel run, [Main] still holds the gasoline-only keys (Доля CO, Доля H2, Кол-во
    // CO) in their gasoline positions. The diesel run rewrites only its own entries and removes
    // none.
    EXPECT_EQ(SectionKeys(lines, "[Main]"),
              (std::vector<std::string>{
                  "Действит. кол-во воздуха", "Доля CO", "Доля CO2", "Доля H2", "Доля H2O",
                  "Доля N2", "ИТОГО", "Кол-во CO", "Кол-во свежей смеси M1", "Кол-во H2O",
                  "Кол-во N2", "Кол-во CO2", "Суммарное число продуктов сгорания M2",
                  "Теоретич. к-нт молек. изменения", "Доля O2", "Кол-во O2"}));
    // The gasoline-only loss key also survives, still first in its section.
    EXPECT_EQ(SectionKeys(lines, "[Сгорание]").front(), "Потери вследствие неполноты сгорания");
    // The stale entries still hold the gasoline run's values.
    const std::string text = report::FromCp1251(test::ReadFileBytes(m_path));
    for (const char* key :
         {"Доля CO=", "Доля H2=", "Кол-во CO=", "Потери вследствие неполноты сгорания="}) {
        const auto line = [&](const std::string& t) {
            // Searching for CRLF before the key matches it only at the start of a line, so a key
            // that is the tail of a longer key is not found by mistake.
            const std::size_t at = t.find(std::string("\r\n") + key);
            return t.substr(at, t.find("\r\n", at + 2) - at);
        };
        EXPECT_EQ(line(text), line(gasolineText)) << key;
    }
}

// With diesel first, the gasoline-only keys are new to the file. They are appended at the end of
// their sections, not placed at their table positions, as the two lists show.
TEST_F(ReportFileTest, DieselThenGasolineAddsTheGasolineEntriesAtTheEnds) {
    run({}, kDiesel);
    run({}, kGasoline);
    const std::vector<std::string> lines = Lines(m_path);
    EXPECT_EQ(SectionKeys(lines, "[Main]"),
              (std::vector<std::string>{
                  "Действит. кол-во воздуха", "Доля O2", "Доля CO2", "Доля H2O", "Доля N2", "ИТОГО",
                  "Кол-во O2", "Кол-во свежей смеси M1", "Кол-во H2O", "Кол-во N2", "Кол-во CO2",
                  "Суммарное число продуктов сгорания M2", "Теоретич. к-нт молек. изменения",
                  "Доля CO", "Доля H2", "Кол-во CO"}));
    EXPECT_EQ(SectionKeys(lines, "[Сгорание]"),
              (std::vector<std::string>{"Теплота сгорания р. смеси",
                                        "Действ. к-нт молекулярного изменения", "Tz", "Pz",
                                        "Потери вследствие неполноты сгорания"}));
}

TEST_F(ReportFileTest, BadFieldLeavesTheReportUntouched) {
    run({}, kDiesel);
    const std::string before = test::ReadFileBytes(m_path);
    calc::FieldTexts texts;
    // The trailing "x" makes k_tk fail to convert. The report's bytes must equal `before`, so the
    // field read has to fail before any entry is written; otherwise run's catch would save those
    // entries.
    texts.k_tk = "1,2x";
    EXPECT_THROW(run(texts, kGasoline), calc::ConversionError);
    EXPECT_EQ(test::ReadFileBytes(m_path), before);
}

TEST_F(ReportFileTest, BadFieldOnAFirstRunCreatesNoReport) {
    calc::FieldTexts texts;
    texts.Poe = "abc";
    EXPECT_THROW(run(texts, kDiesel), calc::ConversionError);
    // With no earlier report, the stopped run leaves no file at all, not even an empty one.
    EXPECT_FALSE(fs::exists(m_path));
}

TEST_F(ReportFileTest, FaultKeepsTheEarlierRunsLaterEntries) {
    run({}, kDiesel);
    const std::string before = report::FromCp1251(test::ReadFileBytes(m_path));
    calc::FieldTexts texts;
    // poctkoeff = 0 stops the run with a floating-point error after Pr has been written as 0.
    texts.poctkoeff = "0";
    EXPECT_THROW(run(texts, kDiesel), calc::FloatingPointError);
    const std::string after = report::FromCp1251(test::ReadFileBytes(m_path));
    EXPECT_NE(after.find("Давление ост. газов Pr=0\r\n"), std::string::npos);
    // Tr*, Pip and Диаметр D come after the fault. They must still hold the first diesel run's
    // texts, since the stopped run never rewrote them.
    for (const char* key : {"Tr*=", "Pip=", "Диаметр D="}) {
        const std::size_t a = after.find(key), b = before.find(key);
        EXPECT_EQ(after.substr(a, after.find("\r\n", a) - a),
                  before.substr(b, before.find("\r\n", b) - b))
            << key;
    }
}

TEST_F(ReportFileTest, UnwritableReportStopsAtTheFirstWrite) {
    fs::create_directories(m_dir);
    // A regular file named "file" stands where the report's parent directory should be, so the
    // report path cannot be written.
    std::ofstream(m_dir / "file") << "x";
    const std::string path = (m_dir / "file" / "result.txt").string();
    report::ResultReport report(path, kComma);
    try {
        // Unlike run(), nothing is saved here on failure. The ReportWriteError must come from the
        // run's own first write.
        calc::RunCalculation({}, kDiesel, kComma, report, m_state, kDate);
        FAIL() << "the run completed";
    } catch (const report::ReportWriteError& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + path);
    }
    // aLo still holds its default of zero, so the run computed nothing past the failed write.
    EXPECT_EQ(m_state.results.aLo.value(), 0.0L) << "nothing after the failed write is computed";
}

TEST(RunState, StoppedReadLeavesEarlierFieldsUpdatedAndLaterOnesAsTheyWere) {
    calc::CalcState state;
    calc::FieldTexts texts;
    texts.Chastota = "3000";
    texts.Poe = "bad";
    test::RecordingSink sink;
    EXPECT_THROW(calc::RunCalculation(texts, kDiesel, kComma, sink, state, kDate),
                 calc::ConversionError);
    // Chastota is read before Poe fails, so it holds the new 3000.
    EXPECT_EQ(state.input.Chastota.value(), 3000.0L);
    EXPECT_EQ(state.input.Toe.value(), 298.0L);
    EXPECT_EQ(state.fuel.Hu.value(), 42.6L) << "fuel selected after Toe";
    // Poe and k_tk are never reached and keep the zero of a fresh CalcState.
    EXPECT_EQ(state.input.Poe.value(), 0.0L);
    EXPECT_EQ(state.input.k_tk.value(), 0.0L);
}

TEST(RunState, DieselAfterGasolineMatchesAFreshDieselRun) {
    calc::CalcState fresh, reused;
    test::RecordingSink freshSink, gasolineSink, reusedSink;
    calc::RunCalculation({}, kDiesel, kComma, freshSink, fresh, kDate);
    calc::FieldTexts rich;
    rich.Izbytokvoz = "0,9";
    // An excess-air ratio of 0,9 makes the gasoline run leave non-default gasoline-only results in
    // the shared state.
    calc::RunCalculation(rich, kGasoline, kComma, gasolineSink, reused, kDate);
    const calc::CycleResults gasoline = reused.results;
    calc::RunCalculation({}, kDiesel, kComma, reusedSink, reused, kDate);

    // Every entry text must match the fresh diesel run. So nothing the diesel run writes depends
    // on values the gasoline run left behind.
    ASSERT_EQ(freshSink.entries.size(), reusedSink.entries.size());
    for (std::size_t i = 0; i < freshSink.entries.size(); ++i)
        EXPECT_EQ(freshSink.entries[i].text, reusedSink.entries[i].text)
            << freshSink.entries[i].key;
    // The gasoline-only quantities keep the gasoline run's values.
    EXPECT_EQ(reused.results.M_CO, gasoline.M_CO);
    EXPECT_EQ(reused.results.M_H2, gasoline.M_H2);
    EXPECT_EQ(reused.results.r_CO, gasoline.r_CO);
    EXPECT_EQ(reused.results.r_H2, gasoline.r_H2);
    // The gasoline-only values are nonzero, so the equalities above are not merely between zeros.
    EXPECT_GT(reused.results.M_CO.value(), 0.0L);
    EXPECT_EQ(reused.results.dHu.value(), 0.0L);
}

TEST(RunState, DefaultDieselQuantitiesBehaveAsTheTheoryExpects) {
    calc::CalcState s;
    test::RecordingSink sink;
    calc::RunCalculation({}, kDiesel, kComma, sink, s, kDate);
    const calc::CycleResults& r = s.results;
    // For this diesel run the fresh charge M1 is exactly the actual air amount aLo.
    EXPECT_EQ(r.M1, r.aLo);
    EXPECT_GT(r.M_O2.value(), 0.0L);
    const test::RecordingSink::Entry* total = sink.find("ИТОГО");
    ASSERT_NE(total, nullptr);
    // ИТОГО is the sum of the combustion products' fractions, so it must be 1 to within a few last
    // bits of a long double.
    EXPECT_NEAR(total->value, 1.0L, 1e-18L);
    EXPECT_LT(r.Pa.value(), 0.1L);
    EXPECT_GT(r.gamma_r.value(), 0.0L);
    EXPECT_LT(r.nv.value(), 1.0L);
    EXPECT_GT(r.Tc.value(), r.Ta.value());
    EXPECT_GT(r.mu.value(), 1.0L);
    EXPECT_LT(r.mu.value(), r.mu0.value());
    EXPECT_GT(r.eta_m.value(), 0.0L);
    EXPECT_LT(r.eta_m.value(), 1.0L);
    // The effective efficiency agrees with the effective figures it stands for:
    // eta_e = Pe alpha l0 / (Hu ro0 nv) and ge = 3600 / (Hu eta_e), each reached by
    // another chain of roundings than eta_i * eta_m, so equal up to a few of them.
    const calc::FuelProperties& f = s.fuel;
    const long double etaE = r.eta_e.value();
    EXPECT_NEAR(etaE,
                r.Pe.value() * s.input.Izbytokvoz.value() * f.l0.value() /
                    (f.Hu.value() * r.ro0.value() * r.nv.value()),
                1e-17L * etaE);
    EXPECT_NEAR(r.ge.value(), 3600 / (f.Hu.value() * etaE), 1e-16L * r.ge.value());
    // The cylinder holds Vh = pi D^2 / 4 * S, D and S in dm, with the run's pi (the
    // 16-digit decimal): the cube root that gives D undone.
    const long double D = r.D.value() / 100, S = r.S.value() / 100;
    EXPECT_NEAR(3.141592653589793L * D * D / 4 * S, r.Vh.value(), 1e-17L * r.Vh.value());
    const test::RecordingSink::Entry* delta = sink.find("Delta");
    ASSERT_NE(delta, nullptr);
    // The exact comma-separated text of Delta, as the sink received it.
    EXPECT_EQ(delta->text, "10,8843537414966");
    // A diesel run writes no incomplete-combustion loss entry.
    EXPECT_EQ(sink.find("Потери вследствие неполноты сгорания"), nullptr);
}

TEST(RunState, DefaultGasolineExpandsOverTheFullStroke) {
    calc::CalcState s;
    test::RecordingSink sink;
    calc::RunCalculation({}, kGasoline, kComma, sink, s, kDate);
    // 16^1.25 = 32 and 16^0.25 = 2, up to the last bits of exp(y ln x).
    EXPECT_NEAR(s.results.Pb.value(), 7.1784L / 32, 1e-17L);
    // Tb's tolerance is wider than Pb's because its magnitude, about 1049, is far larger.
    EXPECT_NEAR(s.results.Tb.value(), 2098.0L / 2, 1e-14L);
    EXPECT_LT(s.results.dHu.value(), 0.0L);
    // The heat term Hwm must exceed Hu per mole of charge including residual gases, (gamma_r + 1)
    // · M1.
    EXPECT_GT(s.results.Hwm.value(),
              (s.fuel.Hu / ((s.results.gamma_r + 1) * s.results.M1)).value());
    EXPECT_LT(s.results.M_CO.value(), 0.0L);
    EXPECT_LT(s.results.mu0.value(), 1.0L);
}

TEST(RunState, GasolineAtStoichiometryHasNoCarbonMonoxide) {
    calc::CalcState s;
    calc::FieldTexts texts;
    // An excess-air ratio of exactly 1 must give exactly zero CO and H2, not merely small values.
    texts.Izbytokvoz = "1";
    test::RecordingSink sink;
    calc::RunCalculation(texts, kGasoline, kComma, sink, s, kDate);
    EXPECT_EQ(s.results.M_CO.value(), 0.0L);
    EXPECT_EQ(s.results.M_H2.value(), 0.0L);
    EXPECT_EQ(s.results.r_CO.value(), 0.0L);
    const test::RecordingSink::Entry* dHu = sink.find("Потери вследствие неполноты сгорания");
    ASSERT_NE(dHu, nullptr);
    // A zero loss is written as the bare text "0".
    EXPECT_EQ(dHu->text, "0");
}

TEST(RunState, CylinderCountIsAnOrdinaryReal) {
    calc::CalcState s;
    calc::FieldTexts texts;
    texts.Chislocilind = "4,5";
    texts.DeltT = "2,5"; // not a whole number: read as 0
    test::RecordingSink sink;
    calc::RunCalculation(texts, kDiesel, kComma, sink, s, kDate);
    // A fractional cylinder count is kept as read, not rounded, and the sink receives it as "4,5".
    EXPECT_EQ(s.input.Chislocilind.value(), 4.5L);
    const test::RecordingSink::Entry* cylinders = sink.find("Число цилиндров i");
    const test::RecordingSink::Entry* heating = sink.find("Дельта Т");
    ASSERT_NE(cylinders, nullptr);
    ASSERT_NE(heating, nullptr);
    EXPECT_EQ(cylinders->text, "4,5");
    EXPECT_EQ(heating->text, "0");
}

} // namespace
