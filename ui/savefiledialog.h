#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace tervox::ui {

// Asks where to save a picture, offering fileName in the documents folder and a PNG
// and an SVG filter. A name that ends in neither .png nor .svg takes the extension
// of the chosen filter. Empty when the user cancels.
QString AskPicturePath(QWidget* parent, const QString& caption, const QString& fileName);

// Asks where to save a table, offering fileName in the documents folder; a name
// that does not end in .csv gets it. Empty when the user cancels.
QString AskTablePath(QWidget* parent, const QString& caption, const QString& fileName);

// Asks where to save a study's table, offering fileName in the documents folder and
// a CSV and a workbook (XLSX) filter. A name that ends in neither .csv nor .xlsx
// takes the extension of the chosen filter. Empty when the user cancels.
QString AskStudyTablePath(QWidget* parent, const QString& caption, const QString& fileName);

// Asks where to save the calculation note, offering a name in the documents folder
// and a PDF, an ODT and an HTML filter. A name without one of their extensions takes
// that of the chosen filter. Empty when the user cancels.
QString AskNotePath(QWidget* parent);

// Where a window asks for a file name; tests put an answer in place of the dialog.
using PathAsker = std::function<QString(QWidget* parent)>;

} // namespace tervox::ui
