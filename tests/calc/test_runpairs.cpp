// The three pairs of quantities a run computes together (Pb and Tb, Pe and eta_m,
// ge and Gt): both are computed before either is stored, then both are stored, then
// written first and second. What a run that stops inside a pair leaves behind.
#include "calc/reportlayout.h"
#include "calc/runcalculation.h"
#include "common/recordingsink.h"

#include "calc/ext.h"
#include "report/reportwriteerror.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <utility>
#include <vector>

namespace {

using namespace tervox;
namespace entry = tervox::calc::entry;
using calc::CycleResults;
using calc::EngineType;

const tervox::text::RegionalSettings kComma{",", "dd.MM.yyyy"};
constexpr tervox::text::CalendarDate kDate{2026, 3, 5};
constexpr const char* kOverflow = "Floating point overflow";
constexpr const char* kDivZero = "Floating point division by zero";

struct Pair {
    const char* name;
    int first, second; // entry numbers, written in this order
    calc::Ext CycleResults::*firstValue;
    calc::Ext CycleResults::*secondValue;
};

constexpr Pair kExpansion{"PbTb", entry::Pb, entry::Tb, &CycleResults::Pb, &CycleResults::Tb};
constexpr Pair kMechanical{"PeEtaM", entry::Pe, entry::eta_m, &CycleResults::Pe,
                           &CycleResults::eta_m};
constexpr Pair kConsumption{"GeGt", entry::ge, entry::Gt, &CycleResults::ge, &CycleResults::Gt};
constexpr Pair kPairs[] = {kExpansion, kMechanical, kConsumption};

// A value no run computes, to see whether a run stored anything over it.
const calc::Ext kUnset(std::numeric_limits<long double>::quiet_NaN());

bool IsUnset(calc::Ext v) {
    return std::isnan(v.value());
}

const std::string& KeyOf(int entryNo) {
    static std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (const calc::ReportEntry& e : calc::kReportEntries)
            k.emplace_back(e.key);
        return k;
    }();
    return keys[static_cast<std::size_t>(entryNo - 1)];
}

// Inputs that let the first of a pair compute and make the second fault.
struct SecondFaultCase {
    const char* name;
    Pair pair;
    EngineType type;
    std::vector<std::pair<const char*, const char*>> fields;
    const char* message;
};

// clang-format off
const SecondFaultCase kSecondFaultCases[] = {
    // Tb = Tz / base^(n2 - 1): with n2 = 0,5 the power is below 1 (16^-0.5 = 1/4 for
    // gasoline, (16/1,47)^-0.5 = 0,30 for diesel), so the largest Tz overflows, while
    // Pb = Pz / base^0.5 stays small.
    {"GasolineTbOverflows", kExpansion, EngineType::Gasoline,
     {{"tzet", "1e4932"}, {"ndva", "0,5"}}, kOverflow},
    {"DieselTbOverflows", kExpansion, EngineType::Diesel, {{"tzet", "1e4932"}, {"ndva", "0,5"}},
     kOverflow},
    // eps = 0 and n2 = 0: Pb = Pz / 0^0 = Pz, then 0^-1 divides by zero inside Tb.
    {"GasolineTbDividesByZero", kExpansion, EngineType::Gasoline,
     {{"StSzhatia", "0"}, {"ndva", "0"}}, kDivZero},
    // eta_m = Pe / Pi: Pi of about 1e-4900 (phi_i) and losses of 1e100 MPa give
    // Pe = -1e100, and the quotient is far beyond the extended range.
    {"DieselEtaMOverflows", kMechanical, EngineType::Diesel,
     {{"phii", "1e-4900"}, {"koefa", "1e100"}}, kOverflow},
    {"GasolineEtaMOverflows", kMechanical, EngineType::Gasoline,
     {{"phii", "1e-4900"}, {"koefa", "1e100"}}, kOverflow},
    // Gt = ge * Ne / 1000: a power of 1e4931 kW and ge of some 250 g/(kW h) overflow;
    // ge does not depend on Ne.
    {"DieselGtOverflows", kConsumption, EngineType::Diesel, {{"Nmosnost", "1e4931"}}, kOverflow},
    {"GasolineGtOverflows", kConsumption, EngineType::Gasoline, {{"Nmosnost", "1e4931"}},
     kOverflow},
};
// clang-format on

class SecondOfPairFaults : public ::testing::TestWithParam<SecondFaultCase> {};

TEST_P(SecondOfPairFaults, LeavesNeitherStoredNorWritten) {
    const SecondFaultCase& c = GetParam();
    calc::FieldTexts texts;
    for (const auto& [name, text] : c.fields)
        *texts.field(name) = text;
    calc::CalcState state;
    state.results.*c.pair.firstValue = kUnset;
    state.results.*c.pair.secondValue = kUnset;
    test::RecordingSink sink;
    try {
        calc::RunCalculation(texts, c.type, kComma, sink, state, kDate);
        FAIL() << "the run completed";
    } catch (const calc::FloatingPointError& e) {
        EXPECT_EQ(std::string(e.what()), c.message);
    }
    EXPECT_TRUE(IsUnset(state.results.*c.pair.firstValue)) << "the first of the pair was stored";
    EXPECT_TRUE(IsUnset(state.results.*c.pair.secondValue));
    // The run stopped right before the pair: the last entry is the one before it.
    ASSERT_FALSE(sink.entries.empty());
    EXPECT_EQ(sink.entries.back().key, KeyOf(c.pair.first - 1));
    EXPECT_EQ(sink.find(KeyOf(c.pair.first)), nullptr);
    EXPECT_EQ(sink.find(KeyOf(c.pair.second)), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, SecondOfPairFaults, ::testing::ValuesIn(kSecondFaultCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Records like RecordingSink and fails, as a report file that cannot be written
// does, on the entry of one key.
class SinkFailingAt final : public report::ResultSink {
public:
    explicit SinkFailingAt(std::string key) : m_key(std::move(key)) {}

    void WriteEntry(std::string_view section, std::string_view key,
                    std::string_view text) override {
        failAt(key);
        m_recorded.WriteEntry(section, key, text);
    }
    void WriteNumber(std::string_view section, std::string_view key, long double value) override {
        failAt(key);
        m_recorded.WriteNumber(section, key, value);
    }
    const test::RecordingSink& recorded() const { return m_recorded; }

private:
    void failAt(std::string_view key) const {
        if (key == m_key)
            throw report::ReportWriteError("result.txt");
    }
    std::string m_key;
    test::RecordingSink m_recorded;
};

struct WriteFailureCase {
    Pair pair;
    EngineType type;
};

class FirstOfPairUnwritable : public ::testing::TestWithParam<WriteFailureCase> {};

TEST_P(FirstOfPairUnwritable, LeavesBothStoredAndNeitherWritten) {
    const auto [pair, type] = GetParam();
    // The pair's values from a run that completes on the same inputs.
    calc::CalcState complete;
    test::RecordingSink all;
    calc::RunCalculation({}, type, kComma, all, complete, kDate);

    calc::CalcState state;
    SinkFailingAt sink(KeyOf(pair.first));
    EXPECT_THROW(calc::RunCalculation({}, type, kComma, sink, state, kDate),
                 report::ReportWriteError);
    EXPECT_EQ(state.results.*pair.firstValue, complete.results.*pair.firstValue);
    EXPECT_EQ(state.results.*pair.secondValue, complete.results.*pair.secondValue);
    const test::RecordingSink& written = sink.recorded();
    ASSERT_FALSE(written.entries.empty());
    EXPECT_EQ(written.entries.back().key, KeyOf(pair.first - 1));
    EXPECT_EQ(written.find(KeyOf(pair.second)), nullptr);
}

std::vector<WriteFailureCase> WriteFailureCases() {
    std::vector<WriteFailureCase> cases;
    for (const Pair& pair : kPairs)
        for (const EngineType type : {EngineType::Gasoline, EngineType::Diesel})
            cases.push_back({pair, type});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Pairs, FirstOfPairUnwritable, ::testing::ValuesIn(WriteFailureCases()),
                         [](const auto& info) {
                             return std::string(info.param.pair.name) +
                                    (info.param.type == EngineType::Gasoline ? "Gasoline"
                                                                             : "Diesel");
                         });

} // namespace
