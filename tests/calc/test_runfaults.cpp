// Runs that stop: at a field that does not convert, or at the first operation that
// faults. Each row names the first faulting step through the last entry written
// before it; nothing after that entry may be written.
#include "calc/reportlayout.h"
#include "calc/runcalculation.h"
#include "common/recordingsink.h"

#include "calc/parsereal.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

using namespace tervox;
namespace entry = tervox::calc::entry;

// The three fault texts are compared word for word with what() of the thrown exception, so they
// must match the calculator's floating-point messages exactly.
constexpr const char* kDivZero = "Floating point division by zero";
constexpr const char* kInvalid = "Invalid floating point operation";
constexpr const char* kOverflow = "Floating point overflow";
constexpr calc::EngineType kGasoline = calc::EngineType::Gasoline;
constexpr calc::EngineType kDiesel = calc::EngineType::Diesel;

// One run that must stop: the engine type, the field texts that replace their defaults, the
// expected message, and how far the report got.
struct FaultCase {
    const char* name;
    calc::EngineType type;
    std::vector<std::pair<const char*, const char*>> fields;
    const char* message;
    // Entry numbers count from 1, so the matching row of kReportEntries is lastEntry - 1.
    int lastEntry; // number of the last entry written; 0 for none
};

// Rows follow the run's stages. Where two fields are bad, the earlier step decides the message:
// zero roh with zero StSzhatia gives an invalid operation, not a division by zero.
// DeltaBeforeKoefa shows roh's division fault is raised before koefa's text fails to convert.
const FaultCase kFaultCases[] = {
    // Reading the inputs: nothing is written.
    {"TextInPoe", kDiesel, {{"Poe", "abc"}}, "'abc' is not a valid floating point value", 0},
    {"EmptyNodin", kDiesel, {{"nodin", ""}}, "'' is not a valid floating point value", 0},
    {"FirstBadFieldInReadingOrder",
     kDiesel,
     {{"Poe", "y"}, {"Izbytokvoz", "x"}},
     "'x' is not a valid floating point value",
     0},
    {"UnusedKsizetIsStillRead",
     kDiesel,
     {{"ksizet", "x"}},
     "'x' is not a valid floating point value",
     0},
    {"ZeroRoh", kDiesel, {{"roh", "0"}}, kDivZero, 0},
    {"ZeroRohAndEpsilon", kDiesel, {{"roh", "0"}, {"StSzhatia", "0"}}, kInvalid, 0},
    {"DeltaBeforeKoefa", kDiesel, {{"roh", "0"}, {"koefa", "abc"}}, kDivZero, 0},
    // Fresh charge and products.
    {"DieselWithoutAir", kDiesel, {{"Izbytokvoz", "0"}}, kDivZero, entry::M2},
    // Gas exchange and compression.
    {"ZeroAmbientTemperature", kDiesel, {{"Toe", "0"}}, kDivZero, entry::mu0},
    {"ZeroAmbientState", kGasoline, {{"Toe", "0"}, {"Poe", "0"}}, kInvalid, entry::mu0},
    {"ZeroResidualTemperature", kDiesel, {{"totrab", "0"}}, kDivZero, entry::Pa},
    {"ZeroAmbientPressure", kDiesel, {{"Poe", "0"}}, kInvalid, entry::Pa},
    {"CompressionRatioOne", kDiesel, {{"StSzhatia", "1"}}, kDivZero, entry::Ta},
    {"NegativeCompressionRatio", kDiesel, {{"StSzhatia", "-16"}}, kInvalid, entry::nv},
    {"OverflowingIntakeLoss", kDiesel, {{"Dublw", "1e3000"}}, kOverflow, entry::Pr},
    // Combustion and expansion.
    {"GasolineZeroCompressionRatio", kGasoline, {{"StSzhatia", "0"}}, kDivZero, entry::Pzet},
    {"ZeroResidualPressure", kDiesel, {{"poctkoeff", "0"}}, kDivZero, entry::Tb},
    {"GasolineZeroResidualPressure", kGasoline, {{"poctkoeff", "0"}}, kDivZero, entry::Tb},
    {"NegativeCombustionPressure", kDiesel, {{"Pzet", "-7"}}, kInvalid, entry::Tb},
    {"ZeroCombustionPressure", kDiesel, {{"Pzet", "0"}}, kDivZero, entry::Tb},
    {"ZeroCombustionState", kDiesel, {{"Pzet", "0"}, {"tzet", "0"}}, kInvalid, entry::Tb},
    {"NegativeRohExpansionBase", kDiesel, {{"roh", "-1,47"}}, kInvalid, entry::Pzet},
    // Indicated and effective performance, sizing.
    {"ExpansionExponentOne", kDiesel, {{"ndva", "1"}}, kDivZero, entry::Tr_check},
    {"ExpansionExponentOneWithoutPressureRise",
     kGasoline,
     {{"ndva", "1"}, {"lambd", "0"}},
     kInvalid,
     entry::Tr_check},
    {"CompressionExponentOne", kDiesel, {{"nodin", "1"}}, kDivZero, entry::Tr_check},
    {"NoAdditionalCharging", kDiesel, {{"fi1", "0"}}, kInvalid, entry::Pi},
    {"ZeroFullness", kDiesel, {{"phii", "0"}}, kDivZero, entry::eta_i},
    {"GasolineWithoutAir", kGasoline, {{"Izbytokvoz", "0"}}, kDivZero, entry::eta_i},
    {"LossesAboveIndicatedPressure", kDiesel, {{"koefb", "1"}}, kInvalid, entry::Vh},
    {"NoCylinders", kDiesel, {{"Chislocilind", "0"}}, kDivZero, entry::Gt},
    {"NoSpeed", kGasoline, {{"Chastota", "0"}}, kDivZero, entry::Gt},
    {"NoSpeedNoPower", kDiesel, {{"Chastota", "0"}, {"Nmosnost", "0"}}, kInvalid, entry::Gt},
    {"ZeroStrokeRatio", kDiesel, {{"k_tk", "0"}}, kDivZero, entry::Vh},
    {"NegativeStrokeRatio", kDiesel, {{"k_tk", "-1,2"}}, kInvalid, entry::Vh},
};

class RunFaultTable : public ::testing::TestWithParam<FaultCase> {};

TEST_P(RunFaultTable, StopsAtTheFirstFaultWithEverythingBeforeItWritten) {
    const FaultCase& c = GetParam();
    calc::FieldTexts texts;
    // field(name) yields a pointer to the text of the field with that name. Every field not listed
    // keeps its default text, so only the listed inputs differ from a run that completes.
    for (const auto& [name, text] : c.fields)
        *texts.field(name) = text;
    test::RecordingSink sink;
    calc::CalcState state;
    try {
        // Comma separator with a day-first date format, and a fixed run date.
        calc::RunCalculation(texts, c.type, {",", "dd.MM.yyyy"}, sink, state, {2026, 3, 5});
        FAIL() << "the run completed";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), c.message);
    }
    // With no entry expected, the sink must have recorded nothing. Otherwise the last key recorded
    // must be that entry's key, which proves nothing after it was written.
    if (c.lastEntry == 0) {
        EXPECT_TRUE(sink.entries.empty());
    } else {
        ASSERT_FALSE(sink.entries.empty());
        EXPECT_EQ(sink.entries.back().key, calc::kReportEntries[c.lastEntry - 1].key);
    }
}

// Each case is reported under its row's name, so names must stay valid test-name identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, RunFaultTable, ::testing::ValuesIn(kFaultCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RunFaults, PointSeparatorStopsAtTheFirstCommaText) {
    // Chislocilind "4" and Chastota "2300" convert; Izbytokvoz "1,5" does not.
    test::RecordingSink sink;
    calc::CalcState state;
    try {
        // Empty FieldTexts means every default text. With "." as the separator, the default "1,5"
        // of Izbytokvoz cannot convert.
        calc::RunCalculation({}, kDiesel, {".", "M/d/yy"}, sink, state, {2026, 3, 5});
        FAIL() << "the run completed";
    } catch (const calc::ConversionError& e) {
        EXPECT_EQ(std::string(e.what()), "'1,5' is not a valid floating point value");
    }
    // Fields converted before the failing one are already stored in state.input when the exception
    // leaves the run.
    EXPECT_EQ(state.input.Chislocilind.value(), 4.0L);
    EXPECT_EQ(state.input.Chastota.value(), 2300.0L);
    EXPECT_TRUE(sink.entries.empty());
}

TEST(RunFaults, LossesEqualToIndicatedPressureStopAtFuelConsumption) {
    // First find the default run's Pi, then make the losses exactly that value:
    // Pe = 0, eta_m = 0 and eta_e = 0 are written, then ge divides by zero.
    calc::CalcState state;
    test::RecordingSink first;
    // The first run fixes Pi, and state is reused for the second run.
    calc::RunCalculation({}, kDiesel, {",", "dd.MM.yyyy"}, first, state, {2026, 3, 5});
    char text[64];
    // Twenty-two significant digits are enough for a 64-bit mantissa to read back to the same
    // extended value.
    std::snprintf(text, sizeof text, "%.21Le", state.results.Pi.value()); // round-trips extended
    std::string pi = text;
    // The text is then given the comma separator that the second run parses with.
    for (char& ch : pi)
        if (ch == '.')
            ch = ',';

    calc::FieldTexts texts;
    // Losses equal to Pi with no speed term make Pe exactly zero.
    texts.koefa = pi;
    texts.koefb = "0";
    test::RecordingSink sink;
    try {
        calc::RunCalculation(texts, kDiesel, {",", "dd.MM.yyyy"}, sink, state, {2026, 3, 5});
        FAIL() << "the run completed";
    } catch (const calc::FloatingPointError& e) {
        EXPECT_EQ(std::string(e.what()), kDivZero);
    }
    ASSERT_FALSE(sink.entries.empty());
    // eta_e is the last entry written, so ge, whose division faults, never reaches the report.
    EXPECT_EQ(sink.entries.back().key, calc::kReportEntries[calc::entry::eta_e - 1].key);
    const test::RecordingSink::Entry* pe = sink.find("Эффективное давление Pe");
    const test::RecordingSink::Entry* etaM = sink.find("Механический КПД eta m");
    ASSERT_NE(pe, nullptr);
    ASSERT_NE(etaM, nullptr);
    // A zero result is written as the text "0".
    EXPECT_EQ(pe->text, "0");
    EXPECT_EQ(etaM->text, "0");
}

TEST(RunFaults, ZeroPowerCompletesWithZeroCylinderSize) {
    calc::FieldTexts texts;
    texts.Nmosnost = "0";
    test::RecordingSink sink;
    calc::CalcState state;
    calc::RunCalculation(texts, kGasoline, {",", "dd.MM.yyyy"}, sink, state, {2026, 3, 5});
    // 75 entries is the full gasoline report: zero power completes instead of faulting. Only zero
    // speed with zero power (NoSpeedNoPower) faults, as an invalid operation.
    EXPECT_EQ(sink.entries.size(), 75u);
    // Fuel consumption and every size derived from power come out as zero, not as a fault.
    for (const char* key : {"Часовой расход топлива Gt", "Рабочий объем 1 цилиндра", "Диаметр D",
                            "Ход поршня S", "Действит. скорость поршня"}) {
        const test::RecordingSink::Entry* e = sink.find(key);
        ASSERT_NE(e, nullptr) << key;
        EXPECT_EQ(e->text, "0") << key;
    }
}

} // namespace
