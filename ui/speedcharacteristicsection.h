#pragma once

#include "course/speedcharacteristic.h"
#include "plot/speedcharacteristicplot.h"
#include "ui/coursesection.h"

#include <optional>

namespace tervox::ui {

// The external speed characteristic: Leiderman's law and the ge law over the speed
// range, its table point by point and the four curves on one sheet.
class SpeedCharacteristicSection : public CourseSection {
    Q_OBJECT
public:
    explicit SpeedCharacteristicSection(QWidget* parent = nullptr);

    const std::optional<course::SpeedCharacteristic>& result() const { return m_result; }

protected:
    std::vector<course::InputDefault> defaults(const course::RatedPoint& rated) const override;
    void computeResult(const course::RatedPoint& rated,
                       const course::CourseInputs& inputs) override;
    CourseTableContent table() const override;

private:
    std::optional<course::SpeedCharacteristic> m_result;
};

} // namespace tervox::ui
