#pragma once

#include "document/docxwriter.h"
#include "document/xhtmltree.h"

#include <QByteArray>

#include <functional>

namespace tervox::document {

// The note's XHTML body as an OpenDocument text: headings in heading styles with an
// outline, paragraphs and tables with their header rows repeated, the page number and
// count in the footer, the title and language in its metadata, every equation line a
// native formula object (MathML inside the package) that LibreOffice opens as an
// editable formula, numbered at the right margin, and the figures as SVG pictures
// (the `svg` of `figure`, given a figure's name), which LibreOffice draws as vector
// graphics. Empty when the body is.
QByteArray OdtBytes(const XhtmlNode& body, const OfficeDocumentInfo& info,
                    const std::function<OfficeFigure(const QString&)>& figure);

// One line of an equation (an <mtr> of the note's MathML) as the MathML of a formula
// object: each script's and fraction's part a row of its own, so that an office
// program keeps a script inside a script, a line that begins with its "=" given a
// space before it, and a mark that is no letter set as text.
QString FormulaObjectMathMl(const XhtmlNode& line);

} // namespace tervox::document
