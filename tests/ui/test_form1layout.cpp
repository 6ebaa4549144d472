// The calculator window as it is built: window settings, every control's place,
// caption, default text, hint, colours, stacking and the tab order.
#include "common/form1harness.h"
#include "common/tervoxtestmain.h"

#include "calc/inputfields.h"
#include "ui/form1layout.h"

#include "ui/skin/bitmapbutton.h"
#include "ui/skin/coolform.h"
#include "ui/skin/imagecontrol.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QSet>
#include <QToolButton>

#include <algorithm>

using namespace Qt::StringLiterals;
using tervox::ui::testing::Form1Harness;

class TestForm1Layout : public QObject {
    Q_OBJECT
private slots:
    void windowIsABorderlessFixedSizeHiddenWindow();
    void everyControlUsesTheDesignFontWithCyrillicGlyphs();
    void fieldsFollowTheLayoutTable();
    void layoutTableHoldsTogether();
    void storedButHiddenHintsAreNotShown();
    void engineTypeButtonsStartWithDiesel();
    void otherControlsHaveTheirPlacesAndSettings();
    void dublwHasTheButtonFaceBackground();
    void mediaPlayerBarHasNineButtonsInOrder();
    void skinIsLowestAndWindowedControlsLieAboveDrawnOnes_data();
    void skinIsLowestAndWindowedControlsLieAboveDrawnOnes();
    void tabVisitsTheTabStopsInDesignOrder();
    void shownCentredWithTheFocusInTheCylinderCount();
};

void TestForm1Layout::windowIsABorderlessFixedSizeHiddenWindow() {
    Form1Harness h;
    tervox::ui::TForm1& form = h.create();
    QCOMPARE(form.objectName(), u"Form1"_s);
    QVERIFY(form.isWindow());
    QVERIFY(form.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(form.size(), QSize(701, 374));
    QCOMPARE(form.minimumSize(), QSize(701, 374));
    QCOMPARE(form.maximumSize(), QSize(701, 374));
    QCOMPARE(form.windowTitle(), u"Tervox Engine ovix-calculator"_s);
    QVERIFY(!form.isVisible());
    // The skin covers the client area and the outline is applied before showing.
    auto* skin = form.findChild<tervox::ui::CoolForm*>(u"CoolForm1"_s);
    QVERIFY(skin);
    QCOMPARE(skin->geometry(), QRect(0, 0, 701, 374));
    QCOMPARE(skin->picture().size(), QSize(700, 379));
    QVERIFY(!form.mask().isEmpty());
    // Rows 0 and 1 and column 0 lie outside; the lower part is covered to column 700.
    QVERIFY(!form.mask().contains(QPoint(0, 200)));
    QVERIFY(!form.mask().contains(QPoint(350, 0)));
    QVERIFY(!form.mask().contains(QPoint(350, 1)));
    QVERIFY(form.mask().contains(QPoint(1, 200)));
    QVERIFY(form.mask().contains(QPoint(700, 373)));
    QCOMPARE(form.palette().color(QPalette::Window), form.palette().color(QPalette::Button));
}

void TestForm1Layout::everyControlUsesTheDesignFontWithCyrillicGlyphs() {
    Form1Harness h;
    h.create();
    const QList<QWidget*> controls = h.form->findChildren<QWidget*>();
    QVERIFY(controls.size() > 60);
    for (QWidget* control : controls) {
        if (qobject_cast<QMenu*>(control))
            continue; // menus use the desktop's menu font
        QCOMPARE(control->font().family(), u"MS Sans Serif"_s);
        QCOMPARE(control->font().pixelSize(), 11);
        QVERIFY(!control->font().bold());
    }
    // The design family is not installed; the substitute must draw Cyrillic.
    const QFontInfo info(h.form->font());
    QVERIFY2(info.family() == u"Liberation Sans"_s || info.family() == u"DejaVu Sans"_s,
             qPrintable(info.family()));
    QCOMPARE(info.pixelSize(), 11);
    QVERIFY(QFontMetrics(h.form->font()).inFontUcs4(U'Ж'));
    QVERIFY(QFontMetrics(h.form->font()).inFontUcs4(U'є'));
}

// The window is built from the layout table: each field in its own group box,
// captioned, placed, filled and hinted as the table says.
void TestForm1Layout::fieldsFollowTheLayoutTable() {
    Form1Harness h;
    h.create();
    for (const tervox::ui::FieldLayout& row : tervox::ui::kForm1Fields) {
        const QString name = QString::fromLatin1(row.field);
        auto* field = h.child(name);
        QVERIFY2(field, qPrintable(name));
        auto* box = h.child<QGroupBox>(QString::fromLatin1(row.groupBox));
        QVERIFY2(box, row.groupBox);
        QCOMPARE(field->parentWidget(), box);
        QCOMPARE(box->parentWidget(), h.form.get());
        QCOMPARE(box->title(), QCoreApplication::translate("tervox::ui::TForm1", row.caption));
        QCOMPARE(box->geometry(), row.boxGeometry);
        QCOMPARE(field->geometry(), row.fieldGeometry);
        const auto input = std::find_if(std::begin(tervox::calc::kInputFields),
                                        std::end(tervox::calc::kInputFields),
                                        [&](const auto& f) { return f.name == row.field; });
        QVERIFY(input != std::end(tervox::calc::kInputFields));
        QCOMPARE(field->text(), QString::fromUtf8(input->defaultText.data(),
                                                  qsizetype(input->defaultText.size())));
        QCOMPARE(field->toolTip(), row.hintShown
                                       ? QCoreApplication::translate("tervox::ui::TForm1", row.hint)
                                       : QString());
        QVERIFY(field->isVisibleTo(h.form.get()));
        QVERIFY(field->isEnabled());
        QCOMPARE(box->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly).size(), 1);
    }
}

// What any layout of the input fields must satisfy: every input once, in its own
// box, a field wholly inside its box and clear of every
// other field and within the window, neighbouring boxes sharing at most their
// frames, and the tab order
// rising through the table.
void TestForm1Layout::layoutTableHoldsTogether() {
    Form1Harness h;
    h.create();
    const QRect window = h.form->rect();
    QSet<QString> fields, boxes;
    int lastTab = 0;
    const auto& rows = tervox::ui::kForm1Fields;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const tervox::ui::FieldLayout& row = rows[i];
        const QString name = QString::fromLatin1(row.field);
        QVERIFY2(!fields.contains(name), row.field);
        fields.insert(name);
        QVERIFY2(!boxes.contains(QString::fromLatin1(row.groupBox)), row.groupBox);
        boxes.insert(QString::fromLatin1(row.groupBox));
        QVERIFY2(row.tabOrder > lastTab, row.field);
        lastTab = row.tabOrder;
        QVERIFY2(QRect(QPoint(0, 0), row.boxGeometry.size()).contains(row.fieldGeometry),
                 row.field);
        QVERIFY2(row.caption[0] != '\0', row.field);
        QVERIFY2(!row.hintShown || row.hint[0] != '\0', row.field);
        const QRect field = row.fieldGeometry.translated(row.boxGeometry.topLeft());
        QVERIFY2(window.contains(field), row.field); // a box's foot may pass the window's
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            const tervox::ui::FieldLayout& other = rows[j];
            QVERIFY2(!field.intersects(other.fieldGeometry.translated(other.boxGeometry.topLeft())),
                     qPrintable(name + u" and "_s + QString::fromLatin1(other.field)));
            const QRect shared = row.boxGeometry.intersected(other.boxGeometry);
            QVERIFY2(shared.isEmpty() || std::min(shared.width(), shared.height()) <= 3,
                     qPrintable(name + u" and "_s + QString::fromLatin1(other.field)));
        }
    }
    QSet<QString> inputs;
    for (const std::string_view name : tervox::calc::kFieldNames)
        inputs.insert(QString::fromLatin1(name.data(), qsizetype(name.size())));
    QCOMPARE(fields, inputs);
}

void TestForm1Layout::storedButHiddenHintsAreNotShown() {
    Form1Harness h;
    h.create();
    // Kept with the field, not shown on it.
    QCOMPARE(h.child(u"Toe"_s)->property("hint").toString(), u"Температура окр. среды"_s);
    QCOMPARE(h.child(u"fi1"_s)->property("hint").toString(), u"Коэффициент дозарядки фи1"_s);
    QCOMPARE(h.child(u"poctkoeff"_s)->property("hint").toString(),
             u"Коэффициент остаточных газов (= х Ро)"_s);
    for (const QString& name : {u"Toe"_s, u"fi1"_s, u"poctkoeff"_s}) {
        QVERIFY(h.child(name)->toolTip().isEmpty());
        QVERIFY(h.child(name)->parentWidget()->toolTip().isEmpty());
    }
    // The speed field's box shows the field's hint on its frame as well.
    QCOMPARE(h.child<QGroupBox>(u"GroupBox3"_s)->toolTip(), u"Номинальная частота вращения"_s);
    QCOMPARE(h.child<QWidget>(u"Image1"_s)->toolTip(), u"Right-Click..."_s);
    // Mixed scripts exactly as designed: Latin n in the hint of nodin.
    QCOMPARE(h.child(u"nodin"_s)->toolTip(),
             QString::fromUtf8(
                 "\xd0\x9f\xd0\xbe\xd0\xbb\xd0\xb8\xd1\x82\xd1\x80\xd0\xbe\xd0\xbf\xd0\xb0 n1"));
}

void TestForm1Layout::engineTypeButtonsStartWithDiesel() {
    Form1Harness h;
    h.create();
    auto* gasoline = h.child<QRadioButton>(u"RadioButton1"_s);
    auto* diesel = h.child<QRadioButton>(u"RadioButton2"_s);
    auto* group = h.child<QGroupBox>(u"RadioGroup1"_s);
    QVERIFY(gasoline && diesel && group);
    QCOMPARE(gasoline->text(), u"Бензиновый"_s);
    QCOMPARE(diesel->text(), u"Дизельный"_s);
    QCOMPARE(gasoline->geometry(), QRect(76, 135, 85, 17));
    QCOMPARE(diesel->geometry(), QRect(76, 151, 81, 17));
    QCOMPARE(group->title(), u"Тип"_s);
    QCOMPARE(group->geometry(), QRect(73, 123, 93, 49));
    // Children of the window, so one exclusive group, lying over the radio group.
    QCOMPARE(gasoline->parentWidget(), h.form.get());
    QCOMPARE(diesel->parentWidget(), h.form.get());
    QVERIFY(!gasoline->isChecked());
    QVERIFY(diesel->isChecked());
    // Only the checked one is a tab stop.
    QVERIFY(!(gasoline->focusPolicy() & Qt::TabFocus));
    QVERIFY(diesel->focusPolicy() & Qt::TabFocus);
    gasoline->setChecked(true);
    QVERIFY(!diesel->isChecked());
    QVERIFY(gasoline->focusPolicy() & Qt::TabFocus);
    QVERIFY(!(diesel->focusPolicy() & Qt::TabFocus));
    QVERIFY(gasoline->autoFillBackground());
    QCOMPARE(gasoline->palette().color(QPalette::Window),
             h.form->palette().color(QPalette::Button));
}

void TestForm1Layout::otherControlsHaveTheirPlacesAndSettings() {
    Form1Harness h;
    h.create();

    auto* bitBtn1 = h.child<tervox::ui::BitmapButton>(u"BitBtn1"_s);
    QVERIFY(bitBtn1);
    QCOMPARE(bitBtn1->geometry(), QRect(564, 303, 67, 67));
    QVERIFY(bitBtn1->text().isEmpty());
    QCOMPARE(bitBtn1->glyph().size(), QSize(64, 64));
    QVERIFY(!bitBtn1->isDefault());
    QVERIFY(!bitBtn1->autoDefault());

    auto* button1 = h.child<QPushButton>(u"Button1"_s);
    QVERIFY(button1);
    QCOMPARE(button1->text(), u"Button1"_s);
    QCOMPARE(button1->geometry(), QRect(574, 337, 43, 25));
    QVERIFY(!button1->isVisibleTo(h.form.get()));

    auto* image1 = h.child<tervox::ui::ImageControl>(u"Image1"_s);
    QVERIFY(image1);
    QCOMPARE(image1->geometry(), QRect(636, 305, 60, 60));
    QCOMPARE(image1->picture().size(), QSize(120, 120));

    auto* note = h.child<QLabel>(u"StaticText2"_s);
    QVERIFY(note);
    QCOMPARE(note->geometry(), QRect(477, 170, 217, 81));
    QCOMPARE(note->text(),
             u"Это - бета-версия. Параметры процесса сгорания рассчитываются вручную и "
             "подставляются в раздел \"Расширение\". Окончательное кругление размеров поршня и "
             "вычисление момента, объема и т.д. также производится вручную."_s);
    QVERIFY(note->wordWrap());
    QCOMPARE(note->alignment(), Qt::AlignCenter);
    QCOMPARE(note->frameShadow(), QFrame::Sunken);
    QVERIFY(note->frameShape() != QFrame::NoFrame);
    QCOMPARE(note->focusPolicy(), Qt::NoFocus);
    // The whole note fits its fixed box.
    const QRect needed = note->fontMetrics().boundingRect(
        note->contentsRect(), Qt::AlignCenter | Qt::TextWordWrap, note->text());
    QVERIFY2(note->contentsRect().contains(needed),
             qPrintable(u"needs %1x%2"_s.arg(needed.width()).arg(needed.height())));

    auto* label5 = h.child<QLabel>(u"Label5"_s);
    QVERIFY(label5);
    QCOMPARE(label5->text(), u"Расширение"_s);
    QCOMPARE(label5->geometry(), QRect(437, 256, 73, 13));
    QVERIFY(label5->autoFillBackground());
    QVERIFY(label5->palette().color(QPalette::Window) != h.form->palette().color(QPalette::Window));
    QVERIFY(label5->fontMetrics().horizontalAdvance(label5->text()) <= 73);

    QCOMPARE(h.child<QWidget>(u"Bevel2"_s)->geometry(), QRect(183, 120, 18, 256));
    QCOMPARE(h.child<QWidget>(u"Bevel1"_s)->geometry(), QRect(355, 130, 10, 241));

    auto* menu = h.form->popupMenu();
    QCOMPARE(menu->objectName(), u"PopupMenu1"_s);
    QStringList entries, names;
    for (QAction* action : menu->actions()) {
        entries << action->text();
        names << action->objectName();
    }
    // The three entries of the design, then a separator, the indicator diagram, the
    // calculation note with its title page and the iteration to a consistent design, and
    // after another the language (the test installs no translation, so it reads as
    // written).
    QCOMPARE(entries,
             (QStringList{u"About"_s, u"Exit to windows"_s, u"Exit to real world"_s, QString(),
                          u"Indicator diagram"_s, u"Calculation note…"_s, u"Title page…"_s,
                          u"Итерация к согласованному проекту"_s, QString(), u"Язык"_s}));
    QCOMPARE(names, (QStringList{u"About1"_s, u"Exittowindows1"_s, u"Exittorealworld1"_s, QString(),
                                 u"IndicatorDiagram1"_s, u"CalculationNote1"_s, u"NoteTitle1"_s,
                                 u"IterateDesign1"_s, QString(), u"Language1"_s}));
    QVERIFY(menu->actions().at(3)->isSeparator());
}

void TestForm1Layout::dublwHasTheButtonFaceBackground() {
    Form1Harness h;
    h.create();
    const QColor face = h.form->palette().color(QPalette::Button);
    QCOMPARE(h.child(u"Dublw"_s)->palette().color(QPalette::Base), face);
    QVERIFY(h.child(u"Chastota"_s)->palette().color(QPalette::Base) != face);
}

void TestForm1Layout::mediaPlayerBarHasNineButtonsInOrder() {
    Form1Harness h;
    QVERIFY(h.createShown());
    auto* bar = h.child<QWidget>(u"MediaPlayer1"_s);
    QVERIFY(bar);
    QCOMPARE(bar->geometry(), QRect(420, 15, 253, 30));
    QVERIFY(bar->isVisibleTo(h.form.get()));
    const QStringList order = {u"play"_s, u"pause"_s, u"stop"_s,   u"next"_s, u"previous"_s,
                               u"step"_s, u"back"_s,  u"record"_s, u"eject"_s};
    int right = 0;
    for (const QString& name : order) {
        auto* button = bar->findChild<QToolButton*>(u"MediaPlayer1_"_s + name);
        QVERIFY2(button, qPrintable(name));
        QVERIFY(button->isVisibleTo(bar));
        QCOMPARE(button->x(), right); // side by side, left to right in this order
        right = button->geometry().right() + 1;
    }
    QCOMPARE(right, 253);
}

void TestForm1Layout::skinIsLowestAndWindowedControlsLieAboveDrawnOnes_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("topmost");
    // Points of the client area and the control that a click there reaches.
    QTest::newRow("bare skin") << QPoint(230, 160) << u"CoolForm1"_s;
    QTest::newRow("Bevel1 alone") << QPoint(360, 140) << u"Bevel1"_s;
    QTest::newRow("Bevel2 alone") << QPoint(195, 200) << u"Bevel2"_s;
    QTest::newRow("KSI z box over Bevel1") << QPoint(357, 360) << u"GroupBox19"_s;
    QTest::newRow("residual-gas box over Bevel2") << QPoint(190, 360) << u"GroupBox10"_s;
    QTest::newRow("Label5") << QPoint(440, 260) << u"Label5"_s;
    QTest::newRow("Image1") << QPoint(666, 335) << u"Image1"_s;
    QTest::newRow("radio button over its group") << QPoint(120, 143) << u"RadioButton1"_s;
    QTest::newRow("note") << QPoint(480, 240) << u"StaticText2"_s;
}

void TestForm1Layout::skinIsLowestAndWindowedControlsLieAboveDrawnOnes() {
    QFETCH(QPoint, point);
    QFETCH(QString, topmost);
    Form1Harness h;
    h.create();
    QWidget* hit = h.form->childAt(point);
    QVERIFY(hit);
    // A click on a field or on the radio button's label reaches the named control or
    // something inside it.
    while (hit && hit->objectName().isEmpty())
        hit = hit->parentWidget();
    QCOMPARE(hit->objectName(), topmost);
    QCOMPARE(h.form->children().indexOf(h.form->findChild<QObject*>(u"CoolForm1"_s)), 0);
}

void TestForm1Layout::tabVisitsTheTabStopsInDesignOrder() {
    Form1Harness h;
    QVERIFY(h.createShown());
    QCOMPARE(QApplication::focusWidget(), h.child(u"Chislocilind"_s));
    const QStringList expected = {
        u"Nmosnost"_s,     u"Chastota"_s, u"StSzhatia"_s,    u"Izbytokvoz"_s,  u"Poe"_s,
        u"RadioButton2"_s, u"Toe"_s,      u"betaplusksi"_s,  u"Dublw"_s,       u"DeltT"_s,
        u"fii"_s,          u"fi1"_s,      u"nodin"_s,        u"ksizet"_s,      u"lambd"_s,
        u"Pzet"_s,         u"ndva"_s,     u"poctkoeff"_s,    u"totrab"_s,      u"BitBtn1"_s,
        u"tzet"_s,         u"roh"_s,      u"phii"_s,         u"koefa"_s,       u"koefb"_s,
        u"skpor"_s,        u"k_tk"_s,     u"MediaPlayer1"_s, u"Chislocilind"_s};
    QStringList visited;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);
    // Going round the window converts the cylinder count each time it is entered.
    QVERIFY(h.messages.errors().isEmpty());
}

void TestForm1Layout::shownCentredWithTheFocusInTheCylinderCount() {
    Form1Harness h;
    QVERIFY(h.createShown());
    // Centred on the 1280 x 1024 test screen.
    QCOMPARE(h.form->pos(), QPoint((1280 - 701) / 2, (1024 - 374) / 2));
    QCOMPARE(h.form->focusWidget(), h.child(u"Chislocilind"_s));
    // The first activation converted "4" into the state, which started at zero.
    QCOMPARE(h.state.input.Chislocilind.value(), 4.0L);
    QVERIFY(h.messages.errors().isEmpty());
    QVERIFY(h.messages.messages().isEmpty());
}

TERVOX_TEST_MAIN(TestForm1Layout)
#include "test_form1layout.moc"
