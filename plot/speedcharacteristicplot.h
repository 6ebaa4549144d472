#pragma once

#include "course/speedcharacteristic.h"
#include "plot/courseaxes.h"

#include <QCoreApplication>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <array>
#include <cstddef>

class QPainter;

namespace tervox::plot {

// Paints the external speed characteristic as a course project draws it: Ne, Me, ge
// and Gt over the engine speed on one sheet, each curve with a scale of its own in
// its colour (Ne and Me on the left, ge and Gt on the right) over one shared grid.
// The rated speed is a dotted line, the greatest torque a marked point. The same
// painting serves the window, the PNG and the SVG.
class SpeedCharacteristicPlot {
    Q_DECLARE_TR_FUNCTIONS(SpeedCharacteristicPlot)

public:
    // The curves, in the order of their scales from the far left to the far right.
    enum Curve : std::size_t { CurveMe, CurveNe, CurveGe, CurveGt };
    static constexpr std::size_t kCurveCount = 4;

    // The characteristic must outlive the plot. Numbers are written with the decimal
    // separator given.
    SpeedCharacteristicPlot(const course::SpeedCharacteristic& characteristic,
                            long double ratedSpeed, QString decimalSeparator);

    static QString title();

    void paint(QPainter& painter, const QRectF& area) const;

    // The plotting rectangle, inside the scales.
    QRectF plotRect(const QRectF& area) const;
    // Where a speed and a value of the curve land in area.
    QPointF map(const QRectF& area, std::size_t curve, long double n, long double value) const;
    bool drawable() const { return m_drawable; }

private:
    long double valueOf(const course::SpeedPoint& point, std::size_t curve) const;
    double scaleX(const QRectF& area, std::size_t curve) const;
    void paintScales(QPainter& painter, const QRectF& area) const;
    void paintCurves(QPainter& painter, const QRectF& area) const;
    void paintMarks(QPainter& painter, const QRectF& area) const;
    void paintLegend(QPainter& painter, const QRectF& area) const;

    const course::SpeedCharacteristic& m_characteristic;
    long double m_ratedSpeed;
    QString m_separator;
    bool m_drawable = false;
    AxisRange m_x;
    std::array<AxisRange, kCurveCount> m_y;
};

} // namespace tervox::plot
