#include "document/notefigures.h"

#include "plot/diagramplot.h"
#include "plot/heatbalanceplot.h"
#include "plot/kinematicsplot.h"
#include "plot/speedcharacteristicplot.h"

#include <optional>

namespace tervox::document {

struct NoteFigures::Plots {
    std::optional<plot::DiagramPlot> diagram;
    std::optional<plot::SpeedCharacteristicPlot> speed;
    std::optional<plot::HeatBalancePlot> heat;
    std::optional<plot::KinematicsPlot> kinematics;
};

NoteFigures::NoteFigures(const NoteDocumentParts& parts) : m_plots(std::make_unique<Plots>()) {
    const QString separator = QString::fromStdString(parts.decimalSeparator);
    if (parts.diagram.ok())
        m_plots->diagram.emplace(parts.diagram, separator);
    if (parts.speed)
        m_plots->speed.emplace(*parts.speed, parts.ratedSpeed, separator);
    if (parts.heat)
        m_plots->heat.emplace(*parts.heat, separator);
    if (parts.kinematics)
        m_plots->kinematics.emplace(*parts.kinematics, separator);
}

NoteFigures::~NoteFigures() = default;

QString NoteFigures::diagramUrl() {
    return QStringLiteral("tervox-note:diagram");
}
QString NoteFigures::speedUrl() {
    return QStringLiteral("tervox-note:speed");
}
QString NoteFigures::heatUrl() {
    return QStringLiteral("tervox-note:heat");
}
QString NoteFigures::kinematicsUrl() {
    return QStringLiteral("tervox-note:kinematics");
}

QStringList NoteFigures::urls() const {
    QStringList out;
    if (m_plots->diagram)
        out << diagramUrl();
    if (m_plots->speed)
        out << speedUrl();
    if (m_plots->heat)
        out << heatUrl();
    if (m_plots->kinematics)
        out << kinematicsUrl();
    return out;
}

bool NoteFigures::paint(const QString& url, QPainter& painter, const QRectF& area) const {
    const auto draw = [&](const auto& plot) {
        if (!plot)
            return false;
        plot->paint(painter, area);
        return true;
    };
    if (url == diagramUrl())
        return draw(m_plots->diagram);
    if (url == speedUrl())
        return draw(m_plots->speed);
    if (url == heatUrl())
        return draw(m_plots->heat);
    if (url == kinematicsUrl())
        return draw(m_plots->kinematics);
    return false;
}

} // namespace tervox::document
