#include "ui/kinematicssection.h"

#include "text/numberformat.h"

namespace tervox::ui {

using calc::QuantityId;

KinematicsSection::KinematicsSection(QWidget* parent)
    : CourseSection(QStringLiteral("Kinematics"), QStringLiteral("kinematics"), parent) {}

std::vector<course::InputDefault> KinematicsSection::defaults(const course::RatedPoint&) const {
    const auto all = course::KinematicsDefaults();
    return {all.begin(), all.end()};
}

void KinematicsSection::computeResult(const course::RatedPoint& rated,
                                      const course::CourseInputs& inputs) {
    m_result = course::ComputeKinematics(rated.S.value(), rated.n.value(), inputs.kinematics);
    keep(std::make_shared<const plot::KinematicsPlot>(*m_result,
                                                      QString::fromStdString(separator())),
         study::KinematicsRows(*m_result));
}

CourseTableContent KinematicsSection::table() const {
    const course::Kinematics& k = *m_result;
    CourseTableContent out;
    out.heads = heads(
        {QuantityId::phi, QuantityId::Sx, QuantityId::v_p, QuantityId::j_p, QuantityId::beta});
    for (const course::KinematicsPoint& p : k.points)
        out.rows.push_back({QString::fromStdString(text::FormatNumber(p.phi, separator())),
                            fixed(p.Sx, 5), fixed(p.v, 3), fixed(p.j, 1), fixed(p.beta, 3)});
    out.summary =
        QStringList{valued(QuantityId::R_crank, k.R, 4), valued(QuantityId::omega, k.omega, 2),
                    valued(QuantityId::v_p_max, k.vMax, 3), valued(QuantityId::j_p_max, k.jMax, 1),
                    valued(QuantityId::j_p_min, k.jMin, 1)}
            .join(QStringLiteral("; "));
    return out;
}

} // namespace tervox::ui
