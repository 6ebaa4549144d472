#pragma once

#include "calc/engineinput.h"
#include "calc/fieldid.h"
#include "calc/fieldtexts.h"

#include <string_view>

namespace tervox::calc {

// Whether v is a whole number a spin field can hold (DeltT is one).
bool Whole(long double v);

// The value of one input as a run's state holds it.
long double InputValueOf(const EngineInput& input, FieldId field);

// The field texts that read back as exactly the inputs of the run (every digit an
// extended value needs, the decimal separator given; DeltT as its whole number),
// so a study's points differ from the run only in the input studied.
FieldTexts RunFieldTexts(const EngineInput& input, std::string_view decimalSeparator);

} // namespace tervox::calc
