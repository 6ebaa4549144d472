#include "document/notefigures.h"

#include "course/cyclepressure.h"
#include "plot/cyclepictures.h"
#include "plot/diagramplot.h"
#include "plot/heatbalanceplot.h"
#include "plot/kinematicsplot.h"
#include "plot/speedcharacteristicplot.h"

#include <exception>
#include <optional>
#include <utility>
#include <vector>

namespace tervox::document {

struct NoteFigures::Plots {
    std::optional<plot::DiagramPlot> diagram;
    std::optional<plot::SpeedCharacteristicPlot> speed;
    std::optional<plot::HeatBalancePlot> heat;
    std::optional<plot::KinematicsPlot> kinematics;
    // The cycle sections' pictures, each with the section it belongs to.
    std::vector<std::pair<std::string, plot::NamedPicture>> cycle;
};

namespace {
// The rounded diagram is drawn over the theoretical one: the dynamics' copy where the
// dynamics was computed, otherwise the curve itself.
std::optional<course::PressureCurve> TheoreticalOf(const CycleSections& c) {
    if (c.dynamics)
        return c.dynamics->theoretical;
    try {
        return course::TheoreticalPressureCurve(c.rated, *c.kinematics);
    } catch (const std::exception&) {
        return std::nullopt; // the rounded diagram, built over it, would have failed too
    }
}
} // namespace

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
    if (!parts.cycle)
        return;
    const CycleSections& c = *parts.cycle;
    const auto add = [this](const char* section, std::vector<plot::NamedPicture> pictures) {
        for (plot::NamedPicture& p : pictures)
            m_plots->cycle.emplace_back(section, std::move(p));
    };
    if (c.rounded && c.kinematics)
        if (const auto theoretical = TheoreticalOf(c))
            add("rounded", plot::RoundedDiagramPictures(c.rated, *c.kinematics, *c.rounded,
                                                        *theoretical, separator));
    if (c.dynamics)
        add("dynamics", plot::DynamicsPictures(*c.dynamics, separator));
    if (c.flywheel && c.dynamics)
        add("flywheel", plot::FlywheelPictures(*c.flywheel, c.dynamics->dynamics, separator));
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

QString NoteFigures::cycleUrl(const QString& name) {
    return QStringLiteral("tervox-note:") + name;
}

QStringList NoteFigures::cyclePictures(const std::string& section) const {
    QStringList out;
    for (const auto& [owner, picture] : m_plots->cycle)
        if (owner == section)
            out << picture.name;
    return out;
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
    for (const auto& [owner, picture] : m_plots->cycle)
        out << cycleUrl(picture.name);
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
    for (const auto& [owner, picture] : m_plots->cycle)
        if (url == cycleUrl(picture.name)) {
            picture.paint(painter, area);
            return true;
        }
    return false;
}

} // namespace tervox::document
