#pragma once

#include "document/xhtmltree.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace tervox::document {

// What an office document states of itself and on every page.
struct OfficeDocumentInfo {
    QString title;
    QString language; // as the document's text is tagged: "ru-RU", "en-GB"
    QString creator;  // the program and its version
    QString footer;   // the footer's left part
    QString pageOf;   // "Page %1 of %2": the page number and the count put in as fields
};

// A figure as an office document embeds it: the drawing as SVG, and a PNG picture of
// it for the readers that show no SVG.
struct OfficeFigure {
    QByteArray svg;
    QByteArray png;
};

// The note's XHTML body as a Word document (Office Open XML): headings in heading
// styles with an outline, paragraphs and tables with their header rows repeated on
// each page, the formulas as native equations (OMML) a user edits in Word or
// LibreOffice, each numbered at the right margin, the figures as pictures (from
// `figure`, given a figure's name: the SVG that Word 2016 and later show, through
// Office's SVG extension of a picture, and the PNG that it requires beside it, which
// older Word and LibreOffice show), an A4 page with the page number in its footer,
// and the title and language in the package's properties. Empty when the body is.
QByteArray DocxBytes(const XhtmlNode& body, const OfficeDocumentInfo& info,
                     const std::function<OfficeFigure(const QString&)>& figure);

// A MathML element of the note as OMML, the math of Office Open XML: the same tree,
// fractions, scripts nested in scripts, roots, and brackets that grow.
QString OmmlOf(const XhtmlNode& mathMl);

} // namespace tervox::document
