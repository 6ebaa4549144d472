#pragma once

#include "calc/quantities.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <string>

namespace tervox::ui {

// How the course sections write their tables and summaries, numbers with the
// decimal separator given.

// "612,34": fixed, with that many decimals.
QString FixedNumber(long double value, int decimals, const std::string& decimalSeparator);
// "Me max = 612,34 N·m": a quantity of the table with its value and unit.
QString Valued(calc::QuantityId id, long double value, int decimals,
               const std::string& decimalSeparator);
// The quantities' heads of a table: "Ne, kW".
QStringList Heads(std::initializer_list<calc::QuantityId> ids);

} // namespace tervox::ui
