#include "note/mathtree.h"

#include "text/utf8text.h"

#include <cstdint>

namespace tervox::note {

MathNode MathLeaf(MathNode::Kind kind, std::string text) {
    MathNode n;
    n.kind = kind;
    n.text = std::move(text);
    return n;
}

MathNode MathRow(std::vector<MathNode> items) {
    MathNode n;
    n.children = std::move(items);
    return n;
}

namespace {

MathNode Composite(MathNode::Kind kind, std::vector<MathNode> children) {
    MathNode n;
    n.kind = kind;
    n.children = std::move(children);
    return n;
}

using Kind = MathNode::Kind;

// One code point of UTF-8 and its length; a malformed byte reads as U+FFFD, length 1.
struct CodePoint {
    char32_t value;
    std::size_t length;
};

CodePoint Decode(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = byte(i);
    if (b < 0x80)
        return {b, 1};
    const std::size_t length = b >= 0xf0 && b < 0xf5 ? 4 : b >= 0xe0 ? 3 : b >= 0xc2 ? 2 : 0;
    if (length == 0 || i + length > s.size())
        return {0xfffd, 1};
    char32_t value = b & (0x7f >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xc0) != 0x80)
            return {0xfffd, 1};
        value = (value << 6) | (byte(i + k) & 0x3f);
    }
    // Overlong forms, surrogates and values past Unicode's end are not text either.
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < least[length] || (value >= 0xd800 && value <= 0xdfff) || value > 0x10ffff)
        return {0xfffd, 1};
    return {value, length};
}

void Encode(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xc0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xe0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    }
}

bool IsLatin(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsGreek(char32_t c) {
    return c >= 0x370 && c <= 0x3ff;
}
bool IsGreekCapital(char32_t c) {
    return c >= 0x391 && c <= 0x3a9;
}
bool IsCyrillic(char32_t c) {
    return c >= 0x400 && c <= 0x4ff;
}
bool IsPrime(char32_t c) {
    return c == 0x2032 || c == 0x2033 || c == 0x2034 || c == '\'' || c == '*';
}
bool IsLetter(char32_t c) {
    return IsLatin(c) || IsGreek(c) || IsCyrillic(c);
}
bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

// Characters a formula spaces as operators. The minus is the printed one (U+2212);
// a hyphen-minus reads as the same operator.
bool IsOperator(char32_t c) {
    switch (c) {
    case '+':
    case '-':
    case 0x2212:
    case 0xb7:   // ·
    case 0xd7:   // ×
    case 0x22c5: // ⋅
    case '/':
    case '=':
    case '<':
    case '>':
    case 0x2264: // ≤
    case 0x2265: // ≥
    case 0xb1:   // ±
    case 0x2248: // ≈
    case ',':
    case ';':
    case ':':
    case '(':
    case ')':
    case '[':
    case ']':
    case 0x222e: // ∮
    case 0x2211: // ∑
    case 0x221a: // √
        return true;
    default:
        return false;
    }
}

// A group of one item is that item.
MathNode Unwrapped(std::vector<MathNode> items) {
    if (items.size() == 1)
        return std::move(items.front());
    return MathRow(std::move(items));
}

class MarkupParser {
public:
    MarkupParser(std::string_view markup, bool upright) : m_s(markup), m_upright(upright) {}

    MathNode parse() { return Unwrapped(group(false)); }

private:
    // The items up to the "}" that closes this group, or to the end.
    std::vector<MathNode> group(bool inScript) {
        std::vector<MathNode> items;
        // Positions in `items` of the "(" still open in this group.
        std::vector<std::size_t> open;
        bool pendingSpace = false;
        while (m_i < m_s.size()) {
            const char c = m_s[m_i];
            if (c == '}' && inScript) {
                ++m_i;
                break;
            }
            if ((c == '_' || c == '^') && m_i + 1 < m_s.size() && m_s[m_i + 1] == '{') {
                m_i += 2;
                attachScript(items, c == '_', Unwrapped(group(true)));
                pendingSpace = false;
                continue;
            }
            const CodePoint cp = Decode(m_s, m_i);
            if (cp.value == ' ' || cp.value == 0xa0) {
                m_i += cp.length;
                pendingSpace = true;
                continue;
            }
            MathNode item = token();
            // A space stays between two words of a script (M_{e max}); beside an
            // operator the setter spaces by itself.
            if (pendingSpace && !items.empty() && items.back().kind != Kind::Operator &&
                item.kind != Kind::Operator)
                items.push_back(MathLeaf(Kind::Text, " "));
            pendingSpace = false;
            if (item.kind == Kind::Operator && item.text == "(") {
                open.push_back(items.size());
                items.push_back(std::move(item));
            } else if (item.kind == Kind::Operator && item.text == ")" && !open.empty()) {
                const std::size_t from = open.back();
                open.pop_back();
                std::vector<MathNode> inside(std::make_move_iterator(items.begin() + from + 1),
                                             std::make_move_iterator(items.end()));
                items.resize(from);
                MathNode fenced = MathFenced(Unwrapped(std::move(inside)));
                // "√(…)" is the linear form of a root.
                if (!items.empty() && items.back().kind == Kind::Operator &&
                    items.back().text == "\u221a")
                    items.back() = MathRoot(std::move(fenced.children.front()));
                else
                    items.push_back(std::move(fenced));
            } else {
                items.push_back(std::move(item));
            }
        }
        return items;
    }

    static void attachScript(std::vector<MathNode>& items, bool sub, MathNode script) {
        const std::size_t slot = sub ? 1 : 2;
        if (!items.empty() && items.back().kind == Kind::Scripts &&
            items.back().children[slot].empty()) {
            items.back().children[slot] = std::move(script);
            return;
        }
        MathNode base = MathRow({});
        if (!items.empty()) {
            base = std::move(items.back());
            items.pop_back();
        }
        items.push_back(sub ? MathScripts(std::move(base), std::move(script), MathRow({}))
                            : MathScripts(std::move(base), MathRow({}), std::move(script)));
    }

    char32_t peek(std::size_t at) const { return at < m_s.size() ? Decode(m_s, at).value : 0; }

    MathNode token() {
        const CodePoint first = Decode(m_s, m_i);
        std::string text;
        if (IsDigit(first.value)) {
            while (m_i < m_s.size()) {
                const char32_t c = peek(m_i);
                const bool separator =
                    (c == ',' || c == '.') && !text.empty() && IsDigit(peek(m_i + 1));
                if (!IsDigit(c) && !separator)
                    break;
                text += m_s[m_i++];
            }
            return MathLeaf(Kind::Number, std::move(text));
        }
        if (IsLetter(first.value) || IsPrime(first.value)) {
            // A symbol's letters and its primes; a point between two letters belongs to
            // an abbreviation (н.с, ш.ш). A Greek capital (Δ, Σ) is a sign of its own,
            // set upright before the italic symbol it modifies.
            while (m_i < m_s.size()) {
                const CodePoint cp = Decode(m_s, m_i);
                if (IsGreekCapital(cp.value) && !text.empty())
                    break;
                if (IsGreekCapital(first.value) && !text.empty())
                    break;
                const bool point = cp.value == '.' && !text.empty() && IsLetter(peek(m_i + 1));
                if (!IsLetter(cp.value) && !IsPrime(cp.value) && !point)
                    break;
                text.append(m_s.substr(m_i, cp.length));
                m_i += cp.length;
            }
            return MathLeaf(m_upright ? Kind::Text : Kind::Identifier, std::move(text));
        }
        m_i += first.length;
        std::string one;
        Encode(first.value, one);
        if (first.value == '-')
            one = "\u2212";
        if (IsOperator(first.value) && !(m_upright && first.value == '/'))
            return MathLeaf(Kind::Operator, std::move(one));
        return MathLeaf(Kind::Text, std::move(one));
    }

    std::string_view m_s;
    bool m_upright;
    std::size_t m_i = 0;
};

void PlainText(const MathNode& n, std::string& out) {
    out += n.text;
    for (const MathNode& child : n.children)
        PlainText(child, out);
}

void MathMlOf(const MathNode& n, std::string& out) {
    const auto children = [&] {
        for (const MathNode& child : n.children)
            MathMlOf(child, out);
    };
    // A script's or a fraction's part is one element: a row when it has several.
    const auto part = [&](const MathNode& child) {
        if (child.kind == Kind::Row && child.children.size() == 1)
            MathMlOf(child.children.front(), out);
        else
            MathMlOf(child, out);
    };
    switch (n.kind) {
    case Kind::Row:
        out += "<mrow>";
        children();
        out += "</mrow>";
        return;
    case Kind::Identifier:
        if (!ItalicIdentifier(n.text)) {
            out += "<mi mathvariant=\"normal\">" + text::XmlText(n.text) + "</mi>";
            return;
        }
        // MathML sets a single letter in italic and several upright: each letter is
        // an identifier of its own, each prime a mark after it, in a row when several
        // (a script's base is one element).
        if (Decode(n.text, 0).length < n.text.size()) {
            MathNode letters = MathRow({});
            for (std::size_t i = 0; i < n.text.size();) {
                const std::size_t length = Decode(n.text, i).length;
                letters.children.push_back(MathLeaf(Kind::Identifier, n.text.substr(i, length)));
                i += length;
            }
            MathMlOf(letters, out);
            return;
        }
        out += "<mi>" + text::XmlText(n.text) + "</mi>";
        return;
    case Kind::Number:
        out += "<mn>" + text::XmlText(n.text) + "</mn>";
        return;
    case Kind::Operator:
        out += "<mo>" + text::XmlText(n.text) + "</mo>";
        return;
    case Kind::Text:
        out += "<mtext>" + (n.text == " " ? std::string("&#160;") : text::XmlText(n.text)) +
               "</mtext>";
        return;
    case Kind::Fraction:
        out += "<mfrac>";
        part(n.children[0]);
        part(n.children[1]);
        out += "</mfrac>";
        return;
    case Kind::Scripts: {
        const bool sub = !n.children[1].empty();
        const bool sup = !n.children[2].empty();
        const char* element = sub && sup ? "msubsup" : sub ? "msub" : "msup";
        out += std::string("<") + element + ">";
        part(n.children[0]);
        if (sub)
            part(n.children[1]);
        if (sup)
            part(n.children[2]);
        if (!sub && !sup)
            out += "<mrow></mrow>";
        out += std::string("</") + element + ">";
        return;
    }
    case Kind::Root:
        out += "<msqrt>";
        children();
        out += "</msqrt>";
        return;
    case Kind::Fenced:
        out += "<mrow><mo stretchy=\"true\">(</mo>";
        children();
        out += "<mo stretchy=\"true\">)</mo></mrow>";
        return;
    }
}

} // namespace

MathNode MathFraction(MathNode numerator, MathNode denominator) {
    return Composite(Kind::Fraction, {std::move(numerator), std::move(denominator)});
}

MathNode MathScripts(MathNode base, MathNode subscript, MathNode superscript) {
    return Composite(Kind::Scripts,
                     {std::move(base), std::move(subscript), std::move(superscript)});
}

MathNode MathRoot(MathNode radicand) {
    return Composite(Kind::Root, {std::move(radicand)});
}

MathNode MathFenced(MathNode content) {
    return Composite(Kind::Fenced, {std::move(content)});
}

MathNode MathOfMarkup(std::string_view markup, bool upright) {
    return MarkupParser(markup, upright).parse();
}

bool ItalicIdentifier(std::string_view letters) {
    // The names of functions are set upright, as words.
    for (const std::string_view function : {"ln", "lg", "tg", "sin", "cos", "exp"})
        if (letters == function)
            return false;
    std::size_t count = 0, upper = 0;
    for (std::size_t i = 0; i < letters.size();) {
        const CodePoint cp = Decode(letters, i);
        i += cp.length;
        if (IsPrime(cp.value) || cp.value == '.')
            continue;
        if (!IsLatin(cp.value) && !IsGreek(cp.value))
            return false;
        // Greek capitals (Δ, Σ) stand upright, as a difference or a sum is set.
        if (IsGreekCapital(cp.value))
            return false;
        upper += cp.value >= 'A' && cp.value <= 'Z';
        ++count;
    }
    // A word (max, mean) and a chemical formula (CO, H) of capitals are upright.
    return count >= 1 && count <= 2 && !(count == 2 && upper == 2);
}

std::string MathPlainText(const MathNode& node) {
    std::string out;
    PlainText(node, out);
    return out;
}

std::string MathMl(const MathNode& node) {
    std::string out;
    MathMlOf(node, out);
    return out;
}

} // namespace tervox::note
