/*
 * Lays out and paints a design study as four plots in a two-by-two grid, with a title above and a
 * legend below. The constructor measures once: it decides whether the input values can be drawn,
 * sets the shared x range and one y range per quantity, and notes whether the run's point lies
 * among the swept inputs. Painting only reads this state. paint draws the title, then paintCell
 * per quantity (title, paintGrid, run line, paintSeries, run mark), then paintLegend. Every size
 * is multiplied by scale, so all geometry is recomputed from area on each call.
 */
#include "plot/sweepplot.h"

#include "plot/plotpalette.h"
#include "plot/plotscale.h"
#include "plot/quantitylabels.h"

#include "text/numberformat.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tervox::plot {

namespace {

// What each colour of the palette stands for in a study.
const QColor& kSeries = plotpalette::kBlue;
const QColor& kStopped = plotpalette::kRed;
const QColor& kRun = plotpalette::kOrange;
const QColor& kRunLine = plotpalette::kMidGrey;
const QColor& kGrid = plotpalette::kGridMajor;
const QColor& kFrame = plotpalette::kFrameGrey;
const QColor& kInk = plotpalette::kInk;

// Far inside a double's range, so that scaling and painting stay finite.
constexpr double kDrawableMagnitude = 1e290;

// Points are dotted while they stand far enough apart to be told from the line.
constexpr std::size_t kDottedPoints = 60;

// Converting to double first turns a long double beyond double's range into infinity, which is
// refused. With 1e290 as the limit, the difference of two accepted values still stays finite.
bool Drawable(long double v) {
    const double d = static_cast<double>(v);
    return std::isfinite(d) && std::fabs(d) < kDrawableMagnitude;
}

// A plot is a quarter of the picture: at most 50 ticks per axis.
constexpr std::size_t kMaxTicks = 50;

// A range around the values, a little wider than they are, never empty.
template <typename Range> Range Around(double low, double high, double margin) {
    // Taken when all values are equal, as for a single point. Example: low = high = 2 gives pad
    // 0.1 and the range 1.9 to 2.1; low = high = 0 gives -1 to 1.
    if (!(high > low)) {
        const double pad = low != 0 ? std::fabs(low) * 0.05 : 1.0;
        return {low - pad, high + pad};
    }
    // Example: 10 to 20 with margin 0.03 gives pad 0.3 and the range 9.7 to 20.3.
    const double pad = (high - low) * margin;
    return {low - pad, high + pad};
}

QString Title(std::size_t q) {
    return QuantityTitle(study::kSweepQuantities[q].id);
}

void Cross(QPainter& p, QPointF at, double r) {
    p.drawLine(at + QPointF(-r, -r), at + QPointF(r, r));
    p.drawLine(at + QPointF(-r, r), at + QPointF(r, -r));
}

void RunMark(QPainter& p, QPointF at, double u) {
    p.setPen(QPen(kInk, 1.2 * u));
    p.setBrush(kRun);
    p.drawEllipse(at, 4.5 * u, 4.5 * u);
}

} // namespace

SweepPlot::SweepPlot(const study::SweepStudy& study, QString decimalSeparator)
    : m_study(study), m_separator(std::move(decimalSeparator)) {
    if (!study.ok() || study.points.empty())
        return;
    // The HUGE_VAL starts make the first value set both ends.
    double xLow = HUGE_VAL, xHigh = -HUGE_VAL;
    m_drawable = true;
    for (const study::SweepPoint& p : study.points) {
        // One undrawable input value makes the whole picture undrawable, because all four plots
        // share the x axis.
        m_drawable = m_drawable && Drawable(p.x);
        xLow = std::min(xLow, static_cast<double>(p.x));
        xHigh = std::max(xHigh, static_cast<double>(p.x));
    }
    // The ranges keep their 0 to 1 defaults, and paint shows a message instead of plots.
    if (!m_drawable)
        return;
    m_x = Around<Range>(xLow, xHigh, 0.03);
    // The run's line and mark appear only when its input lies between the smallest and largest
    // swept values, not merely inside the padded axis.
    m_runInRange = Drawable(study.runX) && study.runX >= xLow && study.runX <= xHigh;

    for (std::size_t q = 0; q < study::kSweepQuantityCount; ++q) {
        double low = HUGE_VAL, high = -HUGE_VAL;
        const auto take = [&](long double v) {
            if (!Drawable(v))
                return;
            low = std::min(low, static_cast<double>(v));
            high = std::max(high, static_cast<double>(v));
        };
        // Only completed points with drawable values set the y range; take skips the rest.
        for (const study::SweepPoint& p : study.points)
            if (p.ok())
                take(p.y[q]);
        // Recorded before the run's value joins, so a quantity without any completed point still
        // counts as empty. The run's value can then set or widen the range, which keeps its mark
        // inside the plot.
        m_hasValues[q] = low <= high;
        if (m_runInRange)
            take(study.runY[q]);
        if (low <= high)
            m_y[q] = Around<Range>(low, high, 0.08);
    }
}

// Never below 1, so small areas keep the window's sizes, and the smaller ratio keeps the
// proportions. Example: a 1200 x 840 picture gives min(840/460, 1200/900) = min(1.83, 1.33) =
// 1.33.
double SweepPlot::scale(const QRectF& area) const {
    // The panel's plot is about 420 pixels high; larger pictures scale up from it.
    return std::max(1.0, std::min(area.height() / 460.0, area.width() / 900.0));
}

QRectF SweepPlot::cellRect(const QRectF& area, std::size_t q) const {
    const double u = scale(area);
    // 34 units stay free above for the title and 30 below for the legend. Cells fill row by row: q
    // 0 and 1 on top, 2 and 3 below.
    const QRectF cells = area.adjusted(0, 34 * u, 0, -30 * u);
    const double w = cells.width() / 2, h = cells.height() / 2;
    return {cells.left() + w * static_cast<double>(q % 2),
            cells.top() + h * static_cast<double>(q / 2), w, h};
}

QRectF SweepPlot::plotRect(const QRectF& area, std::size_t q) const {
    const double u = scale(area);
    // The left margin holds the y tick labels, the top the quantity's title, and the bottom the x
    // tick labels and the input's name.
    return cellRect(area, q).adjusted(72 * u, 24 * u, -22 * u, -40 * u);
}

QPointF SweepPlot::map(const QRectF& area, std::size_t q, long double x, long double y) const {
    const QRectF plot = plotRect(area, q);
    const Range& yr = m_y[q];
    // Linear on both axes, with y growing upwards. Around never returns an empty range and an
    // unset range stays 0 to 1, so neither division is by zero.
    return {plot.left() + (static_cast<double>(x) - m_x.low) / (m_x.high - m_x.low) * plot.width(),
            plot.bottom() - (static_cast<double>(y) - yr.low) / (yr.high - yr.low) * plot.height()};
}

QString SweepPlot::tickText(double value, double step, Range range) const {
    const double magnitude = std::max(std::fabs(range.low), std::fabs(range.high));
    // Example: a range of 0 to 2000 with step 500 gets DecimalsFor(500) decimals, while a range
    // reaching 2e7 falls to the significant-digit form.
    if (step >= 1e-4 && magnitude < 1e7)
        return PlotNumber(value, DecimalsFor(step), m_separator);
    // Very large or very fine scales: a few significant digits with an exponent.
    return PlotNumberSignificant(value, 6, m_separator);
}

void SweepPlot::paint(QPainter& p, const QRectF& area) const {
    // Every return path restores the painter, so the caller's pen, font and hints are left as they
    // were.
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

    // The message follows the order in which the constructor gave up: a failed study, then no
    // points, then undrawable input values.
    if (!m_drawable) {
        QString why;
        if (!m_study.ok())
            why = QString::fromStdString(m_study.failure);
        else if (m_study.points.empty())
            why = tr("The study has no points.");
        else
            why = tr("The values of the input are beyond what can be drawn.");
        p.drawText(area.adjusted(20 * u, 20 * u, -20 * u, -20 * u),
                   Qt::AlignCenter | Qt::TextWordWrap, why);
        p.restore();
        return;
    }

    QFont titleFont = font;
    titleFont.setBold(true);
    titleFont.setPixelSize(static_cast<int>(std::lround(14 * u)));
    p.setFont(titleFont);
    const QString type = m_study.type == calc::EngineType::Diesel ? tr("Diesel") : tr("Gasoline");
    const std::size_t n = m_study.points.size();
    const std::size_t stopped = m_study.stoppedCount();
    // English is the source here: the singular has its own text, the plural %n.
    QString title =
        (n == 1
             ? tr("%1: Pe, ηe, ge and D against %2 (%3) – 1 point")
             : tr("%1: Pe, ηe, ge and D against %2 (%3) – %n points", nullptr, static_cast<int>(n)))
            .arg(type, InputLabel(m_study.field).symbol,
                 QString::fromLatin1(
                     calc::kFieldNames[static_cast<std::size_t>(m_study.field)].data()));
    // The count of stopped points is appended only when there are some.
    if (stopped)
        title += tr(", %1 stopped").arg(stopped);
    p.drawText(QRectF(area.left() + 12 * u, area.top() + 6 * u, area.width() - 24 * u, 24 * u),
               Qt::AlignLeft | Qt::AlignVCenter, title);
    p.setFont(font);

    // Each cell inherits the 12-pixel font set just above.
    for (std::size_t q = 0; q < study::kSweepQuantityCount; ++q)
        paintCell(p, area, q);
    paintLegend(p, area);
    p.restore();
}

void SweepPlot::paintCell(QPainter& p, const QRectF& area, std::size_t q) const {
    const double u = scale(area);
    const QRectF cell = cellRect(area, q);
    const QRectF plot = plotRect(area, q);
    const QFontMetricsF fm(p.font());

    QFont titleFont = p.font();
    titleFont.setBold(true);
    p.save();
    p.setFont(titleFont);
    p.setPen(kInk);
    p.drawText(QRectF(plot.left(), cell.top() + 2 * u, plot.width(), 20 * u),
               Qt::AlignLeft | Qt::AlignVCenter, Title(q));
    p.restore();

    paintGrid(p, area, q);

    // The input's name under the lower plots, which carry the shared axis.
    if (q >= 2) {
        p.setPen(kInk);
        p.drawText(QRectF(plot.left(), plot.bottom() + 5 * u + fm.height(), plot.width(),
                          fm.height() + 4 * u),
                   Qt::AlignHCenter | Qt::AlignVCenter, InputAxisText(m_study.field));
    }

    p.save();
    // The clip is widened by 6 units so that dots and the run mark centred near the frame are
    // drawn whole.
    p.setClipRect(plot.adjusted(-6 * u, -6 * u, 6 * u, 6 * u));

    // The run's value of the input, through every plot.
    if (m_runInRange) {
        // Only the x coordinate is used; the y value passed is arbitrary.
        const double x = map(area, q, m_study.runX, 0).x();
        p.setPen(QPen(kRunLine, 1 * u, Qt::DotLine));
        p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }

    // Shown when no completed point gave this quantity a drawable value. Crosses for stopped
    // points are still drawn over it.
    if (!m_hasValues[q]) {
        p.setPen(kInk);
        p.drawText(plot, Qt::AlignCenter | Qt::TextWordWrap, tr("No point completed."));
    }

    paintSeries(p, area, q);

    // The run's value of this quantity may be undrawable even when its input lies in range.
    if (m_runInRange && Drawable(m_study.runY[q]))
        RunMark(p, map(area, q, m_study.runX, m_study.runY[q]), u);
    p.restore();
}

// Grid, tick labels and the frame of one quantity's plot.
void SweepPlot::paintGrid(QPainter& p, const QRectF& area, std::size_t q) const {
    const double u = scale(area);
    const QRectF cell = cellRect(area, q);
    const QRectF plot = plotRect(area, q);
    const QFontMetricsF fm(p.font());
    // NiceStep is given the x range with 6 as its count, and LinearTicks is capped at kMaxTicks
    // labels.
    const double xStep = NiceStep(m_x.high - m_x.low, 6);
    for (double v : LinearTicks(m_x.low, m_x.high, xStep, kMaxTicks)) {
        const double x = map(area, q, v, 0).x();
        p.setPen(QPen(kGrid, 1 * u));
        p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        p.setPen(kInk);
        p.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 4 * u));
        p.drawText(QRectF(x - 50 * u, plot.bottom() + 5 * u, 100 * u, fm.height()),
                   Qt::AlignHCenter | Qt::AlignTop, tickText(v, xStep, m_x));
    }
    // Without completed values no y ticks are drawn, even when the run's own value has set a
    // range.
    if (m_hasValues[q]) {
        const Range& yr = m_y[q];
        const double yStep = NiceStep(yr.high - yr.low, 5);
        for (double v : LinearTicks(yr.low, yr.high, yStep, kMaxTicks)) {
            // Only the y coordinate is used; m_x.low merely fills the x argument.
            const double y = map(area, q, m_x.low, v).y();
            p.setPen(QPen(kGrid, 1 * u));
            p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
            p.setPen(kInk);
            p.drawLine(QPointF(plot.left() - 4 * u, y), QPointF(plot.left(), y));
            // The box runs from the cell's left edge to 7 units short of the axis, and right
            // alignment puts each label's end beside its tick mark.
            p.drawText(QRectF(cell.left(), y - fm.height() / 2, plot.left() - cell.left() - 7 * u,
                              fm.height()),
                       Qt::AlignRight | Qt::AlignVCenter, tickText(v, yStep, yr));
        }
    }
    p.setPen(QPen(kFrame, 1 * u));
    p.setBrush(Qt::NoBrush);
    p.drawRect(plot);
}

// Completed points joined in order, a stopped point breaking the line, and the
// stopped points crossed on the input's axis.
void SweepPlot::paintSeries(QPainter& p, const QRectF& area, std::size_t q) const {
    const double u = scale(area);
    const QRectF plot = plotRect(area, q);
    const auto& points = m_study.points;
    const auto usable = [&](const study::SweepPoint& pt) { return pt.ok() && Drawable(pt.y[q]); };
    QPainterPath line;
    // When open is true, the next usable point continues the current subpath. An unusable point
    // clears it, so the next usable point starts a new subpath with moveTo and leaves a gap.
    // Example: ok, ok, stopped, ok joins the first two points and leaves the fourth unjoined.
    bool open = false;
    for (const study::SweepPoint& pt : points) {
        if (!usable(pt)) {
            open = false;
            continue;
        }
        const QPointF at = map(area, q, pt.x, pt.y[q]);
        if (open)
            line.lineTo(at);
        else
            line.moveTo(at);
        open = true;
    }
    QPen pen(kSeries, 2 * u);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(line);
    p.setPen(Qt::NoPen);
    p.setBrush(kSeries);
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!usable(points[i]))
            continue;
        // An isolated point has no line to show it.
        const bool isolated = (i == 0 || !usable(points[i - 1])) &&
                              (i + 1 == points.size() || !usable(points[i + 1]));
        // Up to kDottedPoints points every usable point gets a dot; beyond that, only isolated
        // ones do.
        if (points.size() <= kDottedPoints || isolated)
            p.drawEllipse(map(area, q, points[i].x, points[i].y[q]), 2.6 * u, 2.6 * u);
    }

    // Points that stopped: a cross on the input's axis.
    p.setPen(QPen(kStopped, 1.6 * u));
    // usable also fails for a completed point whose value is undrawable, so such a point is
    // crossed like a stopped one.
    for (const study::SweepPoint& pt : points)
        if (!usable(pt)) {
            const double x = map(area, q, pt.x, 0).x();
            Cross(p, QPointF(x, plot.bottom() - 6 * u), 4 * u);
        }
}

void SweepPlot::paintLegend(QPainter& p, const QRectF& area) const {
    const double u = scale(area);
    const QFontMetricsF fm(p.font());
    // The baseline sits 15 units above the bottom, inside the 30 units that cellRect keeps free
    // below the cells.
    const double y = area.bottom() - 15 * u;
    double x = area.left() + 16 * u;
    const QString symbol = InputLabel(m_study.field).symbol;
    const QString runValue =
        QString::fromStdString(text::FormatNumber(m_study.runX, m_separator.toStdString()));

    RunMark(p, QPointF(x + 5 * u, y), u);
    x += 16 * u;
    p.setPen(kInk);
    const QString runText =
        m_runInRange
            ? tr("the completed run, %1 = %2").arg(symbol, runValue)
            : tr("the completed run, %1 = %2, lies outside the range").arg(symbol, runValue);
    // Half the ascent below y centres the text on the marks drawn at y.
    p.drawText(QPointF(x, y + fm.ascent() / 2 - 1 * u), runText);
    x += fm.horizontalAdvance(runText) + 28 * u;

    const std::size_t stopped = m_study.stoppedCount();
    // Without stopped points, the legend ends after the run's entry.
    if (stopped == 0)
        return;
    p.setPen(QPen(kStopped, 1.6 * u));
    Cross(p, QPointF(x + 5 * u, y), 4 * u);
    x += 16 * u;
    // Neighbouring points that stopped with the same message are told together:
    // "stopped at ε = 1: Floating point division by zero; ε = 1,25 ... 1,75: ...".
    const auto value = [this](long double v) {
        return QString::fromStdString(text::FormatNumber(v, m_separator.toStdString()));
    };
    QStringList groups;
    const auto& points = m_study.points;
    // Starting from a stopped point i, j moves over the following points that also stopped with
    // the same status. A completed point or a different message ends the group. Example: statuses
    // ok, A, A, B at x 1, 2, 3, 4 give the groups "2 … 3: A" and "4: B".
    for (std::size_t i = 0; i < points.size();) {
        if (points[i].ok()) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j + 1 < points.size() && !points[j + 1].ok() &&
               points[j + 1].status == points[i].status)
            ++j;
        const QString where =
            i == j ? value(points[i].x)
                   : QStringLiteral("%1 \u2026 %2").arg(value(points[i].x), value(points[j].x));
        groups << QStringLiteral("%1 = %2: %3")
                      .arg(symbol, where, QString::fromStdString(points[i].status));
        // The scan resumes after the group, so each stopped point is named exactly once.
        i = j + 1;
    }
    QString text = (stopped == 1 ? tr("1 point stopped: ")
                                 : tr("%n points stopped: ", nullptr, static_cast<int>(stopped))) +
                   groups.join(QStringLiteral("; "));
    p.setPen(kInk);
    // The text is cut with an ellipsis to the width left between x and 12 units before the right
    // edge.
    p.drawText(QPointF(x, y + fm.ascent() / 2 - 1 * u),
               fm.elidedText(text, Qt::ElideRight, area.right() - x - 12 * u));
}

} // namespace tervox::plot
