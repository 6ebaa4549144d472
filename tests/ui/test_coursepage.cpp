// The Course project page of the indicator diagram window: each section computes
// with the run's defaults and shows their sources, a refused input is told on the
// page with nothing half-computed left in view, Enter and Defaults work from the
// keyboard, a new run recomputes, and the pictures are written and read back.
#include "common/completedrun.h"
#include "common/tervoxtestmain.h"
#include "course/courseinputerror.h"
#include "course/dynamicssection.h"
#include "course/flywheel.h"
#include "course/ratedpoint.h"
#include "plot/quantitylabels.h"
#include "study/coursetable.h"
#include "text/numberformat.h"
#include "text/textforms.h"
#include "ui/courseinputform.h"
#include "ui/coursepage.h"
#include "ui/coursesection.h"
#include "ui/indicatordiagramwindow.h"
#include "ui/plotview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;
namespace calc = tervox::calc;
namespace course = tervox::course;
using tervox::ui::CourseInputForm;
using tervox::ui::CoursePage;
using tervox::ui::CourseSection;

namespace {

const tervox::text::RegionalSettings kComma{",", "dd.MM.yyyy"};

QString Fixed(long double value, int decimals) {
    return QString::fromStdString(tervox::text::FixedText(value, decimals, ","));
}

QTableWidget* TableOf(CourseSection* section) {
    return section->findChild<QTableWidget*>();
}

QString StatusOf(CourseSection* section) {
    for (QLabel* label : section->findChildren<QLabel*>())
        if (label->objectName().endsWith(u"Status"_s))
            return label->text();
    return {};
}

QString OriginOf(CourseSection* section, const QString& input) {
    auto* label = section->findChild<QLabel*>(input + u"Origin"_s);
    return label ? label->text() : u"(no origin label)"_s;
}

// Every cell a number or words, none a NaN or an infinity.
QStringList NonNumbers(QTableWidget* table) {
    QStringList bad;
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c) {
            const QString text = table->item(r, c) ? table->item(r, c)->text() : QString();
            if (text.isEmpty() || text.contains(u"nan"_s, Qt::CaseInsensitive) ||
                text.contains(u"inf"_s, Qt::CaseInsensitive))
                bad << u"%1,%2 '%3'"_s.arg(r).arg(c).arg(text);
        }
    return bad;
}

// The sentence the course layer gives for an input it refuses, asked directly.
QString Refusal(const std::function<void()>& compute) {
    try {
        compute();
    } catch (const course::CourseInputError& e) {
        return QString::fromStdString(e.what());
    }
    return u"(accepted)"_s;
}

// What the page says of a text that is not a number under the comma.
QString NotANumber(const char* input, const QString& text) {
    return CourseInputForm::tr("%1: \u201c%2\u201d is not a number (the decimal separator is "
                               "\u201c%3\u201d)")
        .arg(tervox::plot::LabelOf(*calc::QuantityOfKey(input)).symbol, text, u","_s);
}

} // namespace

class TestCoursePage : public QObject {
    Q_OBJECT
private slots:
    void theWindowHasTheCoursePageAsItsFifthTab();
    void beforeAnyRunTheSectionsCannotCompute();
    void defaultsComputeTheRatedPointOfEachEngineType_data();
    void defaultsComputeTheRatedPointOfEachEngineType();
    void refusedInputsAreToldAndLeaveNoTable_data();
    void refusedInputsAreToldAndLeaveNoTable();
    void enterComputesAndDefaultsRestore();
    void aNewRunRecomputesAndKeepsTypedInputs();
    void tabGoesDownTheFieldsThenToTheButtons();
    void picturesAreWrittenAndReadBack_data();
    void picturesAreWrittenAndReadBack();
    void tablesAreWrittenFromTheSectionsResults_data();
    void tablesAreWrittenFromTheSectionsResults();
    void laterSectionsComputeWithTheirDefaults_data();
    void laterSectionsComputeWithTheirDefaults();
    void laterSectionsRefuseWhatTheMethodCannotTake_data();
    void laterSectionsRefuseWhatTheMethodCannotTake();
    void choosingTheRoundedPressureRecomputesTheDynamicsAndTheFlywheel();
    void everyPictureAndFileTableOfTheLaterSectionsIsWritten();

private:
    std::unique_ptr<CoursePage> pageWith(calc::EngineType type);
};

std::unique_ptr<CoursePage> TestCoursePage::pageWith(calc::EngineType type) {
    auto page = std::make_unique<CoursePage>();
    page->setRun(tervox::test::Run(type), kComma);
    return page;
}

void TestCoursePage::theWindowHasTheCoursePageAsItsFifthTab() {
    tervox::ui::IndicatorDiagramWindow window;
    window.setRun(tervox::test::Run(calc::EngineType::Diesel), kComma);
    auto* pages = window.findChild<QTabWidget*>(u"DiagramPages"_s);
    QVERIFY(pages);
    QCOMPARE(pages->count(), 5);
    auto* page = window.findChild<CoursePage*>();
    QVERIFY(page);
    QVERIFY(pages->widget(4)->isAncestorOf(page));
    QCOMPARE(pages->tabText(4), tervox::ui::IndicatorDiagramWindow::tr("Course project"));
    // The window's run reaches the page: every section has computed.
    QVERIFY(page->speed()->computed());
    QVERIFY(page->heat()->computed());
    QVERIFY(page->kinematics()->computed());
}

void TestCoursePage::beforeAnyRunTheSectionsCannotCompute() {
    CoursePage page;
    page.setRun(std::nullopt, kComma);
    for (CourseSection* section :
         std::initializer_list<CourseSection*>{page.speed(), page.heat(), page.kinematics()}) {
        QVERIFY(!section->computed());
        QCOMPARE(TableOf(section)->rowCount(), 0);
        const auto buttons = section->findChildren<QPushButton*>();
        for (QPushButton* button : buttons)
            QVERIFY2(!button->isEnabled(), qPrintable(button->objectName()));
        QVERIFY(!StatusOf(section).isEmpty());
    }
}

void TestCoursePage::defaultsComputeTheRatedPointOfEachEngineType_data() {
    QTest::addColumn<calc::EngineType>("type");
    QTest::newRow("diesel") << calc::EngineType::Diesel;
    QTest::newRow("gasoline") << calc::EngineType::Gasoline;
}

void TestCoursePage::defaultsComputeTheRatedPointOfEachEngineType() {
    QFETCH(calc::EngineType, type);
    const calc::CompletedRun run = tervox::test::Run(type);
    const course::RatedPoint rated = course::RatedPointOf(run);
    const auto page = pageWith(type);

    // The rated speed's row carries the run's own power.
    QTableWidget* speed = TableOf(page->speed());
    QVERIFY(speed->rowCount() > 2);
    int ratedRow = -1;
    for (int r = 0; r < speed->rowCount(); ++r)
        if (speed->item(r, 0)->text() == Fixed(rated.n.value(), 0))
            ratedRow = r;
    QVERIFY2(ratedRow >= 0, "no row at the rated speed");
    QCOMPARE(speed->item(ratedRow, 1)->text(), Fixed(rated.Ne.value(), 2));

    // Each section's table is whole: numbers everywhere, none NaN.
    for (CourseSection* section :
         std::initializer_list<CourseSection*>{page->speed(), page->heat(), page->kinematics()}) {
        QVERIFY(section->computed());
        QVERIFY(TableOf(section)->rowCount() > 0);
        const QStringList bad = NonNumbers(TableOf(section));
        QVERIFY2(bad.isEmpty(), qPrintable(bad.join(u"; "_s)));
        QVERIFY(section->findChild<tervox::ui::PlotView*>()->showsPicture());
    }
    // The heat balance's first row is the fuel's heat, 100 % of itself.
    QCOMPARE(TableOf(page->heat())->item(0, 2)->text(), Fixed(100, 2));

    // Each default says where it comes from: a source, or that it is assumed.
    const auto speedDefaults = course::SpeedCharacteristicDefaults(type, rated.n.value());
    for (const course::InputDefault& d : speedDefaults) {
        const QString expected =
            d.source[0] == '\0' ? CourseInputForm::tr("assumed")
                                : CourseInputForm::tr("source %1").arg(QLatin1String(d.source));
        QCOMPARE(OriginOf(page->speed(), QLatin1String(d.name)), expected);
    }
    QCOMPARE(OriginOf(page->kinematics(), u"rod_ratio"_s), CourseInputForm::tr("assumed"));
    QCOMPARE(OriginOf(page->heat(), u"hb_cp_gas"_s),
             CourseInputForm::tr("source %1").arg(u"S24"_s));
}

void TestCoursePage::refusedInputsAreToldAndLeaveNoTable_data() {
    QTest::addColumn<int>("section"); // 0 speed, 1 heat, 2 kinematics
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected"); // a part of the status line
    const course::RatedPoint rated =
        course::RatedPointOf(tervox::test::Run(calc::EngineType::Diesel));
    const auto kinematics = [&rated](long double ratio, long double step) {
        return Refusal([&] {
            course::ComputeKinematics(rated.S.value(), rated.n.value(), {ratio, step});
        });
    };
    QTest::newRow("not a number") << 0 << u"esc_a"_s << u"0.5"_s << NotANumber("esc_a", u"0.5"_s);
    QTest::newRow("empty") << 1 << u"hb_cp_gas"_s << QString() << NotANumber("hb_cp_gas", {});
    QTest::newRow("rod ratio of 1,5") << 2 << u"rod_ratio"_s << u"1,5"_s << kinematics(1.5L, 1);
    QTest::newRow("step not dividing 720") << 2 << u"kin_step"_s << u"7"_s << kinematics(0.28L, 7);
    QTest::newRow("steps not whole") << 0 << u"esc_intervals"_s << u"2,5"_s << Refusal([] {
        course::CourseInputs in;
        course::SetCourseInput(in, "esc_intervals", 2.5L);
    });
    QTest::newRow("range above the rated speed")
        << 0 << u"n_min"_s << Fixed(rated.n.value() + 100, 0) << Refusal([&rated] {
               auto in = course::DefaultSpeedCharacteristicInputs(rated.type, rated.n.value());
               in.nMin = rated.n.value() + 100;
               course::ComputeSpeedCharacteristic(rated, in);
           });
}

void TestCoursePage::refusedInputsAreToldAndLeaveNoTable() {
    QFETCH(int, section);
    QFETCH(QString, input);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QVERIFY2(expected != u"(accepted)"_s, "the course layer takes the input");
    const auto page = pageWith(calc::EngineType::Diesel);
    CourseSection* const sections[] = {page->speed(), page->heat(), page->kinematics()};
    CourseSection* s = sections[section];
    QVERIFY(s->computed());
    QLineEdit* field = s->form()->field(input);
    QVERIFY(field);
    field->setText(text);
    s->findChild<QPushButton*>(s->objectName().chopped(7) + u"Compute"_s)->click();
    QVERIFY(!s->computed());
    QVERIFY2(StatusOf(s).contains(expected), qPrintable(StatusOf(s)));
    QCOMPARE(TableOf(s)->rowCount(), 0);
    QVERIFY(!s->findChild<tervox::ui::PlotView*>()->showsPicture());
    // Nothing to save from a refusal.
    QVERIFY(
        !s->findChild<QPushButton*>(s->objectName().chopped(7) + u"SavePicture"_s)->isEnabled());
}

void TestCoursePage::enterComputesAndDefaultsRestore() {
    const course::RatedPoint rated =
        course::RatedPointOf(tervox::test::Run(calc::EngineType::Diesel));
    const auto accelerationAtTdc = [&rated](long double ratio) {
        return Fixed(course::ComputeKinematics(rated.S.value(), rated.n.value(), {ratio, 1}).jMax,
                     1);
    };
    const auto page = pageWith(calc::EngineType::Diesel);
    CourseSection* k = page->kinematics();
    page->show();
    page->sections()->setCurrentWidget(k);
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    QCOMPARE(TableOf(k)->item(0, 3)->text(), accelerationAtTdc(0.28L));
    QLineEdit* ratio = k->form()->field(u"rod_ratio"_s);
    ratio->setFocus();
    ratio->selectAll();
    QTest::keyClicks(ratio, u"0,25"_s);
    QCOMPARE(OriginOf(k, u"rod_ratio"_s), CourseInputForm::tr("entered"));
    QTest::keyClick(ratio, Qt::Key_Return);
    QVERIFY(k->computed());
    // The acceleration at TDC, Rω²(1 + λ), with the λ typed.
    QCOMPARE(TableOf(k)->item(0, 3)->text(), accelerationAtTdc(0.25L));
    QVERIFY(accelerationAtTdc(0.25L) != accelerationAtTdc(0.28L));

    k->findChild<QPushButton*>(u"KinematicsDefaults"_s)->click();
    QCOMPARE(ratio->text(), u"0,28"_s);
    QCOMPARE(OriginOf(k, u"rod_ratio"_s), CourseInputForm::tr("assumed"));
    QCOMPARE(TableOf(k)->item(0, 3)->text(), accelerationAtTdc(0.28L));
}

void TestCoursePage::aNewRunRecomputesAndKeepsTypedInputs() {
    const auto page = pageWith(calc::EngineType::Diesel);
    page->kinematics()->form()->field(u"kin_step"_s)->setText(u"2"_s);
    const calc::CompletedRun gasoline = tervox::test::Run(calc::EngineType::Gasoline);
    page->setRun(gasoline, kComma);
    const course::RatedPoint rated = course::RatedPointOf(gasoline);
    // The typed step stays: 0…720° in steps of 2°.
    QCOMPARE(TableOf(page->kinematics())->rowCount(), 361);
    // The speed inputs left at their defaults take the gasoline engine's.
    const auto defaults = course::SpeedCharacteristicDefaults(rated.type, rated.n.value());
    for (const course::InputDefault& d : defaults)
        QCOMPARE(page->speed()->form()->field(QLatin1String(d.name))->text(),
                 QString::fromStdString(tervox::text::FormatNumber(d.value, ",")));
    // The characteristic ends at the gasoline engine's n_max.
    QTableWidget* speed = TableOf(page->speed());
    QCOMPARE(speed->item(speed->rowCount() - 1, 0)->text(),
             Fixed(course::DefaultSpeedCharacteristicInputs(rated.type, rated.n.value()).nMax, 0));
}

void TestCoursePage::tabGoesDownTheFieldsThenToTheButtons() {
    const auto page = pageWith(calc::EngineType::Diesel);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    CourseSection* speed = page->speed();
    const QList<QLineEdit*> fields = speed->form()->fields();
    QCOMPARE(fields.size(), 9);
    fields.front()->setFocus();
    QStringList expected;
    for (qsizetype i = 1; i < fields.size(); ++i)
        expected << fields[i]->objectName();
    expected << u"SpeedCompute"_s << u"SpeedDefaults"_s;
    QStringList visited;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);
    // On round the chain, the save buttons too, every control named for a reader.
    QStringList later;
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        later << QApplication::focusWidget()->objectName();
        QVERIFY2(!QApplication::focusWidget()->accessibleName().isEmpty() ||
                     qobject_cast<QAbstractButton*>(QApplication::focusWidget()) ||
                     qobject_cast<QTabBar*>(QApplication::focusWidget()),
                 qPrintable(later.back()));
    }
    QVERIFY2(later.contains(u"SpeedSavePicture"_s) && later.contains(u"SpeedSaveTable"_s),
             qPrintable(later.join(u", "_s)));
}

void TestCoursePage::picturesAreWrittenAndReadBack_data() {
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("name");
    for (const auto& [index, stem] : {std::pair{0, "speed"}, {1, "heat"}, {2, "kinematics"}}) {
        QTest::newRow(qPrintable(QString::fromLatin1(stem) + u".png"_s))
            << index << QString::fromLatin1(stem) + u".png"_s;
        QTest::newRow(qPrintable(QString::fromLatin1(stem) + u".SVG"_s))
            << index << QString::fromLatin1(stem) + u".SVG"_s;
    }
}

void TestCoursePage::picturesAreWrittenAndReadBack() {
    QFETCH(int, section);
    QFETCH(QString, name);
    const auto page = pageWith(calc::EngineType::Gasoline);
    CourseSection* const sections[] = {page->speed(), page->heat(), page->kinematics()};
    CourseSection* s = sections[section];
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QCOMPARE(s->savePicture(path), QString());
    if (name.endsWith(u".png"_s)) {
        const QImage image(path);
        QCOMPARE(image.size(), QSize(1200, 840));
        // Not a blank sheet: a good share of the pixels carry ink or colour.
        int inked = 0;
        for (int y = 0; y < image.height(); y += 4)
            for (int x = 0; x < image.width(); x += 4)
                inked += image.pixelColor(x, y) != QColor(Qt::white);
        QVERIFY2(inked > 2000, qPrintable(QString::number(inked)));
    } else {
        QSvgRenderer svg(path);
        QVERIFY(svg.isValid());
    }
    // A name of another kind is refused and writes nothing.
    const QString other = dir.filePath(u"picture.txt"_s);
    QVERIFY(!s->savePicture(other).isEmpty());
    QVERIFY(!QFile::exists(other));
}

void TestCoursePage::tablesAreWrittenFromTheSectionsResults_data() {
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("name");
    for (const QString& name : {u"table.csv"_s, u"table.XLSX"_s})
        for (int section = 0; section < 3; ++section)
            QTest::newRow(qPrintable(u"%1 %2"_s.arg(name).arg(section))) << section << name;
}

void TestCoursePage::tablesAreWrittenFromTheSectionsResults() {
    QFETCH(int, section);
    QFETCH(QString, name);
    const auto page = pageWith(calc::EngineType::Diesel);
    // Another value than the default, so that the file shows the page's own result.
    page->speed()->form()->field(u"esc_intervals"_s)->setText(u"5"_s);
    page->kinematics()->form()->field(u"kin_step"_s)->setText(u"10"_s);
    page->speed()->compute();
    page->kinematics()->compute();
    // The same section computed by the course layer with the same inputs.
    const course::RatedPoint rated =
        course::RatedPointOf(tervox::test::Run(calc::EngineType::Diesel));
    course::CourseInputs in = course::DefaultCourseInputs(rated.type, rated.n.value());
    in.speed.intervals = 5;
    in.heat.exhaustTemperature = rated.Tr.value();
    in.kinematics.stepDegrees = 10;
    const tervox::study::CourseTable table =
        section == 0 ? tervox::study::SpeedCharacteristicRows(
                           course::ComputeSpeedCharacteristic(rated, in.speed))
        : section == 1 ? tervox::study::HeatBalanceRows(course::ComputeHeatBalance(rated, in.heat))
                       : tervox::study::KinematicsRows(course::ComputeKinematics(
                             rated.S.value(), rated.n.value(), in.kinematics));
    const std::string expected = tervox::study::CourseTableCsv(table);
    CourseSection* const sections[] = {page->speed(), page->heat(), page->kinematics()};
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QCOMPARE(sections[section]->saveTable(path), QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    if (name.endsWith(u".csv"_s))
        QCOMPARE(bytes.toStdString(), expected);
    else
        QVERIFY(bytes.startsWith("PK")); // a zip package
}

void TestCoursePage::laterSectionsComputeWithTheirDefaults_data() {
    QTest::addColumn<calc::EngineType>("type");
    QTest::addColumn<QString>("timingSource"); // of the valve timing's defaults
    QTest::newRow("diesel") << calc::EngineType::Diesel << u"S34"_s;
    QTest::newRow("gasoline") << calc::EngineType::Gasoline << u"S32"_s;
}

void TestCoursePage::laterSectionsComputeWithTheirDefaults() {
    QFETCH(calc::EngineType, type);
    QFETCH(QString, timingSource);
    const auto page = pageWith(type);
    const struct {
        CourseSection* section;
        std::size_t pictures, tables;
    } sections[] = {{page->rounded(), 2, 2}, {page->dynamics(), 4, 5}, {page->flywheel(), 1, 2}};
    for (const auto& [section, pictures, tables] : sections) {
        QVERIFY2(section->computed(), qPrintable(StatusOf(section)));
        QCOMPARE(section->shown().pictures.size(), pictures);
        QCOMPARE(section->shown().tables.size(), tables);
        // Every picture shown, every table whole.
        const auto views = section->findChildren<tervox::ui::PlotView*>();
        QCOMPARE(static_cast<std::size_t>(views.size()), pictures);
        for (const tervox::ui::PlotView* view : views)
            QVERIFY(view->showsPicture());
        const auto tableViews = section->findChildren<QTableWidget*>();
        QCOMPARE(static_cast<std::size_t>(tableViews.size()), tables);
        for (QTableWidget* table : tableViews) {
            QVERIFY(table->rowCount() > 0);
            const QStringList bad = NonNumbers(table);
            QVERIFY2(bad.isEmpty(), qPrintable(bad.join(u"; "_s)));
        }
    }
    // The defaults' sources: the timing from the engine type's project, the advance
    // assumed, the masses from the table of ranges, δ assumed and the share sourced.
    QCOMPARE(OriginOf(page->rounded(), u"phi_io"_s),
             CourseInputForm::tr("source %1").arg(timingSource));
    QCOMPARE(OriginOf(page->rounded(), u"phi_ign"_s), CourseInputForm::tr("assumed"));
    QCOMPARE(OriginOf(page->dynamics(), u"m_rod"_s),
             CourseInputForm::tr("source %1").arg(u"S15"_s));
    QCOMPARE(OriginOf(page->dynamics(), u"dyn_rounded"_s),
             CourseInputForm::tr("source %1").arg(u"S14"_s));
    QCOMPARE(OriginOf(page->flywheel(), u"fw_delta"_s), CourseInputForm::tr("assumed"));
    QCOMPARE(OriginOf(page->flywheel(), u"fw_share"_s),
             CourseInputForm::tr("source %1").arg(u"S29"_s));
    // The pressure's choice is a list at the theoretical diagram, not a number field.
    QVERIFY(!page->dynamics()->form()->field(u"dyn_rounded"_s));
    QComboBox* choice = page->dynamics()->form()->choice(u"dyn_rounded"_s);
    QVERIFY(choice);
    QCOMPARE(choice->currentIndex(), 0);
    // The rounded diagram's table shows the section's own pc″ for c″.
    const course::RatedPoint rated = course::RatedPointOf(tervox::test::Run(type));
    QTableWidget* points = page->rounded()->findChild<QTableWidget*>(u"RoundedTable_points"_s);
    QVERIFY(points);
    QCOMPARE(points->rowCount(), 8);
    QCOMPARE(points->item(4, 4)->text(), Fixed(1.25L * rated.pc.value(), 4));
}

void TestCoursePage::laterSectionsRefuseWhatTheMethodCannotTake_data() {
    QTest::addColumn<QString>("cylinders"); // the run's
    QTest::addColumn<int>("section");       // 0 kinematics, 1 rounded, 2 dynamics, 3 flywheel
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("refusing"); // the sections that say so, each in its words
    QTest::addColumn<QString>("expected");
    const course::RatedPoint rated = course::RatedPointOf(
        tervox::test::Run(calc::EngineType::Diesel, {{"Chislocilind", "4,5"}}));
    const course::CourseInputs in = course::DefaultCourseInputs(rated.type, rated.n.value());
    const course::Kinematics k =
        course::ComputeKinematics(rated.S.value(), rated.n.value(), in.kinematics);
    QTest::newRow("fractional cylinder count")
        << u"4,5"_s << 2 << QString() << QString() << QList<int>{2, 3}
        << Refusal([&] { course::ComputeDynamicsSection(rated, k, in); });
    QTest::newRow("irregularity of 0")
        << u"4"_s << 3 << u"fw_delta"_s << u"0"_s << QList<int>{3} << Refusal([] {
               course::ComputeFlywheel({{0, 1}, {180, 2}}, 100, {0, 0.8L});
           });
    QTest::newRow("negative irregularity")
        << u"4"_s << 3 << u"fw_delta"_s << u"-0,01"_s << QList<int>{3} << Refusal([] {
               course::ComputeFlywheel({{0, 1}, {180, 2}}, 100, {-0.01L, 0.8L});
           });
    QTest::newRow("peak before TDC")
        << u"4"_s << 1 << u"phi_zd"_s << u"350"_s << QList<int>{1, 2, 3} << Refusal([&] {
               auto r = in.rounded;
               r.peakAngle = 350;
               course::ComputeRoundedDiagram(rated, k, r);
           });
    // A refused kinematics input: the sections after it name the tab it stands on.
    QTest::newRow("kinematics step")
        << u"4"_s << 0 << u"kin_step"_s << u"7"_s << QList<int>{0, 1, 2, 3} << Refusal([&] {
               course::ComputeKinematics(rated.S.value(), rated.n.value(), {0.28L, 7});
           });
}

void TestCoursePage::laterSectionsRefuseWhatTheMethodCannotTake() {
    QFETCH(QString, cylinders);
    QFETCH(int, section);
    QFETCH(QString, input);
    QFETCH(QString, text);
    QFETCH(QList<int>, refusing);
    QFETCH(QString, expected);
    QVERIFY2(expected != u"(accepted)"_s, "the course layer takes the input");
    auto page = std::make_unique<CoursePage>();
    page->setRun(
        tervox::test::Run(calc::EngineType::Diesel, {{"Chislocilind", cylinders.toStdString()}}),
        kComma);
    CourseSection* const sections[] = {page->kinematics(), page->rounded(), page->dynamics(),
                                       page->flywheel()};
    if (!input.isEmpty()) {
        QVERIFY(sections[section]->computed());
        sections[section]->form()->field(input)->setText(text);
        sections[section]->compute();
    }
    for (int i = 0; i < 4; ++i) {
        CourseSection* s = sections[i];
        if (!refusing.contains(i)) {
            QVERIFY2(s->computed(), qPrintable(StatusOf(s)));
            continue;
        }
        QVERIFY(!s->computed());
        QVERIFY2(StatusOf(s).contains(expected), qPrintable(StatusOf(s)));
        // Nothing half-computed in view, nothing to save.
        for (const tervox::ui::PlotView* view : s->findChildren<tervox::ui::PlotView*>())
            QVERIFY(!view->showsPicture());
        for (QTableWidget* table : s->findChildren<QTableWidget*>())
            QCOMPARE(table->rowCount(), 0);
        QVERIFY(!s->findChild<QPushButton*>(s->objectName().chopped(7) + u"SavePicture"_s)
                     ->isEnabled());
        // A section after the one refused says on which tab the input stands.
        if (i > section && !input.isEmpty()) {
            const QString tab =
                page->sections()->tabText(page->sections()->indexOf(sections[section]));
            QVERIFY2(StatusOf(s).startsWith(CourseSection::tr("%1 tab: %2").arg(tab, QString())),
                     qPrintable(StatusOf(s)));
        }
    }
}

void TestCoursePage::choosingTheRoundedPressureRecomputesTheDynamicsAndTheFlywheel() {
    const calc::CompletedRun run = tervox::test::Run(calc::EngineType::Gasoline);
    const course::RatedPoint rated = course::RatedPointOf(run);
    const auto page = pageWith(calc::EngineType::Gasoline);
    course::CourseInputs in = course::DefaultCourseInputs(rated.type, rated.n.value());
    in.dynamics.roundedPressure = true;
    const course::Kinematics k =
        course::ComputeKinematics(rated.S.value(), rated.n.value(), in.kinematics);
    const course::DynamicsSection expected = course::ComputeDynamicsSection(rated, k, in);
    const course::Flywheel flywheel =
        course::ComputeFlywheel(expected.dynamics.summed, k.omega, in.flywheel);
    QVERIFY(expected.dynamics.MMax != page->dynamics()->shown().tables[3].file->rows[0][5]);

    QComboBox* choice = page->dynamics()->form()->choice(u"dyn_rounded"_s);
    choice->setCurrentIndex(1);
    emit choice->activated(1); // as a click on the list does
    QVERIFY(page->dynamics()->computed());
    QCOMPARE(OriginOf(page->dynamics(), u"dyn_rounded"_s), CourseInputForm::tr("entered"));
    // The summary's Mmax is the rounded pressure's, and the flywheel followed.
    const tervox::study::CourseTable summary = *page->dynamics()->shown().tables[3].file;
    QCOMPARE(summary.columns[5], calc::QuantityId::M_max);
    QCOMPARE(summary.rows[0][5], expected.dynamics.MMax);
    const tervox::study::CourseTable fw = *page->flywheel()->shown().tables[1].file;
    QCOMPARE(fw.columns[0], calc::QuantityId::fw_dE);
    QCOMPARE(fw.rows[0][0], flywheel.excessWork);
    // The workbook's inputs say which pressure: the choice's number.
    bool found = false;
    for (const auto& [name, typed] : page->dynamics()->form()->texts())
        found = found || (name == "dyn_rounded" && typed == "1");
    QVERIFY(found);
}

void TestCoursePage::everyPictureAndFileTableOfTheLaterSectionsIsWritten() {
    const auto page = pageWith(calc::EngineType::Diesel);
    QTemporaryDir dir;
    for (CourseSection* s : {page->rounded(), page->dynamics(), page->flywheel()}) {
        const tervox::ui::CourseSectionView& shown = s->shown();
        for (std::size_t i = 0; i < shown.pictures.size(); ++i) {
            const QString png = dir.filePath(shown.pictures[i].name + u".png"_s);
            QCOMPARE(s->savePicture(png, static_cast<int>(i)), QString());
            QCOMPARE(QImage(png).size(), QSize(1200, 840));
            const QString svg = dir.filePath(shown.pictures[i].name + u".svg"_s);
            QCOMPARE(s->savePicture(svg, static_cast<int>(i)), QString());
            QVERIFY(QSvgRenderer(svg).isValid());
        }
        for (std::size_t i = 0; i < shown.tables.size(); ++i) {
            const QString csv = dir.filePath(s->objectName() + QString::number(i) + u".csv"_s);
            const QString failure = s->saveTable(csv, static_cast<int>(i));
            if (!shown.tables[i].file) {
                // The rounded diagram's named points: shown only, refused with a reason.
                QVERIFY(!failure.isEmpty());
                QVERIFY(!QFile::exists(csv));
                continue;
            }
            QCOMPARE(failure, QString());
            QFile file(csv);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll().toStdString(),
                     tervox::study::CourseTableCsv(*shown.tables[i].file));
        }
    }
}

TERVOX_TEST_MAIN(TestCoursePage)
#include "test_coursepage.moc"
