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
    m_sections = new QTabWidget(this);
    m_sections->setObjectName(QStringLiteral("CourseSections"));
    m_sections->setAccessibleName(tr("Sections of the course project"));
    m_sections->addTab(m_speed, tr("Speed characteristic"));
    m_sections->addTab(m_heat, tr("Heat balance"));
    m_sections->addTab(m_kinematics, tr("Kinematics"));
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
    m_kinematics->setRun(run, settings);
}

} // namespace tervox::ui
