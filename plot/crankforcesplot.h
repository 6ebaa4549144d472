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

// Paints the forces of one cylinder's crank mechanism over the cycle (0…720°) on one
// scale in newtons: either those on the piston pin (the total P, the gas force Pг and
// the inertia force Pj) or those that follow from P through the rod's angle (N on the
// liner, S along the rod, K along the crank radius, T tangential). Where the pressure
// jumps at a dead centre both sides are drawn, joined by a vertical stroke. The picture
// holds copies of what it draws.
class CrankForcesPlot {
    Q_DECLARE_TR_FUNCTIONS(CrankForcesPlot)

public:
    enum class Set { PistonPin, Mechanism };

    // `rounded`: the pressure the dynamics took (the note under the title says which).
    CrankForcesPlot(const course::Dynamics& dynamics, bool rounded, Set set,
                    QString decimalSeparator);

    QString title() const;
    void paint(QPainter& painter, const QRectF& area) const;

    QRectF plotRect(const QRectF& area) const;
    QPointF map(const QRectF& area, double phi, double force) const;
    const std::vector<PanelCurve>& curves() const { return m_curves; }
    bool drawable() const { return m_drawable; }

private:
    Set m_set;
    QString m_separator;
    bool m_drawable = false;
    std::vector<PanelCurve> m_curves;
    QString m_note;
    AxisRange m_x, m_y;
};

// "Gas pressure of the theoretical diagram" or "… of the rounded diagram": what the
// dynamics' pictures say of the pressure they were computed with.
QString PressureSourceText(bool rounded);

} // namespace tervox::plot
