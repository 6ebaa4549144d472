#pragma once

// Reads a calculation note back as a reader's program would: the HTML as XML, the
// OpenDocument package as a zip of XML parts, both down to the text of their
// paragraphs, the results and the rows of the design check.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>
#include <zlib.h>

namespace tervox::test {

// One entry of a zip archive, its data inflated.
struct ZipEntry {
    QString name;
    int method = -1; // 0 stored, 8 deflated
    QByteArray data;
};

inline std::uint32_t LittleEndian(const QByteArray& b, qsizetype at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b.at(at + i));
    return v;
}

// The entries in the order of their local headers (the order a reader meets them);
// nothing when the bytes are not such an archive.
inline std::vector<ZipEntry> ZipEntries(const QByteArray& zip) {
    std::vector<ZipEntry> entries;
    qsizetype at = 0;
    while (at + 30 <= zip.size() && zip.mid(at, 4) == QByteArray("PK\x03\x04", 4)) {
        ZipEntry e;
        e.method = static_cast<int>(LittleEndian(zip, at + 8, 2));
        const auto compressed = LittleEndian(zip, at + 18, 4);
        const auto size = LittleEndian(zip, at + 22, 4);
        const auto nameLength = LittleEndian(zip, at + 26, 2);
        const auto extraLength = LittleEndian(zip, at + 28, 2);
        e.name = QString::fromUtf8(zip.mid(at + 30, nameLength));
        const qsizetype start = at + 30 + nameLength + extraLength;
        const QByteArray raw = zip.mid(start, compressed);
        if (e.method == 0) {
            e.data = raw;
        } else if (e.method == 8) {
            e.data.resize(size);
            z_stream z{};
            if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
                return {};
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.data()));
            z.avail_in = static_cast<uInt>(raw.size());
            z.next_out = reinterpret_cast<Bytef*>(e.data.data());
            z.avail_out = static_cast<uInt>(size);
            const int status = inflate(&z, Z_FINISH);
            inflateEnd(&z);
            if (status != Z_STREAM_END)
                return {};
        }
        entries.push_back(e);
        at = start + compressed;
    }
    return entries;
}

// Whether the bytes are well-formed XML; the reader's error otherwise.
inline QString XmlError(const QByteArray& xml) {
    QXmlStreamReader reader(xml);
    while (!reader.atEnd())
        reader.readNext();
    return reader.hasError()
               ? reader.errorString() + QStringLiteral(" at line %1").arg(reader.lineNumber())
               : QString();
}

// What the HTML says of one quantity.
struct HtmlQuantity {
    int entry = 0;
    QString symbol; // the markup, as data-symbol holds it
    QString text;   // the whole line, tags taken out
    QString result; // the result as printed
    QString exact;  // the result's title: the exact value
    // The equation's lines read back from its MathML as linear markup: a fraction as
    // (…)/(…), scripts as _{…} and ^{…}, a root as √(…), a space as " ".
    QStringList equationLines;
    QString number; // the equation's number, "(7)"; empty for a value taken as given
};

// A MathML element read back as the note's linear markup; the reader stands on its
// start and is left on its end.
inline QString LinearMathMl(QXmlStreamReader& r, QString* result, QString* exact) {
    const QString name = r.name().toString();
    if (r.attributes().value(QLatin1String("class")) == QLatin1String("result") && exact)
        *exact = r.attributes().value(QLatin1String("data-exact")).toString();
    const bool isResult = r.attributes().value(QLatin1String("class")) == QLatin1String("result");
    QStringList parts;
    QString text;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement())
            parts << LinearMathMl(r, result, exact);
        else if (r.isCharacters())
            text += r.text();
        else if (r.isEndElement())
            break;
    }
    if (isResult && result)
        *result = text;
    const auto part = [&](int i) { return i < parts.size() ? parts[i] : QString(); };
    if (name == QLatin1String("mspace"))
        return QStringLiteral(" ");
    if (name == QLatin1String("msub"))
        return part(0) + QStringLiteral("_{") + part(1) + QLatin1Char('}');
    if (name == QLatin1String("msup"))
        return part(0) + QStringLiteral("^{") + part(1) + QLatin1Char('}');
    if (name == QLatin1String("msubsup"))
        return part(0) + QStringLiteral("_{") + part(1) + QStringLiteral("}^{") + part(2) +
               QLatin1Char('}');
    if (name == QLatin1String("mfrac"))
        return QLatin1Char('(') + part(0) + QStringLiteral(")/(") + part(1) + QLatin1Char(')');
    if (name == QLatin1String("msqrt"))
        return QStringLiteral("√(") + parts.join(QString()) + QLatin1Char(')');
    return text + parts.join(QString());
}

struct HtmlNote {
    QString error; // empty when the file is well-formed
    QString lang;
    int inlineSvgs = 0; // pictures drawn inline
    QString text;       // the body's text, tags taken out
    std::vector<HtmlQuantity> quantities;
    std::map<QString, QString> verdicts; // design-check key -> verdict word
    QStringList flagged;                 // keys of the rows marked as outside their range
};

inline HtmlNote ReadHtmlNote(const QByteArray& html) {
    HtmlNote note;
    QXmlStreamReader r(html);
    HtmlQuantity* quantity = nullptr;
    int quantityDepth = 0, resultDepth = 0, depth = 0;
    QString rowKey;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            ++depth;
            const auto a = r.attributes();
            if (r.name() == QLatin1String("html"))
                note.lang = a.value(QLatin1String("lang")).toString();
            if (r.name() == QLatin1String("svg"))
                ++note.inlineSvgs;
            if (quantity && r.name() == QLatin1String("br"))
                quantity->text += QLatin1Char('\n');
            if (quantity && r.name() == QLatin1String("mtr")) {
                const QString line = LinearMathMl(r, &quantity->result, &quantity->exact);
                // A line broken for the page continues the one before it: it starts
                // with the operator it was broken at, not with "=".
                if (!quantity->equationLines.isEmpty() &&
                    !line.trimmed().startsWith(QLatin1Char('=')))
                    quantity->equationLines.last() += line;
                else
                    quantity->equationLines << line;
                note.text += line;
                quantity->text += QLatin1Char('\n') + line;
                --depth;
                continue;
            }
            if (quantity && a.value(QLatin1String("class")) == QLatin1String("eqno")) {
                quantity->number = r.readElementText();
                --depth;
                continue;
            }
            if (a.value(QLatin1String("class")) == QLatin1String("quantity")) {
                note.quantities.push_back({a.value(QLatin1String("data-entry")).toInt(),
                                           a.value(QLatin1String("data-symbol")).toString(),
                                           {},
                                           {},
                                           {},
                                           {},
                                           {}});
                quantity = &note.quantities.back();
                quantityDepth = depth;
            }
            if (quantity && r.name() == QLatin1String("span") &&
                a.value(QLatin1String("class")) == QLatin1String("result")) {
                quantity->exact = a.value(QLatin1String("title")).toString();
                resultDepth = depth;
            }
            if (r.name() == QLatin1String("tr") && a.hasAttribute(QLatin1String("data-key"))) {
                rowKey = a.value(QLatin1String("data-key")).toString();
                note.verdicts[rowKey] = a.value(QLatin1String("data-verdict")).toString();
            }
            if (r.name() == QLatin1String("td") && !rowKey.isEmpty() &&
                a.value(QLatin1String("class")).contains(QLatin1String("outside")) &&
                !note.flagged.contains(rowKey))
                note.flagged << rowKey;
        } else if (r.isEndElement()) {
            if (depth == quantityDepth)
                quantity = nullptr, quantityDepth = 0;
            if (depth == resultDepth)
                resultDepth = 0;
            if (r.name() == QLatin1String("tr"))
                rowKey.clear();
            --depth;
        } else if (r.isCharacters()) {
            note.text += r.text();
            if (quantity)
                quantity->text += r.text();
            if (quantity && resultDepth)
                quantity->result += r.text();
        }
    }
    if (r.hasError())
        note.error = r.errorString() + QStringLiteral(" at line %1").arg(r.lineNumber());
    return note;
}

// An OMML element read back as the note's linear markup, as LinearMathMl reads MathML:
// a fraction as (…)/(…), scripts as _{…} and ^{…}, a root as √(…), a delimiter as
// ( ). The reader stands on the element's start and is left on its end. An equation
// array's lines are collected in `lines` when given.
inline QString LinearOmml(QXmlStreamReader& r, QStringList* lines = nullptr) {
    const QString name = r.name().toString();
    QStringList parts;
    QString text;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            const bool line = name == QLatin1String("eqArr") && r.name() == QLatin1String("e");
            parts << LinearOmml(r, lines);
            if (line && lines)
                *lines << parts.last();
        } else if (r.isCharacters() && name == QLatin1String("t")) {
            text += r.text();
        } else if (r.isEndElement()) {
            break;
        }
    }
    // Property elements hold no text of the formula.
    if (name.endsWith(QLatin1String("Pr")))
        return {};
    const QString all = text + parts.join(QString());
    const auto part = [&](int i) { return i < parts.size() ? parts[i] : QString(); };
    if (name == QLatin1String("f"))
        return QLatin1Char('(') + part(0) + QStringLiteral(")/(") + part(1) + QLatin1Char(')');
    if (name == QLatin1String("sSub"))
        return part(0) + QStringLiteral("_{") + part(1) + QLatin1Char('}');
    if (name == QLatin1String("sSup"))
        return part(0) + QStringLiteral("^{") + part(1) + QLatin1Char('}');
    if (name == QLatin1String("sSubSup"))
        return part(0) + QStringLiteral("_{") + part(1) + QStringLiteral("}^{") + part(2) +
               QLatin1Char('}');
    if (name == QLatin1String("rad"))
        return QStringLiteral("√(") + all + QLatin1Char(')');
    if (name == QLatin1String("d"))
        return QLatin1Char('(') + all + QLatin1Char(')');
    return all;
}

// LaTeX math of the note read back as its linear markup: \frac{a}{b} as (a)/(b),
// \sqrt{a} as √(a), \left( \right) as brackets, \cdot as ·, {,} as a comma, the
// braces of a script kept and all others dropped, \text and \mathrm as their letters.
inline QString LinearLatex(const QString& tex, qsizetype& i, bool toBrace = false) {
    QString out;
    const auto group = [&]() {
        // The group that begins at i (a brace), read through its closing brace.
        if (i < tex.size() && tex[i] == QLatin1Char('{')) {
            ++i;
            return LinearLatex(tex, i, true);
        }
        return QString();
    };
    while (i < tex.size()) {
        const QChar c = tex[i];
        if (c == QLatin1Char('}')) {
            ++i;
            if (toBrace)
                return out;
            continue;
        }
        if (c == QLatin1Char('{')) {
            ++i;
            const QString inner = LinearLatex(tex, i, true);
            out += inner == QLatin1String(",") ? inner : inner;
            continue;
        }
        if (c == QLatin1Char('$')) {
            ++i;
            continue;
        }
        if (c == QLatin1Char('^') || c == QLatin1Char('_')) {
            ++i;
            // A degree sign is a superscript circle.
            if (tex.mid(i, 5) == QLatin1String("\\circ")) {
                i += 5;
                out += QChar(0xb0);
                continue;
            }
            out += c + QStringLiteral("{") + group() + QStringLiteral("}");
            continue;
        }
        if (c == QLatin1Char('-')) {
            out += QChar(0x2212);
            ++i;
            continue;
        }
        if (c != QLatin1Char('\\')) {
            out += c;
            ++i;
            continue;
        }
        ++i;
        QString command;
        while (i < tex.size() && tex[i].isLetter())
            command += tex[i++];
        if (command.isEmpty()) {
            // \, and \  are spaces; \% and the like the sign itself.
            if (i < tex.size()) {
                const QChar sign = tex[i++];
                out += sign == QLatin1Char(',') ? QChar(' ') : sign;
            }
        } else if (command == QLatin1String("pi")) {
            out += QChar(0x3c0);
        } else if (command == QLatin1String("circ")) {
            out += QChar(0xb0);
        } else if (command == QLatin1String("textsuperscript") ||
                   command == QLatin1String("textsubscript")) {
            out += group();
        } else if (command == QLatin1String("frac")) {
            const QString a = group();
            out += QLatin1Char('(') + a + QStringLiteral(")/(") + group() + QLatin1Char(')');
        } else if (command == QLatin1String("sqrt")) {
            out += QStringLiteral("√(") + group() + QLatin1Char(')');
        } else if (command == QLatin1String("text") || command == QLatin1String("mathrm")) {
            out += group();
        } else if (command == QLatin1String("cdot")) {
            out += QChar(0xb7);
        } else if (command == QLatin1String("tag")) {
            group();
        }
        // \left, \right, \notag: nothing of their own.
    }
    return out;
}

inline QString LinearLatex(const QString& tex) {
    qsizetype i = 0;
    return LinearLatex(tex, i);
}

// What a Word document's body says of its equations and structure.
struct DocxNote {
    QString error;                      // empty when document.xml is well-formed
    std::vector<QStringList> equations; // each equation's lines as linear markup
    QStringList numbers;                // the equations' numbers, in order
    QStringList headings;               // the text of each Heading1 paragraph
    int repeatedHeaders = 0;            // table rows marked to repeat on each page
};

inline DocxNote ReadDocxNote(const QByteArray& documentXml) {
    DocxNote note;
    QXmlStreamReader r(documentXml);
    QString style, paragraphText;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            const auto name = r.name();
            if (name == QLatin1String("eqArr")) {
                QStringList lines;
                LinearOmml(r, &lines);
                note.equations.push_back(lines);
                continue;
            }
            if (name == QLatin1String("p"))
                style.clear(), paragraphText.clear();
            if (name == QLatin1String("pStyle"))
                style = r.attributes().value(QLatin1String("w:val")).toString();
            if (name == QLatin1String("tblHeader"))
                ++note.repeatedHeaders;
        } else if (r.isCharacters()) {
            paragraphText += r.text();
        } else if (r.isEndElement() && r.name() == QLatin1String("p")) {
            if (style == QLatin1String("Heading1"))
                note.headings << paragraphText;
            // A paragraph of the number column: "(n)" alone.
            if (paragraphText.startsWith(QLatin1Char('(')) &&
                paragraphText.endsWith(QLatin1Char(')')) &&
                !paragraphText.contains(QLatin1Char(' ')))
                note.numbers << paragraphText;
        }
    }
    if (r.hasError())
        note.error = r.errorString() + QStringLiteral(" at line %1").arg(r.lineNumber());
    return note;
}

// The text of every paragraph of an OpenDocument text's content.xml, in document
// order, spans joined, a line break as "\n", a space as " "; table cells are
// paragraphs too.
inline QStringList OdtParagraphs(const QByteArray& contentXml) {
    QStringList paragraphs;
    QXmlStreamReader r(contentXml);
    int inParagraph = 0;
    QString current;
    while (!r.atEnd()) {
        r.readNext();
        const bool paragraph = r.name() == QLatin1String("p") || r.name() == QLatin1String("h");
        if (r.isStartElement() && paragraph) {
            if (inParagraph++ == 0)
                current.clear();
        } else if (r.isEndElement() && paragraph) {
            if (--inParagraph == 0)
                paragraphs << current;
        } else if (r.isStartElement() && r.name() == QLatin1String("line-break")) {
            current += QLatin1Char('\n');
        } else if (r.isStartElement() && r.name() == QLatin1String("s")) {
            const int n = r.attributes().value(QLatin1String("c")).toInt();
            current += QString(n > 0 ? n : 1, QLatin1Char(' '));
        } else if (r.isCharacters() && !r.isWhitespace() && inParagraph) {
            // White space between elements lays the file out, it is not text (a
            // space of the text is text:s or part of a run of characters).
            current += r.text();
        }
    }
    return paragraphs;
}

} // namespace tervox::test
