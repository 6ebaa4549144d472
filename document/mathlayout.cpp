#include "document/mathlayout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTransform>

#include <algorithm>

namespace tervox::document {

namespace {

using note::MathNode;
using Kind = MathNode::Kind;

// Proportions of the setting, in ems of the level's font, after the rules of
// mathematical typesetting (scripts at 70 % and 50 %, the fraction bar on the axis
// half an x-height above the baseline).
constexpr double kScriptScale = 0.7;
constexpr double kScriptScriptScale = 0.5;
constexpr double kRuleEm = 0.045;         // fraction bar and root's overline
constexpr double kFractionGapEm = 0.14;   // between the bar and each part
constexpr double kFractionSideEm = 0.12;  // the bar's overhang on each side
constexpr double kScriptSpaceEm = 0.04;   // after a script
constexpr double kRelationSpaceEm = 0.28; // around =, <, >
constexpr double kBinarySpaceEm = 0.22;   // around + and −
constexpr double kDotSpaceEm = 0.08;      // around the multiplication dot

class Setter {
public:
    Setter(const QFont& font, QPaintDevice* device) : m_base(font), m_device(device) {}

    MathBox node(const MathNode& n, int level) const {
        switch (n.kind) {
        case Kind::Row:
            return row(n.children, level);
        case Kind::Identifier:
            return leaf(QString::fromStdString(n.text), level, note::ItalicIdentifier(n.text));
        case Kind::Number:
            return leaf(QString::fromStdString(n.text), level, false);
        case Kind::Operator:
            return leaf(QString::fromStdString(n.text), level, false);
        case Kind::Text:
            if (n.text == " ") {
                MathBox space;
                space.width = 0.25 * em(level);
                return space;
            }
            return leaf(QString::fromStdString(n.text), level, false);
        case Kind::Fraction:
            return fraction(n.children[0], n.children[1], level);
        case Kind::Scripts:
            return scripts(n.children[0], n.children[1], n.children[2], level);
        case Kind::Root:
            return root(n.children[0], level);
        case Kind::Fenced:
            return fenced(n.children[0], level);
        }
        return {};
    }

    MathBox text(const QString& s, int level) const { return leaf(s, level, false); }

    QFont font(int level, bool italic) const {
        QFont f = m_base;
        const double scale = level == 0 ? 1 : level == 1 ? kScriptScale : kScriptScriptScale;
        f.setPointSizeF(m_base.pointSizeF() * scale);
        f.setItalic(italic);
        return f;
    }
    double em(int level) const {
        return QFontMetricsF(font(level, false), m_device).height() * 0.87;
    }
    double axis(int level) const {
        return QFontMetricsF(font(level, false), m_device).xHeight() * 0.5;
    }

private:
    // A run of glyphs: its advance, and its ink above and below the baseline, but
    // never less than an x-height above, so that letters without ascenders keep a
    // common height in fractions and scripts.
    MathBox leaf(const QString& s, int level, bool italic) const {
        MathBox b;
        const QFont f = font(level, italic);
        const QFontMetricsF metrics(f, m_device);
        const QRectF ink = metrics.tightBoundingRect(s);
        b.width = metrics.horizontalAdvance(s);
        // An italic letter leans past its advance; a little room keeps it off what follows.
        if (italic)
            b.width += 0.05 * em(level);
        b.ascent = std::max(-ink.top(), metrics.xHeight());
        b.descent = std::max(ink.bottom(), 0.0);
        b.glyphs.push_back({QPointF(0, 0), s, f});
        return b;
    }

    static bool IsOperator(const MathNode& n, std::string_view text) {
        return n.kind == Kind::Operator && n.text == text;
    }

    // Space on each side of an operator at that place of a row: none for a sign that
    // opens the row or follows another operator (a unary minus), less in scripts.
    double operatorSpace(const MathNode& op, const MathNode* before, int level) const {
        const std::string& t = op.text;
        const double scale = em(level) * (level == 0 ? 1 : 0.5);
        // A relation is spaced wherever it stands: an equation's continuation line
        // begins with its "=".
        if (t == "=" || t == "<" || t == ">" || t == "\u2264" || t == "\u2265" || t == "\u2248")
            return kRelationSpaceEm * scale;
        if (!before || before->kind == Kind::Operator)
            return 0;
        double space = 0;
        if (t == "+" || t == "\u2212" || t == "\u00b1")
            space = kBinarySpaceEm;
        else if (t == "\u00b7" || t == "\u00d7")
            space = kDotSpaceEm;
        return space * scale;
    }

    MathBox row(const std::vector<MathNode>& items, int level) const {
        MathBox b;
        const MathNode* before = nullptr;
        for (const MathNode& item : items) {
            const double space =
                item.kind == Kind::Operator ? operatorSpace(item, before, level) : 0;
            const MathBox child = node(item, level);
            b.place(child, b.width + space, 0);
            b.width += space + child.width + space;
            b.ascent = std::max(b.ascent, child.ascent);
            b.descent = std::max(b.descent, child.descent);
            // A comma is followed by a thin space.
            if (IsOperator(item, ","))
                b.width += 0.17 * em(level);
            before = &item;
        }
        return b;
    }

    MathBox fraction(const MathNode& numerator, const MathNode& denominator, int level) const {
        const MathBox num = node(numerator, level);
        const MathBox den = node(denominator, level);
        const double e = em(level);
        const double rule = kRuleEm * e, gap = kFractionGapEm * e, side = kFractionSideEm * e;
        const double a = axis(level);
        MathBox b;
        b.width = std::max(num.width, den.width) + 2 * side;
        const double numBaseline = a + rule / 2 + gap + num.descent;
        const double denBaseline = a - rule / 2 - gap - den.ascent;
        b.place(num, (b.width - num.width) / 2, numBaseline);
        b.place(den, (b.width - den.width) / 2, denBaseline);
        QPainterPath bar;
        bar.addRect(QRectF(side * 0.5, a - rule / 2, b.width - side, rule));
        b.strokes.push_back({bar, 0});
        b.ascent = numBaseline + num.ascent;
        b.descent = den.descent - denBaseline;
        // A little air above and below, so that a fraction does not touch the lines
        // of the equation around it.
        b.ascent += 0.1 * e;
        b.descent += 0.1 * e;
        return b;
    }

    MathBox scripts(const MathNode& baseNode, const MathNode& subNode, const MathNode& supNode,
                    int level) const {
        const MathBox base = node(baseNode, level);
        const double e = em(level);
        const int scriptLevel = level + 1;
        const double se = em(scriptLevel);
        MathBox b = base;
        double scriptWidth = 0;
        if (!supNode.empty()) {
            const MathBox sup = node(supNode, scriptLevel);
            const double shift =
                std::max({0.42 * e, base.ascent - 0.62 * se, sup.descent + 0.25 * e});
            b.place(sup, base.width, shift);
            b.ascent = std::max(b.ascent, shift + sup.ascent);
            scriptWidth = sup.width;
        }
        if (!subNode.empty()) {
            const MathBox sub = node(subNode, scriptLevel);
            double shift = std::max({0.2 * e, base.descent - 0.3 * se, sub.ascent - 0.6 * e});
            if (!supNode.empty())
                shift = std::max(shift, 0.28 * e);
            b.place(sub, base.width, -shift);
            b.descent = std::max(b.descent, shift + sub.descent);
            scriptWidth = std::max(scriptWidth, sub.width);
        }
        b.width = base.width + scriptWidth + kScriptSpaceEm * e;
        return b;
    }

    MathBox root(const MathNode& radicand, int level) const {
        const MathBox content = node(radicand, level);
        const double e = em(level);
        const double rule = kRuleEm * e, gap = 0.12 * e;
        const double top = content.ascent + gap + rule / 2;
        const double bottom = -content.descent;
        const double height = top - bottom;
        const double signWidth = std::min(0.55 * e + 0.08 * height, 0.9 * e);
        MathBox b;
        QPainterPath sign;
        sign.moveTo(0.02 * signWidth, bottom + 0.42 * height);
        sign.lineTo(0.22 * signWidth, bottom + 0.5 * height);
        sign.lineTo(0.5 * signWidth, bottom);
        sign.lineTo(signWidth, top);
        sign.lineTo(signWidth + content.width + 0.1 * e, top);
        b.strokes.push_back({sign, rule});
        b.place(content, signWidth + 0.05 * e, 0);
        b.width = signWidth + content.width + 0.15 * e;
        b.ascent = top + rule;
        b.descent = content.descent;
        return b;
    }

    MathBox fenced(const MathNode& inner, int level) const {
        const MathBox content = node(inner, level);
        const MathBox open = leaf(QStringLiteral("("), level, false);
        const double e = em(level);
        // Brackets as the font draws them while they hold a line of text; drawn to the
        // height of what they hold beyond that, symmetric about the axis.
        if (content.ascent <= open.ascent * 1.3 && content.descent <= open.descent * 1.3) {
            const MathBox close = leaf(QStringLiteral(")"), level, false);
            MathBox b;
            b.place(open, 0, 0);
            b.place(content, open.width, 0);
            b.place(close, open.width + content.width, 0);
            b.width = open.width + content.width + close.width;
            b.ascent = std::max({open.ascent, content.ascent, close.ascent});
            b.descent = std::max({open.descent, content.descent, close.descent});
            return b;
        }
        const double a = axis(level);
        const double half = std::max(content.ascent - a, content.descent + a) + 0.05 * e;
        const double top = a + half, bottom = a - half;
        const double w = std::min(0.32 * e + 0.04 * (top - bottom), 0.6 * e);
        const double thick = std::max(0.07 * e, 0.02 * (top - bottom));
        const auto bracket = [&](bool left) {
            // A crescent: the outer curve down, the inner one back up.
            const double x1 = left ? 0.85 * w : 0.15 * w;
            const double x0 = left ? 0.1 * w : 0.9 * w;
            const double inner = left ? thick : -thick;
            const double bow = 0.3 * (top - bottom);
            QPainterPath p;
            p.moveTo(x1, top);
            p.cubicTo(x0, top - bow, x0, bottom + bow, x1, bottom);
            p.cubicTo(x0 + inner, bottom + bow, x0 + inner, top - bow, x1, top);
            return p;
        };
        MathBox b;
        b.strokes.push_back({bracket(true), 0});
        b.place(content, w, 0);
        MathBox close;
        close.strokes.push_back({bracket(false), 0});
        b.place(close, w + content.width, 0);
        b.width = 2 * w + content.width;
        b.ascent = std::max(top, content.ascent);
        b.descent = std::max(-bottom, content.descent);
        return b;
    }

    QFont m_base;
    QPaintDevice* m_device;
};

} // namespace

void MathBox::place(const MathBox& other, double dx, double dy) {
    for (const Glyphs& g : other.glyphs)
        glyphs.push_back({g.at + QPointF(dx, dy), g.text, g.font});
    for (const Stroke& s : other.strokes)
        strokes.push_back({s.path.translated(dx, dy), s.width});
}

void MathBox::paint(QPainter& painter, QPointF origin) const {
    painter.save();
    const QColor colour = painter.pen().color();
    for (const Glyphs& g : glyphs) {
        painter.setFont(g.font);
        painter.drawText(QPointF(origin.x() + g.at.x(), origin.y() - g.at.y()), g.text);
    }
    // Paths are built with y upwards: flipped about the baseline.
    const QTransform flip = QTransform(1, 0, 0, -1, origin.x(), origin.y());
    for (const Stroke& s : strokes) {
        const QPainterPath path = flip.map(s.path);
        if (s.width > 0) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(colour, s.width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
            painter.drawPath(path);
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            painter.drawPath(path);
        }
    }
    painter.restore();
}

MathBox LayOutMath(const note::MathNode& node, const QFont& font, QPaintDevice* device) {
    return Setter(font, device).node(node, 0);
}

MathBox LayOutText(const QString& text, const QFont& font, QPaintDevice* device) {
    return Setter(font, device).text(text, 0);
}

namespace {

// The items of a row with the rows inside it opened: a sum of sums is one run of
// terms, each of which a line may end before.
void Flatten(const MathNode& n, std::vector<MathNode>& out) {
    if (n.kind == Kind::Row) {
        for (const MathNode& child : n.children)
            Flatten(child, out);
        return;
    }
    out.push_back(n);
}

bool BreaksBefore(const MathNode& n) {
    return n.kind == Kind::Operator &&
           (n.text == "+" || n.text == "\u2212" || n.text == "=" || n.text == "\u00b7");
}

// A right side too long for the measure broken before its operators as a textbook
// breaks a long formula: the first part beside the left side, each further line
// indented under it and beginning with the operator it was broken at.
std::vector<std::pair<MathNode, MathNode>>
BrokenLines(const std::vector<std::pair<MathNode, MathNode>>& lines, const Setter& setter,
            double measure) {
    double leftWidth = 0;
    for (const auto& line : lines)
        leftWidth = std::max(leftWidth, setter.node(line.first, 0).width);
    const double room = measure - leftWidth;
    std::vector<std::pair<MathNode, MathNode>> out;
    for (const auto& [l, r] : lines) {
        if (setter.node(r, 0).width <= room) {
            out.emplace_back(l, r);
            continue;
        }
        std::vector<MathNode> items;
        Flatten(r, items);
        // The first item of the right side is its "=": never a break of its own.
        std::vector<MathNode> current;
        bool first = true;
        const auto indent = [] {
            return std::vector<MathNode>(4, note::MathLeaf(Kind::Text, " "));
        };
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i > 1 && BreaksBefore(items[i]) && !current.empty() &&
                items[i - 1].kind != Kind::Operator) {
                // The run up to the next break: whether it still fits on this line.
                std::vector<MathNode> trial = current;
                std::size_t k = i;
                do
                    trial.push_back(items[k++]);
                while (k < items.size() && !BreaksBefore(items[k]));
                if (setter.node(note::MathRow(trial), 0).width > room) {
                    out.emplace_back(first ? l : note::MathRow({}), note::MathRow(current));
                    first = false;
                    current = indent();
                }
            }
            current.push_back(items[i]);
        }
        out.emplace_back(first ? l : note::MathRow({}), note::MathRow(current));
    }
    return out;
}

MathBox EquationAt(const std::vector<std::pair<note::MathNode, note::MathNode>>& given,
                   const QString& number, const QFont& font, QPaintDevice* device, double measure,
                   double& widest) {
    const Setter setter(font, device);
    const double numberRoom =
        number.isEmpty() ? 0 : 1.5 * setter.em(0) + setter.text(number, 0).width;
    const auto lines = BrokenLines(given, setter, measure - numberRoom);
    std::vector<MathBox> left, right;
    double leftWidth = 0;
    for (const auto& [l, r] : lines) {
        left.push_back(setter.node(l, 0));
        right.push_back(setter.node(r, 0));
        leftWidth = std::max(leftWidth, left.back().width);
    }
    const double e = setter.em(0);
    const double lineGap = 0.45 * e;
    MathBox b;
    double baseline = 0; // downwards from the box's top, of the line being placed
    widest = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double ascent = std::max(left[i].ascent, right[i].ascent);
        const double descent = std::max(left[i].descent, right[i].descent);
        baseline += (i == 0 ? 0 : lineGap) + ascent;
        // Left sides flush right against the column of "=".
        b.place(left[i], leftWidth - left[i].width, -baseline);
        b.place(right[i], leftWidth, -baseline);
        widest = std::max(widest, leftWidth + right[i].width);
        if (i == 0)
            b.ascent = ascent;
        baseline += descent;
    }
    if (!number.isEmpty())
        widest += 1.5 * e + setter.text(number, 0).width;
    // The box's baseline is its first line's: move everything down to it.
    MathBox shifted;
    shifted.place(b, 0, b.ascent);
    shifted.ascent = b.ascent;
    shifted.descent = baseline - b.ascent;
    shifted.width = widest;
    return shifted;
}

} // namespace

std::vector<std::pair<note::MathNode, note::MathNode>>
BreakEquation(const std::vector<std::pair<note::MathNode, note::MathNode>>& lines,
              const QString& number, double width, const QFont& font, QPaintDevice* device) {
    const Setter setter(font, device);
    const double numberRoom =
        number.isEmpty() ? 0 : 1.5 * setter.em(0) + setter.text(number, 0).width;
    return BrokenLines(lines, setter, width - numberRoom);
}

MathBox LayOutEquation(const std::vector<std::pair<note::MathNode, note::MathNode>>& lines,
                       const QString& number, double width, const QFont& font,
                       QPaintDevice* device) {
    double widest = 0;
    MathBox b = EquationAt(lines, number, font, device, width, widest);
    if (widest > width && widest > 0) {
        // A line longer than the measure is set smaller, as a textbook would break it
        // by hand; never below two thirds of the size.
        QFont smaller = font;
        smaller.setPointSizeF(font.pointSizeF() * std::max(width / widest * 0.99, 2.0 / 3));
        b = EquationAt(lines, number, smaller, device, width, widest);
    }
    if (!number.isEmpty()) {
        const MathBox n = LayOutText(number, font, device);
        b.place(n, std::max(width, b.width) - n.width, 0);
    }
    b.width = std::max(width, b.width);
    return b;
}

} // namespace tervox::document
