#pragma once

#include "course/dynamics.h"
#include "plot/courseaxes.h"
#include "plot/curvepanel.h"

#include <QCoreApplication>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

namespace tervox::plot {

// Paints the summed torque of all cylinders over one firing interval (720/i degrees),
// with its mean as a line across (the indicated torque, inertia doing no net work),
// the rated effective torque Me as a dashed line for comparison, and the greatest and
// least torque marked. The picture holds copies of what it draws.
class TorquePlot {
    Q_DECLARE_TR_FUNCTIONS(TorquePlot)

public:
    TorquePlot(const course::Dynamics& dynamics, bool rounded, QString decimalSeparator);

    static QString title();
    void paint(QPainter& painter, const QRectF& area) const;

    QRectF plotRect(const QRectF& area) const;
    QPointF map(const QRectF& area, double phi, double torque) const;
    double mean() const { return m_mean; }
    double rated() const { return m_rated; }
    bool drawable() const { return m_drawable; }

private:
    QString m_separator;
    bool m_drawable = false;
    std::vector<PanelCurve> m_curves;
    QPointF m_max, m_min;
    double m_mean = 0, m_rated = 0;
    QString m_note;
    AxisRange m_x, m_y;
};

// The summed torque as a curve over the interval, and the scale of the interval's
// angle in its steps (a sixth of it, or less, in whole degrees where it can).
PanelCurve SummedTorqueCurve(const course::Dynamics& dynamics);
AxisRange IntervalRange(double interval);

} // namespace tervox::plot
