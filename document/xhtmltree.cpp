#include "document/xhtmltree.h"

#include <QXmlStreamReader>

namespace tervox::document {

namespace {

// The element the reader stands on, with all it holds; the reader is left on its end.
XhtmlNode ReadElement(QXmlStreamReader& r) {
    XhtmlNode node;
    node.name = r.name().toString();
    node.attributes = r.attributes();
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            node.children.push_back(ReadElement(r));
        } else if (r.isCharacters()) {
            XhtmlNode text;
            text.text = r.text().toString();
            node.children.push_back(std::move(text));
        } else if (r.isEndElement()) {
            break;
        }
    }
    return node;
}

} // namespace

bool XhtmlNode::hasClass(const char* cls) const {
    return attribute("class").split(QLatin1Char(' ')).contains(QLatin1String(cls));
}

QString XhtmlNode::allText() const {
    QString out = text;
    for (const XhtmlNode& child : children)
        out += child.allText();
    return out;
}

XhtmlNode XhtmlBody(const QString& xhtml) {
    QXmlStreamReader r(xhtml);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("body")) {
            XhtmlNode body = ReadElement(r);
            return r.hasError() ? XhtmlNode{} : body;
        }
    }
    return {};
}

} // namespace tervox::document
