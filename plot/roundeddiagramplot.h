#pragma once

#include "course/kinematics.h"
#include "course/ratedpoint.h"
#include "course/roundeddiagram.h"
#include "plot/courseaxes.h"
#include "plot/curvepanel.h"

#include <QCoreApplication>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

namespace tervox::plot {

// Paints the rounded indicator diagram over the theoretical one, as a course project
// draws it: the theoretical cycle in a thin line (its jumps at the dead centres as
// vertical strokes), the rounded one bold, the characteristic points marked and named
// (r′, a′, a″, c′, c″, zд, b′, b″), either over the cylinder's volume (p–V, the volume
// as V/Vc from the piston's travel, the axis from 0 so that Vc stands clear of it) or
// over the crank angle (p–φ, 0…720°). The picture holds copies of what it draws.
class RoundedDiagramPlot {
    Q_DECLARE_TR_FUNCTIONS(RoundedDiagramPlot)

public:
    enum class Axis { Volume, Angle };

    // `kinematics` and `theoretical` those the diagram was computed over.
    RoundedDiagramPlot(const course::RatedPoint& rated, const course::Kinematics& kinematics,
                       const course::RoundedDiagram& diagram,
                       const course::PressureCurve& theoretical, Axis axis,
                       QString decimalSeparator);

    QString title() const;
    void paint(QPainter& painter, const QRectF& area) const;

    QRectF plotRect(const QRectF& area) const;
    // Where a value of the abscissa (V/Vc or φ) and a pressure (MPa) land in area.
    QPointF map(const QRectF& area, double x, double p) const;
    // The characteristic points as drawn: the abscissa and the pressure.
    struct MarkedPoint {
        QString name;
        QPointF value;
    };
    const std::vector<MarkedPoint>& points() const { return m_points; }
    bool drawable() const { return m_drawable; }

    // A point's name as the language in force writes it: zд reads z″ in English.
    static QString PointName(const char* name);

private:
    Axis m_axis;
    QString m_separator;
    bool m_drawable = false;
    std::vector<PanelCurve> m_curves;
    std::vector<MarkedPoint> m_points;
    std::vector<QPointF> m_offsets; // of each point's name from its dot
    QString m_note;
    AxisRange m_x, m_y;
};

} // namespace tervox::plot
