// The tornado chart of a sensitivity as the window and the exported pictures draw
// it: the layout of each panel (rows by size, bars left and right of zero, what has
// no row), the colours painted where the layout puts them, and the files.
#include "plot/tornadoexport.h"
#include "plot/tornadoplot.h"

#include "calc/fieldtexts.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;
namespace calc = tervox::calc;
using calc::FieldId;
using tervox::plot::TornadoPanel;
using tervox::plot::TornadoPlot;

namespace {

// One input of a hand-made sensitivity: the change of every quantity, in % of the
// run's value, when it is lowered and raised; nullopt for a point that stopped.
struct HandRow {
    FieldId field;
    std::optional<double> low, high;
    bool moved = true;
};
using HandRows = std::vector<HandRow>;

// The base run's value of every quantity: any non-zero value does, the plot draws
// shares of it.
constexpr long double kBase = 2;

// A sensitivity as tervox::study::ComputeSensitivity leaves one, with the rows given in the
// order given as every quantity's ranking (the rows list them largest first, as the
// ranking does), then every input the rows do not name, moved without an effect.
tervox::study::Sensitivity Hand(const HandRows& rows) {
    tervox::study::Sensitivity s;
    s.percent = 5;
    s.base = {kBase, kBase, kBase, kBase};
    std::vector<bool> named(calc::kFieldCount, false);
    for (std::size_t i = 0; i < calc::kFieldCount; ++i) {
        tervox::study::SensitivityInput& in = s.inputs[i];
        in.field = static_cast<FieldId>(i);
        in.step = tervox::study::SensitivityStep::Relative;
        in.status = {"ok", "ok"};
        in.y = {{{kBase, kBase, kBase, kBase}, {kBase, kBase, kBase, kBase}}};
    }
    std::vector<tervox::study::SensitivityEffect> ranking;
    std::vector<tervox::study::SensitivityEffect> unmoved;
    for (const HandRow& r : rows) {
        const auto i = static_cast<std::size_t>(r.field);
        named[i] = true;
        tervox::study::SensitivityInput& in = s.inputs[i];
        tervox::study::SensitivityEffect e;
        e.field = r.field;
        if (!r.moved) {
            in.step = tervox::study::SensitivityStep::Skipped;
            in.reason = "not moved: a whole number";
            unmoved.push_back(e);
            continue;
        }
        const std::optional<double> sides[2] = {r.low, r.high};
        for (std::size_t side = 0; side < 2; ++side) {
            if (!sides[side]) {
                in.status[side] = "Floating point division by zero";
                for (long double& y : in.y[side])
                    y = std::nanl("");
                continue;
            }
            const long double change = kBase * static_cast<long double>(*sides[side]) / 100;
            for (long double& y : in.y[side])
                y = kBase + change;
            e.change[side] = change;
            e.relative[side] = change / kBase;
            e.size = std::max(e.size.value_or(0), std::fabs(change));
        }
        ranking.push_back(e);
    }
    for (std::size_t i = 0; i < calc::kFieldCount; ++i)
        if (!named[i]) {
            tervox::study::SensitivityEffect e;
            e.field = static_cast<FieldId>(i);
            e.change = {0.0L, 0.0L};
            e.relative = {0.0L, 0.0L};
            e.size = 0;
            ranking.push_back(e);
        }
    ranking.insert(ranking.end(), unmoved.begin(), unmoved.end());
    for (auto& r : s.ranking)
        r = ranking;
    return s;
}

const QRectF kArea(0, 0, 1200, 840);

bool Near(double a, double b) {
    return std::fabs(a - b) < 0.01;
}

} // namespace

Q_DECLARE_METATYPE(HandRows)

class TestTornadoPlot : public QObject {
    Q_OBJECT
private slots:
    void panelsFollowTheSensitivity_data();
    void panelsFollowTheSensitivity();
    void theDefaultDieselRunIsDrawnLargestFirstWithTheSignsOfItsChanges();
    void picturesAreWrittenWithTheDecimalSeparator_data();
    void picturesAreWrittenWithTheDecimalSeparator();
    void badNamesAndFailuresWriteNoFile();
};

void TestTornadoPlot::panelsFollowTheSensitivity_data() {
    QTest::addColumn<HandRows>("rows");
    QTest::addColumn<QRectF>("area");
    // Whether every moved input has a row; otherwise the rows that have no room are
    // named under the panel.
    QTest::addColumn<bool>("allFit");
    // Each input in the largest-first order of a ranking.
    QTest::newRow("rising and falling") << HandRows{{FieldId::nodin, -26.2, 32.1},
                                                    {FieldId::ndva, 11.1, -10.1},
                                                    {FieldId::StSzhatia, -3.8, 3.7}}
                                        << kArea << true;
    // A quantity with a turning point near the run: both changes on one side.
    QTest::newRow("both on one side")
        << HandRows{{FieldId::lambd, 6, 2}, {FieldId::roh, -1, -4}, {FieldId::Toe, 0.5, -0.5}}
        << kArea << true;
    // A point that stopped has no bar, only its cross; one with both stopped keeps its row.
    QTest::newRow("stopped points") << HandRows{{FieldId::StSzhatia, std::nullopt, 12.5},
                                                {FieldId::Izbytokvoz, -5, 5},
                                                {FieldId::nodin, 4, std::nullopt},
                                                {FieldId::Dublw, std::nullopt, -3},
                                                {FieldId::Poe, std::nullopt, std::nullopt}}
                                    << kArea << true;
    // Not moved: no row and no bar, in whatever place of the ranking.
    QTest::newRow("input not moved")
        << HandRows{{FieldId::Chislocilind, {}, {}, false}, {FieldId::Chastota, -2, 2}} << kArea
        << true;
    // Twenty rows in the smallest picture: a panel of 450 x 200 has room for fewer;
    // the rest are named, in order.
    HandRows many;
    for (int i = 1; i <= 20; ++i)
        many.push_back({static_cast<FieldId>(i + 1), -0.5 * (21 - i), 0.4 * (21 - i)});
    QTest::newRow("more rows than room") << many << QRectF(0, 0, 900, 460) << false;
}

void TestTornadoPlot::panelsFollowTheSensitivity() {
    QFETCH(HandRows, rows);
    QFETCH(QRectF, area);
    QFETCH(bool, allFit);
    const tervox::study::Sensitivity s = Hand(rows);
    const TornadoPlot plot(s, u","_s);
    QImage picture(area.size().toSize(), QImage::Format_RGB32);
    QPainter painter(&picture);
    plot.paint(painter, area);
    painter.end();
    const auto colourAt = [&](QPointF at) { return picture.pixelColor(at.toPoint()); };
    const QColor lowered(0x1f, 0x5f, 0xa8), raised(0xd9, 0x73, 0x1a);
    const auto red = [](QColor c) { return c.red() > 150 && c.green() < 110 && c.blue() < 110; };

    HandRows moved;
    for (const HandRow& r : rows)
        if (r.moved)
            moved.push_back(r);
    for (std::size_t q = 0; q < tervox::study::kSweepQuantityCount; ++q) {
        const TornadoPanel panel = plot.panel(area, q);
        QCOMPARE(panel.rows.size() + panel.more.size(), moved.size());
        if (allFit) {
            QCOMPARE(panel.rows.size(), moved.size());
        } else {
            // Cut, but no row so thin that its 11-pixel label would not read.
            QVERIFY(panel.rows.size() >= 5 && panel.rows.size() < moved.size());
            for (const auto& row : panel.rows)
                QVERIFY(row.band.height() >= 14);
        }
        // Every input the rows do not name changed nothing, and is said to.
        QCOMPARE(panel.noEffect.size(), calc::kFieldCount - rows.size());
        QVERIFY(panel.plot.contains(QPointF(panel.zeroX, panel.plot.center().y())));

        double pixelsPerPercent = 0;
        for (std::size_t k = 0; k < moved.size(); ++k) {
            const HandRow& want = moved[k];
            if (k >= panel.rows.size()) {
                QCOMPARE(panel.more[k - panel.rows.size()], want.field);
                continue;
            }
            const tervox::plot::TornadoRow& row = panel.rows[k];
            QCOMPARE(row.field, want.field);
            // Top to bottom in the ranking's order, inside the plot.
            if (k > 0)
                QVERIFY(row.band.top() >= panel.rows[k - 1].band.bottom() - 0.01);
            QVERIFY(panel.plot.contains(row.band.center()));
            const std::optional<double> sides[2] = {want.low, want.high};
            for (std::size_t side = 0; side < 2; ++side) {
                const QString where = u"%1 row %2 side %3"_s.arg(q).arg(k).arg(side);
                QCOMPARE(row.stopped[side].has_value(), !sides[side].has_value());
                if (!sides[side]) {
                    QVERIFY2(!row.bar[side], qPrintable(where));
                    // Crossed out beside the zero line, in the row, clear of the other
                    // point's bar: on the free side, or on its own when both stopped.
                    const QPointF at = *row.stopped[side];
                    QVERIFY(Near(at.y(), row.band.center().y()));
                    const std::optional<double>& other = sides[1 - side];
                    const bool left = other ? *other > 0 : side == 0;
                    QVERIFY2(left ? at.x() < panel.zeroX : at.x() > panel.zeroX, qPrintable(where));
                    QVERIFY(std::fabs(at.x() - panel.zeroX) < 20);
                    QVERIFY2(red(colourAt(at)), qPrintable(where));
                    continue;
                }
                QVERIFY2(row.bar[side], qPrintable(where));
                const QRectF bar = *row.bar[side];
                QVERIFY(Near(row.percent[side], *sides[side]));
                // A fall is drawn left of the zero line, a rise right of it.
                if (*sides[side] < 0) {
                    QVERIFY2(Near(bar.right(), panel.zeroX) && bar.left() < panel.zeroX,
                             qPrintable(where));
                } else {
                    QVERIFY2(Near(bar.left(), panel.zeroX) && bar.right() > panel.zeroX,
                             qPrintable(where));
                }
                // One scale for every bar of the panel: the length is the share.
                const double perPercent = bar.width() / std::fabs(*sides[side]);
                if (pixelsPerPercent == 0)
                    pixelsPerPercent = perPercent;
                QVERIFY2(std::fabs(perPercent - pixelsPerPercent) < 1e-6 * pixelsPerPercent,
                         qPrintable(where));
                QVERIFY(bar.left() >= panel.plot.left() && bar.right() <= panel.plot.right());
                // Painted in the legend's colour, a thinner bar over the larger one.
                QCOMPARE(colourAt(bar.center()), side == 0 ? lowered : raised);
            }
            // Both changes on one side: the smaller is the thinner.
            if (want.low && want.high && (*want.low > 0) == (*want.high > 0)) {
                const std::size_t smaller = std::fabs(*want.low) < std::fabs(*want.high) ? 0 : 1;
                QVERIFY(row.bar[smaller]->height() < row.bar[1 - smaller]->height());
            }
        }
    }
}

void TestTornadoPlot::theDefaultDieselRunIsDrawnLargestFirstWithTheSignsOfItsChanges() {
    tervox::text::RegionalSettings settings;
    const tervox::study::Sensitivity s = tervox::study::ComputeSensitivity(
        calc::DefaultFieldTexts(","), calc::EngineType::Diesel, 5, settings);
    QVERIFY2(s.ok(), s.failure.c_str());
    const TornadoPlot plot(s, u","_s);
    for (std::size_t q = 0; q < tervox::study::kSweepQuantityCount; ++q) {
        const TornadoPanel panel = plot.panel(kArea, q);
        QVERIFY(panel.rows.size() >= 8);
        // Every input is accounted for: a row, named under the panel, or not moved
        // (the cylinder count alone).
        QCOMPARE(panel.rows.size() + panel.more.size() + panel.noEffect.size() + 1,
                 calc::kFieldCount);
        for (const auto& row : panel.rows)
            QVERIFY(row.field != FieldId::Chislocilind);
        double above = HUGE_VAL;
        for (const tervox::plot::TornadoRow& row : panel.rows) {
            const tervox::study::SensitivityInput& in =
                s.inputs[static_cast<std::size_t>(row.field)];
            double longest = 0;
            for (std::size_t side = 0; side < 2; ++side) {
                QVERIFY(row.bar[side]);
                // The sign of the point's own change against the base run.
                const long double change = in.y[side][q] - s.base[q];
                QVERIFY(change != 0);
                if (change < 0)
                    QVERIFY(row.bar[side]->center().x() < panel.zeroX);
                else
                    QVERIFY(row.bar[side]->center().x() > panel.zeroX);
                longest = std::max(longest, row.bar[side]->width());
            }
            // Largest effect on top: no row's longer bar outgrows the row above it.
            QVERIFY(longest <= above + 1e-9);
            above = longest;
        }
        // What is named under the panel is smaller than the last row.
        for (const FieldId f : panel.more) {
            const tervox::study::SensitivityInput& in = s.inputs[static_cast<std::size_t>(f)];
            for (std::size_t side = 0; side < 2; ++side)
                QVERIFY(std::fabs(static_cast<double>((in.y[side][q] - s.base[q]) / s.base[q])) *
                            100 / panel.range * panel.plot.width() / 2 <=
                        above + 1e-9);
        }
        // The inputs said to change nothing leave the quantity exactly as it was.
        for (const FieldId f : panel.noEffect) {
            const tervox::study::SensitivityInput& in = s.inputs[static_cast<std::size_t>(f)];
            QCOMPARE(in.y[0][q], s.base[q]);
            QCOMPARE(in.y[1][q], s.base[q]);
        }
    }
}

void TestTornadoPlot::picturesAreWrittenWithTheDecimalSeparator_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("notWritten");
    // 12.5 % on a scale of a few tens is written with one decimal (the ticks need none).
    QTest::newRow("comma") << u","_s << u"+12,5 %"_s << u"12.5"_s;
    QTest::newRow("point") << u"."_s << u"+12.5 %"_s << u"12,5"_s;
}

void TestTornadoPlot::picturesAreWrittenWithTheDecimalSeparator() {
    QFETCH(QString, separator);
    QFETCH(QString, written);
    QFETCH(QString, notWritten);
    const tervox::study::Sensitivity s =
        Hand({{FieldId::StSzhatia, -10, 12.5}, {FieldId::roh, -3, 2}});
    QTemporaryDir dir;

    const QString png = dir.filePath(u"tornado.png"_s);
    QCOMPARE(tervox::plot::WriteTornadoFile(s, separator, png), QString());
    QFile pngFile(png);
    QVERIFY(pngFile.open(QIODevice::ReadOnly));
    QVERIFY(pngFile.readAll().startsWith("\x89PNG\r\n\x1a\n"));
    const QImage image(png);
    QCOMPARE(image.size(), QSize(1200, 840));
    int lowered = 0, raised = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) {
            lowered += image.pixelColor(x, y) == QColor(0x1f, 0x5f, 0xa8);
            raised += image.pixelColor(x, y) == QColor(0xd9, 0x73, 0x1a);
        }
    QVERIFY(lowered > 100 && raised > 100);

    const QString svg = dir.filePath(u"tornado.SVG"_s);
    QCOMPARE(tervox::plot::WriteTornadoFile(s, separator, svg), QString());
    QSvgRenderer renderer(svg);
    QVERIFY(renderer.isValid());
    QFile svgFile(svg);
    QVERIFY(svgFile.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(svgFile.readAll());
    QVERIFY(text.contains(u"<title>Sensitivity</title>"_s));
    QVERIFY2(text.contains(written), qPrintable(written));
    QVERIFY(!text.contains(notWritten));
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).size() == 2); // no temporary left
}

void TestTornadoPlot::badNamesAndFailuresWriteNoFile() {
    QTemporaryDir dir;
    const tervox::study::Sensitivity s = Hand({{FieldId::StSzhatia, -10, 12.5}});
    const struct {
        QString name;
        QString told;
    } cases[] = {
        {u"t.csv"_s, u"the name must end in .png or .svg"_s},
        {u"t.pdf"_s, u"the name must end in .png or .svg"_s},
        {u"missing/t.png"_s, u"Could not write"_s},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(c.name);
        const QString failure = tervox::plot::WriteTornadoFile(s, u","_s, path);
        QVERIFY2(failure.contains(c.told), qPrintable(failure));
        QVERIFY(!QFile::exists(path));
    }
    tervox::study::Sensitivity failed;
    failed.failure = "Floating point overflow";
    const QString path = dir.filePath(u"t.png"_s);
    QCOMPARE(tervox::plot::WriteTornadoFile(failed, u","_s, path), u"Floating point overflow"_s);
    QVERIFY(!QFile::exists(path));
}

QTEST_MAIN(TestTornadoPlot)
#include "test_tornadoplot.moc"
