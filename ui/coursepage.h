#pragma once

#include "calc/completedrun.h"
#include "text/regionalsettings.h"

#include <QWidget>

#include <optional>

class QTabWidget;

namespace tervox::ui {

class CourseSection;

// The indicator diagram window's page of the course project after the thermal
// calculation: the external speed characteristic, the heat balance, the kinematics of
// the crank mechanism, the rounded indicator diagram, the dynamics and the flywheel, a
// tab each, all over the rated point of the completed run. The later sections compute
// with the inputs of those before them (the rod ratio and step of the kinematics, the
// rounded diagram's events, the dynamics' masses and pressure), and follow them when
// they compute again. Information only: nothing here changes the run or its report.
class CoursePage : public QWidget {
    Q_OBJECT
public:
    explicit CoursePage(QWidget* parent = nullptr);

    // A new run (or none) computes every section again with the fields as they stand,
    // a field left at its default taking the new run's.
    void setRun(const std::optional<calc::CompletedRun>& run,
                const text::RegionalSettings& settings);

    CourseSection* speed() const { return m_speed; }
    CourseSection* heat() const { return m_heat; }
    CourseSection* kinematics() const { return m_kinematics; }
    CourseSection* rounded() const { return m_rounded; }
    CourseSection* dynamics() const { return m_dynamics; }
    CourseSection* flywheel() const { return m_flywheel; }
    QTabWidget* sections() const { return m_sections; }

private:
    QTabWidget* m_sections = nullptr;
    CourseSection* m_speed = nullptr;
    CourseSection* m_heat = nullptr;
    CourseSection* m_kinematics = nullptr;
    CourseSection* m_rounded = nullptr;
    CourseSection* m_dynamics = nullptr;
    CourseSection* m_flywheel = nullptr;
};

} // namespace tervox::ui
