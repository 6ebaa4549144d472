#include "ui/coursepage.h"

#include "ui/coursesection.h"
#include "ui/coursesectionkind.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace tervox::ui {

CoursePage::CoursePage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CoursePage"));
    m_speed = new CourseSection(SpeedCharacteristicKind(), this);
    m_heat = new CourseSection(HeatBalanceKind(), this);
    m_kinematics = new CourseSection(KinematicsKind(), this);
    m_rounded = new CourseSection(RoundedDiagramKind(), this);
    m_dynamics = new CourseSection(DynamicsKind(), this);
    m_flywheel = new CourseSection(FlywheelKind(), this);
    m_sections = new QTabWidget(this);
    m_sections->setObjectName(QStringLiteral("CourseSections"));
    m_sections->setAccessibleName(tr("Sections of the course project"));
    m_sections->addTab(m_speed, tr("Speed characteristic"));
    m_sections->addTab(m_heat, tr("Heat balance"));
    m_sections->addTab(m_kinematics, tr("Kinematics"));
    m_sections->addTab(m_rounded, tr("Rounded diagram"));
    m_sections->addTab(m_dynamics, tr("Dynamics"));
    m_sections->addTab(m_flywheel, tr("Flywheel"));
    // Each later section computes with the inputs of those before it, and again when
    // one of them is computed: the chain runs on from the one the user computed.
    const auto titled = [this](CourseSection* s) {
        return CourseSection::Upstream{m_sections->tabText(m_sections->indexOf(s)), s};
    };
    m_rounded->setUpstream({titled(m_kinematics)});
    m_dynamics->setUpstream({titled(m_kinematics), titled(m_rounded)});
    m_flywheel->setUpstream({titled(m_kinematics), titled(m_rounded), titled(m_dynamics)});
    connect(m_kinematics, &CourseSection::computeRequested, m_rounded, &CourseSection::compute);
    connect(m_rounded, &CourseSection::computeRequested, m_dynamics, &CourseSection::compute);
    connect(m_dynamics, &CourseSection::computeRequested, m_flywheel, &CourseSection::compute);
    // The sections' tabs whole, as the window's own: the page scrolls, they do not.
    m_sections->setUsesScrollButtons(false);
    m_sections->setElideMode(Qt::ElideNone);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_sections);
}

void CoursePage::setRun(const std::optional<calc::CompletedRun>& run,
                        const text::RegionalSettings& settings) {
    m_speed->setRun(run, settings);
    m_heat->setRun(run, settings);
    // In the page's order: a section reads the fields of those before it.
    for (CourseSection* s : {m_kinematics, m_rounded, m_dynamics, m_flywheel})
        s->setRun(run, settings);
}

} // namespace tervox::ui
