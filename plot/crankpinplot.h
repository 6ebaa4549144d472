#pragma once

#include "course/dynamics.h"
#include "plot/courseaxes.h"

#include <QCoreApplication>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

namespace tervox::plot {

// Paints the polar diagram of the load on the crankpin as course projects draw it: the
// crank held still and upright, the pole (the origin) at the crankpin's centre and the
// shaft's axis below it. The tangential force T runs along the horizontal axis, positive
// to the right (the direction of rotation: the crank drawn turning clockwise); the
// radial load K + KRш along the vertical one, positive downward, toward the shaft's axis
// (the rod's centrifugal force KRш, negative, shifts the curve up by its size). The
// vector from the pole to the curve at φ is the load at that angle; the curve is
// labelled with the angle every 30°. Both axes have one scale, so that the vector's
// direction reads true. The picture holds copies of what it draws.
class CrankpinPlot {
    Q_DECLARE_TR_FUNCTIONS(CrankpinPlot)

public:
    CrankpinPlot(const course::Dynamics& dynamics, bool rounded, QString decimalSeparator);

    static QString title();
    void paint(QPainter& painter, const QRectF& area) const;

    // The frame the diagram is drawn in: its sides in proportion to the load's spans.
    QRectF plotRect(const QRectF& area) const;
    // Where a load (T, K + KRш in newtons) lands in area.
    QPointF map(const QRectF& area, double tangential, double radial) const;
    bool drawable() const { return m_drawable; }

    // The angles the curve is labelled at.
    static constexpr double kLabelStep = 30;

private:
    // The room the frame may take, before it is fitted to the spans.
    QRectF room(const QRectF& area) const;
    double scale(const QRectF& area) const; // pixels per newton
    void paintScales(QPainter& painter, const QRectF& area) const;
    void paintAxes(QPainter& painter, const QRectF& area) const;
    void paintCurve(QPainter& painter, const QRectF& area) const;

    struct Load {
        double phi, tangential, radial;
    };
    QString m_separator;
    bool m_drawable = false;
    std::vector<Load> m_loads;
    std::size_t m_greatest = 0;
    double m_step = 1;
    double m_tLow = 0, m_tHigh = 1, m_kLow = 0, m_kHigh = 1; // whole steps round the loads
    QString m_note;
};

} // namespace tervox::plot
