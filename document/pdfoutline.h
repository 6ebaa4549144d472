#pragma once

// Navigation for a finished PDF: bookmarks, the document's language and links inside
// the document, added as an incremental update (new objects, a new cross-reference
// section and a trailer pointing back at the old one). The painter that wrote the
// pages has no way to say these, so they are added to its bytes afterwards; the
// original bytes stay in front, untouched. Without Qt: bytes in, bytes out.
#include <string>
#include <string_view>
#include <vector>

namespace tervox::document {

// A bookmark: its title in UTF-8, its depth (1 a section, 2 a subsection, ...), the
// page it opens (0-based) and the height on that page shown at the top of the view,
// in PDF points from the page's bottom edge.
struct PdfOutlineEntry {
    std::string title;
    int level = 1;
    int page = 0;
    double y = 0;
};

// A clickable area on `page` (0-based), x0 y0 x1 y1 in PDF points from the page's
// lower left corner, that opens `targetPage` at the height `targetY`.
struct PdfLink {
    int page = 0;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int targetPage = 0;
    double targetY = 0;
};

struct PdfNavigation {
    std::vector<PdfOutlineEntry> outline; // in reading order; depth from `level`
    std::vector<PdfLink> links;
    std::string language; // a language tag ("ru-RU", "en-GB"); empty keeps the file's
};

struct PdfNavigationResult {
    std::string pdf;   // the updated file, or the input as it was when `error` is set
    std::string error; // empty on success; otherwise why the file was left alone
};

// The PDF with the navigation appended as an incremental update. Reads files with a
// classic cross-reference table (as Qt writes them); a cross-reference stream, an
// encrypted file or anything it cannot parse gives the input back with an error.
// Never throws on malformed bytes.
PdfNavigationResult AddPdfNavigation(std::string_view pdf, const PdfNavigation& navigation);

// How the painted pages sit on the PDF page: the document is cut into slices of
// `bodyHeight` pixels, each painted with its top at `paintTop` pixels below the
// page's top edge and its left at `paintLeft`, at `resolution` pixels per inch, on a
// page `pageHeight` points tall.
struct PdfPageFrame {
    double bodyHeight = 0;
    double paintLeft = 0;
    double paintTop = 0;
    double pageHeight = 0;
    double resolution = 72;
};

struct PdfPlace {
    int page = 0; // 0-based
    double x = 0; // PDF points from the page's left edge
    double y = 0; // PDF points from the page's bottom edge
};

// Where a point of the laid-out document (pixels, origin at the document's top left)
// lands in the PDF. Points above the document's top count as on the first page.
PdfPlace PdfPlaceOf(double documentX, double documentY, const PdfPageFrame& frame);

} // namespace tervox::document
