/*
 * Paints an indicator diagram, pressure over volume, on linear or logarithmic axes. paint fills
 * the area white and, when every sample fits comfortably in doubles, builds one Frame of the area,
 * scale factor, font, plot rectangle and both ranges, then runs the painting steps in a fixed
 * order so later layers lie over earlier ones: displacement bar, grid, axes, ambient line, curves,
 * points, title and legend, footer. Every position goes through map, which recomputes the
 * rectangle and ranges from the diagram and m_logarithmic, so the setting must be chosen before
 * painting. Each step that changes the font sets it back to the Frame's.
 */
#include "plot/diagramplot.h"

#include "plot/coretext.h"
#include "plot/fittedtext.h"
#include "plot/markuptext.h"
#include "plot/plotpalette.h"
#include "plot/plotscale.h"
#include "plot/quantitylabels.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tervox::plot {

namespace {

// What each colour of the palette stands for in the diagram.
const QColor& kCompression = plotpalette::kBlue;
const QColor& kCombustion = plotpalette::kRed;
const QColor& kExpansion = plotpalette::kOrange;
const QColor& kGasExchange = plotpalette::kDarkGrey;
const QColor& kAmbient = plotpalette::kMidGrey;
const QColor& kGridMajor = plotpalette::kGridMajor;
const QColor& kGridMinor = plotpalette::kGridMinor;
const QColor& kInk = plotpalette::kInk;

// A labelled tick gets a major grid line, a tick mark and a number; an unlabelled one only a faint
// minor grid line.
struct Tick {
    double value;
    bool labelled;
};

// The diagram fills the picture: at most 100 ticks per axis.
constexpr std::size_t kMaxTicks = 100;

// A linear axis labels every tick.
std::vector<Tick> LabelledTicks(double low, double high, double step) {
    std::vector<Tick> ticks;
    for (const double v : LinearTicks(low, high, step, kMaxTicks))
        ticks.push_back({v, true});
    return ticks;
}

// 1, 2 and 5 of every decade labelled, the other digits as fainter grid lines.
std::vector<Tick> LogTicks(double low, double high) {
    std::vector<Tick> ticks;
    // Log ticks need a positive, finite, increasing range; capping it at twelve decades bounds k
    // to at most 14 values, 126 candidate ticks.
    if (!(low > 0) || !(high > low) || !std::isfinite(high) || high / low > 1e12)
        return ticks;
    // Example: low 0.08, high 12 runs k from −2 to 2; ticks go 0.08, 0.09, 0.1 … 10, with 0.1,
    // 0.2, 0.5, 1, 2, 5 and 10 labelled. The 1e-9 slack keeps a tick that equals an end but rounds
    // just past it.
    for (int k = static_cast<int>(std::floor(std::log10(low)));
         k <= static_cast<int>(std::ceil(std::log10(high))); ++k)
        for (int m = 1; m <= 9; ++m) {
            const double v = m * std::pow(10.0, k);
            if (v >= low * (1 - 1e-9) && v <= high * (1 + 1e-9))
                ticks.push_back({v, m == 1 || m == 2 || m == 5});
        }
    return ticks;
}

void Arrowhead(QPainter& p, QPointF tip, QPointF direction, double size) {
    // direction must be of unit length: the base lies size back from the tip and spreads 0.4 ×
    // size to each side.
    const QPointF back = tip - direction * size;
    const QPointF side(-direction.y() * size * 0.4, direction.x() * size * 0.4);
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(back + side);
    head.lineTo(back - side);
    head.closeSubpath();
    // Filled with the pen's colour, so the head matches the line drawn with that pen whatever the
    // brush is.
    p.fillPath(head, p.pen().color());
}

} // namespace

DiagramPlot::DiagramPlot(const calc::IndicatorDiagram& diagram, QString decimalSeparator)
    : m_diagram(diagram), m_separator(std::move(decimalSeparator)) {}

// Example: 1200 × 840 gives min(840 / 450, 1200 / 640) = min(1.867, 1.875) ≈ 1.867; the floor of 1
// keeps small views at the window's size.
double DiagramPlot::scale(const QRectF& area) const {
    // The window's plot is about 450 pixels high; larger pictures scale up from it.
    return std::max(1.0, std::min(area.height() / 450.0, area.width() / 640.0));
}

QString DiagramPlot::general(double value) const {
    // An input as the user typed it: 16, 1,37.
    return PlotNumberSignificant(value, 6, m_separator);
}

DiagramPlot::Range DiagramPlot::volumeRange() const {
    const double Vc = static_cast<double>(m_diagram.Vc);
    const double Va = static_cast<double>(m_diagram.Va);
    // The log range spreads by a factor of 1.3 each way so Vc and Va lie inside the frame.
    if (m_logarithmic)
        return {Vc / 1.3, Va * 1.3};
    // The linear range starts at 0 and rounds Va plus 5% up to a whole step: with a step of 0.1
    // and Va 0.5, 0.525 becomes 0.6.
    const double step = NiceStep(Va * 1.05, 6);
    return {0, std::ceil(Va * 1.05 / step) * step};
}

DiagramPlot::Range DiagramPlot::pressureRange() const {
    double highest = 0, lowest = HUGE_VAL;
    for (const calc::DiagramCurve& c : m_diagram.curves)
        for (const calc::DiagramSample& s : c.samples) {
            highest = std::max(highest, static_cast<double>(s.p));
            lowest = std::min(lowest, static_cast<double>(s.p));
        }
    // P0 joins the low end only when positive, so the ambient line can fall inside a log range;
    // lowest is used only on log axes.
    if (m_diagram.P0 > 0)
        lowest = std::min(lowest, static_cast<double>(m_diagram.P0));
    if (m_logarithmic)
        return {lowest / 1.5, highest * 1.5};
    // The linear pressure range likewise starts at 0, with 8% headroom above the highest sample,
    // rounded up to a whole step.
    const double step = NiceStep(highest * 1.08, 8);
    return {0, std::ceil(highest * 1.08 / step) * step};
}

QRectF DiagramPlot::plotRect(const QRectF& area) const {
    const double u = scale(area);
    // The margins leave room for the pressure labels at the left, the title above, the V axis name
    // at the right and the tick labels, displacement bar and footer below.
    return area.adjusted(70 * u, 56 * u, -74 * u, -70 * u);
}

// Every call recomputes the plot rectangle and both ranges from the diagram and m_logarithmic, so
// it agrees with the Frame built for the same area.
QPointF DiagramPlot::map(const QRectF& area, long double V, long double p) const {
    const QRectF plot = plotRect(area);
    const Range vr = volumeRange(), pr = pressureRange();
    // along gives the fraction 0 to 1 of the range, in log10 on log axes: range 0.1 to 10 puts 1
    // at (0 + 1) / (1 + 1) = 0.5.
    const auto along = [this](double x, Range r) {
        if (m_logarithmic)
            return (std::log10(x) - std::log10(r.low)) / (std::log10(r.high) - std::log10(r.low));
        return (x - r.low) / (r.high - r.low);
    };
    // The fraction is subtracted from the bottom because the painter's y grows downward.
    return {plot.left() + along(static_cast<double>(V), vr) * plot.width(),
            plot.bottom() - along(static_cast<double>(p), pr) * plot.height()};
}

bool DiagramPlot::drawable() const {
    // The picture works in doubles: a state beyond their range is told, not drawn.
    bool drawable = m_diagram.ok() && !m_diagram.curves.empty();
    // Each V and p of every sample must lie strictly between 1e-290 and 1e290, which also rules
    // out zero and negative values before log10 sees them.
    for (const calc::DiagramCurve& c : m_diagram.curves)
        for (const calc::DiagramSample& s : c.samples)
            drawable = drawable && static_cast<double>(s.V) > 1e-290 &&
                       static_cast<double>(s.V) < 1e290 && static_cast<double>(s.p) > 1e-290 &&
                       static_cast<double>(s.p) < 1e290;
    return drawable;
}

void DiagramPlot::paint(QPainter& p, const QRectF& area) const {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(area, Qt::white);
    const double u = scale(area);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(static_cast<int>(std::lround(12 * u)));
    p.setFont(font);
    p.setPen(kInk);

    // A diagram that reports a failure shows the core's text; one that is ok but out of range
    // shows this sentence, centred and wrapped.
    if (!drawable()) {
        const QString why = m_diagram.ok() ? tr("The diagram's volumes and pressures "
                                                "are beyond what can be drawn.")
                                           : CoreText(m_diagram.failure);
        p.drawText(area.adjusted(20 * u, 20 * u, -20 * u, -20 * u),
                   Qt::AlignCenter | Qt::TextWordWrap, why);
        p.restore();
        return;
    }

    const Frame f{area, u, font, plotRect(area), volumeRange(), pressureRange()};
    paintDisplacement(p, f);
    paintGrid(p, f);
    paintAxes(p, f);
    paintAmbient(p, f);
    paintCurves(p, f);
    paintPoints(p, f);
    paintTitleAndLegend(p, f);
    paintFooter(p, f);
    p.restore();
}

// Vc and Va on the volume axis, with the displacement Vh between them.
void DiagramPlot::paintDisplacement(QPainter& p, const Frame& f) const {
    const double u = f.u;
    const QRectF& plot = f.plot;
    const QFontMetricsF fm(f.font);
    const double xc = map(f.area, m_diagram.Vc, f.pr.low).x();
    const double xa = map(f.area, m_diagram.Va, f.pr.low).x();
    // The bar lies under the volume tick labels: they take 5u plus a line height below the plot,
    // and the bar sits a further 12u down.
    const double y = plot.bottom() + 5 * u + fm.height() + 12 * u;
    p.setPen(QPen(kInk, 1 * u));
    p.drawLine(QPointF(xc, y - 7 * u), QPointF(xc, y + 7 * u));
    p.drawLine(QPointF(xa, y - 7 * u), QPointF(xa, y + 7 * u));
    p.drawLine(QPointF(xc, y), QPointF(xa, y));
    // The arrowheads point outward, at Vc to the left and at Va to the right.
    Arrowhead(p, QPointF(xc, y), QPointF(-1, 0), 7 * u);
    Arrowhead(p, QPointF(xa, y), QPointF(1, 0), 7 * u);
    p.setPen(QPen(kInk, 1 * u, Qt::DotLine));
    // The dotted drop lines cross the tick labels' row; paintGrid runs later and its white boxes
    // behind the labels blank them there.
    p.drawLine(QPointF(xc, plot.bottom()), QPointF(xc, y - 7 * u));
    p.drawLine(QPointF(xa, plot.bottom()), QPointF(xa, y - 7 * u));
    QFont italic = f.font;
    italic.setItalic(true);
    p.setFont(italic);
    p.setPen(kInk);
    const QString vh = QStringLiteral("%1 = %2 %3")
                           .arg(LabelOf(calc::QuantityId::Vh).symbol,
                                PlotNumber(static_cast<double>(m_diagram.Vh), 3, m_separator),
                                UnitName(calc::Unit::CubicDecimetre));
    const double w = fm.horizontalAdvance(vh) + 10 * u;
    // The white ground cuts the bar where the Vh text sits, centred between Vc and Va.
    p.fillRect(QRectF((xc + xa - w) / 2, y - fm.height() / 2, w, fm.height()), Qt::white);
    p.drawText(QRectF((xc + xa - w) / 2, y - fm.height() / 2, w, fm.height()), Qt::AlignCenter, vh);
    // Vc stands in a 50u box ending 4u left of its mark and Va in one starting 4u right of its
    // mark, so both names sit outside the bar.
    p.drawText(QRectF(xc - 50 * u - 4 * u, y - fm.height() / 2, 50 * u, fm.height()),
               Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Vc"));
    p.drawText(QRectF(xa + 4 * u, y - fm.height() / 2, 50 * u, fm.height()),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Va"));
    p.setFont(f.font);
}

// Grid and tick labels.
void DiagramPlot::paintGrid(QPainter& p, const Frame& f) const {
    const double u = f.u;
    const QRectF& plot = f.plot;
    const QRectF& area = f.area;
    const Range vr = f.vr, pr = f.pr;
    const QFontMetricsF fm(f.font);
    // The steps use the same target counts, 6 and 8, that the linear ranges were rounded with; log
    // ticks do not use them.
    const double vStep = NiceStep(vr.high - vr.low, 6);
    const double pStep = NiceStep(pr.high - pr.low, 8);
    const auto vTicks =
        m_logarithmic ? LogTicks(vr.low, vr.high) : LabelledTicks(vr.low, vr.high, vStep);
    const auto pTicks =
        m_logarithmic ? LogTicks(pr.low, pr.high) : LabelledTicks(pr.low, pr.high, pStep);
    // On linear axes labels take the step's decimals so all share one count; on log axes each
    // value takes its own, as they span decades.
    const auto label = [&](double v, double step) {
        return PlotNumber(v, m_logarithmic ? DecimalsFor(v) : DecimalsFor(step), m_separator);
    };
    for (const Tick& t : vTicks) {
        const double x = map(area, t.value, pr.low).x();
        p.setPen(QPen(t.labelled ? kGridMajor : kGridMinor, 1 * u));
        p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        if (!t.labelled)
            continue;
        p.setPen(kInk);
        p.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 4 * u));
        const QString text = label(t.value, vStep);
        const double w = fm.horizontalAdvance(text) + 4 * u;
        // The white box is sized to the text itself, narrower than the 80u box it is drawn in.
        p.fillRect(QRectF(x - w / 2, plot.bottom() + 5 * u, w, fm.height()), Qt::white);
        p.drawText(QRectF(x - 40 * u, plot.bottom() + 5 * u, 80 * u, fm.height()),
                   Qt::AlignHCenter | Qt::AlignTop, text);
    }
    for (const Tick& t : pTicks) {
        const double y = map(area, vr.low, t.value).y();
        p.setPen(QPen(t.labelled ? kGridMajor : kGridMinor, 1 * u));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        if (!t.labelled)
            continue;
        p.setPen(kInk);
        p.drawLine(QPointF(plot.left() - 4 * u, y), QPointF(plot.left(), y));
        // Pressure labels are right-aligned in the strip from the area's left to 7u short of the
        // plot, clear of the 4u tick.
        p.drawText(QRectF(area.left(), y - fm.height() / 2, plot.left() - area.left() - 7 * u,
                          fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, label(t.value, pStep));
    }
}

// Axes with arrows, named at their tips.
void DiagramPlot::paintAxes(QPainter& p, const Frame& f) const {
    const double u = f.u;
    const QRectF& plot = f.plot;
    const QFontMetricsF fm(f.font);
    p.setPen(QPen(kInk, 1.3 * u));
    const QPointF origin(plot.left(), plot.bottom());
    // The axes overshoot the plot by 16u upward and 18u to the right so the arrowheads and axis
    // names sit outside the grid.
    const QPointF pTip(plot.left(), plot.top() - 16 * u);
    const QPointF vTip(plot.right() + 18 * u, plot.bottom());
    p.drawLine(origin, pTip);
    p.drawLine(origin, vTip);
    Arrowhead(p, pTip, QPointF(0, -1), 9 * u);
    Arrowhead(p, vTip, QPointF(1, 0), 9 * u);
    // Only the logarithmic name goes through tr; the linear one is a fixed pattern around the unit
    // name.
    p.drawText(QPointF(pTip.x() + 8 * u, pTip.y() + fm.ascent() / 2),
               m_logarithmic ? tr("p, %1 (log)").arg(UnitName(calc::Unit::MPa))
                             : QStringLiteral("p, %1").arg(UnitName(calc::Unit::MPa)));
    p.drawText(QPointF(vTip.x() + 4 * u, vTip.y() + fm.ascent() / 2 - 1 * u),
               QStringLiteral("V, %1").arg(UnitName(calc::Unit::CubicDecimetre)));
}

// Ambient pressure, for reference.
void DiagramPlot::paintAmbient(QPainter& p, const Frame& f) const {
    const double u = f.u;
    const QRectF& plot = f.plot;
    const QFontMetricsF fm(f.font);
    const Range vr = f.vr, pr = f.pr;
    // The line is drawn only when P0 lies strictly inside the pressure range.
    if (m_diagram.P0 > 0 && m_diagram.P0 > pr.low && m_diagram.P0 < pr.high) {
        const double y = map(f.area, vr.low, m_diagram.P0).y();
        p.setPen(QPen(kAmbient, 1 * u, Qt::DashLine));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        // On linear axes p0 lies among the gas-exchange lines just above the axis; the
        // legend names it there. On logarithmic axes it stands clear: named outside.
        if (m_logarithmic) {
            p.setPen(kAmbient);
            DrawMarkup(p, QPointF(plot.right() + 4 * u, y + fm.ascent() / 2 - 1 * u),
                       SymbolMarkup(calc::QuantityId::Poe));
        }
    }
}

// The lines of the cycle, the gas exchange beneath the working loop.
void DiagramPlot::paintCurves(QPainter& p, const Frame& f) const {
    const double u = f.u;
    const QRectF& area = f.area;
    const QRectF& plot = f.plot;
    // Each curve is one polyline through its samples in order; a single sample gives only a moveTo
    // and paints nothing.
    const auto path = [&](const calc::DiagramCurve& c) {
        QPainterPath line;
        for (std::size_t i = 0; i < c.samples.size(); ++i) {
            const QPointF at = map(area, c.samples[i].V, c.samples[i].p);
            if (i == 0)
                line.moveTo(at);
            else
                line.lineTo(at);
        }
        return line;
    };
    // Any name other than the three working strokes takes the gas-exchange colour.
    const auto colourOf = [](const std::string& name) {
        if (name == "compression")
            return kCompression;
        if (name == "combustion")
            return kCombustion;
        if (name == "expansion")
            return kExpansion;
        return kGasExchange;
    };
    p.save();
    p.setClipRect(plot.adjusted(-2 * u, -2 * u, 2 * u, 2 * u));
    for (const calc::DiagramCurve& c : m_diagram.curves) {
        const bool working =
            c.name == "compression" || c.name == "combustion" || c.name == "expansion";
        // Working curves are drawn at 2.2u and all other lines at 1.4u; curves are painted in the
        // diagram's order, later ones over earlier ones.
        QPen pen(colourOf(c.name), (working ? 2.2 : 1.4) * u);
        pen.setJoinStyle(Qt::RoundJoin);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(path(c));
    }
    p.restore();
}

// The characteristic points, named beside them as in the textbook's figure.
void DiagramPlot::paintPoints(QPainter& p, const Frame& f) const {
    const double u = f.u;
    const QRectF& area = f.area;
    QFont pointFont = f.font;
    pointFont.setItalic(true);
    pointFont.setBold(true);
    pointFont.setPixelSize(static_cast<int>(std::lround(14 * u)));
    const QFontMetricsF pfm(pointFont);
    p.setFont(pointFont);
    for (const calc::DiagramPoint& point : m_diagram.points) {
        const QPointF at = map(area, point.at.V, point.at.p);
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawEllipse(at, 3.2 * u, 3.2 * u);
        const QString name = QString::fromStdString(point.name);
        const double w = pfm.horizontalAdvance(name);
        QPointF offset;
        // Offsets run from the dot's centre to the start of the name's baseline; half the ascent
        // centres a name on the dot's height. By default a name stands 7u left of the dot; a and b
        // go right of it, r left and a little raised, and a Diesel z centred above.
        if (point.name == "a")
            offset = {7 * u, pfm.ascent() / 2};
        else if (point.name == "b") // above a, which may lie close below it
            offset = {7 * u, -3 * u};
        else if (point.name == "z" && m_diagram.type == calc::EngineType::Diesel)
            offset = {-w / 2, -8 * u};
        else if (point.name == "r")
            offset = {-w - 7 * u, -3 * u};
        else
            offset = {-w - 7 * u, pfm.ascent() / 2};
        p.setPen(kInk);
        p.drawText(at + offset, name);
    }
    p.setFont(f.font);
}

// Title and legend.
void DiagramPlot::paintTitleAndLegend(QPainter& p, const Frame& f) const {
    const double u = f.u;
    const QRectF& area = f.area;
    const QRectF& plot = f.plot;
    const QFontMetricsF fm(f.font);
    QFont titleFont = f.font;
    titleFont.setBold(true);
    titleFont.setPixelSize(static_cast<int>(std::lround(14 * u)));
    p.setPen(kInk);
    const QString type = m_diagram.type == calc::EngineType::Diesel ? tr("Diesel") : tr("Gasoline");
    const QString title =
        tr("Indicator diagram, %1, ε = %2").arg(type, general(static_cast<double>(m_diagram.eps)));
    // Whole on a narrow view: smaller rather than cut.
    const QRectF titleRect(plot.left() + 40 * u, area.top() + 8 * u,
                           area.right() - plot.left() - 48 * u, 20 * u);
    p.setFont(FontToFit(titleFont, title, titleRect.width()));
    p.drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter, title);
    p.setFont(f.font);

    // Each row's text in the symbol markup: the exponents and p0 with their subscripts.
    struct LegendRow {
        QColor colour;
        Qt::PenStyle style;
        QString text;
    };
    const LegendRow rows[] = {
        {kCompression, Qt::SolidLine,
         tr("compression, %1 = %2")
             .arg(SymbolMarkup(calc::QuantityId::nodin),
                  general(static_cast<double>(m_diagram.n1)))},
        {kCombustion, Qt::SolidLine, tr("combustion")},
        {kExpansion, Qt::SolidLine,
         tr("expansion, %1 = %2")
             .arg(SymbolMarkup(calc::QuantityId::ndva),
                  general(static_cast<double>(m_diagram.n2)))},
        {kGasExchange, Qt::SolidLine, tr("release, exhaust, intake")},
        {kAmbient, Qt::DashLine,
         LabelOf(calc::QuantityId::Poe).meaning + QLatin1Char(' ') +
             SymbolMarkup(calc::QuantityId::Poe)},
    };
    double legendWidth = 0;
    for (const LegendRow& row : rows)
        legendWidth = std::max(legendWidth, MarkupWidth(f.font, row.text));
    // The 44u added covers the swatch from 8u to 34u, the 6u gap to the text at 40u and 4u at the
    // right.
    legendWidth += 44 * u;
    const double rowHeight = fm.height() + 3 * u;
    // The legend box stands inside the plot's top right corner, 8u from both edges, high enough
    // for every row plus 8u.
    const QRectF legend(plot.right() - legendWidth - 8 * u, plot.top() + 8 * u, legendWidth,
                        rowHeight * std::size(rows) + 8 * u);
    p.setPen(QPen(kGridMajor, 1 * u));
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawRect(legend);
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        // Row i is centred 4u plus i + 0.5 row heights below the box's top.
        const double y = legend.top() + 4 * u + rowHeight * (i + 0.5);
        p.setPen(QPen(rows[i].colour, 2.2 * u, rows[i].style));
        p.drawLine(QPointF(legend.left() + 8 * u, y), QPointF(legend.left() + 34 * u, y));
        p.setPen(kInk);
        DrawMarkup(p, QRectF(legend.left() + 40 * u, y - rowHeight / 2, legendWidth, rowHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, rows[i].text);
    }
}

// The loop's own mean pressure beside the run's.
void DiagramPlot::paintFooter(QPainter& p, const Frame& f) const {
    const double u = f.u;
    const QRectF& area = f.area;
    const QRectF& plot = f.plot;
    const QFontMetricsF fm(f.font);
    const double loop = static_cast<double>(m_diagram.meanIndicatedPressure);
    const double pip = static_cast<double>(m_diagram.Pip);
    const QString mpa = UnitName(calc::Unit::MPa);
    // In the symbol markup: the run's p′i with its subscript.
    QString footer = tr("Mean pressure of the loop: %1 %2    %3 of the run: %4 %2")
                         .arg(PlotNumber(loop, 4, m_separator), mpa,
                              SymbolMarkup(calc::QuantityId::Pip), PlotNumber(pip, 4, m_separator));
    // The difference is appended only when the diagram returns one.
    if (const auto difference = m_diagram.loopDifferencePercent())
        footer += tr("    difference: %1 %")
                      .arg(PlotNumber(static_cast<double>(*difference), 2, m_separator));
    // Whole on a narrow view: smaller rather than cut.
    const QRectF footerRect(plot.left(), area.bottom() - fm.height() - 6 * u,
                            area.right() - plot.left() - 4 * u, fm.height());
    // The fit is measured on MarkupLetters of the footer, not on the markup string that DrawMarkup
    // is given.
    p.setFont(FontToFit(f.font, MarkupLetters(footer), footerRect.width()));
    DrawMarkup(p, footerRect, Qt::AlignLeft | Qt::AlignVCenter, footer);
    p.setFont(f.font);
}

} // namespace tervox::plot
