#pragma once

#include "course/heatbalance.h"
#include "plot/heatbalanceplot.h"
#include "ui/coursesection.h"

#include <optional>

namespace tervox::ui {

// The heat balance at the rated point: the fuel's heat and its parts, in J/s and in
// per cent of it, as a table and as bars.
class HeatBalanceSection : public CourseSection {
    Q_OBJECT
public:
    explicit HeatBalanceSection(QWidget* parent = nullptr);

    const std::optional<course::HeatBalance>& result() const { return m_result; }

protected:
    std::vector<course::InputDefault> defaults(const course::RatedPoint& rated) const override;
    void computeResult(const course::RatedPoint& rated,
                       const course::CourseInputs& inputs) override;
    CourseTableContent table() const override;

private:
    std::optional<course::HeatBalance> m_result;
};

} // namespace tervox::ui
