#include "plot/crankpinplot.h"

#include "plot/crankforcesplot.h"
#include "plot/curvepanel.h"
#include "plot/plotpalette.h"
#include "plot/plotscale.h"
#include "plot/quantitylabels.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tervox::plot {

namespace {

using calc::QuantityId;

// Grid lines on the longer side: the step is the same on both.
constexpr int kSteps = 10;
// An angle's label is left out where it would stand on one already written.
constexpr double kLabelSpacing = 22;

double Length(QPointF v) {
    return std::hypot(v.x(), v.y());
}

} // namespace

CrankpinPlot::CrankpinPlot(const course::Dynamics& d, bool rounded, QString decimalSeparator)
    : m_separator(std::move(decimalSeparator)) {
    double tLow = 0, tHigh = 0, kLow = 0, kHigh = 0;
    bool finite = d.crankpin.size() >= 2;
    for (const course::CrankpinLoad& c : d.crankpin) {
        const Load load{static_cast<double>(c.phi), static_cast<double>(c.tangential),
                        static_cast<double>(c.radial)};
        finite = finite && std::isfinite(load.tangential) && std::isfinite(load.radial);
        tLow = std::min(tLow, load.tangential);
        tHigh = std::max(tHigh, load.tangential);
        kLow = std::min(kLow, load.radial);
        kHigh = std::max(kHigh, load.radial);
        if (!m_loads.empty() &&
            Length({load.tangential, load.radial}) >
                Length({m_loads[m_greatest].tangential, m_loads[m_greatest].radial}))
            m_greatest = m_loads.size();
        m_loads.push_back(load);
    }
    m_drawable = finite && (tHigh > tLow || kHigh > kLow);
    if (!m_drawable)
        return;
    m_step = NiceStep(std::max(tHigh - tLow, kHigh - kLow), kSteps);
    // Room round the curve for the angles written outward from it: a fifth of a step
    // at least between the curve and the frame.
    const double pad = m_step * 0.2;
    m_tLow = std::floor((tLow - pad) / m_step) * m_step;
    m_tHigh = std::ceil((tHigh + pad) / m_step) * m_step;
    m_kLow = std::floor((kLow - pad) / m_step) * m_step;
    m_kHigh = std::ceil((kHigh + pad) / m_step) * m_step;
    const Load& most = m_loads[m_greatest];
    const QuantityLabel phi = LabelOf(QuantityId::phi);
    m_note = QStringList{PressureSourceText(rounded),
                         tr("%1 at %2 = %3%4")
                             .arg(ValueText(QuantityId::pin_R,
                                            Length({most.tangential, most.radial}), 0, m_separator),
                                  phi.symbol, PlotNumber(most.phi, 0, m_separator), phi.unit),
                         ValueText(QuantityId::K_R, static_cast<double>(d.KRrod), 0, m_separator)}
                 .join(QStringLiteral("; "));
}

QString CrankpinPlot::title() {
    return tr("Polar diagram of the load on the crankpin");
}

QRectF CrankpinPlot::room(const QRectF& area) const {
    const double u = PictureScale(area);
    return area.adjusted(80 * u, 84 * u, -150 * u, -48 * u);
}

double CrankpinPlot::scale(const QRectF& area) const {
    const QRectF r = room(area);
    return std::min(r.width() / (m_tHigh - m_tLow), r.height() / (m_kHigh - m_kLow));
}

QRectF CrankpinPlot::plotRect(const QRectF& area) const {
    const QRectF r = room(area);
    const double k = scale(area);
    const QSizeF size((m_tHigh - m_tLow) * k, (m_kHigh - m_kLow) * k);
    // Centred across the room, at its top: the captions go under it.
    return {r.left() + (r.width() - size.width()) / 2, r.top(), size.width(), size.height()};
}

QPointF CrankpinPlot::map(const QRectF& area, double tangential, double radial) const {
    const QRectF plot = plotRect(area);
    const double k = scale(area);
    // Down the page for a load toward the shaft's axis: y grows with the radial load.
    return {plot.left() + (tangential - m_tLow) * k, plot.top() + (radial - m_kLow) * k};
}

void CrankpinPlot::paint(QPainter& p, const QRectF& area) const {
    if (!BeginPicture(p, area, m_drawable,
                      tr("The crankpin load has no points that can be drawn.")))
        return;
    PaintPictureTitle(p, area, title());
    PaintPictureNote(p, area, m_note);
    paintScales(p, area);
    paintAxes(p, area);
    paintCurve(p, area);
    p.restore();
}

// The grid in the one step of both axes, the tangential scale under the frame and the
// radial one at its left, numbers growing downward as the load toward the axis does.
void CrankpinPlot::paintScales(QPainter& p, const QRectF& area) const {
    const double u = PictureScale(area);
    const QRectF plot = plotRect(area);
    const QFontMetricsF fm(p.font());
    p.save();
    const std::vector<double> ts = LinearTicks(m_tLow, m_tHigh, m_step, 200);
    const std::vector<double> ks = LinearTicks(m_kLow, m_kHigh, m_step, 200);
    const int decimals = DecimalsFor(m_step);
    p.setPen(QPen(plotpalette::kGridMajor, 1 * u));
    for (const double t : ts) {
        const double x = map(area, t, 0).x();
        p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }
    for (const double k : ks) {
        const double y = map(area, 0, k).y();
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    p.setPen(QPen(plotpalette::kFrameGrey, 1 * u));
    p.setBrush(Qt::NoBrush);
    p.drawRect(plot);
    // Every other number where the steps are many, so that they do not touch.
    const double pitch = m_step * scale(area);
    const std::size_t every =
        pitch < fm.horizontalAdvance(PlotNumber(-m_tHigh, decimals, m_separator)) + 10 * u ? 2 : 1;
    p.setPen(plotpalette::kInk);
    for (std::size_t i = 0; i < ts.size(); ++i) {
        if (std::lround(ts[i] / m_step) % static_cast<long>(every) != 0)
            continue;
        const double x = map(area, ts[i], 0).x();
        p.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 4 * u));
        p.drawText(QRectF(x - 50 * u, plot.bottom() + 5 * u, 100 * u, fm.height()),
                   Qt::AlignHCenter | Qt::AlignTop, PlotNumber(ts[i], decimals, m_separator));
    }
    const std::size_t everyK = pitch < fm.height() + 2 * u ? 2 : 1;
    for (std::size_t i = 0; i < ks.size(); ++i) {
        if (std::lround(ks[i] / m_step) % static_cast<long>(everyK) != 0)
            continue;
        const double y = map(area, 0, ks[i]).y();
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.left() - 4 * u, y));
        p.drawText(QRectF(plot.left() - 86 * u, y - fm.height() / 2, 80 * u, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, PlotNumber(ks[i], decimals, m_separator));
    }
    p.drawText(
        QRectF(plot.left(), plot.bottom() + 6 * u + fm.height(), plot.width(), fm.height() + 2 * u),
        Qt::AlignRight | Qt::AlignVCenter, SymbolAndUnit(QuantityId::T_tan));
    p.restore();
}

// The axes through the pole, each with its positive direction named, and the crank
// standing below the pole toward the shaft's axis.
void CrankpinPlot::paintAxes(QPainter& p, const QRectF& area) const {
    const double u = PictureScale(area);
    const QRectF plot = plotRect(area);
    const QPointF pole = map(area, 0, 0);
    const QFontMetricsF fm(p.font());
    p.save();
    // The crank: a grey arm from the pin down to the shaft's axis.
    const double arm = std::min(70 * u, (plot.bottom() - pole.y()) * 0.8);
    if (arm > 12 * u) {
        p.setPen(QPen(QColor(0xd0, 0xd0, 0xd0), 7 * u, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(pole, pole + QPointF(0, arm));
        p.setPen(QPen(plotpalette::kMidGrey, 1.4 * u));
        p.setBrush(Qt::white);
        p.drawEllipse(pole + QPointF(0, arm), 5 * u, 5 * u);
    }
    p.setPen(QPen(plotpalette::kDarkGrey, 1.4 * u));
    p.drawLine(QPointF(plot.left(), pole.y()), QPointF(plot.right(), pole.y()));
    p.drawLine(QPointF(pole.x(), plot.top()), QPointF(pole.x(), plot.bottom()));
    // Arrowheads at the positive ends: right for T, down for K.
    p.setBrush(plotpalette::kDarkGrey);
    const QPointF right(plot.right(), pole.y()), down(pole.x(), plot.bottom());
    p.drawPolygon(
        QPolygonF{right, right + QPointF(-9 * u, -4 * u), right + QPointF(-9 * u, 4 * u)});
    p.drawPolygon(QPolygonF{down, down + QPointF(-4 * u, -9 * u), down + QPointF(4 * u, -9 * u)});
    p.setPen(plotpalette::kInk);
    const QuantityLabel t = LabelOf(QuantityId::T_tan), k = LabelOf(QuantityId::pin_K);
    const double width = area.right() - plot.right() - 12 * u;
    p.drawText(QRectF(plot.right() + 8 * u, pole.y() - fm.height(), width, 3 * fm.height()),
               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
               tr("+%1, in the direction of rotation").arg(t.symbol));
    p.drawText(
        QRectF(plot.right() + 8 * u, plot.bottom() - 3 * fm.height(), width, 3 * fm.height()),
        Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap,
        tr("+%1 (%2), toward the shaft's axis").arg(k.symbol, k.unit));
    p.restore();
}

void CrankpinPlot::paintCurve(QPainter& p, const QRectF& area) const {
    const double u = PictureScale(area);
    const QPointF pole = map(area, 0, 0);
    p.save();
    QPainterPath line;
    for (const Load& load : m_loads) {
        const QPointF at = map(area, load.tangential, load.radial);
        if (line.elementCount() == 0)
            line.moveTo(at);
        else
            line.lineTo(at);
    }
    QPen pen(plotpalette::kBlue, 2 * u);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(line);
    // The greatest load as a vector from the pole.
    const Load& most = m_loads[m_greatest];
    const QPointF tip = map(area, most.tangential, most.radial);
    p.setPen(QPen(plotpalette::kRed, 1.6 * u));
    p.drawLine(pole, tip);
    // The angles every 30°, each name outward from the pole, unless it would stand on
    // one already written (where the curve turns tight round the pole).
    QFont small = p.font();
    small.setPixelSize(std::max(1, static_cast<int>(std::lround(10.5 * u))));
    p.setFont(small);
    const QFontMetricsF fm(small);
    std::vector<QPointF> written;
    for (const Load& load : m_loads) {
        const double turns = load.phi / kLabelStep;
        if (std::fabs(turns - std::round(turns)) > 1e-9 || load.phi >= 720)
            continue;
        const QPointF at = map(area, load.tangential, load.radial);
        QPointF out = at - pole;
        const double length = Length(out);
        out = length > 1e-9 ? out / length : QPointF(0, -1);
        const QString text = PlotNumber(load.phi, 0, m_separator);
        const QPointF centre = at + out * (9 * u + fm.horizontalAdvance(text) / 2);
        const bool crowded = std::any_of(written.begin(), written.end(), [&](QPointF w) {
            return Length(w - centre) < kLabelSpacing * u;
        });
        p.setPen(Qt::NoPen);
        p.setBrush(plotpalette::kBlue);
        p.drawEllipse(at, 2.4 * u, 2.4 * u);
        if (crowded)
            continue;
        written.push_back(centre);
        p.setPen(plotpalette::kInk);
        p.drawText(QRectF(centre.x() - 30 * u, centre.y() - fm.height() / 2, 60 * u, fm.height()),
                   Qt::AlignCenter, text);
    }
    // The pole, the crankpin's centre.
    p.setPen(QPen(plotpalette::kInk, 1.2 * u));
    p.setBrush(Qt::white);
    p.drawEllipse(pole, 3.5 * u, 3.5 * u);
    p.restore();
}

} // namespace tervox::plot
