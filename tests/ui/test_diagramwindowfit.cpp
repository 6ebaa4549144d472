// The indicator diagram window on small screens: it opens on the calculator's screen,
// centred and no larger than the free area, stays resizable, and every control is
// visible and unsqueezed both as it opens and at its minimum size. The test screens
// sit side by side: 1280 x 1024, 1024 x 768 and 800 x 600.
#include "common/form1harness.h"
#include "common/opendiagram.h"
#include "common/tervoxtestmain.h"
#include "ui/diagramview.h"
#include "ui/indicatordiagramwindow.h"
#include "ui/plotview.h"
#include "ui/screenfit.h"
#include "ui/sweepview.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>

#include <memory>

using namespace Qt::StringLiterals;
using tervox::ui::IndicatorDiagramWindow;
using tervox::ui::testing::Form1Harness;

namespace {

QScreen* ScreenNamed(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

// The controls a user reads or works: every one must lie wholly inside each of its
// parents (so nothing clips it) and, for those that work, be no smaller than its
// minimum.
QStringList UnreachableControls(QWidget* window) {
    QStringList faults;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        const bool works = qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
                           qobject_cast<QLineEdit*>(w) || qobject_cast<QTabBar*>(w) ||
                           qobject_cast<QAbstractSpinBox*>(w);
        const bool view = qobject_cast<tervox::ui::DiagramView*>(w) ||
                          qobject_cast<tervox::ui::SweepView*>(w) ||
                          qobject_cast<tervox::ui::PlotView*>(w);
        if (!works && !view)
            continue;
        const QString name = w->objectName().isEmpty()
                                 ? QString::fromLatin1(w->metaObject()->className())
                                 : w->objectName();
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
            // A page that scrolls reaches all of its content: its view shows a part.
            auto* scrolling = qobject_cast<QAbstractScrollArea*>(p->parentWidget());
            if (scrolling && scrolling->viewport() == p)
                break;
            if (!p->rect().contains(QRect(w->mapTo(p, QPoint(0, 0)), w->size())))
                faults << name + u" clipped by "_s + p->metaObject()->className();
            if (p == window)
                break;
        }
        const QSize least = w->minimumSizeHint();
        if (works && least.isValid() &&
            (w->width() < least.width() || w->height() < least.height()))
            faults << u"%1 squeezed to %2x%3 (least %4x%5)"_s.arg(name)
                          .arg(w->width())
                          .arg(w->height())
                          .arg(least.width())
                          .arg(least.height());
        if (view && (w->width() < 200 || w->height() < 150))
            faults << name + u" too small to read"_s;
    }
    return faults;
}

// Every page of the window in turn: the checks apply to what is on screen.
QStringList UnreachableOnAnyPage(IndicatorDiagramWindow* window) {
    QStringList faults;
    auto* pages = window->findChild<QTabWidget*>(u"DiagramPages"_s);
    if (!pages)
        return {u"no pages"_s};
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        QCoreApplication::processEvents();
        for (const QString& fault : UnreachableControls(window))
            faults << pages->tabText(i) + u": "_s + fault;
    }
    pages->setCurrentIndex(0);
    return faults;
}

} // namespace

class TestDiagramWindowFit : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void opensWithinTheCalculatorsScreen_data();
    void opensWithinTheCalculatorsScreen();
    void calculatorKeepsItsCornerOnTheScreen();
    void fitAndCentreKeepsTheMinimumAndTheTitleBar_data();
    void fitAndCentreKeepsTheMinimumAndTheTitleBar();

private:
    std::unique_ptr<Form1Harness> h;
};

void TestDiagramWindowFit::init() {
    h = std::make_unique<Form1Harness>();
    QVERIFY(h->createShown());
}

void TestDiagramWindowFit::cleanup() {
    h.reset();
}

void TestDiagramWindowFit::opensWithinTheCalculatorsScreen_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("completedRun");
    QTest::newRow("1280 x 1024") << u"Desk"_s << true;
    QTest::newRow("1024 x 768") << u"XGA"_s << true;
    QTest::newRow("800 x 600") << u"SVGA"_s << true;
    QTest::newRow("800 x 600, no run yet") << u"SVGA"_s << false;
}

void TestDiagramWindowFit::opensWithinTheCalculatorsScreen() {
    QFETCH(QString, screen);
    QFETCH(bool, completedRun);
    QScreen* target = ScreenNamed(screen);
    QVERIFY2(target, "the test's screens are missing: run under offscreenscreens.json");
    const QRect area = target->availableGeometry();
    h->form->move(area.center() - h->form->rect().center());
    if (completedRun)
        h->form->Button1Click();

    IndicatorDiagramWindow* window = tervox::ui::testing::OpenIndicatorDiagram(*h->form);
    QVERIFY(window);
    QCOMPARE(window->screen(), target);
    // Within the free area with room for a title bar, centred on it.
    const QRect outer = window->geometry().marginsAdded(tervox::ui::kTypicalFrame);
    QVERIFY2(
        area.contains(outer),
        qPrintable(
            u"%1,%2 %3x%4"_s.arg(outer.x()).arg(outer.y()).arg(outer.width()).arg(outer.height())));
    QVERIFY(qAbs(outer.center().x() - area.center().x()) <= 1);
    QVERIFY(qAbs(outer.center().y() - area.center().y()) <= 1);
    // Where there is room, it has its full size.
    if (area.width() >= 1200 && area.height() >= 700)
        QCOMPARE(window->size(), QSize(1100, 640));
    // Resizable, and small enough to fit.
    QVERIFY(window->maximumWidth() > window->minimumSizeHint().width());
    QVERIFY(window->maximumHeight() > window->minimumSizeHint().height());

    QStringList faults = UnreachableOnAnyPage(window);
    QVERIFY2(faults.isEmpty(), qPrintable(u"as opened: "_s + faults.join(u"; "_s)));
    const QSize least = window->minimumSize().expandedTo(window->minimumSizeHint());
    const QMargins frame = tervox::ui::kTypicalFrame;
    QVERIFY2(least.width() <= area.width() - frame.left() - frame.right() &&
                 least.height() <= area.height() - frame.top() - frame.bottom(),
             qPrintable(u"minimum %1x%2"_s.arg(least.width()).arg(least.height())));
    window->resize(least);
    QTRY_COMPARE(window->size(), least);
    faults = UnreachableOnAnyPage(window);
    QVERIFY2(faults.isEmpty(), qPrintable(u"at the minimum: "_s + faults.join(u"; "_s)));
}

// The calculator opens centred on its screen; where the screen is smaller than the
// window (at a large scale), its top left stays on the free area.
void TestDiagramWindowFit::calculatorKeepsItsCornerOnTheScreen() {
    const QScreen* screen = h->form->screen();
    QVERIFY(screen);
    const QRect area = screen->geometry();
    const QRect free = screen->availableGeometry();
    const QPoint at = h->form->pos();
    QVERIFY2(free.contains(at), qPrintable(u"%1,%2"_s.arg(at.x()).arg(at.y())));
    if (area.width() >= h->form->width())
        QVERIFY(qAbs(at.x() + h->form->width() / 2 - area.center().x()) <= 1);
    if (area.height() >= h->form->height())
        QVERIFY(qAbs(at.y() + h->form->height() / 2 - area.center().y()) <= 1);
}

void TestDiagramWindowFit::fitAndCentreKeepsTheMinimumAndTheTitleBar_data() {
    QTest::addColumn<QSize>("preferred");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("expected");
    const QMargins f = tervox::ui::kTypicalFrame; // 4, 32, 4, 4
    QTest::newRow("room to spare")
        << QSize(1100, 640) << QSize(700, 500) << QRect(0, 0, 1280, 1024)
        << QRect((1280 - 1108) / 2 + f.left(), (1024 - 676) / 2 + f.top(), 1100, 640);
    QTest::newRow("shrunk to the area, offset area")
        << QSize(1100, 640) << QSize(700, 500) << QRect(100, 30, 800, 570)
        << QRect(100 + f.left(), 30 + f.top(), 792, 534);
    QTest::newRow("minimum wins, title bar kept")
        << QSize(1100, 640) << QSize(900, 600) << QRect(0, 0, 800, 600)
        << QRect(f.left(), f.top(), 900, 600);
}

void TestDiagramWindowFit::fitAndCentreKeepsTheMinimumAndTheTitleBar() {
    QFETCH(QSize, preferred);
    QFETCH(QSize, minimum);
    QFETCH(QRect, available);
    QFETCH(QRect, expected);
    QCOMPARE(tervox::ui::FitAndCentre(preferred, minimum, available, tervox::ui::kTypicalFrame),
             expected);
}

TERVOX_TEST_MAIN(TestDiagramWindowFit)
#include "test_diagramwindowfit.moc"
