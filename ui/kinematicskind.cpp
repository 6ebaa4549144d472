#include "course/kinematics.h"
#include "plot/kinematicsplot.h"
#include "text/numberformat.h"
#include "ui/coursesectionkind.h"
#include "ui/coursetabletext.h"

#include <memory>

namespace tervox::ui {

namespace {

using calc::QuantityId;

// The mechanism at every step of crank angle, and its extremes in the summary.
CourseTableContent TableOf(const course::Kinematics& k, const std::string& sep) {
    CourseTableContent out;
    out.heads = Heads(
        {QuantityId::phi, QuantityId::Sx, QuantityId::v_p, QuantityId::j_p, QuantityId::beta});
    for (const course::KinematicsPoint& p : k.points)
        out.rows.push_back({QString::fromStdString(text::FormatNumber(p.phi, sep)),
                            FixedNumber(p.Sx, 5, sep), FixedNumber(p.v, 3, sep),
                            FixedNumber(p.j, 1, sep), FixedNumber(p.beta, 3, sep)});
    return out;
}

QString SummaryOf(const course::Kinematics& k, const std::string& sep) {
    return QStringList{
        Valued(QuantityId::R_crank, k.R, 4, sep), Valued(QuantityId::omega, k.omega, 2, sep),
        Valued(QuantityId::v_p_max, k.vMax, 3, sep), Valued(QuantityId::j_p_max, k.jMax, 1, sep),
        Valued(QuantityId::j_p_min, k.jMin, 1, sep)}
        .join(QStringLiteral("; "));
}

} // namespace

// The kinematics of the crank mechanism at the rated speed: the piston's travel,
// speed and acceleration and the rod's angle over the cycle, in three panels.
CourseSectionKind KinematicsKind() {
    CourseSectionKind kind;
    kind.name = QStringLiteral("Kinematics");
    kind.fileStem = QStringLiteral("kinematics");
    kind.defaults = [](const course::RatedPoint&) {
        const auto all = course::KinematicsDefaults();
        return std::vector<course::InputDefault>(all.begin(), all.end());
    };
    kind.compute = [](const course::RatedPoint& rated, const course::CourseInputs& inputs,
                      const std::string& sep) {
        const auto k = std::make_shared<const course::Kinematics>(
            course::ComputeKinematics(rated.S.value(), rated.n.value(), inputs.kinematics));
        return SingleView(
            TableOf(*k, sep), study::KinematicsRows(*k),
            plot::PictureOf(
                QStringLiteral("kinematics"), {},
                std::make_shared<const plot::KinematicsPlot>(*k, QString::fromStdString(sep)), k),
            SummaryOf(*k, sep));
    };
    return kind;
}

} // namespace tervox::ui
