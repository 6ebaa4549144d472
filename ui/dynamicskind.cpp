#include "course/dynamicssection.h"
#include "course/kinematics.h"
#include "plot/cyclepictures.h"
#include "ui/coursesectionkind.h"
#include "ui/coursetabletext.h"

#include <QCoreApplication>

namespace tervox::ui {

// The texts of the section, translated in its own context.
class DynamicsSection {
    Q_DECLARE_TR_FUNCTIONS(DynamicsSection)
};

namespace {

using calc::QuantityId;

QString SummaryOf(const course::DynamicsSection& s, const std::string& sep) {
    const course::Dynamics& d = s.dynamics;
    return DynamicsSection::tr("%1, %2, %3; %4 against %5 (%6), with the pressure of the %7.")
        .arg(Valued(QuantityId::M_max, d.MMax, 1, sep), Valued(QuantityId::M_min, d.MMin, 1, sep),
             Valued(QuantityId::M_mean, d.MMean, 2, sep),
             Valued(QuantityId::Me_dyn, d.MeDynamic, 2, sep),
             Valued(QuantityId::Me, d.MeRated, 2, sep),
             Valued(QuantityId::Me_dev, d.deviationPercent, 2, sep),
             s.roundedPressure ? DynamicsSection::tr("rounded diagram")
                               : DynamicsSection::tr("theoretical diagram"));
}

} // namespace

// The dynamics of the crank mechanism: the forces over the cycle, the summed torque
// over a firing interval, the load on the crankpin, the masses and extremes, and the
// mean-torque check with both pressures side by side; four pictures.
CourseSectionKind DynamicsKind() {
    CourseSectionKind kind;
    kind.name = QStringLiteral("Dynamics");
    kind.fileStem = QStringLiteral("dynamics");
    kind.defaults = [](const course::RatedPoint& rated) {
        const auto all = course::DynamicsDefaults(rated.type);
        return std::vector<course::InputDefault>(all.begin(), all.end());
    };
    kind.compute = [](const course::RatedPoint& rated, const course::CourseInputs& inputs,
                      const std::string& sep) {
        const course::Kinematics k =
            course::ComputeKinematics(rated.S.value(), rated.n.value(), inputs.kinematics);
        const course::DynamicsSection s = course::ComputeDynamicsSection(rated, k, inputs);
        const course::Dynamics& d = s.dynamics;
        CourseSectionView view;
        view.pictures = plot::DynamicsPictures(s, QString::fromStdString(sep));
        view.tables.push_back(ColumnsView(QStringLiteral("forces"), DynamicsSection::tr("Forces"),
                                          study::DynamicsRows(d), sep));
        view.tables.push_back(ColumnsView(QStringLiteral("torque"), DynamicsSection::tr("Torque"),
                                          study::SummedTorqueRows(d), sep));
        view.tables.push_back(ColumnsView(QStringLiteral("crankpin"),
                                          DynamicsSection::tr("Crankpin"), study::CrankpinRows(d),
                                          sep));
        view.tables.push_back(
            TransposedView(QStringLiteral("summary"), DynamicsSection::tr("Summary"),
                           study::DynamicsSummaryRows(d), {DynamicsSection::tr("Value")}, sep));
        // The check's first column says which pressure: here the columns' heads do.
        view.tables.push_back(TransposedView(
            QStringLiteral("check"), DynamicsSection::tr("Check"), study::TorqueCheckRows(s.checks),
            {DynamicsSection::tr("Theoretical pressure"), DynamicsSection::tr("Rounded pressure")},
            sep, 1));
        view.summary = SummaryOf(s, sep);
        return view;
    };
    return kind;
}

} // namespace tervox::ui
