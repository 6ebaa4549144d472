#include "ui/speedcharacteristicsection.h"

namespace tervox::ui {

using calc::QuantityId;

SpeedCharacteristicSection::SpeedCharacteristicSection(QWidget* parent)
    : CourseSection(QStringLiteral("Speed"), QStringLiteral("speed-characteristic"), parent) {}

std::vector<course::InputDefault>
SpeedCharacteristicSection::defaults(const course::RatedPoint& rated) const {
    const auto all = course::SpeedCharacteristicDefaults(rated.type, rated.n.value());
    return {all.begin(), all.end()};
}

void SpeedCharacteristicSection::computeResult(const course::RatedPoint& rated,
                                               const course::CourseInputs& inputs) {
    m_result = course::ComputeSpeedCharacteristic(rated, inputs.speed);
    keep(std::make_shared<const plot::SpeedCharacteristicPlot>(*m_result, rated.n.value(),
                                                               QString::fromStdString(separator())),
         study::SpeedCharacteristicRows(*m_result));
}

CourseTableContent SpeedCharacteristicSection::table() const {
    CourseTableContent out;
    out.heads = heads({QuantityId::esc_n, QuantityId::esc_Ne, QuantityId::Me, QuantityId::Pe,
                       QuantityId::ge, QuantityId::Gt, QuantityId::Cp_real, QuantityId::Pm,
                       QuantityId::Pi, QuantityId::eta_m, QuantityId::nv});
    for (const course::SpeedPoint& p : m_result->points)
        out.rows.push_back({fixed(p.n, 0), fixed(p.Ne, 2), fixed(p.Me, 2), fixed(p.pe, 4),
                            fixed(p.ge, 2), fixed(p.Gt, 3), fixed(p.vp, 3), fixed(p.pm, 4),
                            fixed(p.pi, 4), fixed(p.etaM, 4), fixed(p.etaV, 4)});
    out.summary = tr("%1 at %2; %3.")
                      .arg(valued(QuantityId::Me_max, m_result->MeMax, 2),
                           valued(QuantityId::n_Me_max, m_result->nAtMeMax, 0),
                           valued(QuantityId::K_adapt, m_result->adaptability, 4));
    return out;
}

} // namespace tervox::ui
