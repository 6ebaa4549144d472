#pragma once

#include "calc/calcstate.h"
#include "calc/enginetype.h"
#include "calc/entrywriter.h"
#include "calc/inputfields.h"

#include "report/resultsink.h"
#include "text/dateformat.h"
#include "text/regionalsettings.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tervox::calc {

// Reads the field texts into state.input in the fixed reading order, selecting the
// fuel properties of the engine type after Toe and forming delta after phii. Throws ConversionError
// naming the first rejected text, or FloatingPointError from delta; the fields
// read before the failure stay updated.
void ReadEngineInput(const FieldTexts& texts, EngineType type,
                     const text::RegionalSettings& settings, CalcState& state);

// A field's text with its value already converted (nothing when it does not convert).
struct ParsedField {
    std::string text;
    std::optional<long double> value;
};
// One converted field per input field, in the order of kFieldNames.
using ParsedFieldRefs = std::array<const ParsedField*, kFieldCount>;

// Converts one field's text as a run would (the integer read for DeltT).
ParsedField ParseField(FieldId id, const std::string& text, std::string_view separator);

// ReadEngineInput on texts converted beforehand: the same order, the same errors
// (ConversionError naming the first unconverted text, FloatingPointError from delta).
void ReadParsedInput(const ParsedFieldRefs& fields, EngineType type, CalcState& state);

// The run after its inputs are read: the header (dated dateText), the inputs and the
// four stages, each quantity handed to the writer once computed (calc/stages.h says
// which quantities are computed in pairs).
void ComputeRun(EngineType type, CalcState& state, std::string_view dateText, EntryWriter& out);

// One calculation run: reads the inputs, writes the header and the inputs, then
// runs the four stages, handing every quantity to the sink once computed.
// Returns normally when the run completes; otherwise throws the error that stopped
// it (ConversionError, FloatingPointError or the sink's write error) with the
// entries written so far left in the sink.
// With `values` (kReportEntryCount + 1 of them), every number written is also kept
// there under its entry number.
void RunCalculation(const FieldTexts& texts, EngineType type,
                    const text::RegionalSettings& settings, report::ResultSink& report,
                    CalcState& state, const text::CalendarDate& today,
                    long double* values = nullptr);

} // namespace tervox::calc
