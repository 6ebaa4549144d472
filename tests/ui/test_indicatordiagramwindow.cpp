// The indicator diagram window as the calculator opens it: for the last completed
// run only, the log switch, the copy of the estimate into Tz and Pz without a run,
// and the saved files.
#include "common/form1harness.h"
#include "common/form1testcase.h"
#include "common/modalboxguard.h"
#include "common/opendiagram.h"
#include "common/tervoxtestmain.h"
#include "platform/displaytexts.h"
#include "text/textforms.h"
#include "ui/designcheckpage.h"
#include "ui/diagramview.h"
#include "ui/indicatordiagramwindow.h"
#include "ui/translations.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;
using tervox::calc::EngineType;
using tervox::ui::IndicatorDiagramWindow;
using tervox::ui::testing::Form1Harness;
using tervox::ui::testing::Form1TestCase;
using tervox::ui::testing::ModalBoxGuard;

class TestIndicatorDiagramWindow : public Form1TestCase {
    Q_OBJECT
private slots:

    void menuHasTheDiagramTheNoteAndTheLanguageEntries();
    void beforeAnyRunTheWindowSaysSo();
    void opensForTheLastCompletedRun();
    void aStoppedRunLeavesTheLastCompletedDiagram();
    void gasolineRunShowsNoPreExpansionRow();
    void reopeningReusesTheWindowWithTheNewRun();
    void logSwitchRedrawsTheDiagram();
    void copyFillsTzAndPzWithoutARun();
    void savesPictureAndCurvesByTheirExtension();
    void aDiagramBeyondDrawingIsToldNotDrawn();
    void noteEntryIsEnabledOnceARunHasBeenMade();
    void noteEntryWritesTheLastCompletedRunUnderTheNameGiven();
    void noteEntryAfterAStoppedRunSaysWhyAndWritesNothing_data();
    void noteEntryAfterAStoppedRunSaysWhyAndWritesNothing();
    void noteEntryTellsAFailureAndACancelWritesNothing();
    void noteButtonWritesTheRunTheWindowShows();
    void pagesTurnWithTheKeyboardFromWhereverTheFocusIs_data();
    void pagesTurnWithTheKeyboardFromWhereverTheFocusIs();
    void everyPageCanCloseTheWindow();
    void iterationFillsTheFieldsAndRunsOnce();
    void aDesignWithoutConsistencyChangesNothing();
    void checkPageShowsAFailedConditionFirst();

private:
    IndicatorDiagramWindow* openDiagram();
    QAction* noteEntry();
    QImage grabView(IndicatorDiagramWindow* window);
};

IndicatorDiagramWindow* TestIndicatorDiagramWindow::openDiagram() {
    return tervox::ui::testing::OpenIndicatorDiagram(*h->form);
}

QImage TestIndicatorDiagramWindow::grabView(IndicatorDiagramWindow* window) {
    return window->findChild<tervox::ui::DiagramView*>(u"DiagramView"_s)->grab().toImage();
}

void TestIndicatorDiagramWindow::menuHasTheDiagramTheNoteAndTheLanguageEntries() {
    const auto actions = h->form->popupMenu()->actions();
    QCOMPARE(actions.size(), 10);
    QVERIFY(actions.at(3)->isSeparator());
    QCOMPARE(actions.at(4)->text(), u"Indicator diagram"_s);
    QCOMPARE(actions.at(4)->objectName(), u"IndicatorDiagram1"_s);
    QCOMPARE(actions.at(5)->text(), u"Calculation note…"_s);
    QCOMPARE(actions.at(5)->objectName(), u"CalculationNote1"_s);
    QCOMPARE(actions.at(6)->text(), u"Title page…"_s);
    QCOMPARE(actions.at(6)->objectName(), u"NoteTitle1"_s);
    QCOMPARE(actions.at(7)->objectName(), u"IterateDesign1"_s);
    QVERIFY(actions.at(8)->isSeparator());
    QCOMPARE(actions.at(9)->objectName(), u"Language1"_s);
    QVERIFY(actions.at(9)->menu());
    QCOMPARE(actions.at(9)->menu()->actions().size(), 3);
}

void TestIndicatorDiagramWindow::beforeAnyRunTheWindowSaysSo() {
    IndicatorDiagramWindow* window = openDiagram();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(!window->diagram().ok());
    QVERIFY(QString::fromStdString(window->diagram().failure).contains(u"No run has completed"_s));
    QVERIFY(!window->findChild<QPushButton*>(u"CopyEstimate"_s)->isEnabled());
    QVERIFY(!window->findChild<QPushButton*>(u"ExportPicture"_s)->isEnabled());
    QVERIFY(h->messages.messages().isEmpty());
}

void TestIndicatorDiagramWindow::opensForTheLastCompletedRun() {
    h->form->Button1Click();
    QCOMPARE(h->messages.messages().size(), 1);
    IndicatorDiagramWindow* window = openDiagram();
    QVERIFY(window);
    const auto& d = window->diagram();
    QVERIFY2(d.ok(), d.failure.c_str());
    QCOMPARE(d.type, EngineType::Diesel);
    QCOMPARE(d.Pip, h->state.results.Pip.value());
    QCOMPARE(d.point("b")->at.p, h->state.results.Pb.value());
    QVERIFY(window->estimate().ok());
    // The estimate beside the entered values, written with the comma in force.
    QCOMPARE(window->findChild<QLabel*>(u"EnteredTz"_s)->text(), u"2098"_s);
    QCOMPARE(window->findChild<QLabel*>(u"EnteredPz"_s)->text(), u"7,1784"_s);
    QVERIFY(window->findChild<QLabel*>(u"EstimateTz"_s)->text().contains(u','));
    QVERIFY(window->findChild<QLabel*>(u"EstimateRho"_s)->isVisible());
    QVERIFY(window->findChild<QPushButton*>(u"CopyEstimate"_s)->isEnabled());
    // It does not stand in the way of the calculator: a window of its own.
    QVERIFY(window->isWindow());
    QVERIFY(!window->isModal());
}

void TestIndicatorDiagramWindow::aStoppedRunLeavesTheLastCompletedDiagram() {
    h->form->Button1Click();
    const long double pip = h->state.results.Pip.value();
    // A gasoline run that stops at a conversion error keeps neither its type nor
    // its half-read state on the diagram.
    h->child<QRadioButton>(u"RadioButton1"_s)->setChecked(true);
    h->child(u"nodin"_s)->setText(u"x"_s);
    QVERIFY_THROWS_EXCEPTION(std::exception, h->form->Button1Click());
    // A run that stops at an arithmetic fault after changing the state.
    h->child<QRadioButton>(u"RadioButton2"_s)->setChecked(true);
    h->child(u"nodin"_s)->setText(u"1,37"_s);
    h->child(u"lambd"_s)->setText(u"2"_s);
    h->child(u"Chislocilind"_s)->setText(u"0"_s);
    QVERIFY_THROWS_EXCEPTION(std::exception, h->form->Button1Click());
    QVERIFY(h->state.results.Pip.value() != pip);

    IndicatorDiagramWindow* window = openDiagram();
    QVERIFY(window);
    QVERIFY(window->diagram().ok());
    QCOMPARE(window->diagram().type, EngineType::Diesel);
    QCOMPARE(window->diagram().Pip, pip);
}

void TestIndicatorDiagramWindow::gasolineRunShowsNoPreExpansionRow() {
    h->child<QRadioButton>(u"RadioButton1"_s)->setChecked(true);
    h->form->Button1Click();
    IndicatorDiagramWindow* window = openDiagram();
    QVERIFY(window);
    QCOMPARE(window->diagram().type, EngineType::Gasoline);
    QVERIFY(!window->diagram().point("z'"));
    QVERIFY(!window->findChild<QLabel*>(u"EstimateRho"_s)->isVisible());
    QVERIFY(!window->estimate().rho.has_value());
}

void TestIndicatorDiagramWindow::reopeningReusesTheWindowWithTheNewRun() {
    h->form->Button1Click();
    IndicatorDiagramWindow* first = openDiagram();
    QVERIFY(first);
    h->child(u"StSzhatia"_s)->setText(u"18"_s);
    h->form->Button1Click();
    IndicatorDiagramWindow* second = openDiagram();
    QCOMPARE(second, first);
    QCOMPARE(h->form->findChildren<IndicatorDiagramWindow*>().size(), 1);
    QCOMPARE(second->diagram().eps, 18.0L);
}

void TestIndicatorDiagramWindow::logSwitchRedrawsTheDiagram() {
    h->form->Button1Click();
    IndicatorDiagramWindow* window = openDiagram();
    QVERIFY(window);
    const QImage linear = grabView(window);
    auto* box = window->findChild<QCheckBox*>(u"LogAxes"_s);
    QVERIFY(box && !box->isChecked());
    QVERIFY(!window->logarithmic());
    box->click();
    QVERIFY(window->logarithmic());
    const QImage logarithmic = grabView(window);
    QVERIFY(logarithmic != linear);
    box->click();
    QVERIFY(!window->logarithmic());
    QCOMPARE(grabView(window), linear);
}

void TestIndicatorDiagramWindow::copyFillsTzAndPzWithoutARun() {
    h->form->Button1Click();
    const int messages = h->messages.messages().size();
    QFile report(h->reportPath);
    QVERIFY(report.open(QIODevice::ReadOnly));
    const QByteArray before = report.readAll();
    report.close();

    IndicatorDiagramWindow* window = openDiagram();
    QVERIFY(window);
    const auto& e = window->estimate();
    QVERIFY(e.ok());
    window->findChild<QPushButton*>(u"CopyEstimate"_s)->click();

    // The fields hold the estimate as a run would read it under a comma...
    const QString tz = h->child(u"tzet"_s)->text();
    const QString pz = h->child(u"Pzet"_s)->text();
    QCOMPARE(tz, QString::fromStdString(tervox::text::FixedText(e.Tz, 1, ",")));
    QCOMPARE(pz, QString::fromStdString(tervox::text::FixedText(e.Pz, 4, ",")));
    QVERIFY(tz != u"2098"_s);
    // ...the pre-expansion ratio stays as entered...
    QCOMPARE(h->child(u"roh"_s)->text(), u"1,47"_s);
    // ...and nothing ran: no message, the state and the report as they were.
    QCOMPARE(h->messages.messages().size(), messages);
    QCOMPARE(h->state.input.tzet.value(), 2098.0L);
    QVERIFY(report.open(QIODevice::ReadOnly));
    QCOMPARE(report.readAll(), before);
    QVERIFY(window->findChild<QLabel*>(u"Status"_s)->text().contains(u"calculate button"_s));

    // The next press of the calculate button runs with them.
    h->form->Button1Click();
    QVERIFY(std::fabs(h->state.input.tzet.value() - e.Tz) <= 0.05L);
}

void TestIndicatorDiagramWindow::savesPictureAndCurvesByTheirExtension() {
    h->form->Button1Click();
    IndicatorDiagramWindow* window = openDiagram();
    QVERIFY(window);
    QTemporaryDir dir;
    const auto read = [&](const QString& name) {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };

    QCOMPARE(window->exportTo(dir.filePath(u"d.png"_s)), QString());
    QVERIFY(read(u"d.png"_s).startsWith("\x89PNG\r\n\x1a\n"));
    QImage png(dir.filePath(u"d.png"_s));
    QCOMPARE(png.size(), QSize(1200, 840));

    QCOMPARE(window->exportTo(dir.filePath(u"d.SVG"_s)), QString());
    const QByteArray svg = read(u"d.SVG"_s);
    QVERIFY(svg.contains("<svg"));
    QVERIFY(svg.contains("Indicator diagram"));

    QCOMPARE(window->exportTo(dir.filePath(u"d.csv"_s)), QString());
    const QByteArray csv = read(u"d.csv"_s);
    QVERIFY(csv.startsWith("kind;name;V_l;p_MPa\n"));
    QVERIFY(csv.contains("point;z';"));
    QVERIFY(csv.count('\n') > 300);

    const QString refused = window->exportTo(dir.filePath(u"d.pdf"_s));
    QVERIFY(refused.contains(u".png, .svg or .csv"_s));
    QVERIFY(!QFile::exists(dir.filePath(u"d.pdf"_s)));
    const QString unwritable = window->exportTo(dir.filePath(u"d.png/inside.png"_s));
    QVERIFY(unwritable.startsWith(u"Could not write"_s));
    QCOMPARE(window->findChild<QLabel*>(u"Status"_s)->text(), unwritable);
}

void TestIndicatorDiagramWindow::aDiagramBeyondDrawingIsToldNotDrawn() {
    // A state no run of the window leaves, but which the diagram accepts: pressures
    // far beyond a double. The window shows a sentence and stays usable.
    h->form->Button1Click();
    tervox::calc::CompletedRun run = *h->form->lastCompletedRun();
    run.state.input.Pzet = tervox::calc::Ext(1e4000L);
    run.state.results.Pb = tervox::calc::Ext(1e3990L);
    IndicatorDiagramWindow window;
    window.setRun(run, h->form->regionalSettings());
    window.resize(1000, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.diagram().ok());
    const QImage picture = grabView(&window);
    // Text in the middle, nothing else: no axes along the left edge.
    int inked = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            inked += picture.pixelColor(x, y) != Qt::white;
    QVERIFY(inked > 50);
    for (int y = 0; y < picture.height(); ++y)
        QCOMPARE(picture.pixelColor(80, y), QColor(Qt::white));
}

QAction* TestIndicatorDiagramWindow::noteEntry() {
    for (QAction* a : h->form->popupMenu()->actions())
        if (a->objectName() == u"CalculationNote1"_s)
            return a;
    return nullptr;
}

// The file's text, or nothing when it is not there.
static QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestIndicatorDiagramWindow::noteEntryIsEnabledOnceARunHasBeenMade() {
    QAction* entry = noteEntry();
    QVERIFY(entry);
    QVERIFY(!entry->isEnabled());
    // A run that stops completes nothing, but the entry opens to say why there is no
    // note (noteEntryAfterAStoppedRunSaysWhyAndWritesNothing).
    h->child(u"nodin"_s)->setText(u"x"_s);
    QVERIFY_THROWS_EXCEPTION(std::exception, h->form->Button1Click());
    QVERIFY(entry->isEnabled());
    h->child(u"nodin"_s)->setText(u"1,37"_s);
    h->form->Button1Click();
    QVERIFY(entry->isEnabled());
    h->child(u"nodin"_s)->setText(u"x"_s);
    QVERIFY_THROWS_EXCEPTION(std::exception, h->form->Button1Click());
    QVERIFY(entry->isEnabled());
}

void TestIndicatorDiagramWindow::noteEntryWritesTheLastCompletedRunUnderTheNameGiven() {
    QTemporaryDir dir;
    QStringList asked;
    QWidget* askedBy = nullptr;
    QString answer;
    h->form->setNotePathAsker([&](QWidget* parent) {
        askedBy = parent;
        asked << answer;
        return answer;
    });
    h->child<QRadioButton>(u"RadioButton1"_s)->setChecked(true);
    h->form->Button1Click();
    // A gasoline run completed; the engine type changed since, with no run, changes
    // nothing of it.
    h->child<QRadioButton>(u"RadioButton2"_s)->setChecked(true);

    for (const QString& name : {u"note.html"_s, u"note.odt"_s, u"note.pdf"_s}) {
        answer = dir.filePath(name);
        noteEntry()->trigger();
        QVERIFY2(QFile::exists(answer), qPrintable(name));
    }
    QCOMPARE(asked.size(), 3);
    QCOMPARE(askedBy, h->form.get());
    QVERIFY(h->messages.errors().isEmpty());
    const QString html = QString::fromUtf8(FileBytes(dir.filePath(u"note.html"_s)));
    QVERIFY(html.startsWith(u"<!DOCTYPE html>"_s));
    QVERIFY(html.contains(u"<svg"_s));
    // The gasoline run, in the windows' language (Russian under the tests' settings)
    // with the comma in force.
    QVERIFY(html.contains(u"lang=\"ru\""_s));
    QVERIFY(html.contains(u"Бензиновый двигатель"_s));
    QVERIFY(!html.contains(u"Дизельный двигатель"_s));
    QVERIFY(html.contains(u">0,1</td>"_s)); // Po as converted
    QVERIFY(FileBytes(dir.filePath(u"note.odt"_s)).startsWith("PK"));
    QVERIFY(FileBytes(dir.filePath(u"note.pdf"_s)).startsWith("%PDF"));
    // Nothing else was written beside them; the run's saved-results message, then each
    // note's, naming its file as the report's does.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 3);
    QStringList said = {
        QString::fromStdString(tervox::platform::SavedResultsMessage(h->reportPath.toStdString()))};
    for (const QString& name : {u"note.html"_s, u"note.odt"_s, u"note.pdf"_s})
        said << u"Расчётная записка сохранена в \""_s + dir.filePath(name) + u"\""_s;
    QCOMPARE(h->messages.messages(), said);
}

void TestIndicatorDiagramWindow::noteEntryAfterAStoppedRunSaysWhyAndWritesNothing_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("completedBefore"); // a run completed before the one that stops
    QTest::addColumn<QString>("reason");       // the stop's own message
    QTest::newRow("not a number, first run")
        << u"nodin"_s << u"x"_s << false << u"'x' is not a valid floating point value"_s;
    QTest::newRow("not a number, after a completed run")
        << u"nodin"_s << u"x"_s << true << u"'x' is not a valid floating point value"_s;
    QTest::newRow("division by zero, after a completed run")
        << u"roh"_s << u"0"_s << true << u"Floating point division by zero"_s;
}

void TestIndicatorDiagramWindow::noteEntryAfterAStoppedRunSaysWhyAndWritesNothing() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, completedBefore);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"note.html"_s);
    int asked = 0;
    h->form->setNotePathAsker([&](QWidget*) {
        ++asked;
        return path;
    });
    if (completedBefore)
        h->form->Button1Click();
    const QString typed = h->child(field)->text();
    h->child(field)->setText(text);
    QVERIFY_THROWS_EXCEPTION(std::exception, h->form->Button1Click());
    h->messages.clear();

    noteEntry()->trigger();
    // One sentence with the stop's reason; no name asked for, no file, not even the
    // earlier completed run's note.
    QCOMPARE(h->messages.errors(),
             QStringList{u"Расчётная записка не записана, потому что расчёт остановился: "_s +
                         reason + u"."_s});
    QVERIFY(h->messages.messages().isEmpty());
    QCOMPARE(asked, 0);
    QVERIFY(!QFile::exists(path));

    // The field mended, the run completes and the entry writes its note again.
    h->child(field)->setText(typed);
    h->form->Button1Click();
    h->messages.clear();
    noteEntry()->trigger();
    QCOMPARE(asked, 1);
    QVERIFY(QFile::exists(path));
    QVERIFY(h->messages.errors().isEmpty());
    QCOMPARE(h->messages.messages(),
             QStringList{u"Расчётная записка сохранена в \""_s + path + u"\""_s});
}

void TestIndicatorDiagramWindow::noteEntryTellsAFailureAndACancelWritesNothing() {
    QTemporaryDir dir;
    QString answer;
    h->form->setNotePathAsker([&](QWidget*) { return answer; });
    h->form->Button1Click();

    // Cancelled: nothing written, nothing said.
    answer.clear();
    noteEntry()->trigger();
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    QVERIFY(h->messages.errors().isEmpty());

    // A folder that is not there, and a name of no known kind: the error display,
    // no file, and the window goes on.
    answer = dir.filePath(u"missing/note.pdf"_s);
    noteEntry()->trigger();
    QCOMPARE(h->messages.errors().size(), 1);
    QVERIFY(h->messages.errors().first().startsWith(u"Could not write "_s + answer));
    QVERIFY(!QFile::exists(answer));
    answer = dir.filePath(u"note.rtf"_s);
    noteEntry()->trigger();
    QCOMPARE(h->messages.errors().size(), 2);
    QVERIFY(h->messages.errors().last().contains(u".pdf, .docx, .odt, .html or .tex"_s));
    QVERIFY(!QFile::exists(answer));
    h->form->Button1Click();
    QCOMPARE(h->messages.messages().size(), 2);
}

void TestIndicatorDiagramWindow::noteButtonWritesTheRunTheWindowShows() {
    QTemporaryDir dir;
    QString answer = dir.filePath(u"from-window.html"_s);
    QWidget* askedBy = nullptr;
    h->form->setNotePathAsker([&](QWidget* parent) {
        askedBy = parent;
        return answer;
    });
    IndicatorDiagramWindow* before = openDiagram();
    QVERIFY(before);
    auto* button = before->findChild<QPushButton*>(u"SaveNote"_s);
    QVERIFY(button);
    QCOMPARE(button->text(), u"Calculation note…"_s);
    QVERIFY(!button->isEnabled()); // no run yet

    h->child(u"StSzhatia"_s)->setText(u"18"_s);
    h->form->Button1Click();
    IndicatorDiagramWindow* window = openDiagram();
    QVERIFY(button->isEnabled());
    button->click();
    QCOMPARE(askedBy, window);
    const QString html = QString::fromUtf8(FileBytes(answer));
    // The run of compression ratio 18 that the window shows.
    QVERIFY(html.contains(u"id=\"input-StSzhatia\""_s));
    QVERIFY(html.contains(u">18</td>"_s));
    QCOMPARE(window->findChild<QLabel*>(u"Status"_s)->text(), u"Saved "_s + answer);

    // A failure is told in the status line and through the calculator's error display.
    answer = dir.filePath(u"missing/n.odt"_s);
    button->click();
    QVERIFY(window->findChild<QLabel*>(u"Status"_s)->text().startsWith(u"Could not write"_s));
    QCOMPARE(h->messages.errors().size(), 1);
    QVERIFY(!QFile::exists(answer));
}

void TestIndicatorDiagramWindow::pagesTurnWithTheKeyboardFromWhereverTheFocusIs_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QList<int>>("pages"); // the page after each press, from the first
    const QList<int> forward{1, 2, 3, 4, 0}, back{4, 3, 2, 1, 0};
    QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << int(Qt::ControlModifier) << forward;
    QTest::newRow("Ctrl+PgDn") << int(Qt::Key_PageDown) << int(Qt::ControlModifier) << forward;
    QTest::newRow("Ctrl+Shift+Tab")
        << int(Qt::Key_Backtab) << int(Qt::ControlModifier | Qt::ShiftModifier) << back;
    QTest::newRow("Ctrl+PgUp") << int(Qt::Key_PageUp) << int(Qt::ControlModifier) << back;
}

void TestIndicatorDiagramWindow::pagesTurnWithTheKeyboardFromWhereverTheFocusIs() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QList<int>, pages);
    IndicatorDiagramWindow* window = openDiagram();
    QVERIFY(window);
    auto* tabs = window->findChild<QTabWidget*>(u"DiagramPages"_s);
    QCOMPARE(tabs->currentIndex(), 0);
    for (const int expected : pages) {
        // The key goes to whatever has the focus on the page shown: a box, a field.
        QWidget* focus = tabs->currentWidget()->focusWidget();
        if (!focus || !focus->isVisible()) {
            tabs->currentWidget()->setFocus();
            focus = tabs->currentWidget()->focusWidget() ? tabs->currentWidget()->focusWidget()
                                                         : tabs->currentWidget();
        }
        QTest::keyClick(focus, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(tabs->currentIndex(), expected);
    }
    window->close();
}

void TestIndicatorDiagramWindow::everyPageCanCloseTheWindow() {
    for (int page = 0; page < 5; ++page) {
        IndicatorDiagramWindow* window = openDiagram();
        QVERIFY(window);
        auto* tabs = window->findChild<QTabWidget*>(u"DiagramPages"_s);
        tabs->setCurrentIndex(page);
        // The Close button is under the pages, on every page.
        auto* close = window->findChild<QPushButton*>(u"CloseDiagram"_s);
        QVERIFY(close->isVisible());
        if (page == 1) {
            QTest::mouseClick(close, Qt::LeftButton);
        } else {
            tabs->currentWidget()->setFocus();
            QTest::keyClick(tabs->currentWidget(), Qt::Key_Escape);
        }
        QVERIFY2(!window->isVisible(), qPrintable(QString::number(page)));
        // The keyboard is back in the calculator, whatever the window manager does.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(h->form.get()));
    }
}

// The gear menu's iteration: the consistent Tr and piston speed of the default diesel
// in their fields, one run that wrote the report, and the rounds on the check page.
void TestIndicatorDiagramWindow::iterationFillsTheFieldsAndRunsOnce() {
    QVERIFY(!QFile::exists(h->reportPath));
    QAction* iterate = h->form->popupMenu()->findChild<QAction*>(u"IterateDesign1"_s);
    QVERIFY(iterate);
    iterate->trigger();
    QCOMPARE(h->child(u"totrab"_s)->text(), u"787,34"_s);
    QCOMPARE(h->child(u"skpor"_s)->text(), u"8,6545"_s);
    QCOMPARE(h->child(u"tzet"_s)->text(), u"2098"_s); // not asked for
    QVERIFY(QFile::exists(h->reportPath));
    QCOMPARE(h->messages.messages().size(), 1); // the saved-results message, once
    QVERIFY(h->messages.errors().isEmpty());
    auto* window = h->form->findChild<IndicatorDiagramWindow*>();
    QVERIFY(window && window->isVisible());
    auto* tabs = window->findChild<QTabWidget*>(u"DiagramPages"_s);
    QCOMPARE(tabs->currentIndex(), 3);
    const auto* page = window->findChild<tervox::ui::DesignCheckPage*>();
    QVERIFY(page->html().contains(u"Consistent after 2 round(s)"_s));

    // The button beside the estimate iterates the end of combustion too.
    window->showPageOf(window->findChild<QPushButton*>(u"IterateWithEstimate"_s));
    window->findChild<QPushButton*>(u"IterateWithEstimate"_s)->click();
    QVERIFY(h->child(u"tzet"_s)->text() != u"2098"_s);
    QVERIFY(h->child(u"roh"_s)->text() != u"1,47"_s);
    QCOMPARE(h->messages.messages().size(), 2);
}

// A fast car engine left with the diesel's default λ: the next run stops. The error
// message says why; the fields keep their texts and no report is written.
void TestIndicatorDiagramWindow::aDesignWithoutConsistencyChangesNothing() {
    h->child<QRadioButton>(u"RadioButton1"_s)->setChecked(true);
    for (const auto& [name, text] : {std::pair{u"Nmosnost"_s, u"75"_s},
                                     {u"Chastota"_s, u"4500"_s},
                                     {u"StSzhatia"_s, u"9,5"_s},
                                     {u"Izbytokvoz"_s, u"0,9"_s}})
        h->child(name)->setText(text);
    h->form->IterateDesign1Click(true);
    QCOMPARE(h->child(u"totrab"_s)->text(), u"750"_s);
    QCOMPARE(h->child(u"tzet"_s)->text(), u"2098"_s);
    QVERIFY(!QFile::exists(h->reportPath));
    QCOMPARE(h->messages.errors().size(), 1);
    QVERIFY2(h->messages.errors().front().contains(u"Invalid floating point operation"_s),
             qPrintable(h->messages.errors().front()));
    const auto* page = h->form->findChild<tervox::ui::DesignCheckPage*>();
    QVERIFY(page->html().contains(u"No consistent design"_s));
}

// Tz of 800 K below the diesel's Tc: the check page's plausibility says so first.
void TestIndicatorDiagramWindow::checkPageShowsAFailedConditionFirst() {
    h->child(u"tzet"_s)->setText(u"800"_s);
    h->form->Button1Click();
    IndicatorDiagramWindow* window = openDiagram();
    QVERIFY(window);
    const QString html = window->findChild<tervox::ui::DesignCheckPage*>()->html();
    const qsizetype plausibility = html.indexOf(u"Plausibility"_s);
    QVERIFY(plausibility >= 0);
    const qsizetype firstRow = html.indexOf(u"<tr style"_s, plausibility);
    const qsizetype holds = html.indexOf(u"holds"_s, plausibility);
    QVERIFY2(firstRow >= 0 && firstRow < holds, qPrintable(html.mid(plausibility, 400)));
    // The core's sentences in the windows' language (the system's under this test).
    QVERIFY(html.contains(tervox::ui::WindowsLanguage() == tervox::text::Language::Russian
                              ? u"проверьте Tz"_s
                              : u"check Tz"_s));
    QVERIFY(html.contains(u"Engine figures"_s));
    QVERIFY(html.contains(u"Usual ranges"_s));
}

TERVOX_TEST_MAIN(TestIndicatorDiagramWindow)
#include "test_indicatordiagramwindow.moc"
