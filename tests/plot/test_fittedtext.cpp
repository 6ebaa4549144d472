// A plot's title and footer are drawn whole on a narrow view: smaller, never cut.
#include "plot/fittedtext.h"

#include <QFontMetricsF>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestFittedText : public QObject {
    Q_OBJECT
private slots:
    void fitsWholeOrTakesTheLeastSize_data();
    void fitsWholeOrTakesTheLeastSize();
};

void TestFittedText::fitsWholeOrTakesTheLeastSize_data() {
    QTest::addColumn<double>("share"); // of the text's width at the given font
    QTest::addColumn<bool>("same");    // the given font is kept
    QTest::addColumn<bool>("fits");
    QTest::newRow("room to spare") << 1.5 << true << true;
    QTest::newRow("just fits") << 1.0 << true << true;
    QTest::newRow("a little narrow") << 0.9 << false << true;
    QTest::newRow("two thirds") << 0.67 << false << true;
    QTest::newRow("far too narrow") << 0.3 << false << false;
}

void TestFittedText::fitsWholeOrTakesTheLeastSize() {
    QFETCH(double, share);
    QFETCH(bool, same);
    QFETCH(bool, fits);
    QFont font;
    font.setPixelSize(20);
    const QString footer =
        u"Mean pressure of the loop: 1.0265 MPa    p′i of the run: 1.0337 MPa    "
        "difference: −0.70 %"_s;
    const double width = QFontMetricsF(font).horizontalAdvance(footer) * share;
    const QFont fitted = tervox::plot::FontToFit(font, footer, width);
    QCOMPARE(fitted == font, same);
    QCOMPARE(QFontMetricsF(fitted).horizontalAdvance(footer) <= width, fits);
    QVERIFY(fitted.pixelSize() >= 12); // three fifths of 20 at the least
    if (!fits)
        QCOMPARE(fitted.pixelSize(), 12);
}

QTEST_MAIN(TestFittedText)
#include "test_fittedtext.moc"
