#pragma once

#include "document/docxwriter.h"
#include "document/xhtmltree.h"

#include <QByteArray>
#include <QString>

namespace tervox::document {

// The note's XHTML body as one LaTeX file that a student pastes into a thesis: the
// standard article class and packages every TeX distribution has (amsmath, graphicx,
// longtable, array, geometry, babel with the note's language, T2A fonts for the
// Cyrillic letters), each equation in an align environment numbered as the note
// numbers it, the symbols as LaTeX commands, the tables as long tables with their
// header repeated, and each figure included by the name `figureFile` gives for it (a
// PDF beside the file), called in the figures' order. Empty when the body is.
QByteArray LatexBytes(const XhtmlNode& body, const OfficeDocumentInfo& info,
                      const std::function<QString(const QString&)>& figureFile);

// A MathML element of the note as LaTeX math.
QString LatexMathOf(const XhtmlNode& mathMl);

// Text as LaTeX text: its special characters escaped, and the characters a text font
// lacks (Greek, minus, dot operator, primes, super- and subscript digits) as math.
QString LatexText(const QString& text);

} // namespace tervox::document
