#pragma once

#include "course/kinematics.h"
#include "plot/courseaxes.h"

#include <QCoreApplication>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <array>
#include <cstddef>

class QPainter;

namespace tervox::plot {

// Paints the kinematics of the crank mechanism as three panels stacked over one
// crank-angle axis: the piston's travel Sx, speed vп and acceleration jп, each on
// its own scale, with their extremes marked and written beside the mark. The same
// painting serves the window, the PNG and the SVG.
class KinematicsPlot {
    Q_DECLARE_TR_FUNCTIONS(KinematicsPlot)

public:
    enum Panel : std::size_t { PanelSx, PanelV, PanelJ };
    static constexpr std::size_t kPanelCount = 3;

    // The kinematics must outlive the plot. Numbers are written with the decimal
    // separator given.
    KinematicsPlot(const course::Kinematics& kinematics, QString decimalSeparator);

    static QString title();

    void paint(QPainter& painter, const QRectF& area) const;

    QRectF plotRect(const QRectF& area, std::size_t panel) const;
    // Where a crank angle and a value of the panel's quantity land in area.
    QPointF map(const QRectF& area, std::size_t panel, long double phi, long double value) const;
    // The points of the greatest and the least value of a panel's quantity.
    std::size_t greatestAt(std::size_t panel) const { return m_greatest[panel]; }
    std::size_t leastAt(std::size_t panel) const { return m_least[panel]; }
    bool drawable() const { return m_drawable; }

private:
    long double valueOf(const course::KinematicsPoint& point, std::size_t panel) const;
    void paintPanel(QPainter& painter, const QRectF& area, std::size_t panel) const;
    void markExtreme(QPainter& painter, const QRectF& area, std::size_t panel,
                     std::size_t index) const;

    const course::Kinematics& m_kinematics;
    QString m_separator;
    bool m_drawable = false;
    AxisRange m_x;
    std::array<AxisRange, kPanelCount> m_y;
    std::array<std::size_t, kPanelCount> m_greatest{}, m_least{};
};

} // namespace tervox::plot
