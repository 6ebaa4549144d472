/*
 * Builds the named pictures for the rounded diagram, the dynamics and the flywheel: each entry
 * pairs a fixed key for files and the command line, a tab name and a shared const plot made at
 * once from the results passed in. Tab names come either from Caption, translated in the
 * CyclePictures context, or from the symbols of the quantities the picture draws.
 */
#include "plot/cyclepictures.h"

#include "plot/crankforcesplot.h"
#include "plot/crankpinplot.h"
#include "plot/flywheelplot.h"
#include "plot/quantitylabels.h"
#include "plot/roundeddiagramplot.h"
#include "plot/torqueplot.h"

#include <QCoreApplication>

#include <initializer_list>
#include <memory>

namespace tervox::plot {

namespace {

using calc::QuantityId;

QString Caption(const char* text) {
    // The context must match the one given to QT_TRANSLATE_NOOP at each call, or the extracted
    // translations would not be found.
    return QCoreApplication::translate("tervox::plot::CyclePictures", text);
}

// "P, Pг, Pj": the symbols of the quantities a picture draws.
QString Symbols(std::initializer_list<QuantityId> ids) {
    // The symbols come from LabelOf, so these tab names follow the plots' own labels rather than a
    // translation.
    QStringList out;
    for (const QuantityId id : ids)
        out << LabelOf(id).symbol;
    return out.join(QStringLiteral(", "));
}

} // namespace

std::vector<NamedPicture> RoundedDiagramPictures(const course::RatedPoint& rated,
                                                 const course::Kinematics& k,
                                                 const course::RoundedDiagram& d,
                                                 const course::PressureCurve& theoretical,
                                                 const QString& sep) {
    using Axis = RoundedDiagramPlot::Axis;
    // Both pictures share one plot type and the same inputs, differing only in the Axis, so p–V
    // and p–φ come from one diagram.
    return {PictureOf(QStringLiteral("rounded-pv"),
                      Caption(QT_TRANSLATE_NOOP("tervox::plot::CyclePictures", "p\u2013V")),
                      std::make_shared<const RoundedDiagramPlot>(rated, k, d, theoretical,
                                                                 Axis::Volume, sep)),
            PictureOf(QStringLiteral("rounded-pphi"),
                      Caption(QT_TRANSLATE_NOOP("tervox::plot::CyclePictures", "p\u2013\u03c6")),
                      std::make_shared<const RoundedDiagramPlot>(rated, k, d, theoretical,
                                                                 Axis::Angle, sep))};
}

std::vector<NamedPicture> DynamicsPictures(const course::DynamicsSection& s, const QString& sep) {
    const course::Dynamics& d = s.dynamics;
    const bool rounded = s.roundedPressure;
    using Set = CrankForcesPlot::Set;
    // The two force pictures likewise share CrankForcesPlot and differ only in the Set; every
    // dynamics plot gets the same rounded flag from the section.
    return {PictureOf(QStringLiteral("forces"),
                      Symbols({QuantityId::P_sum, QuantityId::P_g, QuantityId::P_j}),
                      std::make_shared<const CrankForcesPlot>(d, rounded, Set::PistonPin, sep)),
            PictureOf(QStringLiteral("rod-forces"),
                      Symbols({QuantityId::N_side, QuantityId::S_rod, QuantityId::K_rad,
                               QuantityId::T_tan}),
                      std::make_shared<const CrankForcesPlot>(d, rounded, Set::Mechanism, sep)),
            PictureOf(QStringLiteral("torque"),
                      Caption(QT_TRANSLATE_NOOP("tervox::plot::CyclePictures", "Torque")),
                      std::make_shared<const TorquePlot>(d, rounded, sep)),
            PictureOf(QStringLiteral("crankpin"),
                      Caption(QT_TRANSLATE_NOOP("tervox::plot::CyclePictures", "Crankpin")),
                      std::make_shared<const CrankpinPlot>(d, rounded, sep))};
}

std::vector<NamedPicture> FlywheelPictures(const course::Flywheel& f, const course::Dynamics& d,
                                           const QString& sep) {
    return {PictureOf(
        QStringLiteral("flywheel"),
        Caption(QT_TRANSLATE_NOOP("tervox::plot::CyclePictures", "Torque and excess work")),
        std::make_shared<const FlywheelPlot>(f, d, sep))};
}

} // namespace tervox::plot
