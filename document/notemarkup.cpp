/*
 * Turns the note's linear sub- and superscript markup into XHTML or plain text through one scanner
 * that both outputs share, and escapes text for XHTML. Walk reads the bytes once and reports text
 * runs and the opening and closing of groups to a visitor. HtmlVisitor turns groups into sub and
 * sup tags and escapes each run, while PlainVisitor keeps only the runs. Because escaping is
 * applied per run, the tags the HTML visitor adds are never escaped themselves.
 */
#include "document/notemarkup.h"

namespace tervox::document {

namespace {

enum class Script { Sub, Super };

// Walks the markup once, handing text runs and the opening and closing of groups to
// the visitor. Groups still open at the end are closed, innermost first.
template <typename Visitor> void Walk(std::string_view markup, Visitor& visit) {
    // runStart is the first byte not yet handed to the visitor; open is a stack of the groups
    // still open, innermost at the back, so each "}" closes the one opened last.
    std::string_view::size_type runStart = 0;
    std::basic_string<Script> open;
    const auto flush = [&](std::string_view::size_type end) {
        if (end > runStart)
            visit.text(markup.substr(runStart, end - runStart));
    };
    for (std::string_view::size_type i = 0; i < markup.size(); ++i) {
        const char c = markup[i];
        // Example: for "p_{a}" the run "p" is flushed at i = 1, Sub opens, i steps over the "{"
        // and runStart becomes 3; at i = 4 the "}" flushes "a" and closes Sub, so the plain text
        // reads "pa".
        if ((c == '_' || c == '^') && i + 1 < markup.size() && markup[i + 1] == '{') {
            flush(i);
            const Script script = c == '_' ? Script::Sub : Script::Super;
            open.push_back(script);
            visit.open(script);
            ++i;
            runStart = i + 1;
        } else if (c == '}' && !open.empty()) {
            // A "}" with no open group matches neither branch and stays inside the current run as
            // text.
            flush(i);
            visit.close(open.back());
            open.pop_back();
            runStart = i + 1;
        }
    }
    // The trailing run is flushed before the open groups close, so its text ends up inside them.
    flush(markup.size());
    while (!open.empty()) {
        visit.close(open.back());
        open.pop_back();
    }
}

struct HtmlVisitor {
    QString out;
    void text(std::string_view run) {
        // Runs are cut only at the ASCII bytes "_", "^", "{" and "}", which never occur inside a
        // multi-byte UTF-8 sequence, so decoding each run on its own does not split a character.
        out += EscapeHtml(QString::fromUtf8(run.data(), static_cast<qsizetype>(run.size())));
    }
    void open(Script s) {
        out += s == Script::Sub ? QLatin1String("<sub>") : QLatin1String("<sup>");
    }
    void close(Script s) {
        out += s == Script::Sub ? QLatin1String("</sub>") : QLatin1String("</sup>");
    }
};

struct PlainVisitor {
    QString out;
    void text(std::string_view run) {
        out += QString::fromUtf8(run.data(), static_cast<qsizetype>(run.size()));
    }
    void open(Script) {}
    void close(Script) {}
};

} // namespace

QString EscapeHtml(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '"':
            out += QLatin1String("&quot;");
            break;
        default:
            // What XML forbids (C0 controls but tab and line ends, the non-characters
            // U+FFFE and U+FFFF) shows as the replacement character.
            if ((c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\n') &&
                 c != QLatin1Char('\r')) ||
                c.unicode() >= 0xfffe)
                out += QChar::ReplacementCharacter;
            else
                out += c;
        }
    }
    return out;
}

QString MarkupToHtml(std::string_view markup) {
    HtmlVisitor visitor;
    Walk(markup, visitor);
    return visitor.out;
}

QString MarkupToPlainText(std::string_view markup) {
    PlainVisitor visitor;
    Walk(markup, visitor);
    return visitor.out;
}

} // namespace tervox::document
