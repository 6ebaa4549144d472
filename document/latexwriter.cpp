/*
 * Turns the note's XHTML body into one LaTeX document. LatexBytes runs BodyWriter over the body
 * through blocks(), and its overrides append each heading, paragraph, equation, figure and table
 * to the public `out` string. Inline content goes through Inline and Styled, then LatexText;
 * MathML goes through LatexMathOf, which recurses over elements and leaves the characters of
 * leaves to MathChars. LatexText escapes characters for text mode and MathChars for math mode, and
 * both take Greek letters and signs from the same two tables. The preamble is built after the
 * body, and the result is encoded as UTF-8.
 */
#include "document/latexwriter.h"

#include <QHash>
#include <QStringList>

#include <cmath>

namespace tervox::document {

namespace {

// The text width of the page, between margins of 25 and 15 mm, in centimetres.
constexpr double kMeasureCm = 17.0;

// Greek letters as LaTeX names them: the lunate epsilon and the open phi are the
// textbook's (and the program's) ε and φ.
const QHash<QChar, QString>& GreekCommands() {
    // A function-local static, so it is built once on the first call and then shared by LatexText
    // and MathChars.
    static const QHash<QChar, QString> commands = {
        {QChar(0x3b1), "\\alpha"},   {QChar(0x3b2), "\\beta"},       {QChar(0x3b3), "\\gamma"},
        {QChar(0x3b4), "\\delta"},   {QChar(0x3b5), "\\varepsilon"}, {QChar(0x3b6), "\\zeta"},
        {QChar(0x3b7), "\\eta"},     {QChar(0x3b8), "\\theta"},      {QChar(0x3b9), "\\iota"},
        {QChar(0x3ba), "\\kappa"},   {QChar(0x3bb), "\\lambda"},     {QChar(0x3bc), "\\mu"},
        {QChar(0x3bd), "\\nu"},      {QChar(0x3be), "\\xi"},         {QChar(0x3c0), "\\pi"},
        {QChar(0x3c1), "\\rho"},     {QChar(0x3c3), "\\sigma"},      {QChar(0x3c4), "\\tau"},
        {QChar(0x3c5), "\\upsilon"}, {QChar(0x3c6), "\\varphi"},     {QChar(0x3c7), "\\chi"},
        {QChar(0x3c8), "\\psi"},     {QChar(0x3c9), "\\omega"},      {QChar(0x393), "\\Gamma"},
        {QChar(0x394), "\\Delta"},   {QChar(0x398), "\\Theta"},      {QChar(0x39b), "\\Lambda"},
        {QChar(0x39e), "\\Xi"},      {QChar(0x3a0), "\\Pi"},         {QChar(0x3a3), "\\Sigma"},
        {QChar(0x3a6), "\\Phi"},     {QChar(0x3a8), "\\Psi"},        {QChar(0x3a9), "\\Omega"},
    };
    return commands;
}

// The signs that are math in LaTeX wherever they stand.
const QHash<QChar, QString>& MathSigns() {
    // Most commands end in a space so that a following letter cannot join the command name: "·x"
    // gives "\cdot x", not "\cdotx".
    static const QHash<QChar, QString> signs = {
        {QChar(0xb7), "\\cdot "},       {QChar(0x2212), "-"},           {QChar(0xd7), "\\times "},
        {QChar(0x2032), "'"},           {QChar(0x2033), "''"},          {QChar(0x2264), "\\le "},
        {QChar(0x2265), "\\ge "},       {QChar(0x2248), "\\approx "},   {QChar(0xb1), "\\pm "},
        {QChar(0x222e), "\\oint "},     {QChar(0x222b), "\\int "},      {QChar(0x221a), "\\surd "},
        {QChar(0x221b), "\\sqrt[3]{}"}, {QChar(0x25b2), "\\triangle "}, {QChar(0x25bc), "\\nabla "},
        {QChar(0xb0), "^\\circ "},      {QChar(0x2211), "\\sum "},
    };
    return signs;
}

// Only the basic Cyrillic block, U+0400 to U+04FF inclusive, counts.
bool IsCyrillic(QChar c) {
    return c.unicode() >= 0x400 && c.unicode() <= 0x4ff;
}

// A superscript or subscript digit of Unicode, as the plain digit or sign.
QChar ScriptDigit(QChar c, bool& superscript) {
    // The three strings are parallel: a match at index i in `sup` or `sub` maps to plain[i], so
    // "²" gives '2' and the script minus gives '-'.
    static const QString sup = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹⁻");
    static const QString sub = QStringLiteral("₀₁₂₃₄₅₆₇₈₉₋");
    static const QString plain = QStringLiteral("0123456789-");
    // `superscript` is written only on a match. Otherwise a null QChar comes back, which LatexText
    // tests for.
    if (const qsizetype i = sup.indexOf(c); i >= 0) {
        superscript = true;
        return plain[i];
    }
    if (const qsizetype i = sub.indexOf(c); i >= 0) {
        superscript = false;
        return plain[i];
    }
    return {};
}

// ---- Math ------------------------------------------------------------------

// Letters and signs in math mode.
QString MathChars(const QString& text) {
    QString out;
    for (const QChar c : text) {
        // A space follows each Greek command so "αx" becomes "\alpha x".
        if (GreekCommands().contains(c))
            out += GreekCommands()[c] + QLatin1Char(' ');
        else if (MathSigns().contains(c))
            out += MathSigns()[c];
        else if (c == QLatin1Char(','))
            out += QStringLiteral("{,}");
        else if (c == QLatin1Char('%') || c == QLatin1Char('#') || c == QLatin1Char('&') ||
                 c == QLatin1Char('$') || c == QLatin1Char('_'))
            out += QLatin1Char('\\') + c;
        else if (c == QChar(0xa0))
            out += QStringLiteral("\\ ");
        else if (c.unicode() < 0x80 && c != QLatin1Char('\\') && c != QLatin1Char('{') &&
                 c != QLatin1Char('}') && c != QLatin1Char('^') && c != QLatin1Char('~'))
            out += c;
        else
            out += QStringLiteral("\\text{%1}").arg(LatexText(QString(c)));
    }
    return out;
}

// A null child, where an element has fewer children than expected, still yields "{}", so msub with
// one child gives "x_{}" and compiles.
QString Group(const XhtmlNode* n) {
    return QLatin1Char('{') + (n ? LatexMathOf(*n) : QString()) + QLatin1Char('}');
}

// All three must hold: an mo element, stretchy="true", and text exactly equal to `bracket`.
bool IsStretchyBracket(const XhtmlNode* n, const char* bracket) {
    return n && n->name == QLatin1String("mo") &&
           n->attribute("stretchy") == QLatin1String("true") &&
           n->allText() == QLatin1String(bracket);
}

// ---- Text ------------------------------------------------------------------

QString Styled(const QString& text, const XhtmlInline& s) {
    // Sub- and superscript wrap innermost and bold outermost: bold italic superscript "2" gives
    // \textbf{\textit{\textsuperscript{2}}}.
    QString out = text;
    if (s.sub)
        out = QStringLiteral("\\textsubscript{%1}").arg(out);
    if (s.sup)
        out = QStringLiteral("\\textsuperscript{%1}").arg(out);
    if (s.italic)
        out = QStringLiteral("\\textit{%1}").arg(out);
    if (s.bold)
        out = QStringLiteral("\\textbf{%1}").arg(out);
    return out;
}

// Inline content as LaTeX text; a line break as `lineBreak`.
QString Inline(const XhtmlNode& n, XhtmlInline style, const QString& lineBreak) {
    if (n.isText()) {
        QString text = n.text;
        // Newlines become spaces so that no run of them can form an empty line, which LaTeX reads
        // as a paragraph break.
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        // Empty text returns nothing, rather than a styled empty command such as \textbf{}.
        if (text.isEmpty())
            return {};
        return Styled(LatexText(text), style);
    }
    if (n.name == QLatin1String("br"))
        return lineBreak;
    // `style` is a by-value copy, so what this element adds applies only to its descendants and
    // not to its siblings.
    style = style.within(n);
    QString out;
    for (const XhtmlNode& child : n.children)
        out += Inline(child, style, lineBreak);
    return out;
}

// Collects its output in `out`. `m_figureFile` is a reference to the caller's function, so the
// writer must not outlive it; in LatexBytes both live for the one call.
class BodyWriter : public XhtmlBlockWriter {
public:
    explicit BodyWriter(const std::function<QString(const QString&)>& figureFile)
        : m_figureFile(figureFile) {}

    QString out;

private:
    void heading(const XhtmlNode& n, int level) override {
        // Line breaks in a heading become spaces, since a title is set on one line.
        const QString text = Inline(n, {}, QStringLiteral(" "));
        // A title page's title stands low on a page without a number; the first
        // section after it opens a page of its own.
        if (n.hasClass("gap"))
            out += QStringLiteral("\\thispagestyle{empty}\n\\vspace*{4cm}\n");
        if (n.hasClass("newpage"))
            out += QStringLiteral("\\clearpage\n");
        // Level 0 is a centred title with no sectioning command, level 1 is \section*, and any
        // other level is \subsection*. The starred forms keep LaTeX from numbering them.
        if (level == 0)
            out +=
                QStringLiteral("\\begin{center}{\\Large\\bfseries %1}\\end{center}\n\n").arg(text);
        else
            out += QStringLiteral("\\%1*{%2}\n\n")
                       .arg(level == 1 ? QStringLiteral("section") : QStringLiteral("subsection"),
                            text);
    }

    void paragraph(const XhtmlNode& n) override {
        // A paragraph with no children writes nothing, not even the blank line.
        if (n.children.empty())
            return;
        XhtmlInline style;
        QString before, after;
        // The classes are tested in order and the first match wins. The default and "intro"
        // paragraphs begin with \noindent, and every paragraph ends with a blank line.
        if (n.hasClass("subtitle")) {
            before = QStringLiteral("\\begin{center}\\large ");
            after = QStringLiteral("\\end{center}");
        } else if (n.hasClass("caption")) {
            before = QStringLiteral("\\begin{center}\\itshape ");
            after = QStringLiteral("\\end{center}");
        } else if (n.hasClass("intro")) {
            style.italic = true;
            before = QStringLiteral("\\noindent ");
        } else if (n.hasClass("sources")) {
            before = QStringLiteral("\\noindent\\small ");
        } else {
            before = QStringLiteral("\\noindent ");
        }
        out += before + Inline(n, style, QStringLiteral("\\newline ")) + after +
               QStringLiteral("\n\n");
    }

    // A quantity: its meaning, then its equation in an align environment, the lines
    // aligned at their first "=", the first numbered as the note numbers it.
    void quantity(const XhtmlQuantity& q) override {
        // The meaning is written even when the quantity has no equation lines.
        if (q.meaning)
            out +=
                QStringLiteral("\\noindent %1\n").arg(Inline(*q.meaning, {}, QStringLiteral(" ")));
        if (!q.lines)
            return;
        // LaTeX's \tag puts the brackets round the number itself.
        const QString number = QString(q.number).remove(QLatin1Char('(')).remove(QLatin1Char(')'));
        const XhtmlNode* table = q.lines;
        QStringList rows;
        // Each table row becomes one align line: the first cell, then the "&" alignment point,
        // then every other cell run together. Cells [v, = s/t] give "v & = s/t", aligned at the
        // start of the second cell. A row without cells gets an empty left side.
        for (const XhtmlNode* row : ElementsOf(*table)) {
            const auto cells = ElementsOf(*row);
            QString line = cells.empty() ? QString() : LatexMathOf(*cells.front());
            line += QStringLiteral(" &");
            for (std::size_t i = 1; i < cells.size(); ++i)
                line += LatexMathOf(*cells[i]);
            // Only the first row carries the tag, and only if there is a number. Every other row
            // is \notag, so a multi-line equation gets one number.
            line += rows.isEmpty() && !number.isEmpty() ? QStringLiteral(" \\tag{%1}").arg(number)
                                                        : QStringLiteral(" \\notag");
            rows << line;
        }
        out += QStringLiteral("\\begin{align}\n") + rows.join(QStringLiteral(" \\\\\n")) +
               QStringLiteral("\n\\end{align}\n\n");
    }

    void figure(const QString& url) override {
        out += QStringLiteral(
                   "\\begin{center}\\includegraphics[width=0.93\\linewidth]{%1}\\end{center}\n")
                   .arg(m_figureFile(url));
    }

    // A long table: ruled as the note's grid, its header repeated on each page.
    void table(const XhtmlNode& t) override {
        // A table with no rows writes nothing, not even its "gap" space.
        const XhtmlTable shape = TableOf(t);
        if (shape.rows.empty())
            return;
        const bool grid = t.hasClass("grid");
        if (t.hasClass("gap"))
            out += QStringLiteral("\\vspace*{3cm}\n");
        const QString rule = grid ? QStringLiteral("|") : QString();
        // Each column's text width is its share of the table width less 0.42 cm of padding, with
        // at least 0.5 cm. With share 1 and a column share of 0.25: 17 × 0.25 − 0.42 = 3.83, which
        // gives "p{3.83cm}".
        const double width = kMeasureCm * shape.share;
        std::vector<double> columns;
        QString columnFormat = rule;
        for (const double s : shape.columnShares) {
            // The column's text width: its share less the padding on either side.
            columns.push_back(std::max(0.5, width * s - 0.42));
            columnFormat += QStringLiteral("p{%1cm}").arg(columns.back(), 0, 'f', 2) + rule;
        }
        // "compact" wins over "grid". The braces opened on the next line keep the size change
        // local to the table.
        QString size = t.hasClass("compact") ? QStringLiteral("\\scriptsize")
                       : grid                ? QStringLiteral("\\small")
                                             : QString();
        out += QStringLiteral("{%1\n\\begin{longtable}{%2}\n").arg(size, columnFormat);
        if (grid)
            out += QStringLiteral("\\hline\n");
        // \endhead goes before the first non-header row at index 1 or later, so row 0 always
        // belongs to the repeated head. With header flags [false, false], it comes right after row
        // 0. If every row is a header, no \endhead is written.
        bool headerDone = false;
        for (std::size_t r = 0; r < shape.rows.size(); ++r) {
            if (!shape.header[r] && !headerDone && r > 0) {
                out += QStringLiteral("\\endhead\n");
                headerDone = true;
            }
            QStringList cells;
            std::size_t column = 0;
            for (const XhtmlNode* cell : ElementsOf(*shape.rows[r])) {
                // A missing or non-numeric colspan reads as 0 and is taken as 1.
                const int span = std::max(1, cell->attribute("colspan").toInt());
                XhtmlInline style;
                style.bold = cell->name == QLatin1String("th");
                QString text = Inline(*cell, style, QStringLiteral("\\newline "));
                if (cell->hasClass("number") || cell->attribute("align") == QLatin1String("right"))
                    text = QStringLiteral("\\raggedleft ") + text;
                if (span > 1) {
                    // A spanned cell is as wide as its columns with the padding between them: two
                    // 3.83 cm columns give (3.83 + 0.42) × 2 − 0.42 = 8.08 cm. `column` advances
                    // by the span but stops at the last column.
                    double w = 0;
                    for (int k = 0; k < span && column < columns.size(); ++k)
                        w += columns[column++] + 0.42;
                    text = QStringLiteral("\\multicolumn{%1}{%2p{%3cm}%2}{%4}")
                               .arg(span)
                               .arg(rule)
                               .arg(w - 0.42, 0, 'f', 2)
                               .arg(text);
                } else {
                    ++column;
                }
                cells << text;
            }
            // \tabularnewline, not \\, because \raggedleft in a p cell redefines \\.
            out += cells.join(QStringLiteral(" & ")) + QStringLiteral(" \\tabularnewline");
            out += grid ? QStringLiteral(" \\hline\n") : QStringLiteral("\n");
        }
        out += QStringLiteral("\\end{longtable}}\n\n");
    }

    const std::function<QString(const QString&)>& m_figureFile;
};

} // namespace

QString LatexText(const QString& text) {
    QString out;
    // Consecutive script digits of one kind collect into one command, so "x²³" gives
    // x\textsuperscript{23}. A change between super and sub flushes the run first. A script minus
    // is set as $-$ so it prints as a minus sign, not a hyphen.
    QString script; // a run of super- or subscript digits
    bool superscript = false;
    const auto flushScript = [&] {
        if (!script.isEmpty())
            out += QStringLiteral("\\text%1script{%2}")
                       .arg(superscript ? QStringLiteral("super") : QStringLiteral("sub"), script);
        script.clear();
    };
    for (const QChar c : text) {
        bool sup = false;
        if (const QChar digit = ScriptDigit(c, sup); !digit.isNull()) {
            if (!script.isEmpty() && sup != superscript)
                flushScript();
            superscript = sup;
            script += digit == QLatin1Char('-') ? QStringLiteral("$-$") : QString(digit);
            continue;
        }
        // Any ordinary character ends a pending script run before it is written.
        flushScript();
        switch (c.unicode()) {
        case '\\':
            out += QStringLiteral("\\textbackslash{}");
            continue;
        case '{':
        case '}':
        case '$':
        case '&':
        case '#':
        case '_':
        case '%':
            out += QLatin1Char('\\') + c;
            continue;
        case '^':
            out += QStringLiteral("\\textasciicircum{}");
            continue;
        case '~':
            out += QStringLiteral("\\textasciitilde{}");
            continue;
        // A non-breaking space becomes LaTeX's tie.
        case 0xa0:
            out += QLatin1Char('~');
            continue;
        case 0x2013:
            out += QStringLiteral("--");
            continue;
        case 0x2014:
            out += QStringLiteral("---");
            continue;
        case 0x2026:
            out += QStringLiteral("\\ldots{}");
            continue;
        case 0xab:
            out += QStringLiteral("\\guillemotleft{}");
            continue;
        case 0xbb:
            out += QStringLiteral("\\guillemotright{}");
            continue;
        case 0xdf:
            out += QStringLiteral("\\ss{}");
            continue;
        default:
            break;
        }
        // ASCII and Cyrillic pass through, since the preamble loads T2A fonts. Greek letters and
        // table signs become inline math, and anything else becomes "?".
        if (c.unicode() < 0x80 || IsCyrillic(c))
            out += c;
        else if (GreekCommands().contains(c))
            out += QLatin1Char('$') + GreekCommands()[c] + QLatin1Char('$');
        else if (MathSigns().contains(c))
            out += QLatin1Char('$') + MathSigns()[c] + QLatin1Char('$');
        else
            // A character no text font of the distribution is sure to have.
            out += QStringLiteral("?");
    }
    // Flushes a script run that ends the text.
    flushScript();
    return out;
}

QString LatexMathOf(const XhtmlNode& n) {
    const auto e = ElementsOf(n);
    // Out-of-range indices give null, which Group turns into "{}".
    const auto at = [&](std::size_t i) { return i < e.size() ? e[i] : nullptr; };
    const QString& name = n.name;
    if (name == QLatin1String("mrow") || name == QLatin1String("mtd") ||
        name == QLatin1String("math")) {
        QString out;
        for (std::size_t i = 0; i < e.size(); ++i) {
            // A bracket pair that grows with its content.
            if (IsStretchyBracket(e[i], "("))
                out += QStringLiteral("\\left(");
            else if (IsStretchyBracket(e[i], ")"))
                out += QStringLiteral("\\right)");
            else
                out += LatexMathOf(*e[i]);
        }
        return out;
    }
    const QString text = n.allText();
    if (name == QLatin1String("mi")) {
        // A word or a Cyrillic abbreviation upright; a symbol's letters as they are.
        bool cyrillic = false;
        for (const QChar c : text)
            cyrillic = cyrillic || IsCyrillic(c);
        if (cyrillic)
            return QStringLiteral("\\text{%1}").arg(LatexText(text));
        if (n.attribute("mathvariant") == QLatin1String("normal") && text.size() > 1 &&
            text.front().isLetter())
            return QStringLiteral("\\mathrm{%1}").arg(MathChars(text));
        return MathChars(text);
    }
    if (name == QLatin1String("mn") || name == QLatin1String("mo"))
        return MathChars(text);
    if (name == QLatin1String("mtext"))
        return text == QString(QChar(0xa0)) ? QStringLiteral("\\ ")
                                            : QStringLiteral("\\text{%1}").arg(LatexText(text));
    // Every mspace becomes a thin space, whatever width it asks for.
    if (name == QLatin1String("mspace"))
        return QStringLiteral("\\,");
    if (name == QLatin1String("msub"))
        return Group(at(0)) + QStringLiteral("_") + Group(at(1));
    if (name == QLatin1String("msup"))
        return Group(at(0)) + QStringLiteral("^") + Group(at(1));
    // The children are taken in the order base, subscript, superscript.
    if (name == QLatin1String("msubsup"))
        return Group(at(0)) + QStringLiteral("_") + Group(at(1)) + QStringLiteral("^") +
               Group(at(2));
    if (name == QLatin1String("mfrac"))
        return QStringLiteral("\\frac") + Group(at(0)) + Group(at(1));
    // The children of msqrt are concatenated as one row under the root.
    if (name == QLatin1String("msqrt")) {
        QString inner;
        for (const XhtmlNode* child : e)
            inner += LatexMathOf(*child);
        return QStringLiteral("\\sqrt{%1}").arg(inner);
    }
    // Any other element yields only its child elements' math; its own loose text is dropped.
    QString out;
    for (const XhtmlNode* child : e)
        out += LatexMathOf(*child);
    return out;
}

QByteArray LatexBytes(const XhtmlNode& body, const OfficeDocumentInfo& info,
                      const std::function<QString(const QString&)>& figureFile) {
    // An unnamed body gives empty bytes, with no preamble either.
    if (body.name.isEmpty())
        return {};
    BodyWriter writer(figureFile);
    // The body is written first; the preamble does not depend on it.
    writer.blocks(body);
    const bool russian = info.language.startsWith(QLatin1String("ru"));
    // Russian main, or English main with Russian words (vп, Lш) set in their letters.
    const QString languages =
        russian ? QStringLiteral("english,russian") : QStringLiteral("russian,english");
    // QString::arg leaves "%%" alone, so the title and creator become LaTeX comment lines at the
    // top of the file.
    const QString preamble =
        QStringLiteral("%% %1\n%% %2\n\\documentclass[a4paper,11pt]{article}\n"
                       "\\usepackage[T2A]{fontenc}\n\\usepackage[utf8]{inputenc}\n"
                       "\\usepackage[%3]{babel}\n\\usepackage{amsmath}\n\\usepackage{graphicx}\n"
                       "\\usepackage{longtable}\n\\usepackage{array}\n"
                       "\\usepackage[a4paper,left=25mm,right=15mm,top=18mm,bottom=22mm]{geometry}\n"
                       "\\allowdisplaybreaks\n\\setlength{\\parindent}{0pt}\n"
                       "\\setlength{\\parskip}{3pt}\n\\begin{document}\n\n")
            .arg(LatexText(info.title), LatexText(info.creator), languages);
    // UTF-8 encoding matches the inputenc utf8 option in the preamble.
    return (preamble + writer.out + QStringLiteral("\\end{document}\n")).toUtf8();
}

} // namespace tervox::document
