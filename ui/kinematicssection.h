#pragma once

#include "course/kinematics.h"
#include "plot/kinematicsplot.h"
#include "ui/coursesection.h"

#include <optional>

namespace tervox::ui {

// The kinematics of the crank mechanism at the rated speed: the piston's travel,
// speed and acceleration and the rod's angle over the cycle, tabulated at every step
// of crank angle and plotted in three panels.
class KinematicsSection : public CourseSection {
    Q_OBJECT
public:
    explicit KinematicsSection(QWidget* parent = nullptr);

    const std::optional<course::Kinematics>& result() const { return m_result; }

protected:
    std::vector<course::InputDefault> defaults(const course::RatedPoint& rated) const override;
    void computeResult(const course::RatedPoint& rated,
                       const course::CourseInputs& inputs) override;
    CourseTableContent table() const override;

private:
    std::optional<course::Kinematics> m_result;
};

} // namespace tervox::ui
