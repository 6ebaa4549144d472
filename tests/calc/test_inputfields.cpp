// The one list of the input fields: each row's default text, the input a run reads it
// into and the value a study reads back belong to the same field.
#include "calc/inputfields.h"
#include "calc/inputtexts.h"
#include "calc/runcalculation.h"
#include "common/recordingsink.h"

#include <gtest/gtest.h>

namespace {

using namespace tervox;

TEST(InputFields, ADefaultRunReadsEveryDefaultIntoItsOwnInput) {
    // Every default is a different number, so a text that the reading order stores
    // into another field's input reads back under the wrong name.
    for (const calc::EngineType type : {calc::EngineType::Gasoline, calc::EngineType::Diesel}) {
        calc::CalcState state;
        test::RecordingSink sink;
        calc::RunCalculation({}, type, {",", "dd.MM.yyyy"}, sink, state, {2026, 3, 5});
        const calc::FieldTexts read = tervox::calc::RunFieldTexts(state.input, ",");
        for (const calc::InputField& f : calc::kInputFields)
            EXPECT_EQ(read.text(f.id), f.defaultText) << f.name;
    }
}

TEST(InputFields, UnderACommaTheDefaultsAreTheStoredTextsByteForByte) {
    const calc::FieldTexts plain;
    const calc::FieldTexts comma = calc::DefaultFieldTexts(",");
    for (const calc::InputField& f : calc::kInputFields) {
        EXPECT_EQ(calc::DefaultText(f.id, ","), f.defaultText) << f.name;
        EXPECT_EQ(comma.text(f.id), plain.text(f.id)) << f.name;
    }
}

// The defaults written with any separator read back, under that separator, as the
// same inputs and give the same quantities as under a comma.
class DefaultsUnderASeparator : public testing::TestWithParam<const char*> {};

TEST_P(DefaultsUnderASeparator, ComputeTheSameQuantitiesAsUnderAComma) {
    const std::string separator = GetParam();
    for (const calc::EngineType type : {calc::EngineType::Gasoline, calc::EngineType::Diesel}) {
        calc::CalcState commaState, state;
        test::RecordingSink commaSink, sink;
        calc::RunCalculation(calc::FieldTexts{}, type, {",", "dd.MM.yyyy"}, commaSink, commaState,
                             {2026, 3, 5});
        ASSERT_NO_THROW(calc::RunCalculation(calc::DefaultFieldTexts(separator), type,
                                             {separator, "dd.MM.yyyy"}, sink, state, {2026, 3, 5}));
        ASSERT_EQ(sink.entries.size(), commaSink.entries.size());
        std::size_t numbers = 0;
        for (std::size_t i = 0; i < sink.entries.size(); ++i) {
            EXPECT_EQ(sink.entries[i].key, commaSink.entries[i].key);
            // Both sinks format with a comma: equal texts are equal values.
            EXPECT_EQ(sink.entries[i].text, commaSink.entries[i].text) << sink.entries[i].key;
            numbers += sink.entries[i].value != 0;
        }
        EXPECT_GT(numbers, 20u);
        // The texts themselves carry the separator and no comma.
        const calc::FieldTexts texts = calc::DefaultFieldTexts(separator);
        if (separator != ",") {
            EXPECT_EQ(texts.Izbytokvoz.find(','), std::string::npos);
        }
        EXPECT_EQ(texts.Izbytokvoz, "1" + separator + "5");
        EXPECT_EQ(texts.Chastota, "2300");
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, DefaultsUnderASeparator,
                         testing::Values(",", ".", "\u066B", "::"),
                         [](const auto& info) { return "separator" + std::to_string(info.index); });

} // namespace
