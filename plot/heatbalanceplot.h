#pragma once

#include "course/heatbalance.h"
#include "plot/courseaxes.h"

#include <QCoreApplication>
#include <QRectF>
#include <QString>

#include <cstddef>

class QPainter;

namespace tervox::plot {

// Paints the heat balance as bars: the effective work, the exhaust, incomplete
// combustion and the remainder (coolant and other losses), each in per cent of the
// fuel's heat Q0 with its value written on it. A remainder below zero (the sourced
// parts adding up to more than Q0) hangs below the zero line. The same painting
// serves the window, the PNG and the SVG.
class HeatBalancePlot {
    Q_DECLARE_TR_FUNCTIONS(HeatBalancePlot)

public:
    enum Part : std::size_t { PartQe, PartQr, PartQnc, PartQrest };
    static constexpr std::size_t kPartCount = 4;

    // The balance must outlive the plot. Numbers are written with the decimal
    // separator given.
    HeatBalancePlot(const course::HeatBalance& balance, QString decimalSeparator);

    static QString title();

    void paint(QPainter& painter, const QRectF& area) const;

    QRectF plotRect(const QRectF& area) const;
    // The bar of a part, from the zero line to its share.
    QRectF barRect(const QRectF& area, std::size_t part) const;
    bool drawable() const { return m_drawable; }

private:
    long double shareOf(std::size_t part) const;
    void paintBar(QPainter& painter, const QRectF& area, std::size_t part) const;

    const course::HeatBalance& m_balance;
    QString m_separator;
    bool m_drawable = false;
    AxisRange m_y;
};

} // namespace tervox::plot
