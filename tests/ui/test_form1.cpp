// What the calculator window does: the cylinder-count conversion, the DeltT spin
// field, the engine type, the calculate action with its message or error, the
// pop-up menu and the keys that must not start a run.
#include "common/form1harness.h"
#include "common/form1testcase.h"
#include "common/modalboxguard.h"
#include "common/tervoxtestmain.h"

#include "platform/reportrun.h"
#include "ui/skin/bitmapbutton.h"
#include "ui/skin/imagecontrol.h"
#include "ui/skin/spinedit.h"

#include <QDialog>
#include <QLocale>
#include <QMenu>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;
using tervox::ui::testing::Form1Harness;
using tervox::ui::testing::Form1TestCase;
using tervox::ui::testing::ModalBoxGuard;

namespace {

QString Saved(const QString& path) {
    return u"Your results saved in \""_s + path + u"\""_s;
}

QString NotANumber(const QString& text) {
    return u"'"_s + text + u"' is not a valid floating point value."_s;
}

// A report without its date line, every decimal separator written as a comma.
QByteArray ComparableReport(QByteArray report, const std::string& separator) {
    QList<QByteArray> lines = report.split('\n');
    lines.removeIf([](const QByteArray& line) { return line.startsWith("Calculation date="); });
    report = lines.join('\n');
    if (separator != ",")
        report.replace(QByteArray::fromStdString(separator), ",");
    return report;
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Like the real error box: a modal window that takes the activation while it is
// open. Whether the calculator gets the activation back when it closes is up to the
// window system; `giveBack` plays either kind.
class ModalErrorPresenter : public tervox::ui::MessagePresenter {
public:
    void showMessage(const QString&) override {}
    void showError(const QString& message) override {
        errors << message;
        if (errors.size() > 8)
            return; // a loop: stop it so the test can fail instead of hang
        QDialog box;
        box.setModal(true);
        QTimer::singleShot(30, &box, &QDialog::accept);
        box.exec();
        if (giveBack && window) {
            window->activateWindow();
            (void)QTest::qWaitForWindowActive(window);
        }
    }
    QStringList errors;
    QWidget* window = nullptr;
    bool giveBack = true;
};

} // namespace

class TestForm1 : public Form1TestCase {
    Q_OBJECT
private slots:

    void cylinderCountConvertsAsItIsTyped_data();
    void cylinderCountConvertsAsItIsTyped();
    void emptyCylinderCountIsReportedAndTheNextDigitStored();
    void cylinderCountIsConvertedOnFocusInAndDoubleClick_data();
    void cylinderCountIsConvertedOnFocusInAndDoubleClick();
    void errorBoxDoesNotBringItselfBackThroughTheFocus();
    void errorBoxReturnsOnEveryReEntryWithARejectedText_data();
    void errorBoxReturnsOnEveryReEntryWithARejectedText();

    void deltTRefusesOtherKeysWithABeep_data();
    void deltTRefusesOtherKeysWithABeep();
    void deltTArrowsStepTheCurrentValueWithinRange_data();
    void deltTArrowsStepTheCurrentValueWithinRange();
    void deltTClampsOnlyWholeNumbersWhenLeft_data();
    void deltTClampsOnlyWholeNumbersWhenLeft();
    void runUsesTheClampedDeltT();
    void runReadsANonWholeDeltTAsZero();

    void engineTypeFollowsTheRadioButtons();
    void calculateWritesTheReportAndNamesIt();
    void defaultsCalculateUnderCommaSeparator();
    void defaultsComputeUnderTheRegionalSettingsInForce();
    void defaultsFollowASeparatorChangeButTypedTextsStay();
    void aFieldThatStopsTheRunShowsItsError_data();
    void aFieldThatStopsTheRunShowsItsError();
    void regionalSettingsAreReadAgainOnLocaleChange();

    void leftClickOnImageOpensMenuBesideItWhereverTheWindowIs();
    void rightClickOnImageOpensMenuAtThePointer();
    void rightClickElsewhereOpensNoMenu();
    void aboutEntryShowsTheAboutWindowModally();
    void menuKeysOpenTheGearMenuWhereverTheFocusIs_data();
    void menuKeysOpenTheGearMenuWhereverTheFocusIs();
    void f1OpensTheAboutWindow();
    void aBadCylinderCountGetsTheFocusWithoutASecondBox();

    void enterInAFieldStartsNoRun();
    void enterOrSpaceOnTheFocusedButtonStartsARun();

private:
    void replaceText(QLineEdit* field, const QString& text);
    void clickCalculate();
};

void TestForm1::replaceText(QLineEdit* field, const QString& text) {
    field->setFocus(Qt::MouseFocusReason);
    field->selectAll();
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    else
        QTest::keyClicks(field, text);
}

void TestForm1::clickCalculate() {
    QTest::mouseClick(h->child<QWidget>(u"BitBtn1"_s), Qt::LeftButton);
}

void TestForm1::cylinderCountConvertsAsItIsTyped_data() {
    QTest::addColumn<QString>("typed");      // typed after the default "4"
    QTest::addColumn<QStringList>("errors"); // one per keystroke that leaves a bad text
    QTest::addColumn<long double>("stored");
    QTest::newRow("decimal comma") << u",5"_s << QStringList{} << 4.5L;
    QTest::newRow("letter") << u"x"_s << QStringList{NotANumber(u"4x"_s)} << 4.0L;
    QTest::newRow("point is not the separator")
        << u".5"_s << QStringList{NotANumber(u"4."_s), NotANumber(u"4.5"_s)} << 4.0L;
    QTest::newRow("exponent") << u"e1"_s << QStringList{NotANumber(u"4e"_s)} << 40.0L;
    QTest::newRow("more digits") << u"2"_s << QStringList{} << 42.0L;
}

void TestForm1::cylinderCountConvertsAsItIsTyped() {
    QFETCH(QString, typed);
    QFETCH(QStringList, errors);
    QFETCH(long double, stored);
    auto* field = h->child(u"Chislocilind"_s);
    field->setFocus();
    field->end(false);
    QTest::keyClicks(field, typed);
    QCOMPARE(h->messages.errors(), errors);
    QCOMPARE(h->state.input.Chislocilind.value(), stored);
    QCOMPARE(field->text(), u"4"_s + typed); // a rejected text stays in the field
}

void TestForm1::emptyCylinderCountIsReportedAndTheNextDigitStored() {
    auto* field = h->child(u"Chislocilind"_s);
    field->end(false);
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(field->text(), QString());
    QCOMPARE(h->messages.errors(), QStringList{u"'' is not a valid floating point value."_s});
    QCOMPARE(h->state.input.Chislocilind.value(), 4.0L);
    QTest::keyClick(field, '6');
    QCOMPARE(h->messages.errors().size(), 1);
    QCOMPARE(h->state.input.Chislocilind.value(), 6.0L);
    // No range check: zero and negative counts are stored as they are.
    replaceText(field, u"-3"_s);
    QCOMPARE(h->state.input.Chislocilind.value(), -3.0L);
    QCOMPARE(h->messages.errors().size(), 2); // the lone "-" was rejected on the way
    QCOMPARE(h->messages.errors().last(), NotANumber(u"-"_s));
}

void TestForm1::cylinderCountIsConvertedOnFocusInAndDoubleClick_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("rejected");
    QTest::newRow("valid") << u"8"_s << false;
    QTest::newRow("rejected") << u"abc"_s << true;
}

void TestForm1::cylinderCountIsConvertedOnFocusInAndDoubleClick() {
    QFETCH(QString, text);
    QFETCH(bool, rejected);
    auto* field = h->child(u"Chislocilind"_s);
    auto* other = h->child(u"Nmosnost"_s);
    field->setText(text);
    const long double stored = h->state.input.Chislocilind.value();
    h->messages.clear();
    const QStringList once = rejected ? QStringList{NotANumber(text)} : QStringList{};

    // Back into the field by Tab from the field before it...
    other->setFocus(Qt::OtherFocusReason);
    QCOMPARE(h->messages.errors(), QStringList{});
    QTest::keyClick(other, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), field);
    QCOMPARE(h->messages.errors(), once);

    // ...by a click...
    h->messages.clear();
    other->setFocus(Qt::OtherFocusReason);
    QTest::mouseClick(field, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), field);
    QCOMPARE(h->messages.errors(), once);

    // ...and by a double click on the focused field.
    h->messages.clear();
    QTest::mouseDClick(field, Qt::LeftButton);
    QCOMPARE(h->messages.errors(), once);

    const long double expected = rejected ? stored : 8.0L;
    QCOMPARE(h->state.input.Chislocilind.value(), expected);
}

void TestForm1::errorBoxDoesNotBringItselfBackThroughTheFocus() {
    // The error box gives the activation back to the calculator window once it is
    // closed, as a window manager does.
    m_guard.stop();
    ModalErrorPresenter modal;
    tervox::calc::CalcState state;
    Form1Harness local;
    auto form = std::make_unique<tervox::ui::TForm1>(state, modal, local.player, local.reportPath);
    modal.window = form.get();
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    auto* field = form->findChild<QLineEdit*>(u"Chislocilind"_s);
    QCOMPARE(QApplication::focusWidget(), field);
    field->end(false);
    QTest::keyClick(field, 'x');
    QTest::qWait(200);
    QCOMPARE(QApplication::focusWidget(), field); // the focus came back to the field...
    // ...without showing the box again.
    QCOMPARE(modal.errors, QStringList{u"'4x' is not a valid floating point value"_s});
    // A real move of the focus into the field still reports the rejected text.
    form->findChild<QLineEdit*>(u"Nmosnost"_s)->setFocus(Qt::TabFocusReason);
    field->setFocus(Qt::TabFocusReason);
    QTest::qWait(200);
    QCOMPARE(modal.errors.size(), 2);
}

void TestForm1::errorBoxReturnsOnEveryReEntryWithARejectedText_data() {
    QTest::addColumn<bool>("giveBack");   // the box's close reactivates the window
    QTest::addColumn<bool>("clickFirst"); // the click lands before the activation
    QTest::addColumn<bool>("tabBack");    // back by Backtab, else by a click
    QTest::newRow("reactivated, Tab back") << true << false << true;
    QTest::newRow("reactivated, click back") << true << false << false;
    QTest::newRow("left inactive, click activates, Tab back") << false << false << true;
    QTest::newRow("left inactive, click before activation, Tab back") << false << true << true;
    QTest::newRow("left inactive, click before activation, click back") << false << true << false;
}

void TestForm1::errorBoxReturnsOnEveryReEntryWithARejectedText() {
    QFETCH(bool, giveBack);
    QFETCH(bool, clickFirst);
    QFETCH(bool, tabBack);
    m_guard.stop();
    ModalErrorPresenter modal;
    modal.giveBack = giveBack;
    tervox::calc::CalcState state;
    Form1Harness local;
    auto form = std::make_unique<tervox::ui::TForm1>(state, modal, local.player, local.reportPath);
    modal.window = form.get();
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    auto* field = form->findChild<QLineEdit*>(u"Chislocilind"_s);
    auto* other = form->findChild<QLineEdit*>(u"Nmosnost"_s);
    QCOMPARE(QApplication::focusWidget(), field);
    field->end(false);
    QTest::keyClick(field, 'x');
    QTest::qWait(100);
    const QString rejected = u"'4x' is not a valid floating point value"_s;
    QCOMPARE(modal.errors, QStringList{rejected});

    for (int round = 2; round <= 4; ++round) {
        // Click away into another field; a window manager activates the window on the
        // click, before or after Qt has seen the press.
        if (clickFirst)
            QTest::mouseClick(other, Qt::LeftButton);
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        if (!clickFirst)
            QTest::mouseClick(other, Qt::LeftButton);
        QTRY_COMPARE(QApplication::focusWidget(), other);
        QCOMPARE(modal.errors.size(), round - 1);
        // Back into the field holding the rejected text: the box shows every time.
        if (tabBack)
            QTest::keyClick(other, Qt::Key_Backtab);
        else
            QTest::mouseClick(field, Qt::LeftButton);
        QTest::qWait(100);
        QCOMPARE(modal.errors.size(), round);
        QCOMPARE(modal.errors.last(), rejected);
        QCOMPARE(field->text(), u"4x"_s);
    }
    QCOMPARE(state.input.Chislocilind.value(), 4.0L); // the rejected text was never stored
}

void TestForm1::deltTRefusesOtherKeysWithABeep_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("refused");
    QTest::newRow("digit") << int(Qt::Key_7) << u"7"_s << false;
    QTest::newRow("plus") << int(Qt::Key_Plus) << u"+"_s << false;
    QTest::newRow("minus") << int(Qt::Key_Minus) << u"-"_s << false;
    QTest::newRow("decimal comma") << int(Qt::Key_Comma) << u","_s << false;
    QTest::newRow("point") << int(Qt::Key_Period) << u"."_s << true;
    QTest::newRow("letter") << int(Qt::Key_A) << u"a"_s << true;
    QTest::newRow("blank") << int(Qt::Key_Space) << u" "_s << true;
    QTest::newRow("Cyrillic letter") << int(Qt::Key_unknown) << u"ж"_s << true;
    QTest::newRow("Enter") << int(Qt::Key_Return) << u"\r"_s << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << u"\r"_s << true;
}

void TestForm1::deltTRefusesOtherKeysWithABeep() {
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(bool, refused);
    auto* deltT = h->child<tervox::ui::SpinEdit>(u"DeltT"_s);
    QVERIFY(deltT);
    deltT->setFocus();
    deltT->end(false);
    QSignalSpy beeps(deltT, &tervox::ui::SpinEdit::keyRefused);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(deltT, &press);
    QCOMPARE(beeps.size(), refused ? 1 : 0);
    QCOMPARE(deltT->text(), refused ? u"27"_s : u"27"_s + text);
    // Backspace is a control character and passes.
    QTest::keyClick(deltT, Qt::Key_Backspace);
    QCOMPARE(deltT->text(), u"27"_s.left(refused ? 1 : 2));
    QCOMPARE(beeps.size(), refused ? 1 : 0);
}

void TestForm1::deltTArrowsStepTheCurrentValueWithinRange_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("after");
    QTest::newRow("up") << u"27"_s << int(Qt::Key_Up) << u"28"_s;
    QTest::newRow("down") << u"27"_s << int(Qt::Key_Down) << u"26"_s;
    QTest::newRow("up at the maximum") << u"50"_s << int(Qt::Key_Up) << u"50"_s;
    QTest::newRow("down at the minimum") << u"0"_s << int(Qt::Key_Down) << u"0"_s;
    QTest::newRow("down from above the range") << u"99"_s << int(Qt::Key_Down) << u"50"_s;
    QTest::newRow("up from below the range") << u"-7"_s << int(Qt::Key_Up) << u"0"_s;
    QTest::newRow("up from a non-whole text") << u"2,5"_s << int(Qt::Key_Up) << u"1"_s;
    QTest::newRow("up from an empty field") << u""_s << int(Qt::Key_Up) << u"1"_s;
    QTest::newRow("up with a sign") << u"+5"_s << int(Qt::Key_Up) << u"6"_s;
}

void TestForm1::deltTArrowsStepTheCurrentValueWithinRange() {
    QFETCH(QString, text);
    QFETCH(int, key);
    QFETCH(QString, after);
    auto* deltT = h->child<tervox::ui::SpinEdit>(u"DeltT"_s);
    deltT->setFocus();
    deltT->setText(text);
    QTest::keyClick(deltT, Qt::Key(key));
    QCOMPARE(deltT->text(), after);
    // The arrow buttons do the same as the keys.
    deltT->setText(text);
    QToolButton* arrow = key == Qt::Key_Up ? deltT->upButton() : deltT->downButton();
    QVERIFY(arrow->isVisible());
    QTest::mouseClick(arrow, Qt::LeftButton);
    QCOMPARE(deltT->text(), after);
    QCOMPARE(QApplication::focusWidget(), deltT);
}

void TestForm1::deltTClampsOnlyWholeNumbersWhenLeft_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");
    QTest::newRow("above the range") << u"99"_s << u"50"_s;
    QTest::newRow("below the range") << u"-7"_s << u"0"_s;
    QTest::newRow("in range") << u"13"_s << u"13"_s;
    QTest::newRow("not whole") << u"2,5"_s << u"2,5"_s;
    QTest::newRow("sign only") << u"-"_s << u"-"_s;
    QTest::newRow("empty") << u""_s << u""_s;
}

void TestForm1::deltTClampsOnlyWholeNumbersWhenLeft() {
    QFETCH(QString, typed);
    QFETCH(QString, left);
    auto* deltT = h->child<tervox::ui::SpinEdit>(u"DeltT"_s);
    replaceText(deltT, typed);
    QCOMPARE(deltT->text(), typed);
    QTest::keyClick(deltT, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"fii"_s);
    QCOMPARE(deltT->text(), left);
    QVERIFY(h->messages.errors().isEmpty());
}

void TestForm1::runUsesTheClampedDeltT() {
    auto* deltT = h->child(u"DeltT"_s);
    replaceText(deltT, u"99"_s);
    clickCalculate();
    QCOMPARE(deltT->text(), u"50"_s);
    QCOMPARE(h->state.input.DeltT.value(), 50.0L);
    QCOMPARE(h->messages.messages(), QStringList{Saved(h->reportPath)});
}

void TestForm1::runReadsANonWholeDeltTAsZero() {
    auto* deltT = h->child(u"DeltT"_s);
    replaceText(deltT, u"2,5"_s);
    clickCalculate();
    QCOMPARE(deltT->text(), u"2,5"_s);
    QCOMPARE(h->state.input.DeltT.value(), 0.0L);
    QVERIFY(h->messages.errors().isEmpty());
    QCOMPARE(h->messages.messages(), QStringList{Saved(h->reportPath)});
}

void TestForm1::engineTypeFollowsTheRadioButtons() {
    clickCalculate();
    QCOMPARE(h->state.fuel.Lo.value(), 0.498L); // diesel fuel
    QTest::mouseClick(h->child<QRadioButton>(u"RadioButton1"_s), Qt::LeftButton);
    QVERIFY(h->child<QRadioButton>(u"RadioButton1"_s)->isChecked());
    clickCalculate();
    QCOMPARE(h->state.fuel.Lo.value(), 0.516L); // gasoline fuel
    QCOMPARE(h->state.fuel.Hu.value(), 44.0L);
    QTest::mouseClick(h->child<QRadioButton>(u"RadioButton2"_s), Qt::LeftButton);
    clickCalculate();
    QCOMPARE(h->state.fuel.Hu.value(), 42.6L);
    QCOMPARE(h->messages.messages().size(), 3);
}

void TestForm1::calculateWritesTheReportAndNamesIt() {
    QVERIFY(!QFile::exists(h->reportPath));
    clickCalculate();
    QCOMPARE(h->messages.messages(), QStringList{Saved(h->reportPath)});
    QVERIFY(h->messages.errors().isEmpty());
    QFile report(h->reportPath);
    QVERIFY(report.open(QIODevice::ReadOnly));
    const QByteArray content = report.readAll();
    QVERIFY(content.startsWith("[Resultats]\r\n"));
    QVERIFY(content.contains("[INData]\r\n"));
    // The window's inputs reached the run: the cylinder count and the speed as typed.
    replaceText(h->child(u"Chastota"_s), u"3100"_s);
    clickCalculate();
    QCOMPARE(h->state.input.Chastota.value(), 3100.0L);
    QCOMPARE(h->messages.messages().size(), 2);
    // Field contents survive the runs.
    QCOMPARE(h->child(u"Chastota"_s)->text(), u"3100"_s);
    QCOMPARE(h->child(u"Izbytokvoz"_s)->text(), u"1,5"_s);
}

void TestForm1::defaultsCalculateUnderCommaSeparator() {
    QCOMPARE(QLocale::system().decimalPoint(), u","_s); // LANG=ru_RU.UTF-8
    QCOMPARE(h->form->regionalSettings().decimalSeparator, std::string(","));
    clickCalculate();
    QVERIFY(h->messages.errors().isEmpty());
    QCOMPARE(h->messages.messages(), QStringList{Saved(h->reportPath)});
    QCOMPARE(h->state.input.Izbytokvoz.value(), 1.5L);
}

void TestForm1::defaultsComputeUnderTheRegionalSettingsInForce() {
    // Run under every locale of the table (ui.test_form1.<locale>): the defaults are
    // written with the separator in force, compute, and give the comma run's report.
    const std::string separator = QLocale::system().decimalPoint().toStdString();
    QCOMPARE(h->form->regionalSettings().decimalSeparator, separator);
    QCOMPARE(h->child(u"Izbytokvoz"_s)->text(), QString::fromStdString("1" + separator + "5"));
    QCOMPARE(h->child(u"Chastota"_s)->text(), u"2300"_s);
    for (QRadioButton* type :
         {h->child<QRadioButton>(u"RadioButton2"_s), h->child<QRadioButton>(u"RadioButton1"_s)}) {
        type->click();
        QFile::remove(h->reportPath);
        clickCalculate();
        QVERIFY2(h->messages.errors().isEmpty(), qPrintable(h->messages.errors().join(u" | "_s)));
        QCOMPARE(h->state.input.Izbytokvoz.value(), 1.5L);

        tervox::calc::CalcState commaState;
        const QString commaPath = h->path(u"comma.txt"_s);
        QFile::remove(commaPath);
        const auto engine = type->objectName() == u"RadioButton1"_s
                                ? tervox::calc::EngineType::Gasoline
                                : tervox::calc::EngineType::Diesel;
        tervox::platform::RunIntoReportFile(tervox::calc::FieldTexts{}, engine, {",", "dd.MM.yyyy"},
                                            commaPath.toStdString(), commaState);
        const QByteArray report = ReadAll(h->reportPath);
        QVERIFY(report.size() > 1000);
        // The same replacement on both: fixed texts such as the version keep their point.
        QCOMPARE(ComparableReport(report, separator),
                 ComparableReport(ReadAll(commaPath), separator));
    }
}

void TestForm1::defaultsFollowASeparatorChangeButTypedTextsStay() {
    QCOMPARE(h->form->regionalSettings().decimalSeparator, std::string(","));
    replaceText(h->child(u"Izbytokvoz"_s), u"1,3"_s); // typed: the user's
    tervox::text::RegionalSettings settings{".", "M/d/yy"};
    h->form->setRegionalSettingsSource([&settings] { return settings; });
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(qApp, &change);
    QCOMPARE(h->child(u"Poe"_s)->text(), u"0.1"_s);
    QCOMPARE(h->child(u"Pzet"_s)->text(), u"7.1784"_s);
    QCOMPARE(h->child(u"Chastota"_s)->text(), u"2300"_s);
    QCOMPARE(h->child(u"Izbytokvoz"_s)->text(), u"1,3"_s);
    // A default the user retyped in the new separator counts as typed from now on.
    replaceText(h->child(u"poctkoeff"_s), u"1.2"_s);
    // Back to a comma: the rewritten defaults follow, the typed texts stay.
    settings = {",", "dd.MM.yyyy"};
    QApplication::sendEvent(qApp, &change);
    QCOMPARE(h->child(u"Poe"_s)->text(), u"0,1"_s);
    QCOMPARE(h->child(u"Pzet"_s)->text(), u"7,1784"_s);
    QCOMPARE(h->child(u"Izbytokvoz"_s)->text(), u"1,3"_s);
    QCOMPARE(h->child(u"poctkoeff"_s)->text(), u"1.2"_s);
    clickCalculate();
    QCOMPARE(h->messages.errors(), QStringList{NotANumber(u"1.2"_s)});
}

void TestForm1::aFieldThatStopsTheRunShowsItsError_data() {
    QTest::addColumn<QStringList>("fieldsAndTexts"); // name, text, name, text ...
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("focused"); // the field that has the focus after the box
    QTest::newRow("letters") << QStringList{u"Poe"_s, u"abc"_s} << NotANumber(u"abc"_s) << u"Poe"_s;
    QTest::newRow("empty") << QStringList{u"nodin"_s, u""_s} << NotANumber(u""_s) << u"nodin"_s;
    QTest::newRow("unused but read")
        << QStringList{u"ksizet"_s, u"x"_s} << NotANumber(u"x"_s) << u"ksizet"_s;
    QTest::newRow("first in reading order")
        << QStringList{u"Poe"_s, u"bad"_s, u"Izbytokvoz"_s, u"1;5"_s} << NotANumber(u"1;5"_s)
        << u"Izbytokvoz"_s;
    QTest::newRow("blank between digits")
        << QStringList{u"k_tk"_s, u"1 2"_s} << NotANumber(u"1 2"_s) << u"k_tk"_s;
    QTest::newRow("division by zero")
        << QStringList{u"roh"_s, u"0"_s} << u"Floating point division by zero."_s << QString();
    QTest::newRow("zero by zero") << QStringList{u"roh"_s, u"0"_s, u"StSzhatia"_s, u"0"_s}
                                  << u"Invalid floating point operation."_s << QString();
}

void TestForm1::aFieldThatStopsTheRunShowsItsError() {
    QFETCH(QStringList, fieldsAndTexts);
    QFETCH(QString, error);
    QStringList defaults;
    for (qsizetype i = 0; i + 1 < fieldsAndTexts.size(); i += 2) {
        defaults << h->child(fieldsAndTexts[i])->text();
        h->child(fieldsAndTexts[i])->setText(fieldsAndTexts[i + 1]);
    }
    QFETCH(QString, focused);
    h->child<QWidget>(u"Chislocilind"_s)->setFocus();
    clickCalculate();
    QCOMPARE(h->messages.errors(), QStringList{error});
    QVERIFY(h->messages.messages().isEmpty());
    QVERIFY(!QFile::exists(h->reportPath)); // stopped before the first write
    // The field the message names has the focus, its text selected to be typed over;
    // an arithmetic fault names none and leaves the focus where it was.
    if (!focused.isEmpty()) {
        QCOMPARE(h->form->focusWidget(), h->child<QWidget>(focused));
        QCOMPARE(h->child(focused)->selectedText(), h->child(focused)->text());
    } else {
        QVERIFY(h->form->focusWidget() != h->child<QWidget>(u"roh"_s));
    }
    // The window goes on: fix the field and run again.
    for (qsizetype i = 0; i + 1 < fieldsAndTexts.size(); i += 2)
        h->child(fieldsAndTexts[i])->setText(defaults[i / 2]);
    clickCalculate();
    QCOMPARE(h->messages.messages(), QStringList{Saved(h->reportPath)});
}

void TestForm1::regionalSettingsAreReadAgainOnLocaleChange() {
    QCOMPARE(h->form->regionalSettings().decimalSeparator, std::string(","));
    // The user switches to settings with a point; the system announces the change.
    tervox::text::RegionalSettings point;
    point.decimalSeparator = ".";
    point.shortDateFormat = "M/d/yy";
    h->form->setRegionalSettingsSource([point] { return point; });
    QCOMPARE(h->form->regionalSettings().decimalSeparator, std::string(",")); // not yet
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(qApp, &change);
    QCOMPARE(h->form->regionalSettings().decimalSeparator, std::string("."));
    QCOMPARE(h->child<tervox::ui::SpinEdit>(u"DeltT"_s)->decimalSeparator(), u"."_s);
    // The defaults now read with the point, so the run completes.
    QCOMPARE(h->child(u"Izbytokvoz"_s)->text(), u"1.5"_s);
    clickCalculate();
    QVERIFY(h->messages.errors().isEmpty());
    QCOMPARE(h->state.input.Izbytokvoz.value(), 1.5L);
    // And the cylinder count converts with the point.
    replaceText(h->child(u"Chislocilind"_s), u"4.5"_s);
    QCOMPARE(h->state.input.Chislocilind.value(), 4.5L);
}

void TestForm1::leftClickOnImageOpensMenuBesideItWhereverTheWindowIs() {
    auto* image = h->child<QWidget>(u"Image1"_s);
    QMenu* menu = h->form->popupMenu();
    // Two places where the whole menu fits on the 1280×1024 screen below the image,
    // so the screen's edge does not move it.
    for (const QPoint place : {QPoint(40, 30), QPoint(300, 420)}) {
        h->form->move(place);
        QTRY_COMPARE(h->form->pos(), place);
        QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(20, 20));
        QTRY_VERIFY(menu->isVisible());
        // Image1's left edge and its top edge + 50, in screen coordinates.
        QCOMPARE(menu->pos(), place + QPoint(636, 305 + 50));
        menu->hide();
    }
    QVERIFY(!QFile::exists(h->reportPath));
}

void TestForm1::rightClickOnImageOpensMenuAtThePointer() {
    auto* image = h->child<QWidget>(u"Image1"_s);
    QMenu* menu = h->form->popupMenu();
    QTest::mouseClick(image, Qt::RightButton, {}, QPoint(12, 40));
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->pos(), image->mapToGlobal(QPoint(12, 40)));
    menu->hide();
}

void TestForm1::rightClickElsewhereOpensNoMenu() {
    QMenu* menu = h->form->popupMenu();
    for (const char* name : {"CoolForm1", "Label5", "StaticText2", "Bevel1", "BitBtn1"}) {
        auto* control = h->child<QWidget>(QString::fromLatin1(name));
        QTest::mouseClick(control, Qt::RightButton, {}, QPoint(3, 3));
        QTest::qWait(20);
        QVERIFY2(!menu->isVisible(), name);
        QVERIFY2(!QApplication::activePopupWidget(), name);
    }
}

void TestForm1::aboutEntryShowsTheAboutWindowModally() {
    // Without an About window the entry does nothing.
    h->form->popupMenu()->actions().at(0)->trigger();

    QDialog about;
    about.setObjectName(u"AboutBox"_s);
    h->form->setAboutBox(&about);
    m_guard.allow(&about);
    bool wasModalWhileShown = false;
    QTimer::singleShot(100, &about, [&] {
        wasModalWhileShown = about.isVisible() && QApplication::activeModalWidget() == &about;
        about.reject();
    });
    h->form->popupMenu()->actions().at(0)->trigger();
    QVERIFY(wasModalWhileShown);
    QVERIFY(!about.isVisible());
    QVERIFY(h->messages.messages().isEmpty());
}

void TestForm1::menuKeysOpenTheGearMenuWhereverTheFocusIs_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    for (const QString& field : {u"Chislocilind"_s, u"Poe"_s, u"DeltT"_s, u"BitBtn1"_s}) {
        QTest::addRow("Menu in %s", qPrintable(field)) << field << int(Qt::Key_Menu) << 0;
        QTest::addRow("Shift+F10 in %s", qPrintable(field))
            << field << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    }
}

void TestForm1::menuKeysOpenTheGearMenuWhereverTheFocusIs() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    auto* widget = h->child<QWidget>(focus);
    widget->setFocus(Qt::TabFocusReason);
    QMenu* menu = h->form->popupMenu();
    QTest::keyClick(widget, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY(menu->isVisible());
    // The gear menu, where the gear's click opens it, and no edit menu of a field.
    QCOMPARE(menu->pos(), h->form->mapToGlobal(QPoint(636, 305 + 50)));
    QCOMPARE(QApplication::activePopupWidget(), menu);
    menu->hide();
}

void TestForm1::f1OpensTheAboutWindow() {
    QDialog about;
    h->form->setAboutBox(&about);
    m_guard.allow(&about);
    bool shown = false;
    QTimer::singleShot(100, &about, [&] {
        shown = about.isVisible() && QApplication::activeModalWidget() == &about;
        about.reject();
    });
    auto* field = h->child<QWidget>(u"Poe"_s);
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(field, Qt::Key_F1);
    QVERIFY(shown);
    QVERIFY(h->messages.errors().isEmpty());
}

// The cylinder count checks its text again on entry; the focus that the run's error
// sends there is the return from the box, so the message is not shown twice.
void TestForm1::aBadCylinderCountGetsTheFocusWithoutASecondBox() {
    auto* count = h->child(u"Chislocilind"_s);
    h->child<QWidget>(u"Poe"_s)->setFocus(Qt::TabFocusReason);
    count->setText(u"x"_s); // typed: the field's own check tells at once
    QCOMPARE(h->messages.errors(), QStringList{NotANumber(u"x"_s)});
    clickCalculate();
    QCOMPARE(h->messages.errors(), (QStringList{NotANumber(u"x"_s), NotANumber(u"x"_s)}));
    QCOMPARE(h->form->focusWidget(), count);
    QTest::qWait(50);
    QCOMPARE(h->messages.errors().size(), 2);
}

void TestForm1::enterInAFieldStartsNoRun() {
    const QList<QLineEdit*> fields = h->form->findChildren<QLineEdit*>();
    QCOMPARE(fields.size(), 26);
    for (QLineEdit* field : fields) {
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClick(field, Qt::Key_Return);
        QTest::keyClick(field, Qt::Key_Enter, Qt::KeypadModifier);
    }
    QVERIFY(h->messages.messages().isEmpty());
    QVERIFY(h->messages.errors().isEmpty());
    QVERIFY(!QFile::exists(h->reportPath));
}

void TestForm1::enterOrSpaceOnTheFocusedButtonStartsARun() {
    auto* button = h->child<QWidget>(u"BitBtn1"_s);
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, Qt::Key_Return);
    QCOMPARE(h->messages.messages(), QStringList{Saved(h->reportPath)});
    QTest::keyClick(button, Qt::Key_Space);
    QCOMPARE(h->messages.messages().size(), 2);
    QVERIFY(QFile::exists(h->reportPath));
}

TERVOX_TEST_MAIN(TestForm1)
#include "test_form1.moc"
