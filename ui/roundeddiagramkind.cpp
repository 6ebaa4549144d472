#include "course/cyclepressure.h"
#include "course/kinematics.h"
#include "course/roundeddiagram.h"
#include "plot/cyclepictures.h"
#include "plot/roundeddiagramplot.h"
#include "text/numberformat.h"
#include "ui/coursesectionkind.h"
#include "ui/coursetabletext.h"

#include <QCoreApplication>

#include <cstring>

namespace tervox::ui {

// The texts of the section, translated in its own context.
class RoundedDiagramSection {
    Q_DECLARE_TR_FUNCTIONS(RoundedDiagramSection)
};

namespace {

using calc::QuantityId;

// What happens at each characteristic point, in the order of the cycle from r′.
struct PointEvent {
    const char* name;
    const char* event;
};
const PointEvent kEvents[] = {
    {"r′", QT_TRANSLATE_NOOP("RoundedDiagramSection", "intake valve opens")},
    {"a′", QT_TRANSLATE_NOOP("RoundedDiagramSection", "exhaust valve closes")},
    {"a″", QT_TRANSLATE_NOOP("RoundedDiagramSection", "intake valve closes")},
    {"c′", QT_TRANSLATE_NOOP("RoundedDiagramSection", "spark or injection")},
    {"c″", QT_TRANSLATE_NOOP("RoundedDiagramSection", "combustion TDC")},
    {"zд", QT_TRANSLATE_NOOP("RoundedDiagramSection", "peak of combustion")},
    {"b′", QT_TRANSLATE_NOOP("RoundedDiagramSection", "exhaust valve opens")},
    {"b″", QT_TRANSLATE_NOOP("RoundedDiagramSection", "BDC of expansion")},
};

QString EventOf(const char* name) {
    for (const PointEvent& e : kEvents)
        if (std::strcmp(e.name, name) == 0)
            return RoundedDiagramSection::tr(e.event);
    return {};
}

// The characteristic points with their event, angle, volume and pressure.
CourseTableView PointsTable(const course::RatedPoint& rated, const course::Kinematics& k,
                            const course::RoundedDiagram& d, const std::string& sep) {
    CourseTableView view{QStringLiteral("points"), RoundedDiagramSection::tr("Points"), {}, {}};
    view.content.textColumns = 2;
    view.content.heads =
        QStringList{RoundedDiagramSection::tr("Point"), RoundedDiagramSection::tr("Event")} +
        Heads({QuantityId::phi, QuantityId::V_rel, QuantityId::p_rd});
    for (const course::CharacteristicPoint& p : d.points)
        view.content.rows.push_back(
            {plot::RoundedDiagramPlot::PointName(p.name), EventOf(p.name),
             TableNumber(QuantityId::phi, p.phi, sep),
             TableNumber(QuantityId::V_rel,
                         course::RelativeVolume(rated, k.rodRatio, p.phi).value(), sep),
             TableNumber(QuantityId::p_rd, p.p, sep)});
    return view;
}

QString SummaryOf(const course::RoundedDiagram& d, const std::string& sep) {
    return RoundedDiagramSection::tr("%1, %2; %3 against %4 (%5).")
        .arg(Valued(QuantityId::p_c2, d.pc2, 4, sep), Valued(QuantityId::p_zd, d.pzd, 4, sep),
             Valued(QuantityId::pi_area, d.curve.meanIndicated, 4, sep),
             Valued(QuantityId::Pi, d.Pi, 4, sep),
             Valued(QuantityId::rd_dev, d.deviationPercent, 2, sep));
}

} // namespace

// The rounded indicator diagram over the theoretical one: its characteristic points
// and p(φ) as tables, and the two diagrams in p–V and in p–φ.
CourseSectionKind RoundedDiagramKind() {
    CourseSectionKind kind;
    kind.name = QStringLiteral("Rounded");
    kind.fileStem = QStringLiteral("rounded-diagram");
    kind.defaults = [](const course::RatedPoint& rated) {
        const auto all = course::RoundedDiagramDefaults(rated.type);
        return std::vector<course::InputDefault>(all.begin(), all.end());
    };
    kind.compute = [](const course::RatedPoint& rated, const course::CourseInputs& inputs,
                      const std::string& sep) {
        const course::Kinematics k =
            course::ComputeKinematics(rated.S.value(), rated.n.value(), inputs.kinematics);
        const course::PressureCurve theoretical = course::TheoreticalPressureCurve(rated, k);
        const course::RoundedDiagram d = course::ComputeRoundedDiagram(rated, k, inputs.rounded);
        CourseSectionView view;
        view.pictures =
            plot::RoundedDiagramPictures(rated, k, d, theoretical, QString::fromStdString(sep));
        view.tables.push_back(PointsTable(rated, k, d, sep));
        view.tables.push_back(
            ColumnsView(QStringLiteral("curve"), RoundedDiagramSection::tr("p(\u03c6)"),
                        study::RoundedDiagramRows(rated, k, d, theoretical), sep));
        view.summary = SummaryOf(d, sep);
        return view;
    };
    return kind;
}

} // namespace tervox::ui
