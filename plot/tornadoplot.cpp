#include "plot/tornadoplot.h"

#include "plot/plotpalette.h"
#include "plot/plotscale.h"
#include "plot/quantitylabels.h"

#include "text/numberformat.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace tervox::plot {

namespace {

// What each colour stands for: the input lowered and raised, as in the legend.
const QColor& kLowered = plotpalette::kBlue;
const QColor& kRaised = plotpalette::kOrange;
const QColor& kStopped = plotpalette::kRed;
const QColor& kStripe = plotpalette::kGridMinor;
const QColor& kGrid = plotpalette::kGridMajor;
const QColor& kFrame = plotpalette::kFrameGrey;
const QColor& kNote = plotpalette::kDarkGrey;
const QColor& kInk = plotpalette::kInk;

// Far inside a double's range, so that scaling and painting stay finite.
constexpr double kDrawablePercent = 1e290;

// A row needs this many pixels (at scale 1) to keep its 11-pixel label readable;
// beyond 24 the bars would only grow fat.
constexpr double kMinPitch = 14;
constexpr double kMaxPitch = 24;
// The bar's share of its row, and of the larger bar's when both lie on one side.
constexpr double kBarShare = 0.62;
constexpr double kInnerShare = 0.5;

// "pe – mean effective pressure, 0.748 MPa": the quantity and its base value.
QString Title(std::size_t q, const QString& base) {
    const QuantityLabel l = LabelOf(study::kSweepQuantities[q].id);
    QString value = base;
    if (!l.unit.isEmpty())
        value += QStringLiteral(" ") + l.unit;
    return QStringLiteral("%1 \u2013 %2, %3").arg(l.symbol, l.meaning, value);
}

void Cross(QPainter& p, QPointF at, double r) {
    p.drawLine(at + QPointF(-r, -r), at + QPointF(r, r));
    p.drawLine(at + QPointF(-r, r), at + QPointF(r, -r));
}

QString PercentText(const study::Sensitivity& s, const QString& separator) {
    return QString::fromStdString(text::FormatNumber(s.percent, separator.toStdString()));
}

QString Symbols(const std::vector<calc::FieldId>& fields) {
    QStringList symbols;
    for (const calc::FieldId f : fields)
        symbols << InputLabel(f).symbol;
    return symbols.join(QStringLiteral(", "));
}

} // namespace

QStringList StoppedSensitivityPoints(const study::Sensitivity& s, const QString& separator) {
    QStringList points;
    if (!s.ok())
        return points;
    const QString percent = PercentText(s, separator) + QStringLiteral(" %");
    for (const study::SensitivityInput& in : s.inputs) {
        if (!in.moved())
            continue;
        const QString by =
            in.step == study::SensitivityStep::Whole ? QStringLiteral("1 K") : percent;
        for (std::size_t side = 0; side < 2; ++side)
            if (in.status[side] != "ok")
                points << QStringLiteral("%1 %2%3: %4")
                              .arg(InputLabel(in.field).symbol,
                                   side == 0 ? QString(QChar(0x2212)) : QStringLiteral("+"), by,
                                   QString::fromStdString(in.status[side]));
    }
    return points;
}

TornadoPlot::TornadoPlot(const study::Sensitivity& sensitivity, QString decimalSeparator)
    : m_sensitivity(sensitivity), m_separator(std::move(decimalSeparator)) {
    if (!sensitivity.ok())
        return;
    for (std::size_t q = 0; q < study::kSweepQuantityCount; ++q) {
        for (const study::SensitivityEffect& e : sensitivity.ranking[q]) {
            const study::SensitivityInput& in =
                sensitivity.inputs[static_cast<std::size_t>(e.field)];
            if (!in.moved())
                continue; // told under the panels, never a row
            if (e.size && *e.size == 0) {
                m_noEffect[q].push_back(e.field);
                continue;
            }
            Entry entry;
            entry.field = e.field;
            for (std::size_t side = 0; side < 2; ++side) {
                entry.stopped[side] = in.status[side] != "ok";
                if (!e.relative[side])
                    continue;
                const double percent = static_cast<double>(*e.relative[side] * 100);
                if (std::isfinite(percent) && std::fabs(percent) < kDrawablePercent)
                    entry.percent[side] = percent;
            }
            m_entries[q].push_back(entry);
        }
    }
}

double TornadoPlot::scale(const QRectF& area) const {
    // A panel about 200 pixels high at scale 1; larger pictures scale up from it.
    return std::max(1.0, std::min(area.height() / 460.0, area.width() / 900.0));
}

QFont TornadoPlot::font(const QRectF& area, double pixels, bool bold) const {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels * scale(area)))));
    f.setBold(bold);
    return f;
}

double TornadoPlot::footerHeight(const QRectF& area) const {
    // The legend's line, and one more for the points that stopped.
    return (m_sensitivity.stoppedPoints() ? 44 : 26) * scale(area);
}

QRectF TornadoPlot::cellRect(const QRectF& area, std::size_t q) const {
    const double u = scale(area);
    const QRectF cells = area.adjusted(0, 30 * u, 0, -footerHeight(area));
    const double w = cells.width() / 2, h = cells.height() / 2;
    return {cells.left() + w * static_cast<double>(q % 2),
            cells.top() + h * static_cast<double>(q / 2), w, h};
}

QString TornadoPlot::percentText(double percent, int decimals) const {
    const QString number = PlotNumber(percent, decimals, m_separator);
    return (percent > 0 ? QStringLiteral("+") : QString()) + number + QStringLiteral(" %");
}

QString TornadoPlot::percentOfRun() const {
    return PercentText(m_sensitivity, m_separator);
}

TornadoPanel TornadoPlot::panel(const QRectF& area, std::size_t q) const {
    const double u = scale(area);
    TornadoPanel out;
    out.cell = cellRect(area, q);
    out.noEffect = m_noEffect[q];
    const std::vector<Entry>& entries = m_entries[q];

    // The label column: the symbols in one column, the meanings after them, taking at
    // most 44 % of the panel (the rest holds the bars and their values).
    const QFontMetricsF fm(font(area, 11));
    const QFontMetricsF bold(font(area, 11, true));
    double symbolWidth = 0, meaningWidth = 0;
    for (const Entry& e : entries) {
        const QuantityLabel label = InputLabel(e.field);
        symbolWidth = std::max(symbolWidth, bold.horizontalAdvance(label.symbol));
        meaningWidth = std::max(meaningWidth, fm.horizontalAdvance(label.meaning));
    }
    const double labelLeft = out.cell.left() + 10 * u;
    out.meaningLeft = labelLeft + symbolWidth + 6 * u;
    const double labelWidth = std::min(out.cell.width() * 0.44, symbolWidth + 6 * u + meaningWidth);
    const double left = labelLeft + labelWidth + 8 * u;
    // Below the plot: the tick labels, then the line naming the inputs not drawn.
    out.plot = QRectF(left, out.cell.top() + 24 * u, out.cell.right() - 14 * u - left,
                      out.cell.height() - 24 * u - 40 * u);
    if (out.plot.width() < 1 || out.plot.height() < 1)
        return out;

    const auto capacity =
        static_cast<std::size_t>(std::max(1.0, std::floor(out.plot.height() / (kMinPitch * u))));
    const std::size_t shown = std::min(entries.size(), capacity);
    for (std::size_t i = shown; i < entries.size(); ++i)
        out.more.push_back(entries[i].field);

    placeScale(out, entries, shown, area);

    if (shown == 0)
        return out;
    const double pitch = std::min(out.plot.height() / static_cast<double>(shown), kMaxPitch * u);
    for (std::size_t i = 0; i < shown; ++i) {
        const QRectF band(out.plot.left(), out.plot.top() + pitch * static_cast<double>(i),
                          out.plot.width(), pitch);
        out.rows.push_back(rowOf(entries[i], band, out, pitch * kBarShare, u));
    }
    return out;
}

// A scale symmetric about zero, wide enough that the largest bar of the rows shown
// keeps room for its value beside it; the decimals of the values.
void TornadoPlot::placeScale(TornadoPanel& out, const std::vector<Entry>& entries,
                             std::size_t shown, const QRectF& area) const {
    const double u = scale(area);
    const QFontMetricsF fm(font(area, 11));
    double largest = 0;
    for (std::size_t i = 0; i < shown; ++i)
        for (const auto& p : entries[i].percent)
            if (p)
                largest = std::max(largest, std::fabs(*p));
    if (!(largest > 0))
        largest = 1;
    // One decimal more than an axis over the values needs to tell its ticks apart.
    out.decimals = std::min(3, DecimalsFor(NiceStep(2 * largest, 6)) + 1);
    double valueWidth = 0;
    for (std::size_t i = 0; i < shown; ++i)
        for (const auto& p : entries[i].percent)
            if (p)
                valueWidth =
                    std::max(valueWidth, fm.horizontalAdvance(percentText(*p, out.decimals)));
    const double half = out.plot.width() / 2;
    const double room = std::max(half - valueWidth - 8 * u, half * 0.35);
    out.range = largest * half / room;
    out.zeroX = out.plot.center().x();
}

// One input's row in its band: a bar per side that completed, the smaller drawn
// thinner where both lie on one side, and a mark per side that stopped.
TornadoRow TornadoPlot::rowOf(const Entry& e, const QRectF& band, const TornadoPanel& out,
                              double thick, double u) const {
    const double half = out.plot.width() / 2;
    TornadoRow row;
    row.field = e.field;
    row.band = band;
    // Both changes on one side (a quantity with a turning point near the run):
    // the smaller bar is drawn thinner, over the larger.
    std::optional<std::size_t> inner;
    if (e.percent[0] && e.percent[1] &&
        ((*e.percent[0] > 0 && *e.percent[1] > 0) || (*e.percent[0] < 0 && *e.percent[1] < 0)))
        inner = std::fabs(*e.percent[0]) < std::fabs(*e.percent[1]) ? 0 : 1;
    for (std::size_t side = 0; side < 2; ++side) {
        if (!e.percent[side])
            continue;
        const double p = *e.percent[side];
        const double t = inner == side ? thick * kInnerShare : thick;
        const double x = out.zeroX + p / out.range * half;
        const double cy = row.band.center().y();
        row.bar[side] = QRectF(QPointF(std::min(x, out.zeroX), cy - t / 2),
                               QPointF(std::max(x, out.zeroX), cy + t / 2));
        row.percent[side] = p;
    }
    for (std::size_t side = 0; side < 2; ++side) {
        if (!e.stopped[side])
            continue;
        const std::optional<double>& other = e.percent[1 - side];
        const bool left = other ? *other > 0 : side == 0;
        row.stopped[side] = QPointF(out.zeroX + (left ? -9 : 9) * u, row.band.center().y());
    }
    return row;
}

void TornadoPlot::paint(QPainter& p, const QRectF& area) const {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(area, Qt::white);
    const double u = scale(area);
    p.setFont(font(area, 12));
    p.setPen(kInk);

    if (!m_sensitivity.ok()) {
        p.drawText(area.adjusted(20 * u, 20 * u, -20 * u, -20 * u),
                   Qt::AlignCenter | Qt::TextWordWrap,
                   QString::fromStdString(m_sensitivity.failure));
        p.restore();
        return;
    }

    p.setFont(font(area, 14, true));
    const QString type =
        m_sensitivity.type == calc::EngineType::Diesel ? tr("Diesel") : tr("Gasoline");
    const QString percent = percentOfRun();
    const QString title =
        tr("%1: change of Pe, ηe, ge and D in % of the run's value, each input lowered and "
           "raised by %2 % (ΔT by 1 K)")
            .arg(type, percent);
    const QRectF titleBox(area.left() + 12 * u, area.top() + 4 * u, area.width() - 24 * u, 24 * u);
    p.drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetricsF(p.font()).elidedText(title, Qt::ElideRight, titleBox.width()));

    for (std::size_t q = 0; q < study::kSweepQuantityCount; ++q)
        paintPanel(p, area, q);
    paintFooter(p, area);
    p.restore();
}

void TornadoPlot::paintPanel(QPainter& p, const QRectF& area, std::size_t q) const {
    const double u = scale(area);
    const TornadoPanel layout = panel(area, q);
    const QRectF& plot = layout.plot;
    const QRectF& cell = layout.cell;

    // The panel's title names the quantity and the run's value of it.
    p.setFont(font(area, 12, true));
    p.setPen(kInk);
    const QString base =
        PlotNumberSignificant(static_cast<double>(m_sensitivity.base[q]), 4, m_separator);
    const QRectF titleBox(cell.left() + 10 * u, cell.top() + 2 * u, cell.width() - 24 * u, 20 * u);
    p.drawText(
        titleBox, Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetricsF(p.font()).elidedText(Title(q, base), Qt::ElideRight, titleBox.width()));
    if (plot.width() < 1 || plot.height() < 1)
        return;

    // Stripes behind every other row, across labels and bars, so a row is followed
    // from its name to its bars.
    const double labelLeft = cell.left() + 10 * u;
    for (std::size_t i = 1; i < layout.rows.size(); i += 2) {
        const QRectF& band = layout.rows[i].band;
        p.fillRect(QRectF(QPointF(labelLeft - 4 * u, band.top()), band.bottomRight()), kStripe);
    }

    paintTicks(p, area, layout);
    if (layout.rows.empty()) {
        p.setPen(kInk);
        p.drawText(plot, Qt::AlignCenter | Qt::TextWordWrap, tr("No input changes it."));
    }

    for (const TornadoRow& row : layout.rows)
        paintRow(p, area, layout, row);
    paintUnshownInputs(p, area, layout);
}

// Ticks, symmetric about zero, as many as their labels leave room for; the frame and
// the zero line.
void TornadoPlot::paintTicks(QPainter& p, const QRectF& area, const TornadoPanel& layout) const {
    const double u = scale(area);
    const QRectF& plot = layout.plot;
    const QFont rowFont = font(area, 11);
    const QFontMetricsF fm(rowFont);
    p.setFont(rowFont);
    const double half = plot.width() / 2;
    double step = 1;
    std::vector<double> ticks;
    for (const int count : {6, 4, 2}) {
        step = NiceStep(2 * layout.range, count);
        ticks = LinearTicks(-layout.range, layout.range, step, 50);
        double widest = 0;
        for (double v : ticks)
            widest = std::max(widest,
                              fm.horizontalAdvance(PlotNumber(v, DecimalsFor(step), m_separator)));
        if (step / layout.range * half >= widest + 10 * u)
            break;
    }
    for (double v : ticks) {
        const double x = layout.zeroX + v / layout.range * half;
        p.setPen(QPen(kGrid, 1 * u));
        p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        p.setPen(kInk);
        p.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 4 * u));
        p.drawText(QRectF(x - 40 * u, plot.bottom() + 5 * u, 80 * u, fm.height()),
                   Qt::AlignHCenter | Qt::AlignTop, PlotNumber(v, DecimalsFor(step), m_separator));
    }
    p.setPen(QPen(kFrame, 1 * u));
    p.setBrush(Qt::NoBrush);
    p.drawRect(plot);
    p.setPen(QPen(kInk, 1.2 * u));
    p.drawLine(QPointF(layout.zeroX, plot.top()), QPointF(layout.zeroX, plot.bottom()));
}

// One input's row: its label, its bars with their percentages, and the points that
// stopped.
void TornadoPlot::paintRow(QPainter& p, const QRectF& area, const TornadoPanel& layout,
                           const TornadoRow& row) const {
    const double u = scale(area);
    const QRectF& plot = layout.plot;
    const QFont rowFont = font(area, 11);
    const QFont symbolFont = font(area, 11, true);
    const QFontMetricsF fm(rowFont);
    const double labelLeft = layout.cell.left() + 10 * u;
    const QuantityLabel label = InputLabel(row.field);
    const double cy = row.band.center().y();
    // The label: the symbol, then the meaning, cut to the column.
    p.setPen(kInk);
    p.setFont(symbolFont);
    p.drawText(QPointF(labelLeft, cy + fm.ascent() / 2 - 1 * u), label.symbol);
    p.setFont(rowFont);
    p.drawText(
        QPointF(layout.meaningLeft, cy + fm.ascent() / 2 - 1 * u),
        fm.elidedText(label.meaning, Qt::ElideRight, plot.left() - 8 * u - layout.meaningLeft));

    // The larger bar first, so a thinner one on the same side stays on top.
    std::array<std::size_t, 2> order = {0, 1};
    if (row.bar[0] && row.bar[1] && row.bar[0]->height() < row.bar[1]->height())
        order = {1, 0};
    p.setPen(Qt::NoPen);
    for (const std::size_t side : order)
        if (row.bar[side])
            p.fillRect(*row.bar[side], side == 0 ? kLowered : kRaised);

    // The value beside each bar's end, outside it; a thinner bar's value would
    // sit on the larger one's, so only the larger one is written.
    p.setPen(kInk);
    for (std::size_t side = 0; side < 2; ++side) {
        if (!row.bar[side] ||
            (row.bar[1 - side] && row.bar[side]->height() < row.bar[1 - side]->height()))
            continue;
        const QRectF& bar = *row.bar[side];
        const QString text = percentText(row.percent[side], layout.decimals);
        const bool right = row.percent[side] >= 0;
        const double w = fm.horizontalAdvance(text);
        const double x = right ? bar.right() + 4 * u : bar.left() - 4 * u - w;
        p.drawText(QPointF(x, cy + fm.ascent() / 2 - 1 * u), text);
    }

    // A point that stopped: a cross beside the zero line, and the word.
    for (const auto& at : row.stopped) {
        if (!at)
            continue;
        p.setPen(QPen(kStopped, 1.6 * u));
        Cross(p, *at, std::min(4 * u, row.band.height() * 0.3));
        const QString text = tr("stopped");
        const double w = fm.horizontalAdvance(text);
        const bool left = at->x() < layout.zeroX;
        p.drawText(
            QPointF(left ? at->x() - 8 * u - w : at->x() + 8 * u, cy + fm.ascent() / 2 - 1 * u),
            text);
    }
}

// The inputs without a row: those beyond the room, and those that change nothing.
void TornadoPlot::paintUnshownInputs(QPainter& p, const QRectF& area,
                                     const TornadoPanel& layout) const {
    const double u = scale(area);
    const QRectF& plot = layout.plot;
    const QRectF& cell = layout.cell;
    const QFont rowFont = font(area, 11);
    const QFontMetricsF fm(rowFont);
    const double labelLeft = cell.left() + 10 * u;
    QStringList notes;
    if (!layout.more.empty())
        notes << tr("+%n more: %1", nullptr, static_cast<int>(layout.more.size()))
                     .arg(Symbols(layout.more));
    if (!layout.noEffect.empty())
        notes << tr("no effect: %1").arg(Symbols(layout.noEffect));
    if (!notes.isEmpty()) {
        p.setPen(kNote);
        p.setFont(rowFont);
        const QRectF noteBox(labelLeft, plot.bottom() + 6 * u + fm.height(),
                             cell.right() - 14 * u - labelLeft, fm.height() + 4 * u);
        p.drawText(
            noteBox, Qt::AlignLeft | Qt::AlignVCenter,
            fm.elidedText(notes.join(QStringLiteral("   ·   ")), Qt::ElideRight, noteBox.width()));
    }
}

void TornadoPlot::paintFooter(QPainter& p, const QRectF& area) const {
    const double u = scale(area);
    p.setFont(font(area, 12));
    const QFontMetricsF fm(p.font());
    const double top = area.bottom() - footerHeight(area);
    double y = top + 13 * u;
    double x = area.left() + 16 * u;
    const double textDy = fm.ascent() / 2 - 1 * u;
    const QString percent = percentOfRun();

    const auto swatch = [&](const QColor& colour, const QString& text) {
        p.fillRect(QRectF(x, y - 5 * u, 18 * u, 10 * u), colour);
        x += 24 * u;
        p.setPen(kInk);
        p.drawText(QPointF(x, y + textDy), text);
        x += fm.horizontalAdvance(text) + 22 * u;
    };
    swatch(kLowered, tr("input lowered by %1 %").arg(percent));
    swatch(kRaised, tr("input raised by %1 %").arg(percent));

    const std::size_t stopped = m_sensitivity.stoppedPoints();
    if (stopped) {
        p.setPen(QPen(kStopped, 1.6 * u));
        Cross(p, QPointF(x + 5 * u, y), 4 * u);
        x += 16 * u;
        p.setPen(kInk);
        const QString text = tr("point stopped");
        p.drawText(QPointF(x, y + textDy), text);
        x += fm.horizontalAdvance(text) + 22 * u;
    }

    QStringList notMoved;
    for (const study::SensitivityInput& in : m_sensitivity.inputs)
        if (!in.moved()) {
            const QuantityLabel label = InputLabel(in.field);
            notMoved << QStringLiteral("%1 (%2)").arg(label.symbol, label.meaning);
        }
    if (!notMoved.isEmpty()) {
        p.setPen(kInk);
        p.drawText(QPointF(x, y + textDy),
                   fm.elidedText(tr("not moved: %1").arg(notMoved.join(QStringLiteral(", "))),
                                 Qt::ElideRight, area.right() - 12 * u - x));
    }
    if (!stopped)
        return;

    y += 18 * u;
    x = area.left() + 16 * u;
    p.setPen(kInk);
    const QString text =
        (stopped == 1 ? tr("1 point stopped: ")
                      : tr("%n points stopped: ", nullptr, static_cast<int>(stopped))) +
        StoppedSensitivityPoints(m_sensitivity, m_separator).join(QStringLiteral("; "));
    p.drawText(QPointF(x, y + textDy),
               fm.elidedText(text, Qt::ElideRight, area.right() - 12 * u - x));
}

} // namespace tervox::plot
