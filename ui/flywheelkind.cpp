#include "course/dynamics.h"
#include "course/flywheel.h"
#include "course/kinematics.h"
#include "plot/cyclepictures.h"
#include "plot/quantitylabels.h"
#include "ui/coursesectionkind.h"
#include "ui/coursetabletext.h"

#include <QCoreApplication>

namespace tervox::ui {

// The texts of the section, translated in its own context.
class FlywheelSection {
    Q_DECLARE_TR_FUNCTIONS(FlywheelSection)
};

namespace {

using calc::QuantityId;

} // namespace

// The flywheel from the summed torque over a firing interval (with the dynamics'
// pressure and masses): the excess work, the moments of inertia, and the torque and
// W(φ) in one picture.
CourseSectionKind FlywheelKind() {
    CourseSectionKind kind;
    kind.name = QStringLiteral("Flywheel");
    kind.fileStem = QStringLiteral("flywheel");
    kind.defaults = [](const course::RatedPoint&) {
        const auto all = course::FlywheelDefaults();
        return std::vector<course::InputDefault>(all.begin(), all.end());
    };
    kind.compute = [](const course::RatedPoint& rated, const course::CourseInputs& inputs,
                      const std::string& sep) {
        const course::Kinematics k =
            course::ComputeKinematics(rated.S.value(), rated.n.value(), inputs.kinematics);
        const course::Dynamics d = course::ComputeDynamics(
            rated, k, course::DynamicsPressure(rated, k, inputs.dynamics, inputs.rounded),
            inputs.dynamics);
        const course::Flywheel f = course::ComputeFlywheel(d.summed, k.omega, inputs.flywheel);
        CourseSectionView view;
        view.pictures = plot::FlywheelPictures(f, d, QString::fromStdString(sep));
        view.tables.push_back(ColumnsView(QStringLiteral("work"),
                                          plot::LabelOf(QuantityId::fw_W).symbol +
                                              QStringLiteral(", ") +
                                              plot::LabelOf(QuantityId::M_sum).symbol,
                                          study::FlywheelRows(f, d.summed), sep));
        view.tables.push_back(
            TransposedView(QStringLiteral("summary"), FlywheelSection::tr("Flywheel"),
                           study::FlywheelSummaryRows(f), {FlywheelSection::tr("Value")}, sep));
        view.summary = FlywheelSection::tr("%1 between %2 and %3; %4, %5.")
                           .arg(Valued(QuantityId::fw_dE, f.excessWork, 2, sep),
                                Valued(QuantityId::fw_phi_min, f.phiAtMin, 1, sep),
                                Valued(QuantityId::fw_phi_max, f.phiAtMax, 1, sep),
                                Valued(QuantityId::fw_J0, f.inertia, 5, sep),
                                Valued(QuantityId::fw_Jf, f.flywheelInertia, 5, sep));
        return view;
    };
    return kind;
}

} // namespace tervox::ui
