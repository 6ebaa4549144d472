// The windows as assistive technology sees them (Qt's accessible tree, which the
// AT-SPI bridge hands to a screen reader): every control the keyboard can reach has
// a name, each input field says its full meaning with the unit and its hint, and the
// hidden Button1 is not there at all.
#include "common/form1testcase.h"
#include "common/opendiagram.h"
#include "common/tervoxtestmain.h"
#include "ui/taboutbox.h"
#include "ui/tform3.h"
#include "ui/translations.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

using namespace Qt::StringLiterals;
using tervox::ui::testing::Form1TestCase;

namespace {

bool English() {
    return qEnvironmentVariable("LANGUAGE").startsWith(u"en"_s);
}

// Every control below `root` that the keyboard can reach, as "role objectName".
struct Control {
    QString what;
    QString name;
    QObject* object;
};

void Walk(QAccessibleInterface* node, QList<Control>& out) {
    if (!node)
        return;
    const QAccessible::State state = node->state();
    if (state.invisible)
        return; // nor anything inside it
    if (state.focusable) {
        QObject* o = node->object();
        out.append({u"%1 %2"_s.arg(int(node->role())).arg(o ? o->objectName() : QString()),
                    node->text(QAccessible::Name), o});
    }
    for (int i = 0; i < node->childCount(); ++i)
        Walk(node->child(i), out);
}

QStringList NamelessControls(QWidget* window) {
    QList<Control> controls;
    Walk(QAccessible::queryAccessibleInterface(window), controls);
    QStringList nameless;
    for (const Control& c : controls)
        if (c.name.trimmed().isEmpty())
            nameless << c.what;
    return nameless;
}

bool InTree(QAccessibleInterface* node, const QObject* wanted) {
    if (!node)
        return false;
    if (node->object() == wanted)
        return true;
    for (int i = 0; i < node->childCount(); ++i)
        if (InTree(node->child(i), wanted))
            return true;
    return false;
}

} // namespace

class TestAccessibility : public Form1TestCase {
    Q_OBJECT
private slots:
    // The windows in the language of the environment, as the program starts them.
    void initTestCase() { tervox::ui::InstallTranslators(tervox::ui::SystemLanguage()); }
    void everyReachableControlOfTheCalculatorHasAName();
    void fieldsSayTheirMeaningUnitAndHint_data();
    void fieldsSayTheirMeaningUnitAndHint();
    void theHiddenButtonIsNotExposed();
    void splashAndAboutButtonsHaveNames();
    void everyPageOfTheDiagramWindowNamesItsControls();
};

void TestAccessibility::everyReachableControlOfTheCalculatorHasAName() {
    const QStringList nameless = NamelessControls(h->form.get());
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(u"; "_s)));
}

void TestAccessibility::fieldsSayTheirMeaningUnitAndHint_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("russian");
    QTest::newRow("ratio") << u"StSzhatia"_s << u"Compression ratio ε"_s << u"Степень сжатия ε"_s;
    QTest::newRow("with a unit") << u"Poe"_s << u"Ambient pressure p0, MPa"_s
                                 << u"Давление окружающей среды p0, МПа"_s;
}

void TestAccessibility::fieldsSayTheirMeaningUnitAndHint() {
    QFETCH(QString, field);
    QFETCH(QString, english);
    QFETCH(QString, russian);
    auto* edit = h->child(field);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(edit);
    QVERIFY(a);
    QCOMPARE(a->text(QAccessible::Name), English() ? english : russian);
    // The hint the field keeps (shown or not when the mouse rests on it).
    QCOMPARE(a->text(QAccessible::Description), edit->property("hint").toString());
}

void TestAccessibility::theHiddenButtonIsNotExposed() {
    QObject* button1 = h->form->findChild<QObject*>(u"Button1"_s);
    QVERIFY(button1);
    QVERIFY(!InTree(QAccessible::queryAccessibleInterface(h->form.get()), button1));
}

void TestAccessibility::splashAndAboutButtonsHaveNames() {
    tervox::ui::TForm3 splash(nullptr, 1.0);
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    QStringList nameless = NamelessControls(&splash);
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(u"; "_s)));
    tervox::ui::TAboutBox about(splash, nullptr, 1.0);
    m_guard.allow(&about);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    nameless = NamelessControls(&about);
    about.hide();
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(u"; "_s)));
}

void TestAccessibility::everyPageOfTheDiagramWindowNamesItsControls() {
    h->form->Button1Click();
    auto* window = tervox::ui::testing::OpenIndicatorDiagram(*h->form);
    QVERIFY(window);
    auto* pages = window->findChild<QTabWidget*>(u"DiagramPages"_s);
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        const QStringList nameless = NamelessControls(window);
        QVERIFY2(nameless.isEmpty(),
                 qPrintable(pages->tabText(page) + u": "_s + nameless.join(u"; "_s)));
    }
    window->close();
}

TERVOX_TEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
