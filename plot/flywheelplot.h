#pragma once

#include "course/dynamics.h"
#include "course/flywheel.h"
#include "plot/courseaxes.h"
#include "plot/curvepanel.h"

#include <QCoreApplication>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

namespace tervox::plot {

// Paints the flywheel's case in two panels over one firing interval: above, the
// summed torque with its mean line and the areas between them shaded (above the mean
// the work the flywheel takes up, below it the work it gives back); below, the excess
// work W(φ) = ∫(M − Mср) dφ with its least and greatest marked and their difference ΔE,
// the work the flywheel must hold within the irregularity δ. The picture holds copies
// of what it draws.
class FlywheelPlot {
    Q_DECLARE_TR_FUNCTIONS(FlywheelPlot)

public:
    enum Panel : std::size_t { PanelTorque, PanelWork };

    // `summed` the torque the flywheel was computed from.
    FlywheelPlot(const course::Flywheel& flywheel, const course::Dynamics& dynamics,
                 QString decimalSeparator);

    static QString title();
    void paint(QPainter& painter, const QRectF& area) const;

    QRectF plotRect(const QRectF& area, Panel panel) const;
    QPointF map(const QRectF& area, Panel panel, double phi, double value) const;
    double mean() const { return m_mean; }
    QPointF least() const { return m_least; }
    QPointF greatest() const { return m_greatest; }
    bool drawable() const { return m_drawable; }

private:
    void paintTorque(QPainter& painter, const QRectF& area) const;
    void paintWork(QPainter& painter, const QRectF& area) const;

    QString m_separator;
    bool m_drawable = false;
    PanelCurve m_torque, m_work;
    double m_mean = 0;
    QPointF m_least, m_greatest; // (φ, W)
    QString m_note;
    AxisRange m_x, m_yTorque, m_yWork;
};

} // namespace tervox::plot
