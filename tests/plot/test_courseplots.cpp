// The course sections' plots painted into an image, no window: the rated point, the
// greatest torque, the heat balance's bars and the kinematics' extremes land where
// the plots' own mapping puts them, and the scales cut their ranges in round steps.
// Beside them the indicator diagram's picture, whose symbols are set with their
// subscripts.
#include "calc/indicatordiagram.h"
#include "common/completedrun.h"
#include "course/dynamicssection.h"
#include "course/flywheel.h"
#include "course/heatbalance.h"
#include "course/kinematics.h"
#include "course/ratedpoint.h"
#include "course/speedcharacteristic.h"
#include "plot/courseaxes.h"
#include "plot/courseexport.h"
#include "plot/crankforcesplot.h"
#include "plot/crankpinplot.h"
#include "plot/cyclepictures.h"
#include "plot/diagramplot.h"
#include "plot/flywheelplot.h"
#include "plot/heatbalanceplot.h"
#include "plot/kinematicsplot.h"
#include "plot/plotfile.h"
#include "plot/plotpalette.h"
#include "plot/roundeddiagramplot.h"
#include "plot/speedcharacteristicplot.h"
#include "plot/torqueplot.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <cmath>

using namespace Qt::StringLiterals;
namespace calc = tervox::calc;
namespace course = tervox::course;
namespace plot = tervox::plot;

namespace {

const QRectF kArea(0, 0, 1000, 620);

template <typename Plot> QImage Painted(const Plot& p) {
    QImage picture(kArea.size().toSize(), QImage::Format_RGB32);
    QPainter painter(&picture);
    p.paint(painter, kArea);
    return picture;
}

// Whether a pixel within `reach` of `at` is close to the colour.
bool ColourNear(const QImage& picture, QPointF at, const QColor& colour, int reach = 2) {
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const QColor c = picture.pixelColor(at.toPoint() + QPoint(dx, dy));
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                    std::abs(c.blue() - colour.blue()) <
                60)
                return true;
        }
    return false;
}

course::RatedPoint Rated(calc::EngineType type) {
    return course::RatedPointOf(tervox::test::Run(type));
}

// The later sections over a run's rated point with their defaults.
struct Cycle {
    course::RatedPoint rated;
    course::Kinematics kinematics;
    course::DynamicsSection section;
    course::Flywheel flywheel;
};

Cycle CycleOf(calc::EngineType type) {
    Cycle c;
    c.rated = Rated(type);
    const course::CourseInputs in = course::DefaultCourseInputs(type, c.rated.n.value());
    c.kinematics = course::ComputeKinematics(c.rated.S.value(), c.rated.n.value(), in.kinematics);
    c.section = course::ComputeDynamicsSection(c.rated, c.kinematics, in);
    c.flywheel =
        course::ComputeFlywheel(c.section.dynamics.summed, c.kinematics.omega, in.flywheel);
    return c;
}

// How many pixels along a horizontal line across `plot` at height y are near the colour.
int ColouredAlong(const QImage& picture, const QRectF& plot, double y, const QColor& colour) {
    int count = 0;
    for (double x = plot.left() + 2; x < plot.right() - 2; x += 1)
        count += ColourNear(picture, QPointF(x, y), colour, 1);
    return count;
}

// One text of an SVG picture as QSvgGenerator writes it: each QPainter::drawText a
// <text> element with its baseline's start and its font's size.
struct SvgText {
    QString text;
    double x = 0, y = 0, size = 0;
};

std::vector<SvgText> SvgTexts(const QByteArray& svg) {
    std::vector<SvgText> texts;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"text")
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        SvgText t;
        t.x = a.value(QLatin1String("x")).toDouble();
        t.y = a.value(QLatin1String("y")).toDouble();
        t.size = a.value(QLatin1String("font-size")).toDouble();
        t.text = xml.readElementText();
        texts.push_back(t);
    }
    return texts;
}

// The texts joined where one goes on from the other on the same baseline in the same
// size: the generator writes a line in pieces where the script changes (Cyrillic to
// Latin, "давление " then "p").
std::vector<SvgText> Joined(const std::vector<SvgText>& pieces) {
    std::vector<SvgText> lines;
    for (const SvgText& t : pieces) {
        if (!lines.empty() && lines.back().y == t.y && lines.back().size == t.size &&
            t.x > lines.back().x)
            lines.back().text += t.text;
        else
            lines.push_back(t);
    }
    return lines;
}

// Whether `script` is set as a subscript right after a text ending in `before`: the
// next text, smaller, to the right of it, its baseline lower.
bool SetAsSubscript(const std::vector<SvgText>& pieces, const QString& before,
                    const QString& script) {
    const std::vector<SvgText> texts = Joined(pieces);
    for (std::size_t i = 0; i + 1 < texts.size(); ++i) {
        const SvgText& a = texts[i];
        const SvgText& b = texts[i + 1];
        if (a.text.endsWith(before) && b.text == script && b.size < a.size && b.y > a.y &&
            b.x > a.x)
            return true;
    }
    return false;
}

} // namespace

class TestCoursePlots : public QObject {
    Q_OBJECT
private slots:
    void rangesHoldTheirValuesInRoundSteps_data();
    void rangesHoldTheirValuesInRoundSteps();
    void ratedPointAndTorqueMaximumLandWhereMapSays_data();
    void ratedPointAndTorqueMaximumLandWhereMapSays();
    void heatBalanceBarsStandForTheShares();
    void kinematicsMarksItsExtremes();
    void nothingDrawableIsSaidNotPainted();
    void torqueMeanLineStandsAtTheMeanTorque();
    void crankpinDiagramHasTheCrankUprightAndOneScale();
    void roundedDiagramNamesItsPointsWhereTheyLie();
    void forcesDrawAJumpAsAVerticalStroke();
    void flywheelMarksTheSwingOfTheExcessWork();
    void cyclePicturesAreNamedAndWrittenOrRefused();
    void indicatorDiagramSetsItsSymbolsWithSubscripts_data();
    void indicatorDiagramSetsItsSymbolsWithSubscripts();
};

void TestCoursePlots::rangesHoldTheirValuesInRoundSteps_data() {
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<int>("divisions");
    QTest::addColumn<bool>("exactly");
    QTest::newRow("torque") << 168.3 << 198.5 << 6 << true;
    QTest::newRow("power from zero") << 0.0 << 151.2 << 6 << true;
    QTest::newRow("acceleration") << -2378.6 << 4191.1 << 6 << false;
    QTest::newRow("travel") << 0.0 << 0.1129 << 6 << false;
    QTest::newRow("one value") << 5.0 << 5.0 << 4 << true;
    QTest::newRow("negative only") << -0.9 << -0.1 << 5 << false;
}

void TestCoursePlots::rangesHoldTheirValuesInRoundSteps() {
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(int, divisions);
    QFETCH(bool, exactly);
    const plot::AxisRange r = plot::RangeInSteps(
        low, high, divisions, exactly ? plot::Divisions::Exactly : plot::Divisions::AtMost);
    QVERIFY(r.low <= low && r.high >= high);
    const double steps = (r.high - r.low) / r.step;
    QVERIFY(std::fabs(steps - std::round(steps)) < 1e-9);
    if (exactly)
        QCOMPARE(std::lround(steps), long(divisions));
    else
        QVERIFY(std::lround(steps) <= divisions);
    // A round step: 1, 2 or 5 times a power of ten, and the range starts on it.
    const double mantissa = r.step / std::pow(10.0, std::floor(std::log10(r.step)));
    QVERIFY2(std::fabs(mantissa - 1) < 1e-9 || std::fabs(mantissa - 2) < 1e-9 ||
                 std::fabs(mantissa - 5) < 1e-9,
             qPrintable(QString::number(r.step)));
    QVERIFY(std::fabs(r.low / r.step - std::round(r.low / r.step)) < 1e-9);
    // No step wasted below the values (a single value has room on either side).
    if (high > low)
        QVERIFY(r.low + r.step > low);
    else
        QVERIFY(r.low < low && r.high > high);
}

void TestCoursePlots::ratedPointAndTorqueMaximumLandWhereMapSays_data() {
    QTest::addColumn<calc::EngineType>("type");
    QTest::newRow("diesel") << calc::EngineType::Diesel;
    QTest::newRow("gasoline") << calc::EngineType::Gasoline;
}

void TestCoursePlots::ratedPointAndTorqueMaximumLandWhereMapSays() {
    QFETCH(calc::EngineType, type);
    const course::RatedPoint rated = Rated(type);
    auto inputs = course::DefaultSpeedCharacteristicInputs(type, rated.n.value());
    // A range beyond the rated speed, so that its line stands inside the sheet.
    inputs.nMax = rated.n.value() * 1.2L;
    const course::SpeedCharacteristic sc = course::ComputeSpeedCharacteristic(rated, inputs);
    const plot::SpeedCharacteristicPlot p(sc, rated.n.value(), u","_s);
    QVERIFY(p.drawable());
    const QImage picture = Painted(p);
    const QRectF frame = p.plotRect(kArea);

    // The rated point on the power curve, in its colour.
    const QPointF ratedAt =
        p.map(kArea, plot::SpeedCharacteristicPlot::CurveNe, rated.n.value(), rated.Ne.value());
    QVERIFY(frame.contains(ratedAt));
    QVERIFY(ColourNear(picture, ratedAt, plot::plotpalette::kBlue));
    // The dotted line through the rated speed: grey dots down the lower half of the
    // sheet, where no label covers it.
    int grey = 0;
    for (double y = frame.center().y(); y < frame.bottom() - 2; y += 1)
        grey += ColourNear(picture, QPointF(ratedAt.x(), y), plot::plotpalette::kDarkGrey, 0);
    QVERIFY2(grey > 10, qPrintable(QString::number(grey)));
    // The greatest torque's mark, filled with the torque's colour.
    const QPointF torqueAt =
        p.map(kArea, plot::SpeedCharacteristicPlot::CurveMe, sc.nAtMeMax, sc.MeMax);
    QVERIFY(frame.contains(torqueAt));
    QVERIFY(ColourNear(picture, torqueAt, plot::plotpalette::kRed, 1));
    // Every point of each curve inside the sheet.
    for (const course::SpeedPoint& point : sc.points) {
        for (std::size_t c = 0; c < plot::SpeedCharacteristicPlot::kCurveCount; ++c) {
            const long double v = c == plot::SpeedCharacteristicPlot::CurveMe   ? point.Me
                                  : c == plot::SpeedCharacteristicPlot::CurveNe ? point.Ne
                                  : c == plot::SpeedCharacteristicPlot::CurveGe ? point.ge
                                                                                : point.Gt;
            QVERIFY(frame.adjusted(-0.5, -0.5, 0.5, 0.5).contains(p.map(kArea, c, point.n, v)));
        }
    }
}

void TestCoursePlots::heatBalanceBarsStandForTheShares() {
    const course::HeatBalance h =
        course::ComputeHeatBalance(Rated(calc::EngineType::Gasoline), course::HeatBalanceInputs{});
    const plot::HeatBalancePlot p(h, u","_s);
    QVERIFY(p.drawable());
    const QImage picture = Painted(p);
    const long double shares[] = {h.qe, h.qr, h.qnc, h.qrest};
    const QColor colours[] = {plot::plotpalette::kBlue, plot::plotpalette::kOrange,
                              plot::plotpalette::kRed, plot::plotpalette::kDarkGrey};
    const double perCent =
        p.barRect(kArea, plot::HeatBalancePlot::PartQe).height() / static_cast<double>(h.qe);
    for (std::size_t part = 0; part < plot::HeatBalancePlot::kPartCount; ++part) {
        const QRectF bar = p.barRect(kArea, part);
        // Heights in proportion to the shares, the bars side by side in order.
        QVERIFY(std::fabs(bar.height() - perCent * std::fabs(static_cast<double>(shares[part]))) <
                0.01);
        if (part > 0)
            QVERIFY(bar.left() > p.barRect(kArea, part - 1).right());
        if (bar.height() > 4)
            QVERIFY2(ColourNear(picture, bar.center(), colours[part], 0),
                     qPrintable(QString::number(part)));
    }
}

void TestCoursePlots::kinematicsMarksItsExtremes() {
    const course::RatedPoint rated = Rated(calc::EngineType::Diesel);
    const course::Kinematics k = course::ComputeKinematics(rated.S.value(), rated.n.value(), {});
    const plot::KinematicsPlot p(k, u","_s);
    QVERIFY(p.drawable());
    const QImage picture = Painted(p);
    using KP = plot::KinematicsPlot;
    // The extremes the plot finds are the mechanism's: jп greatest at TDC, least
    // where the course layer puts it; vп greatest where it says.
    QCOMPARE(k.points[p.greatestAt(KP::PanelJ)].phi, 0.0L);
    QCOMPARE(k.points[p.greatestAt(KP::PanelJ)].j, k.jMax);
    QVERIFY(std::fabs(static_cast<double>(k.points[p.leastAt(KP::PanelJ)].phi - k.phiAtJMin)) <=
            static_cast<double>(k.points[1].phi));
    QVERIFY(std::fabs(static_cast<double>(k.points[p.greatestAt(KP::PanelV)].v - k.vMax)) <
            0.01 * static_cast<double>(k.vMax));
    // Each marked where map() says, in its panel's colour, and inside that panel.
    const QColor colours[] = {plot::plotpalette::kBlue, plot::plotpalette::kGreen,
                              plot::plotpalette::kRed};
    for (std::size_t panel = 0; panel < KP::kPanelCount; ++panel) {
        const course::KinematicsPoint& top = k.points[p.greatestAt(panel)];
        const long double value = panel == KP::PanelSx  ? top.Sx
                                  : panel == KP::PanelV ? top.v
                                                        : top.j;
        const QPointF at = p.map(kArea, panel, top.phi, value);
        QVERIFY(p.plotRect(kArea, panel).adjusted(-1, -1, 1, 1).contains(at));
        QVERIFY2(ColourNear(picture, at, colours[panel], 1), qPrintable(QString::number(panel)));
        if (panel > 0)
            QVERIFY(p.plotRect(kArea, panel).top() > p.plotRect(kArea, panel - 1).bottom());
    }
}

void TestCoursePlots::torqueMeanLineStandsAtTheMeanTorque() {
    for (const calc::EngineType type : {calc::EngineType::Diesel, calc::EngineType::Gasoline}) {
        const Cycle c = CycleOf(type);
        const course::Dynamics& d = c.section.dynamics;
        const plot::TorquePlot p(d, false, u","_s);
        QVERIFY(p.drawable());
        const QImage picture = Painted(p);
        const QRectF plot = p.plotRect(kArea);
        // The mean line in red right across the plot, at MMean's height; the rated Me
        // dashed in grey at its own.
        const double meanY = p.map(kArea, 0, static_cast<double>(d.MMean)).y();
        QVERIFY(plot.contains(QPointF(plot.center().x(), meanY)));
        QVERIFY2(ColouredAlong(picture, plot, meanY, plot::plotpalette::kRed) > plot.width() * 0.6,
                 qPrintable(QString::number(
                     ColouredAlong(picture, plot, meanY, plot::plotpalette::kRed))));
        const double ratedY = p.map(kArea, 0, static_cast<double>(d.MeRated)).y();
        QVERIFY(ColouredAlong(picture, plot, ratedY, plot::plotpalette::kDarkGrey) >
                plot.width() * 0.3);
        // The curve passes through its points (but where a label stands on it).
        QCOMPARE(p.map(kArea, static_cast<double>(d.interval), 0).x(), plot.right());
        int on = 0, checked = 0;
        for (std::size_t i = 0; i < d.summed.size(); i += 3, ++checked)
            on += ColourNear(picture,
                             p.map(kArea, static_cast<double>(d.summed[i].phi),
                                   static_cast<double>(d.summed[i].M)),
                             plot::plotpalette::kBlue);
        QVERIFY2(on >= checked * 9 / 10, qPrintable(u"%1 of %2"_s.arg(on).arg(checked)));
    }
}

void TestCoursePlots::crankpinDiagramHasTheCrankUprightAndOneScale() {
    for (const calc::EngineType type : {calc::EngineType::Diesel, calc::EngineType::Gasoline}) {
        const Cycle c = CycleOf(type);
        const course::Dynamics& d = c.section.dynamics;
        const plot::CrankpinPlot p(d, false, u","_s);
        QVERIFY(p.drawable());
        const QImage picture = Painted(p);
        const QPointF pole = p.map(kArea, 0, 0);
        QVERIFY(p.plotRect(kArea).contains(pole));
        // One scale on both axes: a newton is as long across as down.
        const QPointF across = p.map(kArea, 1000, 0) - pole, down = p.map(kArea, 0, 1000) - pole;
        QVERIFY(std::fabs(across.x() - down.y()) < 1e-9 && across.y() == 0 && down.x() == 0);
        // T to the right in the direction of rotation, the load toward the shaft's axis
        // downward.
        QVERIFY(across.x() > 0 && down.y() > 0);
        for (const course::CrankpinLoad& load : d.crankpin) {
            const QPointF at = p.map(kArea, static_cast<double>(load.tangential),
                                     static_cast<double>(load.radial));
            const double turns = static_cast<double>(load.phi) / 180;
            if (std::fabs(turns - std::round(turns)) < 1e-12) {
                // At the dead centres T = 0: the curve crosses the vertical axis.
                QVERIFY2(std::fabs(at.x() - pole.x()) < 0.5,
                         qPrintable(QString::number(static_cast<double>(load.phi))));
            }
            if (load.phi == 0) {
                // At TDC of intake: the inertia and the rod's centrifugal force pull the
                // pin away from the shaft: above the pole, by K + KRш.
                QCOMPARE(at.y(), pole.y() + static_cast<double>(load.radial) * down.y() / 1000);
                QVERIFY(at.y() < pole.y());
                QVERIFY(ColourNear(picture, at, plot::plotpalette::kBlue));
            }
            if (load.phi == 360) // combustion TDC: the gas presses the pin toward the axis
                QVERIFY(at.y() > pole.y());
        }
    }
}

void TestCoursePlots::roundedDiagramNamesItsPointsWhereTheyLie() {
    const Cycle c = CycleOf(calc::EngineType::Gasoline);
    const course::RoundedDiagram& d = c.section.rounded;
    using Axis = plot::RoundedDiagramPlot::Axis;
    for (const Axis axis : {Axis::Volume, Axis::Angle}) {
        const plot::RoundedDiagramPlot p(c.rated, c.kinematics, d, c.section.theoretical, axis,
                                         u","_s);
        QVERIFY(p.drawable());
        const QImage picture = Painted(p);
        QCOMPARE(p.points().size(), d.points.size());
        for (std::size_t i = 0; i < d.points.size(); ++i) {
            const QPointF value = p.points()[i].value;
            QCOMPARE(value.y(), static_cast<double>(d.points[i].p));
            // c″ at TDC: V = Vc, φ = 360°; b″ at BDC: V = Va = ε·Vc, φ = 540°.
            if (QString::fromUtf8(d.points[i].name) == u"c″"_s)
                QCOMPARE(value.x(), axis == Axis::Volume ? 1.0 : 360.0);
            if (QString::fromUtf8(d.points[i].name) == u"b″"_s) {
                QVERIFY(std::fabs(value.x() - (axis == Axis::Volume
                                                   ? static_cast<double>(c.rated.eps.value())
                                                   : 540.0)) < 1e-12);
            }
            QVERIFY2(ColourNear(picture, p.map(kArea, value.x(), value.y()),
                                plot::plotpalette::kOrange, 1),
                     d.points[i].name);
        }
        // The peak's name in the English notation (no translation installed).
        QCOMPARE(p.points()[5].name, u"z″"_s);
    }
}

void TestCoursePlots::forcesDrawAJumpAsAVerticalStroke() {
    const Cycle c = CycleOf(calc::EngineType::Gasoline);
    const course::Dynamics& d = c.section.dynamics;
    const plot::CrankForcesPlot p(d, false, plot::CrankForcesPlot::Set::PistonPin, u","_s);
    QVERIFY(p.drawable());
    const QImage picture = Painted(p);
    for (const course::DynamicsPoint& point : d.points) {
        if (point.pBefore == point.pAfter || point.phi != 360)
            continue;
        // Halfway up the gas force's jump at combustion TDC, the stroke in its colour.
        const double middle = static_cast<double>(point.before.Pg + point.after.Pg) / 2;
        QVERIFY(ColourNear(picture, p.map(kArea, 360, middle), plot::plotpalette::kBlue, 1));
        return;
    }
    QFAIL("the theoretical pressure has no jump at 360°");
}

void TestCoursePlots::flywheelMarksTheSwingOfTheExcessWork() {
    const Cycle c = CycleOf(calc::EngineType::Diesel);
    const course::Dynamics& d = c.section.dynamics;
    const plot::FlywheelPlot p(c.flywheel, d, u","_s);
    QVERIFY(p.drawable());
    const QImage picture = Painted(p);
    using FP = plot::FlywheelPlot;
    // The least and greatest W where the flywheel's figures put them, marked, their
    // difference ΔE.
    QCOMPARE(p.least().x(), static_cast<double>(c.flywheel.phiAtMin));
    QCOMPARE(p.greatest().x(), static_cast<double>(c.flywheel.phiAtMax));
    QVERIFY(
        std::fabs(p.greatest().y() - p.least().y() - static_cast<double>(c.flywheel.excessWork)) <
        1e-9 * static_cast<double>(c.flywheel.excessWork));
    for (const QPointF& mark : {p.least(), p.greatest()})
        QVERIFY(ColourNear(picture, p.map(kArea, FP::PanelWork, mark.x(), mark.y()),
                           plot::plotpalette::kGreen, 1));
    // The mean line in the torque's panel, red across it.
    const QRectF torque = p.plotRect(kArea, FP::PanelTorque);
    const double meanY = p.map(kArea, FP::PanelTorque, 0, p.mean()).y();
    QVERIFY(ColouredAlong(picture, torque, meanY, plot::plotpalette::kRed) > torque.width() * 0.6);
    QVERIFY(p.plotRect(kArea, FP::PanelWork).top() > torque.bottom());
}

void TestCoursePlots::cyclePicturesAreNamedAndWrittenOrRefused() {
    const Cycle c = CycleOf(calc::EngineType::Gasoline);
    std::vector<plot::NamedPicture> all = plot::RoundedDiagramPictures(
        c.rated, c.kinematics, c.section.rounded, c.section.theoretical, u","_s);
    for (auto& p : plot::DynamicsPictures(c.section, u","_s))
        all.push_back(std::move(p));
    for (auto& p : plot::FlywheelPictures(c.flywheel, c.section.dynamics, u","_s))
        all.push_back(std::move(p));
    QStringList names;
    for (const plot::NamedPicture& p : all)
        names << p.name;
    QCOMPARE(names, (QStringList{u"rounded-pv"_s, u"rounded-pphi"_s, u"forces"_s, u"rod-forces"_s,
                                 u"torque"_s, u"crankpin"_s, u"flywheel"_s}));
    QTemporaryDir dir;
    for (const plot::NamedPicture& p : all) {
        QVERIFY(!p.caption.isEmpty());
        const QString path = dir.filePath(p.name + u".png"_s);
        QCOMPARE(p.write(path), QString());
        QCOMPARE(QImage(path).size(), QSize(1200, 840));
    }
    // Dynamics without points: refused, nothing written.
    const course::Dynamics none;
    const QString path = dir.filePath(u"empty.png"_s);
    const QString why = plot::WriteTorquePicture(none, false, u","_s, path);
    QVERIFY(why.contains(u"nothing to draw"_s));
    QVERIFY(!QFile::exists(path));
    QVERIFY(!plot::CrankpinPlot(none, false, u","_s).drawable());
    QVERIFY(!plot::CrankForcesPlot(none, false, plot::CrankForcesPlot::Set::Mechanism, u","_s)
                 .drawable());
    QVERIFY(!plot::FlywheelPlot(course::Flywheel{}, none, u","_s).drawable());
}

void TestCoursePlots::nothingDrawableIsSaidNotPainted() {
    const course::SpeedCharacteristic empty;
    const plot::SpeedCharacteristicPlot speed(empty, 2000, u","_s);
    QVERIFY(!speed.drawable());
    course::HeatBalance noHeat;
    noHeat.Q0 = 0;
    QVERIFY(!plot::HeatBalancePlot(noHeat, u","_s).drawable());
    course::Kinematics broken;
    broken.points.resize(3);
    broken.points[1].j = NAN;
    broken.points[2].phi = 2;
    QVERIFY(!plot::KinematicsPlot(broken, u","_s).drawable());
    // What is painted instead is a sentence on white, no curve.
    const QImage picture = Painted(speed);
    int coloured = 0;
    for (int y = 0; y < picture.height(); y += 2)
        for (int x = 0; x < picture.width(); x += 2) {
            const QColor c = picture.pixelColor(x, y);
            coloured += std::max({c.red(), c.green(), c.blue()}) -
                            std::min({c.red(), c.green(), c.blue()}) >
                        40;
        }
    QCOMPARE(coloured, 0);
}

void TestCoursePlots::indicatorDiagramSetsItsSymbolsWithSubscripts_data() {
    QTest::addColumn<bool>("russian");
    QTest::addColumn<bool>("logarithmic");
    // Pairs: the text a symbol's letter ends, then its subscript.
    QTest::addColumn<QStringList>("subscripts");
    const QStringList english = {u"compression, n"_s,     u"1"_s, u"expansion, n"_s, u"2"_s,
                                 u"ambient pressure p"_s, u"0"_s, u"p′"_s,           u"i"_s};
    const QStringList russian = {u"сжатие, n"_s,
                                 u"1"_s,
                                 u"расширение, n"_s,
                                 u"2"_s,
                                 u"давление окружающей среды p"_s,
                                 u"0"_s,
                                 u"p′"_s,
                                 u"i"_s};
    QTest::newRow("English") << false << false << english;
    // On logarithmic axes p0 is named beside its line as well.
    QTest::newRow("English, logarithmic")
        << false << true << (QStringList(english) << u"p"_s << u"0"_s);
    QTest::newRow("Russian") << true << false << russian;
    QTest::newRow("Russian, logarithmic")
        << true << true << (QStringList(russian) << u"p"_s << u"0"_s);
}

void TestCoursePlots::indicatorDiagramSetsItsSymbolsWithSubscripts() {
    QFETCH(bool, russian);
    QFETCH(bool, logarithmic);
    QFETCH(QStringList, subscripts);
    QTranslator translator;
    if (russian) {
        QVERIFY(translator.load(u":/i18n/tervox_ru.qm"_s));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    const calc::CompletedRun run = tervox::test::Run(calc::EngineType::Diesel);
    const calc::IndicatorDiagram diagram = calc::BuildIndicatorDiagram(run.type, run.state);
    plot::DiagramPlot p(diagram, u","_s);
    p.setLogarithmic(logarithmic);
    const QByteArray svg = plot::SvgPicture(
        [&p](QPainter& painter, const QRectF& area) { p.paint(painter, area); }, {});
    if (russian)
        QCoreApplication::removeTranslator(&translator);
    const std::vector<SvgText> texts = SvgTexts(svg);
    QVERIFY(texts.size() > 20);
    QString all;
    for (const SvgText& t : texts)
        all += t.text + u'|';
    // Neither the program's key nor a symbol with its subscript on the line.
    for (const QString& plain : {u"Pip"_s, u"p′i"_s, u"n1"_s, u"n2"_s, u"p0"_s})
        QVERIFY2(!all.contains(plain), qPrintable(plain + u" in "_s + all));
    for (qsizetype i = 0; i + 1 < subscripts.size(); i += 2)
        QVERIFY2(SetAsSubscript(texts, subscripts[i], subscripts[i + 1]),
                 qPrintable(subscripts[i] + u"_"_s + subscripts[i + 1] + u" in "_s + all));
}

QTEST_MAIN(TestCoursePlots)
#include "test_courseplots.moc"
