#pragma once

#include "calc/fieldid.h"
#include "calc/quantities.h"
#include "text/language.h"

#include <QString>

namespace tervox::plot {

// The language of the program's translation in force (English where none is): the
// plots name quantities in it, from the program's one table of quantities.
text::Language TranslationLanguage();

// "MPa" or "МПа", in the language of the translation in force.
QString UnitName(calc::Unit unit);

// How a plot names a quantity: the textbook symbol as plain text, a few words of
// meaning and the unit (empty for a ratio or coefficient), in the language of the
// translation in force.
struct QuantityLabel {
    QString symbol;  // "ε"
    QString meaning; // "compression ratio"
    QString unit;    // "min⁻¹", "" for none
};

QuantityLabel LabelOf(calc::QuantityId id);
QuantityLabel InputLabel(calc::FieldId field);

// The textbook symbol in the table's markup ("n_{1}", "p′_{i}"), in the language of
// the translation in force: for a plot that sets it with real sub- and superscripts
// (plot/markuptext.h).
QString SymbolMarkup(calc::QuantityId id);

// "Tz, K" or "ρ": the symbol and its unit, for a field's caption.
QString SymbolAndUnit(calc::QuantityId id);
// "pe, MPa – mean effective pressure": the title of a plot of the quantity.
QString QuantityTitle(calc::QuantityId id);
// "Compression ratio ε" or "Rated speed n, min⁻¹": the full name of an input's field,
// as a screen reader says it.
QString SpokenName(calc::QuantityId id);
// "ε - compression ratio (StSzhatia)": the entry of the input chooser.
QString InputChoiceText(calc::FieldId field);
// "ε, compression ratio" or "n, rated speed, min⁻¹": the caption of a study's axis.
QString InputAxisText(calc::FieldId field);

} // namespace tervox::plot
