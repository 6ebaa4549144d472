/*
 * Turns a run's input values back into field texts, one per FieldId from 0 to kFieldCount − 1,
 * each value read through its field's member pointer. DeltT becomes a plain integer when Whole;
 * every other field, and a DeltT that is not whole, goes through text::ExactText with the given
 * separator.
 */
#include "calc/inputtexts.h"

#include "calc/inputfields.h"
#include "text/textforms.h"

#include <cmath>
#include <limits>
#include <string>

namespace tervox::calc {

bool Whole(long double v) {
    // NaN fails the floor test; an infinity passes it but not the int bound.
    return std::floor(v) == v && std::fabs(v) <= std::numeric_limits<int>::max();
}

long double InputValueOf(const EngineInput& in, FieldId field) {
    return (in.*InputFieldOf(field).value).value();
}

FieldTexts RunFieldTexts(const EngineInput& input, std::string_view decimalSeparator) {
    FieldTexts texts;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        const auto id = static_cast<FieldId>(i);
        const long double v = InputValueOf(input, id);
        // The spin field's text is read as an integer: "27", never "27.0" or "2.7e1".
        texts.text(id) = id == FieldId::DeltT && Whole(v)
                             ? std::to_string(static_cast<long long>(v))
                             : text::ExactText(v, decimalSeparator);
    }
    return texts;
}

} // namespace tervox::calc
