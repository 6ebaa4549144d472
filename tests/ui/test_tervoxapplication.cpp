// The application object: its title, and the default error display that catches what
// leaves an event handler and lets the program go on.
#include "common/recordingmessages.h"
#include "common/tervoxtestmain.h"
#include "ui/applicationtitle.h"
#include "ui/boxmessagepresenter.h"
#include "ui/tervoxapplication.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <stdexcept>

using namespace Qt::StringLiterals;
using tervox::ui::TervoxApplication;
using tervox::ui::testing::RecordingMessages;

namespace {

// A control whose click handler fails the way a run or a field conversion does.
class FailingControl : public QWidget {
public:
    QString message = u"'abc' is not a valid floating point value"_s;
    // Counts the presses that reached the handler, so the test can show the second click was still
    // handled after the first one threw.
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override {
        ++presses;
        // The exception leaves the event handler; the test expects the application object to catch
        // it and hand its text to the message presenter instead of ending the program.
        throw std::runtime_error(message.toStdString());
    }
};

// What a modal box showed: its caption, icon, text and buttons.
struct SeenBox {
    QString title;
    // NoIcon and an empty title stand for "no box read": a box that never appeared leaves the
    // title empty, and the title comparisons then fail.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
    // The count of the box's buttons; every box read here is expected to carry one, the OK button.
    int buttons = 0;
};

// Reads the next modal message box as it appears and closes it with OK.
void ReadNextBox(SeenBox& seen) {
    // The box is modal and the call that shows it returns only when it closes, so the reading is
    // scheduled before that call and runs 50 ms later from the box's own event loop; with no modal
    // box by then nothing is recorded.
    QTimer::singleShot(50, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Read before clicking, since the click closes the box and returns from the call that
        // showed it.
        seen = {box->windowTitle(), box->icon(), box->text(), int(box->buttons().size())};
        box->button(QMessageBox::Ok)->click();
    });
}

} // namespace

class TestTervoxApplication : public QObject {
    Q_OBJECT
private slots:
    void carriesTheApplicationTitle();
    void errorsLeavingAHandlerAreShownAndTheProgramGoesOn_data();
    void errorsLeavingAHandlerAreShownAndTheProgramGoesOn();
    void realBoxesCarryTheTitleAndTheirIcon();
    void boxesGiveTheFocusBackToTheWindowThatHadIt_data();
    void boxesGiveTheFocusBackToTheWindowThatHadIt();
};

void TestTervoxApplication::carriesTheApplicationTitle() {
    QCOMPARE(QString::fromUtf8(tervox::ui::kApplicationTitle), u"Tervox Engine calc"_s);
    QCOMPARE(QGuiApplication::applicationDisplayName(), u"Tervox Engine calc"_s);
    // Classic 3D controls, as the windows were laid out for.
    QCOMPARE(QApplication::style()->name(), u"windows"_s);
}

void TestTervoxApplication::errorsLeavingAHandlerAreShownAndTheProgramGoesOn_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    // The rows give the rule: a full stop is added after a final letter, never after a full stop,
    // a blank or a closing bracket.
    QTest::newRow("full stop added")
        << u"Floating point overflow"_s << u"Floating point overflow."_s;
    QTest::newRow("already a full stop") << u"Done."_s << u"Done."_s;
    QTest::newRow("ends in a blank") << u"Unable to write to /x "_s << u"Unable to write to /x "_s;
    QTest::newRow("ends in a bracket") << u"(a)"_s << u"(a)"_s;
    // An empty quoted value still leaves the text ending in a letter, so it gains the full stop.
    QTest::newRow("ends in a letter") << u"'' is not a valid floating point value"_s
                                      << u"'' is not a valid floating point value."_s;
}

void TestTervoxApplication::errorsLeavingAHandlerAreShownAndTheProgramGoesOn() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    // The test main must have created a TervoxApplication; otherwise the cast yields null and the
    // test stops here.
    auto* app = qobject_cast<TervoxApplication*>(qApp);
    QVERIFY(app);
    RecordingMessages messages;
    // The recorder keeps the handler's errors out of modal boxes, which would block the
    // synthesized clicks.
    app->setMessagePresenter(&messages);
    FailingControl control;
    control.message = message;
    control.resize(50, 50);
    control.show();
    // Waiting for exposure lets the synthesized click land on a window that is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&control));
    QTest::mouseClick(&control, Qt::LeftButton);
    QCOMPARE(messages.errors(), QStringList{shown});
    // Still running: the next event is handled (and fails) the same way.
    QTest::mouseClick(&control, Qt::LeftButton);
    // Two presses and two errors: the first exception did not stop the event loop from handling
    // the next click.
    QCOMPARE(control.presses, 2);
    QCOMPARE(messages.errors().size(), 2);
    // The local recorder is dropped before it goes out of scope; null is expected to bring back
    // the default box presenter.
    app->setMessagePresenter(nullptr);
    QVERIFY(dynamic_cast<tervox::ui::BoxMessagePresenter*>(&app->messagePresenter()));
}

void TestTervoxApplication::realBoxesCarryTheTitleAndTheirIcon() {
    tervox::ui::BoxMessagePresenter boxes;
    SeenBox seen;
    ReadNextBox(seen);
    boxes.showMessage(u"Can`t create soundstream"_s);
    QCOMPARE(seen.title, u"Tervox Engine calc"_s);
    // A plain message carries no icon; an error, below, carries the Critical icon.
    QCOMPARE(seen.icon, QMessageBox::NoIcon);
    QCOMPARE(seen.text, u"Can`t create soundstream"_s);
    QCOMPARE(seen.buttons, 1);

    // Cleared so the second comparisons cannot pass on the first box's values.
    seen = {};
    ReadNextBox(seen);
    boxes.showError(u"Floating point division by zero"_s);
    QCOMPARE(seen.title, u"Tervox Engine calc"_s);
    QCOMPARE(seen.icon, QMessageBox::Critical);
    // The error gains a full stop by the same rule as the application's errors; the plain message
    // above kept its text as given.
    QCOMPARE(seen.text, u"Floating point division by zero."_s);
    QCOMPARE(seen.buttons, 1);
}

void TestTervoxApplication::boxesGiveTheFocusBackToTheWindowThatHadIt_data() {
    QTest::addColumn<bool>("error");
    QTest::newRow("message") << false;
    QTest::newRow("error") << true;
}

void TestTervoxApplication::boxesGiveTheFocusBackToTheWindowThatHadIt() {
    QFETCH(bool, error);
    QWidget owner;
    auto* layout = new QVBoxLayout(&owner);
    auto* first = new QLineEdit(&owner);
    // Two edits, so focus going back to the second one shows the earlier focus was kept rather
    // than given to the first edit by default.
    auto* typing = new QLineEdit(&owner);
    layout->addWidget(first);
    layout->addWidget(typing);
    // A second top-level window to which activation can move while the box closes.
    QWidget elsewhere; // another program's window, say
    elsewhere.setGeometry(600, 600, 80, 60);
    elsewhere.show();
    owner.setGeometry(100, 100, 200, 80);
    owner.show();
    owner.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&owner));
    typing->setFocus(Qt::MouseFocusReason);
    QCOMPARE(QApplication::focusWidget(), typing);

    // Close the box and leave the activation elsewhere, as a window manager may.
    bool closed = false;
    // A polling timer because when the box appears is not known; the closed flag makes it act only
    // once.
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || closed)
            return;
        closed = true;
        box->button(QMessageBox::Ok)->click();
        // Activating another window right after the click leaves the box itself to give activation
        // back to owner.
        elsewhere.activateWindow();
    });
    poll.start();
    tervox::ui::BoxMessagePresenter boxes;
    if (error)
        boxes.showError(u"'4x' is not a valid floating point value"_s);
    else
        boxes.showMessage(u"Your results saved in \"result.txt\""_s);
    poll.stop();
    QVERIFY(closed);
    // Activation arrives through the window system, so it is retried for up to 5 s.
    QTRY_VERIFY_WITH_TIMEOUT(owner.isActiveWindow(), 5000);
    // The edit that had focus before the box must have it again, not the first edit.
    QCOMPARE(QApplication::focusWidget(), typing);
}

TERVOX_TEST_MAIN(TestTervoxApplication)
#include "test_tervoxapplication.moc"
