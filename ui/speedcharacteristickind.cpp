#include "course/speedcharacteristic.h"
#include "plot/speedcharacteristicplot.h"
#include "ui/coursesectionkind.h"
#include "ui/coursetabletext.h"

#include <QCoreApplication>

#include <memory>

namespace tervox::ui {

namespace {

using calc::QuantityId;

// The characteristic's points as rows, from n_min to n_max.
CourseTableContent TableOf(const course::SpeedCharacteristic& sc, const std::string& sep) {
    const auto fixed = [&sep](long double v, int decimals) {
        return FixedNumber(v, decimals, sep);
    };
    CourseTableContent out;
    out.heads = Heads({QuantityId::esc_n, QuantityId::esc_Ne, QuantityId::Me, QuantityId::Pe,
                       QuantityId::ge, QuantityId::Gt, QuantityId::Cp_real, QuantityId::Pm,
                       QuantityId::Pi, QuantityId::eta_m, QuantityId::nv});
    for (const course::SpeedPoint& p : sc.points)
        out.rows.push_back({fixed(p.n, 0), fixed(p.Ne, 2), fixed(p.Me, 2), fixed(p.pe, 4),
                            fixed(p.ge, 2), fixed(p.Gt, 3), fixed(p.vp, 3), fixed(p.pm, 4),
                            fixed(p.pi, 4), fixed(p.etaM, 4), fixed(p.etaV, 4)});
    return out;
}

QString SummaryOf(const course::SpeedCharacteristic& sc, const std::string& sep) {
    return QCoreApplication::translate("tervox::ui::SpeedCharacteristicSection", "%1 at %2; %3.")
        .arg(Valued(QuantityId::Me_max, sc.MeMax, 2, sep),
             Valued(QuantityId::n_Me_max, sc.nAtMeMax, 0, sep),
             Valued(QuantityId::K_adapt, sc.adaptability, 4, sep));
}

} // namespace

// The external speed characteristic: Leiderman's law and the ge law over the speed
// range, its table point by point and the four curves on one sheet.
CourseSectionKind SpeedCharacteristicKind() {
    CourseSectionKind kind;
    kind.name = QStringLiteral("Speed");
    kind.fileStem = QStringLiteral("speed-characteristic");
    kind.defaults = [](const course::RatedPoint& rated) {
        const auto all = course::SpeedCharacteristicDefaults(rated.type, rated.n.value());
        return std::vector<course::InputDefault>(all.begin(), all.end());
    };
    kind.compute = [](const course::RatedPoint& rated, const course::CourseInputs& inputs,
                      const std::string& sep) {
        const auto sc = std::make_shared<const course::SpeedCharacteristic>(
            course::ComputeSpeedCharacteristic(rated, inputs.speed));
        return SingleView(TableOf(*sc, sep), study::SpeedCharacteristicRows(*sc),
                          plot::PictureOf(QStringLiteral("speed"), {},
                                          std::make_shared<const plot::SpeedCharacteristicPlot>(
                                              *sc, rated.n.value(), QString::fromStdString(sep)),
                                          sc),
                          SummaryOf(*sc, sep));
    };
    return kind;
}

} // namespace tervox::ui
