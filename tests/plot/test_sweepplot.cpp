// The design study's plot as the panel and the exported pictures draw it, painted
// into an image: no window needed.
#include "plot/sweepplot.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using namespace Qt::StringLiterals;
namespace calc = tervox::calc;

class TestSweepPlot : public QObject {
    Q_OBJECT
private slots:
    void aStoppedPointIsAGapInEveryPlot();
};

void TestSweepPlot::aStoppedPointIsAGapInEveryPlot() {
    // A study made by hand, so that completed points stand on both sides of the one
    // that stopped: 1, 2 completed, 3 stopped, 4, 5 completed, each figure rising.
    tervox::study::SweepStudy study;
    study.field = calc::FieldId::lambd;
    for (int i = 1; i <= 5; ++i) {
        tervox::study::SweepPoint p;
        p.x = i;
        p.y = {0.1L * i, 0.3L + 0.01L * i, 250.0L - i, 100.0L + i};
        p.status = i == 3 ? "Floating point overflow" : "ok";
        study.points.push_back(p);
    }
    study.runX = 2;
    study.runY = study.points[1].y;
    const tervox::plot::SweepPlot plot(study, u","_s);
    QVERIFY(plot.drawable());
    QImage picture(1000, 500, QImage::Format_RGB32);
    QPainter painter(&picture);
    const QRectF area(picture.rect());
    plot.paint(painter, area);
    painter.end();

    const auto inkAt = [&](QPointF at, auto&& is) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (is(picture.pixelColor(at.toPoint() + QPoint(dx, dy))))
                    return true;
        return false;
    };
    const auto blue = [](QColor c) { return c.blue() > 140 && c.red() < 110 && c.green() < 140; };
    const auto red = [](QColor c) { return c.red() > 150 && c.green() < 110 && c.blue() < 110; };
    const auto orange = [](QColor c) {
        return c.red() > 180 && c.green() > 90 && c.green() < 150 && c.blue() < 80;
    };
    for (std::size_t q = 0; q < 4; ++q) {
        const auto at = [&](long double x, long double y) { return plot.map(area, q, x, y); };
        const auto& y = [&](int i) { return study.points[static_cast<std::size_t>(i)].y[q]; };
        const QString which = QString::number(q);
        // The line between 4 and 5...
        QVERIFY2(inkAt((at(4, y(3)) + at(5, y(4))) / 2, blue), qPrintable(which));
        // ...but none from 2 to 4 across the stopped point.
        QVERIFY2(!inkAt((at(2, y(1)) + at(4, y(3))) / 2, blue), qPrintable(which));
        // The stopped point is crossed out at the foot of the plot.
        const QRectF r = plot.plotRect(area, q);
        QVERIFY2(inkAt(QPointF(at(3, 0).x(), r.bottom() - 6), red), qPrintable(which));
        // The run's point is marked where the run put it.
        QVERIFY2(inkAt(at(2, y(1)), orange), qPrintable(which));
    }
}

QTEST_MAIN(TestSweepPlot)
#include "test_sweepplot.moc"
