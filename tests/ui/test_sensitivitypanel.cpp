// The Sensitivity page of the indicator diagram window: it varies the last completed
// run (its texts to the last digit, its engine type) by the percentage in the spin
// box, draws the chart, saves it, and changes nothing of the run.
#include "calc/parsereal.h"
#include "common/form1harness.h"
#include "common/form1testcase.h"
#include "common/modalboxguard.h"
#include "common/opendiagram.h"
#include "common/tervoxtestmain.h"
#include "ui/indicatordiagramwindow.h"
#include "ui/plotview.h"
#include "ui/sensitivitypanel.h"

#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstring>
#include <memory>

using namespace Qt::StringLiterals;
namespace calc = tervox::calc;
using calc::FieldId;
using tervox::ui::IndicatorDiagramWindow;
using tervox::ui::SensitivityPanel;
using tervox::ui::testing::Form1Harness;
using tervox::ui::testing::Form1TestCase;
using tervox::ui::testing::ModalBoxGuard;

namespace {

// The 80 bits of an extended value (the rest of its 16 bytes is padding).
bool SameBits(long double a, long double b) {
    return std::memcmp(&a, &b, 10) == 0;
}

const tervox::study::SensitivityInput& Input(const tervox::study::Sensitivity& s, FieldId field) {
    return s.inputs[static_cast<std::size_t>(field)];
}

} // namespace

class TestSensitivityPanel : public Form1TestCase {
    Q_OBJECT
private slots:

    void beforeAnyRunThePageCannotCompute();
    void theDefaultDieselRunIsComputedAndDrawn();
    void pointsAreTheCalculatorsRunsWithTheMovedTexts_data();
    void pointsAreTheCalculatorsRunsWithTheMovedTexts();
    void theChartIsSavedAsPngAndSvg();
    void aNewRunClearsTheChartAndKeepsThePercentage();

private:
    SensitivityPanel* openPanel();
    SensitivityPanel* compute(double percent);
    QString status(SensitivityPanel* panel) const;
};

SensitivityPanel* TestSensitivityPanel::openPanel() {
    IndicatorDiagramWindow* window = tervox::ui::testing::OpenIndicatorDiagram(*h->form);
    if (!window)
        return nullptr;
    auto* panel = window->findChild<SensitivityPanel*>(u"SensitivityPanel"_s);
    if (!panel)
        return nullptr;
    window->showPageOf(panel);
    return panel;
}

SensitivityPanel* TestSensitivityPanel::compute(double percent) {
    SensitivityPanel* panel = openPanel();
    if (!panel)
        return nullptr;
    panel->findChild<QDoubleSpinBox*>(u"SensitivityPercent"_s)->setValue(percent);
    panel->findChild<QPushButton*>(u"ComputeSensitivity"_s)->click();
    return panel;
}

QString TestSensitivityPanel::status(SensitivityPanel* panel) const {
    return panel->findChild<QLabel*>(u"SensitivityStatus"_s)->text();
}

void TestSensitivityPanel::beforeAnyRunThePageCannotCompute() {
    SensitivityPanel* panel = openPanel();
    QVERIFY(panel);
    QVERIFY(!panel->findChild<QPushButton*>(u"ComputeSensitivity"_s)->isEnabled());
    QVERIFY(!panel->findChild<QPushButton*>(u"ExportSensitivityPicture"_s)->isEnabled());
    QVERIFY(status(panel).contains(u"No run has completed"_s));
    panel->compute(); // pressed anyway: nothing to vary
    QVERIFY(!panel->sensitivity());
    QTemporaryDir dir;
    QVERIFY(!panel->exportTo(dir.filePath(u"s.png"_s)).isEmpty());
    QVERIFY(!QFile::exists(dir.filePath(u"s.png"_s)));
}

void TestSensitivityPanel::theDefaultDieselRunIsComputedAndDrawn() {
    h->form->Button1Click();
    QFile report(h->reportPath);
    QVERIFY(report.open(QIODevice::ReadOnly));
    const QByteArray before = report.readAll();
    report.close();
    const calc::CalcState state = h->state;

    SensitivityPanel* panel = openPanel();
    QVERIFY(panel);
    auto* spin = panel->findChild<QDoubleSpinBox*>(u"SensitivityPercent"_s);
    QCOMPARE(spin->value(), 5.0);
    // The spin box writes the percentage as the regional settings do (a comma here).
    QCOMPARE(spin->text(), u"5,0 %"_s);
    auto* view = panel->findChild<tervox::ui::PlotView*>(u"SensitivityView"_s);
    QVERIFY(!view->showsPicture());
    panel->findChild<QPushButton*>(u"ComputeSensitivity"_s)->click();

    const tervox::study::Sensitivity* s = panel->sensitivity();
    QVERIFY(s);
    QVERIFY2(s->ok(), s->failure.c_str());
    QCOMPARE(s->type, calc::EngineType::Diesel);
    QCOMPARE(s->percent, 5.0L);
    // The base is the calculator's own run, bit for bit.
    const auto& r = state.results;
    QVERIFY(SameBits(s->base[0], r.Pe.value()));
    QVERIFY(SameBits(s->base[1], r.eta_e.value()));
    QVERIFY(SameBits(s->base[2], r.ge.value()));
    QVERIFY(SameBits(s->base[3], r.D.value()));
    // 25 inputs moved (all but the cylinder count), 2 runs each, and the base run.
    QVERIFY2(status(panel).startsWith(u"51 runs: 25 inputs lowered and raised by 5 % each"_s),
             qPrintable(status(panel)));
    QVERIFY(status(panel).endsWith(u"every point completed."_s));
    const QString notes = panel->findChild<QPlainTextEdit*>(u"SensitivityNotes"_s)->toPlainText();
    QVERIFY(notes.startsWith(u"i (Chislocilind): not moved"_s));
    QVERIFY(notes.contains(u"\u03BEz (ksizet): the run's results do not depend on it"_s));

    // The chart is on screen: both bar colours, in quantity.
    QVERIFY(view->showsPicture());
    const QImage picture = view->grab().toImage();
    int lowered = 0, raised = 0;
    for (int y = 0; y < picture.height(); y += 2)
        for (int x = 0; x < picture.width(); x += 2) {
            lowered += picture.pixelColor(x, y) == QColor(0x1f, 0x5f, 0xa8);
            raised += picture.pixelColor(x, y) == QColor(0xd9, 0x73, 0x1a);
        }
    QVERIFY2(lowered > 200 && raised > 200, qPrintable(u"%1 %2"_s.arg(lowered).arg(raised)));
    QVERIFY(panel->findChild<QPushButton*>(u"ExportSensitivityPicture"_s)->isEnabled());

    // Nothing of the run changed: its report, its state, the calculator's messages.
    QVERIFY(report.open(QIODevice::ReadOnly));
    QCOMPARE(report.readAll(), before);
    QVERIFY(std::memcmp(&h->state.results, &state.results, sizeof state.results) == 0);
    QVERIFY(h->messages.errors().isEmpty());
}

void TestSensitivityPanel::pointsAreTheCalculatorsRunsWithTheMovedTexts_data() {
    QTest::addColumn<bool>("gasoline");
    QTest::addColumn<double>("percent");
    QTest::addColumn<QString>("percentText"); // as the command line would read it
    QTest::addColumn<QString>("lowered");     // the compression ratio 16 moved down and up
    QTest::addColumn<QString>("raised");
    QTest::newRow("Diesel, 10 %") << false << 10.0 << u"10"_s << u"14,4"_s << u"17,6"_s;
    QTest::newRow("Gasoline, 5 %") << true << 5.0 << u"5"_s << u"15,2"_s << u"16,8"_s;
    // A tenth is no double: the page must take the extended value nearest to 0,1.
    QTest::newRow("Diesel, 0,1 %") << false << 0.1 << u"0,1"_s << u"15,984"_s << u"16,016"_s;
}

void TestSensitivityPanel::pointsAreTheCalculatorsRunsWithTheMovedTexts() {
    QFETCH(bool, gasoline);
    QFETCH(double, percent);
    QFETCH(QString, percentText);
    QFETCH(QString, lowered);
    QFETCH(QString, raised);
    h->child<QRadioButton>(gasoline ? u"RadioButton1"_s : u"RadioButton2"_s)->setChecked(true);
    h->form->Button1Click();
    SensitivityPanel* panel = compute(percent);
    QVERIFY(panel && panel->sensitivity());
    const tervox::study::Sensitivity s = *panel->sensitivity();
    QVERIFY2(s.ok(), s.failure.c_str());
    QCOMPARE(s.type, gasoline ? calc::EngineType::Gasoline : calc::EngineType::Diesel);
    QVERIFY(SameBits(s.percent, calc::ParseReal(percentText.toStdString(), ",")));

    // The compression ratio's points are the calculator pressed with those texts.
    const tervox::study::SensitivityInput& eps = Input(s, FieldId::StSzhatia);
    const QString texts[2] = {lowered, raised};
    QLineEdit* field = h->child(u"StSzhatia"_s);
    for (std::size_t side = 0; side < 2; ++side) {
        QCOMPARE(QString::fromStdString(eps.texts[side]), texts[side]);
        QCOMPARE(QString::fromStdString(eps.status[side]), u"ok"_s);
        field->setText(texts[side]);
        h->form->Button1Click();
        const auto& r = h->state.results;
        QVERIFY(SameBits(eps.y[side][0], r.Pe.value()));
        QVERIFY(SameBits(eps.y[side][1], r.eta_e.value()));
        QVERIFY(SameBits(eps.y[side][2], r.ge.value()));
        QVERIFY(SameBits(eps.y[side][3], r.D.value()));
    }
    // The heating of the charge by whole kelvins, whatever the percentage.
    QCOMPARE(Input(s, FieldId::DeltT).texts[0], std::string("26"));
    QCOMPARE(Input(s, FieldId::DeltT).texts[1], std::string("28"));
}

void TestSensitivityPanel::theChartIsSavedAsPngAndSvg() {
    h->form->Button1Click();
    SensitivityPanel* panel = compute(5);
    QVERIFY(panel && panel->sensitivity() && panel->sensitivity()->ok());
    QTemporaryDir dir;
    const QString png = dir.filePath(u"chart.png"_s);
    QCOMPARE(panel->exportTo(png), QString());
    QCOMPARE(status(panel), u"Saved "_s + png);
    const QImage image(png);
    QCOMPARE(image.size(), QSize(1200, 840));
    int raised = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            raised += image.pixelColor(x, y) == QColor(0xd9, 0x73, 0x1a);
    QVERIFY(raised > 200);

    const QString svg = dir.filePath(u"chart.svg"_s);
    QCOMPARE(panel->exportTo(svg), QString());
    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.contains("<svg"));
    QVERIFY(bytes.contains("<title>Sensitivity</title>"));
    // The panels' titles carry the run's values with the comma in force.
    QVERIFY(bytes.contains("cylinder bore, 94,07 mm"));

    const QString refused = panel->exportTo(dir.filePath(u"chart.csv"_s));
    QVERIFY(refused.contains(u".png or .svg"_s));
    QCOMPARE(status(panel), refused);
    QVERIFY(!QFile::exists(dir.filePath(u"chart.csv"_s)));
}

void TestSensitivityPanel::aNewRunClearsTheChartAndKeepsThePercentage() {
    h->form->Button1Click();
    SensitivityPanel* panel = compute(2.5);
    QVERIFY(panel && panel->sensitivity());
    h->child(u"StSzhatia"_s)->setText(u"18"_s);
    h->form->Button1Click();
    QCOMPARE(openPanel(), panel);
    QVERIFY(!panel->sensitivity());
    QVERIFY(!panel->findChild<tervox::ui::PlotView*>(u"SensitivityView"_s)->showsPicture());
    QVERIFY(!panel->findChild<QPushButton*>(u"ExportSensitivityPicture"_s)->isEnabled());
    QCOMPARE(panel->findChild<QDoubleSpinBox*>(u"SensitivityPercent"_s)->value(), 2.5);
    panel->findChild<QPushButton*>(u"ComputeSensitivity"_s)->click();
    // Around the new run: its compression ratio is 18.
    QVERIFY(panel->sensitivity() && panel->sensitivity()->ok());
    QCOMPARE(Input(*panel->sensitivity(), FieldId::StSzhatia).texts[0], std::string("17,55"));
    QVERIFY(SameBits(panel->sensitivity()->base[0], h->state.results.Pe.value()));
}

TERVOX_TEST_MAIN(TestSensitivityPanel)
#include "test_sensitivitypanel.moc"
