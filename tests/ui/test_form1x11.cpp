// The calculator window on a real X server without a window manager: its size, its
// outline as the server applies it, and a drag on the skin with the real mouse.
// Run through run_under_xvfb.sh.
#include "common/form1harness.h"
#include "common/tervoxtestmain.h"

#include <QProcess>
#include <QRegularExpression>

using namespace Qt::StringLiterals;
using tervox::ui::testing::Form1Harness;

namespace {

// Starts the program and returns its standard output, or an empty string when it has not finished
// within 10 seconds; initTestCase treats an empty result as a missing tool.
QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000))
        return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The extra options come before "-id <window>", so a call with {"-shape"} runs "xwininfo -shape
// -id <id>".
QString WindowInfo(const QWidget& window, const QStringList& extra = {}) {
    return Run(u"xwininfo"_s, extra + QStringList{u"-id"_s, QString::number(window.winId())});
}

// Finds "label: number" in xwininfo's text; an absent label gives -99999, so the comparison fails
// with a value no real field holds.
int Field(const QString& info, const QString& label) {
    const QRegularExpression pattern(QRegularExpression::escape(label) + u":\\s*(-?\\d+)"_s);
    const QRegularExpressionMatch match = pattern.match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -99999;
}

// QProcess::execute blocks until xdotool exits, so each press or move is sent before the next one
// starts.
void Xdotool(const QStringList& arguments) {
    QProcess::execute(u"xdotool"_s, arguments);
}

} // namespace

class TestForm1X11 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void windowShowsAt701By374WithItsOutline();
    void leftButtonDragOnTheSkinMovesTheWindow();
    void dragOnAFieldDoesNotMoveTheWindow();
};

void TestForm1X11::initTestCase() {
    // The xwininfo and xdotool checks below only mean something on the X11 platform plugin.
    QCOMPARE(QGuiApplication::platformName(), u"xcb"_s);
    QVERIFY2(!Run(u"xwininfo"_s, {u"-root"_s}).isEmpty(), "xwininfo (x11-utils) is needed");
}

void TestForm1X11::windowShowsAt701By374WithItsOutline() {
    Form1Harness h;
    h.create();
    h.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(h.form.get()));
    const QString info = WindowInfo(*h.form);
    QCOMPARE(Field(info, u"Width"_s), 701);
    QCOMPARE(Field(info, u"Height"_s), 374);
    // Centred on the 1280 x 1024 screen.
    QCOMPARE(Field(info, u"Absolute upper-left X"_s), (1280 - 701) / 2);
    QCOMPARE(Field(info, u"Absolute upper-left Y"_s), (1024 - 374) / 2);

    // The shape the server applies starts at column 1 and row 2: column 0 and the two
    // top rows are outside the window.
    const QString shape = WindowInfo(*h.form, {u"-shape"_s});
    // Matches "WxH+X+Y": captures 1 and 2 are the width and height, 3 and 4 the offset.
    const QRegularExpression extents(u"Window shape extents:\\s*(\\d+)x(\\d+)\\+(\\d+)\\+(\\d+)"_s);
    const QRegularExpressionMatch match = extents.match(shape);
    QVERIFY2(match.hasMatch(), qPrintable(shape));
    QCOMPARE(match.captured(3).toInt(), 1);
    QCOMPARE(match.captured(4).toInt(), 2);
    // Dropping column 0 leaves 701 - 1 = 700 columns.
    QCOMPARE(match.captured(1).toInt(), 700);
    // The client-side mask agrees with the server's shape at column 0.
    QVERIFY(!h.form->mask().contains(QPoint(0, 300)));
}

void TestForm1X11::leftButtonDragOnTheSkinMovesTheWindow() {
    Form1Harness h;
    h.create();
    h.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(h.form.get()));
    const QPoint before = h.form->pos();
    // A point of the skin inside the outline that no control covers.
    const QPoint grip = before + QPoint(230, 160);
    // Checks that the press lands on the form's skin and not on a control, so the drag is handled
    // by the window itself.
    QCOMPARE(h.form->childAt(QPoint(230, 160))->objectName(), u"CoolForm1"_s);
    Xdotool({u"mousemove"_s, QString::number(grip.x()), QString::number(grip.y())});
    Xdotool({u"mousedown"_s, u"1"_s});
    // Four steps of (+10, -15) move the pointer (+40, -60) in all, the offset expected below.
    for (int step = 1; step <= 4; ++step) {
        Xdotool({u"mousemove"_s, QString::number(grip.x() + 10 * step),
                 QString::number(grip.y() - 15 * step)});
        // Gives Qt time to take in each motion event before the next move.
        QTest::qWait(30);
    }
    Xdotool({u"mouseup"_s, u"1"_s});
    QTRY_COMPARE(h.form->pos(), before + QPoint(40, -60));
    // The server agrees.
    QTest::qWait(100);
    const QString info = WindowInfo(*h.form);
    QCOMPARE(Field(info, u"Absolute upper-left X"_s), before.x() + 40);
    QCOMPARE(Field(info, u"Absolute upper-left Y"_s), before.y() - 60);
}

void TestForm1X11::dragOnAFieldDoesNotMoveTheWindow() {
    Form1Harness h;
    h.create();
    h.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(h.form.get()));
    const QPoint before = h.form->pos();
    QWidget* field = h.child(u"Chastota"_s);
    // A point 10 pixels into the field, so the press goes to the field rather than the skin.
    const QPoint grip = field->mapToGlobal(QPoint(10, 10));
    Xdotool({u"mousemove"_s, QString::number(grip.x()), QString::number(grip.y())});
    Xdotool({u"mousedown"_s, u"1"_s});
    Xdotool({u"mousemove"_s, QString::number(grip.x() + 50), QString::number(grip.y() + 50)});
    Xdotool({u"mouseup"_s, u"1"_s});
    // A fixed wait, not QTRY, because the expected outcome is that nothing changes.
    QTest::qWait(200);
    QCOMPARE(h.form->pos(), before);
}

TERVOX_TEST_MAIN(TestForm1X11)
#include "test_form1x11.moc"
