#pragma once

#include <QString>

#include <string_view>

namespace tervox::document {

// The linear markup of the calculation note's symbols and formulas (note/calcnote.h)
// set for a document: x_{...} a subscript, x^{...} a superscript, groups nested to
// any depth; everything else is UTF-8 text taken as it stands. A "_" or "^" not
// followed by "{" is plain text, a "}" without its group is plain text, and a group
// still open at the end closes there: any byte sequence sets, none throws.

// The markup as XHTML text: <sub> and <sup> for the groups, the text escaped (& < >
// and quotes, characters XML does not allow replaced), so it goes into an element or
// an attribute value as it is.
QString MarkupToHtml(std::string_view markup);

// The markup's letters without its marks ("p_{a}" reads "pa"): the text a reader
// extracts from a page that sets it, and a plain name for a title attribute.
QString MarkupToPlainText(std::string_view markup);

// Text escaped for XHTML element content and attribute values; characters XML does
// not allow become U+FFFD.
QString EscapeHtml(const QString& text);

} // namespace tervox::document
