// The sensitivity of a run to each input, checked against separate runs: the moved
// texts are worked out by hand, each is run on its own through RunCalculation, and
// the differences must be the table's, bit for bit, in the order of their size.
#include "calc/inputfields.h"
#include "calc/quantities.h"
#include "calc/resultrow.h"
#include "calc/runcalculation.h"
#include "common/recordingsink.h"
#include "study/sensitivity.h"
#include "text/numberformat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using namespace tervox;
using calc::FieldId;

const tervox::text::RegionalSettings kComma{",", "dd.MM.yyyy"};
constexpr calc::EngineType kDiesel = calc::EngineType::Diesel;

// Pe, eta_e, ge and D of a separate run of these texts, or the message that stopped it.
struct Figures {
    std::string status;
    std::array<long double, tervox::study::kSweepQuantityCount> y{};
};

Figures SeparateRun(const calc::FieldTexts& texts) {
    Figures f;
    test::RecordingSink sink;
    calc::CalcState state;
    try {
        calc::RunCalculation(texts, kDiesel, kComma, sink, state, tervox::text::Today());
    } catch (const std::exception& e) {
        f.status = e.what();
        return f;
    }
    const calc::CycleResults& r = state.results;
    f.status = "ok";
    f.y = {r.Pe.value(), r.eta_e.value(), r.ge.value(), r.D.value()};
    return f;
}

// The default diesel texts with each input at -5 % and +5 %, worked out by hand in
// decimal (v * 0.95, v * 1.05); DeltT, a whole number of kelvins, by -/+1; the
// cylinder count is not moved.
struct MovedCase {
    FieldId field;
    const char* low;
    const char* high;
};
// clang-format off
constexpr MovedCase kDefaultDieselAt5Percent[] = {
    {FieldId::Chislocilind, nullptr, nullptr},
    {FieldId::Chastota, "2185", "2415"},
    {FieldId::Izbytokvoz, "1,425", "1,575"},
    {FieldId::Nmosnost, "42,75", "47,25"},
    {FieldId::StSzhatia, "15,2", "16,8"},
    {FieldId::Toe, "283,1", "312,9"},
    {FieldId::Poe, "0,095", "0,105"},
    {FieldId::poctkoeff, "1,0925", "1,2075"},
    {FieldId::totrab, "712,5", "787,5"},
    {FieldId::DeltT, "26", "28"},
    {FieldId::betaplusksi, "3,04", "3,36"},
    {FieldId::Dublw, "76", "84"},
    {FieldId::fii, "0,9595", "1,0605"},
    {FieldId::fi1, "0,969", "1,071"},
    {FieldId::nodin, "1,3015", "1,4385"},
    {FieldId::ksizet, "0,7125", "0,7875"},
    {FieldId::ndva, "1,1875", "1,3125"},
    {FieldId::tzet, "1993,1", "2202,9"},
    {FieldId::Pzet, "6,81948", "7,53732"},
    {FieldId::lambd, "1,71", "1,89"},
    {FieldId::roh, "1,3965", "1,5435"},
    {FieldId::phii, "0,8835", "0,9765"},
    {FieldId::koefa, "0,08455", "0,09345"},
    {FieldId::koefb, "0,012825", "0,014175"},
    {FieldId::skpor, "8,74", "9,66"},
    {FieldId::k_tk, "1,14", "1,26"},
};
// clang-format on
static_assert(std::size(kDefaultDieselAt5Percent) == calc::kFieldCount);

const tervox::study::SensitivityEffect& EffectOf(const tervox::study::Sensitivity& s, std::size_t q,
                                                 FieldId field) {
    const auto& r = s.ranking[q];
    return *std::find_if(r.begin(), r.end(), [field](const tervox::study::SensitivityEffect& e) {
        return e.field == field;
    });
}

TEST(Sensitivity, DefaultDieselRunMatchesFiniteDifferencesOfSeparateRuns) {
    const calc::FieldTexts base;
    const tervox::study::Sensitivity s =
        tervox::study::ComputeSensitivity(base, kDiesel, 5, kComma);
    ASSERT_TRUE(s.ok()) << s.failure;
    const Figures b = SeparateRun(base);
    ASSERT_EQ(b.status, "ok");
    EXPECT_EQ(s.base, b.y);

    // The test's own differences, for the order below.
    std::array<std::vector<std::pair<long double, FieldId>>, tervox::study::kSweepQuantityCount>
        sizes;
    for (const MovedCase& c : kDefaultDieselAt5Percent) {
        const auto i = static_cast<std::size_t>(c.field);
        const tervox::study::SensitivityInput& in = s.inputs[i];
        SCOPED_TRACE(calc::kFieldNames[i]);
        if (!c.low) {
            EXPECT_FALSE(in.moved());
            EXPECT_NE(in.reason.find("cylinder"), std::string::npos) << in.reason;
            continue;
        }
        ASSERT_TRUE(in.moved());
        EXPECT_EQ(in.step, c.field == FieldId::DeltT ? tervox::study::SensitivityStep::Whole
                                                     : tervox::study::SensitivityStep::Relative);
        EXPECT_EQ(in.texts[0], c.low);
        EXPECT_EQ(in.texts[1], c.high);
        const Figures moved[2] = {SeparateRun([&] {
                                      calc::FieldTexts t = base;
                                      t.text(c.field) = c.low;
                                      return t;
                                  }()),
                                  SeparateRun([&] {
                                      calc::FieldTexts t = base;
                                      t.text(c.field) = c.high;
                                      return t;
                                  }())};
        for (std::size_t q = 0; q < tervox::study::kSweepQuantityCount; ++q) {
            const tervox::study::SensitivityEffect& e = EffectOf(s, q, c.field);
            long double size = 0;
            for (std::size_t side = 0; side < 2; ++side) {
                ASSERT_EQ(moved[side].status, "ok"); // no default move stops
                EXPECT_EQ(in.status[side], "ok");
                const long double change = moved[side].y[q] - b.y[q];
                ASSERT_TRUE(e.change[side].has_value());
                EXPECT_EQ(*e.change[side], change) << "quantity " << q << " side " << side;
                EXPECT_EQ(*e.relative[side], change / b.y[q]);
                size = std::max(size, std::fabs(change));
            }
            EXPECT_EQ(e.size.value_or(-1), size);
            sizes[q].push_back({size, c.field});
        }
    }
    // Largest first; equal sizes in the order of the input table; the cylinder count last.
    for (std::size_t q = 0; q < tervox::study::kSweepQuantityCount; ++q) {
        std::stable_sort(sizes[q].begin(), sizes[q].end(),
                         [](const auto& x, const auto& y) { return x.first > y.first; });
        ASSERT_EQ(s.ranking[q].size(), calc::kFieldCount);
        for (std::size_t k = 0; k < sizes[q].size(); ++k)
            EXPECT_EQ(s.ranking[q][k].field, sizes[q][k].second)
                << "quantity " << q << " rank " << k;
        EXPECT_EQ(s.ranking[q].back().field, FieldId::Chislocilind);
    }
}

// Identities of the formulas, independent of the arithmetic above: the power and
// the speed only size the cylinder (Vh = 120 Ne / (Pe n i), D ~ Vh^(1/3)); koefa
// enters Pe = Pi - (b Cp + a) alone; no formula of the run reads ksizet (only the
// combustion-state estimate does, and it is not among the studied quantities).
TEST(Sensitivity, FollowsTheFormulasWhereTheyAreSimple) {
    const tervox::study::Sensitivity s = tervox::study::ComputeSensitivity({}, kDiesel, 5, kComma);
    ASSERT_TRUE(s.ok()) << s.failure;
    constexpr std::size_t Pe = 0, eta_e = 1, ge = 2, D = 3;
    constexpr long double kTolerance = 1e-15L; // a few roundings of the extended run
    for (const FieldId field : {FieldId::Nmosnost, FieldId::Chastota}) {
        for (const std::size_t q : {Pe, eta_e, ge})
            for (std::size_t side = 0; side < 2; ++side)
                EXPECT_EQ(*EffectOf(s, q, field).change[side], 0)
                    << calc::kFieldNames[static_cast<std::size_t>(field)];
    }
    const std::array<long double, 2> factor = {0.95L, 1.05L};
    for (std::size_t side = 0; side < 2; ++side) {
        EXPECT_NEAR(*EffectOf(s, D, FieldId::Nmosnost).relative[side], std::cbrt(factor[side]) - 1,
                    kTolerance);
        EXPECT_NEAR(*EffectOf(s, D, FieldId::Chastota).relative[side],
                    std::cbrt(1 / factor[side]) - 1, kTolerance);
        EXPECT_NEAR(*EffectOf(s, Pe, FieldId::koefa).change[side], side == 0 ? 0.00445L : -0.00445L,
                    kTolerance);
        for (std::size_t q = 0; q < tervox::study::kSweepQuantityCount; ++q)
            EXPECT_EQ(*EffectOf(s, q, FieldId::ksizet).change[side], 0);
    }
    const std::string& why = s.inputs[static_cast<std::size_t>(FieldId::ksizet)].reason;
    EXPECT_NE(why.find("the run's results do not depend on it"), std::string::npos) << why;
    EXPECT_NE(why.find("only the combustion-state estimate"), std::string::npos) << why;
}

// A run whose Pe is small: moving many inputs by 20 % turns Pe negative, and the
// cube root of a negative cylinder volume stops those points. Each stop must be the
// one a separate run of the moved text gives.
TEST(Sensitivity, StoppedPointsCarryTheSeparateRunsMessage) {
    const Figures defaults = SeparateRun({});
    ASSERT_EQ(defaults.status, "ok");
    // Pe = Pi - Pm: koefa raised until Pe is a tenth of the default's.
    calc::FieldTexts base;
    base.koefa = tervox::text::FormatNumber(0.089L + defaults.y[0] * 0.9L, ",");
    const tervox::study::Sensitivity s =
        tervox::study::ComputeSensitivity(base, kDiesel, 20, kComma);
    ASSERT_TRUE(s.ok()) << s.failure;
    std::size_t stopped = 0;
    for (const tervox::study::SensitivityInput& in : s.inputs) {
        if (!in.moved())
            continue;
        for (std::size_t side = 0; side < 2; ++side) {
            calc::FieldTexts t = base;
            t.text(in.field) = in.texts[side];
            const Figures separate = SeparateRun(t);
            EXPECT_EQ(in.status[side], separate.status) << in.texts[side];
            if (separate.status == "ok")
                continue;
            ++stopped;
            for (std::size_t q = 0; q < tervox::study::kSweepQuantityCount; ++q)
                EXPECT_FALSE(EffectOf(s, q, in.field).change[side].has_value());
        }
    }
    EXPECT_GT(stopped, 0u) << "the case must stop some points";
    EXPECT_EQ(s.stoppedPoints(), stopped);
    const std::string text = tervox::study::SensitivityText(s, ",");
    EXPECT_NE(text.find("Stopped points:"), std::string::npos) << text;
    EXPECT_NE(text.find("Invalid floating point operation"), std::string::npos) << text;
}

TEST(Sensitivity, RefusesWhatCannotBeMade) {
    struct Case {
        const char* field;
        const char* text;
        long double percent;
        const char* failure;
    };
    const Case cases[] = {
        {"Poe", "abc", 5, "'abc' is not a valid floating point value"},
        {"roh", "0", 5, "Floating point division by zero"},
        {nullptr, nullptr, 0, "the percentage must lie above 0 and below 100"},
        {nullptr, nullptr, 100, "the percentage must lie above 0 and below 100"},
        {nullptr, nullptr, -5, "the percentage must lie above 0 and below 100"},
    };
    for (const Case& c : cases) {
        calc::FieldTexts t;
        if (c.field)
            *t.field(c.field) = c.text;
        const tervox::study::Sensitivity s =
            tervox::study::ComputeSensitivity(t, kDiesel, c.percent, kComma);
        EXPECT_FALSE(s.ok());
        EXPECT_NE(s.failure.find(c.failure), std::string::npos) << s.failure;
        EXPECT_TRUE(tervox::study::SensitivityTable(s).empty());
    }
}

TEST(Sensitivity, InputsThatAShareCannotMoveAreSkippedWithTheReason) {
    calc::FieldTexts t;
    t.koefa = "0";
    const tervox::study::Sensitivity zero =
        tervox::study::ComputeSensitivity(t, kDiesel, 5, kComma);
    ASSERT_TRUE(zero.ok()) << zero.failure;
    const tervox::study::SensitivityInput& koefa =
        zero.inputs[static_cast<std::size_t>(FieldId::koefa)];
    EXPECT_FALSE(koefa.moved());
    EXPECT_NE(koefa.reason.find("zero"), std::string::npos) << koefa.reason;
    // Skipped inputs come last in every ranking, in the input table's order.
    for (const auto& ranking : zero.ranking) {
        EXPECT_EQ(ranking[ranking.size() - 2].field, FieldId::Chislocilind);
        EXPECT_EQ(ranking.back().field, FieldId::koefa);
    }

    // A share below the fifteen digits of a moved text would move nothing.
    const tervox::study::Sensitivity tiny =
        tervox::study::ComputeSensitivity({}, kDiesel, 1e-14L, kComma);
    ASSERT_TRUE(tiny.ok());
    EXPECT_FALSE(tiny.inputs[static_cast<std::size_t>(FieldId::Izbytokvoz)].moved());
}

TEST(Sensitivity, TableHasARowPerQuantityAndInputInRankingOrder) {
    const tervox::study::Sensitivity s = tervox::study::ComputeSensitivity({}, kDiesel, 5, kComma);
    const std::vector<tervox::study::SensitivityRow> rows = tervox::study::SensitivityTable(s);
    ASSERT_EQ(rows.size(), tervox::study::kSweepQuantityCount * calc::kFieldCount);
    using Kind = tervox::study::SensitivityCell::Kind;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const std::size_t q = k / calc::kFieldCount, rank = k % calc::kFieldCount;
        const tervox::study::SensitivityRow& row = rows[k];
        const tervox::study::SensitivityEffect& e = s.ranking[q][rank];
        const calc::InputField& f = calc::InputFieldOf(e.field);
        EXPECT_EQ(row[0].text, study::kSweepQuantities[q].name);
        EXPECT_EQ(row[2].number, static_cast<long double>(rank + 1));
        EXPECT_EQ(row[3].text, f.name);
        EXPECT_EQ(row[4].text,
                  calc::PlainSymbol(calc::QuantityOf(e.field), text::Language::English));
        EXPECT_EQ(row[9].number, s.base[q]);
        if (e.field == FieldId::Chislocilind) {
            EXPECT_EQ(row[7].kind, Kind::Empty);
            EXPECT_EQ(row[10].kind, Kind::Empty);
            EXPECT_EQ(row[14].kind, Kind::Empty);
            EXPECT_EQ(row[16].kind, Kind::Text);
        } else {
            EXPECT_EQ(row[7].number, s.inputs[static_cast<std::size_t>(e.field)].values[0]);
            EXPECT_EQ(row[11].number, *e.change[1]);
            EXPECT_EQ(row[13].number, *e.relative[1]);
            EXPECT_EQ(row[15].text, "ok");
        }
    }
}

TEST(Sensitivity, TextCarriesTheDecimalSeparatorGiven) {
    for (const char* sep : {",", "."}) {
        const tervox::text::RegionalSettings settings{sep, "dd.MM.yyyy"};
        calc::FieldTexts t = calc::DefaultFieldTexts(sep);
        const tervox::study::Sensitivity s =
            tervox::study::ComputeSensitivity(t, kDiesel, 5, settings);
        ASSERT_TRUE(s.ok()) << s.failure;
        const std::string text = tervox::study::SensitivityText(s, sep);
        // Izbytokvoz moved to 1.425 and 1.575, Pe's line names its unit.
        EXPECT_NE(text.find(std::string("1") + sep + "425"), std::string::npos) << text;
        EXPECT_NE(text.find(std::string("1") + sep + "575"), std::string::npos) << text;
        EXPECT_NE(text.find(" MPa, inputs by the size of their effect:"), std::string::npos);
        EXPECT_NE(text.find("Inputs not moved:\n  Chislocilind (i): "), std::string::npos);
    }
}

// Every quantity column of a table is a quantity of the one table, under its key.
TEST(QuantityColumns, AreQuantitiesOfTheTable) {
    for (const calc::QuantityColumn& column : calc::QuantityColumns()) {
        const auto id = calc::QuantityOfKey(column.name);
        ASSERT_TRUE(id.has_value()) << column.name;
        EXPECT_EQ(calc::QuantityInfo(*id).key, column.name);
    }
    EXPECT_EQ(study::kSweepQuantities[2].unit, "g/(kW·h)");
    EXPECT_EQ(study::kSweepQuantities[2].name, "ge");
}

} // namespace
