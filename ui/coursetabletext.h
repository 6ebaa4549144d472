#pragma once

#include "calc/quantities.h"
#include "study/coursetable.h"
#include "ui/coursesectionkind.h"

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

// A quantity's value as the course tables write it: decimals by its unit (newtons to
// 0,1, N·m to 0,01, MPa to 0,0001, …), an angle of the table as short as it reads
// exactly, and a dash for no value (NaN).
QString TableNumber(calc::QuantityId id, long double value, const std::string& decimalSeparator);

// A file's table as the page shows it: the quantities' heads over its rows; where two
// rows share the angle φ (the two sides of a jump), the first reads "360−" and the
// second "360+".
CourseTableView ColumnsView(QString key, QString title, study::CourseTable file,
                            const std::string& decimalSeparator);
// A file's table of a few rows turned on its side: a line for each quantity (its
// symbol and unit, a column of values for each row of the file headed as given, and
// its meaning last, where a long one does not push the values out of view), the first
// `skipColumns` of the file's columns left out.
CourseTableView TransposedView(QString key, QString title, study::CourseTable file,
                               const QStringList& valueHeads, const std::string& decimalSeparator,
                               int skipColumns = 0);

} // namespace tervox::ui
