#pragma once

#include <QString>
#include <QXmlStreamAttributes>

#include <vector>

namespace tervox::document {

// The note's own XHTML read back into a tree, for the writers of the formats that are
// not a web page: each walks the one description the browser's file is, element by
// element, and sets it in its own terms.
struct XhtmlNode {
    QString name; // empty for a run of text
    QString text; // of a run of text
    QXmlStreamAttributes attributes;
    std::vector<XhtmlNode> children;

    bool isText() const { return name.isEmpty(); }
    QString attribute(const char* key) const {
        return attributes.value(QLatin1String(key)).toString();
    }
    bool hasClass(const char* cls) const;
    // The text of the node and everything in it.
    QString allText() const;
};

// The <body> of the document; an empty node when the text is not well-formed.
XhtmlNode XhtmlBody(const QString& xhtml);

} // namespace tervox::document
