// The one list of the input fields: each row's default text, the input a run reads it
// into and the value a study reads back belong to the same field.
#include "calc/inputfields.h"
#include "calc/runcalculation.h"
#include "calc/sweepstudy.h"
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
        const calc::FieldTexts read = calc::RunFieldTexts(state.input, ",");
        for (const calc::InputField& f : calc::kInputFields)
            EXPECT_EQ(read.text(f.id), f.defaultText) << f.name;
    }
}

} // namespace
