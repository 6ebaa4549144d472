// The windows in both languages: the language follows the interface languages, the
// translators change the texts that belong to each window and none of the fixed ones
// (messages, menu entries, window titles, the report), and every caption of the
// calculator keeps room in its control at the window's fixed layout.
#include "common/form1harness.h"
#include "common/opendiagram.h"
#include "common/tervoxtestmain.h"

#include "calc/calcstate.h"
#include "calc/indicatordiagram.h"
#include "calc/inputfields.h"
#include "platform/languagechoice.h"
#include "plot/coretext.h"
#include "plot/quantitylabels.h"
#include "study/sensitivity.h"
#include "ui/form1layout.h"
#include "ui/indicatordiagramwindow.h"
#include "ui/sweeppanel.h"
#include "ui/translations.h"

#include <QAction>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;
using tervox::ui::Language;
using tervox::ui::testing::Form1Harness;

// Registered so Language can be a QTest data column and be read with QFETCH.
Q_DECLARE_METATYPE(tervox::ui::Language)

class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test function: tests that end in English leave Russian translators behind,
    // so the next test starts from Russian.
    void cleanup() { tervox::ui::InstallTranslators(Language::Russian); }

    void languageFollowsTheFirstInterfaceLanguage_data();
    void languageFollowsTheFirstInterfaceLanguage();

    void calculatorTextsChangeWithTheLanguage_data();
    void calculatorTextsChangeWithTheLanguage();
    void fixedTextsStayInBothLanguages_data();
    void fixedTextsStayInBothLanguages();
    void diagramAndSweepTextsChangeWithTheLanguage();
    void languageMenuKeepsTheChoiceAndNewWindowsSpeakIt();
    void fixedSentencesOfTheCalculationSpeakTheWindowsLanguage();
    void aMalformedRangeIsToldInTheWindowsLanguage();
    void calculationNoteSpeaksTheWindowsLanguage_data();
    void calculationNoteSpeaksTheWindowsLanguage();
    void plotLabelsSpeakTheLanguageOfTheTranslationInForce();
    void qtsOwnTextsAreRussianUnderRussian();
    void everyCaptionFitsItsControl_data();
    void everyCaptionFitsItsControl();
};

// The rows give the rule: entries are read in order, the first that is Russian or English decides,
// others such as de or C are passed over, and an empty list gives English.
void TestTranslations::languageFollowsTheFirstInterfaceLanguage_data() {
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<Language>("expected");
    QTest::newRow("ru") << QStringList{u"ru"_s} << Language::Russian;
    QTest::newRow("ru-RU then en") << QStringList{u"ru-RU"_s, u"en"_s} << Language::Russian;
    QTest::newRow("ru_RU") << QStringList{u"ru_RU"_s} << Language::Russian;
    QTest::newRow("en-US then ru") << QStringList{u"en-US"_s, u"ru-RU"_s} << Language::English;
    QTest::newRow("de-DE") << QStringList{u"de-DE"_s} << Language::English;
    // A list read in order: a language the program lacks is passed over.
    QTest::newRow("de then ru") << QStringList{u"de"_s, u"ru"_s} << Language::Russian;
    QTest::newRow("de then en then ru")
        << QStringList{u"de-DE"_s, u"en"_s, u"ru"_s} << Language::English;
    QTest::newRow("C then ru_RU") << QStringList{u"C"_s, u"ru_RU"_s} << Language::Russian;
    QTest::newRow("C") << QStringList{u"C"_s} << Language::English;
    QTest::newRow("none") << QStringList{} << Language::English;
    // "rue" starts with "ru" but is another language, so a bare prefix is not enough; ru-RU and
    // ru_RU both count as Russian.
    QTest::newRow("rue is not ru") << QStringList{u"rue"_s} << Language::English;
}

void TestTranslations::languageFollowsTheFirstInterfaceLanguage() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(Language, expected);
    // LanguageOf takes the list itself, so the machine's own interface languages play no part
    // here.
    QCOMPARE(tervox::ui::LanguageOf(uiLanguages), expected);
}

void TestTranslations::calculatorTextsChangeWithTheLanguage_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("gasoline");
    QTest::addColumn<QString>("residualGas");
    QTest::addColumn<QString>("recharge");
    QTest::addColumn<QString>("expansion");
    QTest::addColumn<QString>("cylindersHint");
    QTest::addColumn<QString>("menuEntry");
    QTest::addColumn<QString>("noteEntry");
    QTest::addColumn<QString>("titleEntry");
    // Each column is the text one control is expected to show, the controls being found by object
    // name; the last three are popup menu entries 4 to 6.
    QTest::newRow("Russian") << Language::Russian << u"Бензиновый"_s << u"Ост г. х P"_s
                             << u"Дозар. фи1"_s << u"Расширение"_s << u"Число цилиндров"_s
                             << u"Индикаторная диаграмма"_s << u"Расчётная записка…"_s
                             << u"Титульный лист…"_s;
    QTest::newRow("English") << Language::English << u"Gasoline"_s << u"Pr / Po"_s << u"Chg. φ1"_s
                             << u"Expansion"_s << u"Number of cylinders"_s << u"Indicator diagram"_s
                             << u"Calculation note…"_s << u"Title page…"_s;
}

void TestTranslations::calculatorTextsChangeWithTheLanguage() {
    QFETCH(Language, language);
    // The translators go in before the calculator window is created, so the window is built in the
    // language being tested.
    tervox::ui::InstallTranslators(language);
    Form1Harness h;
    h.create();
    QTEST(h.child<QRadioButton>(u"RadioButton1"_s)->text(), "gasoline");
    QTEST(h.child<QGroupBox>(u"GroupBox10"_s)->title(), "residualGas");
    QTEST(h.child<QGroupBox>(u"GroupBox17"_s)->title(), "recharge");
    QTEST(h.child<QLabel>(u"Label5"_s)->text(), "expansion");
    QTEST(h.child(u"Chislocilind"_s)->toolTip(), "cylindersHint");
    // The hint is held twice, as the tooltip and as the "hint" property, and both must be
    // translated.
    QTEST(h.child(u"Chislocilind"_s)->property("hint").toString(), "cylindersHint");
    // Entries 4 to 6 are translated; entries 0 to 2 stay fixed and are checked in the next test.
    QTEST(h.form->popupMenu()->actions().at(4)->text(), "menuEntry");
    QTEST(h.form->popupMenu()->actions().at(5)->text(), "noteEntry");
    QTEST(h.form->popupMenu()->actions().at(6)->text(), "titleEntry");
    const QString note = h.child<QLabel>(u"StaticText2"_s)->text();
    // The beta note is checked by its opening sentence only, one sentence for each language.
    QCOMPARE(note.startsWith(u"Это - бета-версия."_s), language == Language::Russian);
    QCOMPARE(note.startsWith(u"This is a beta version."_s), language == Language::English);
    // No Cyrillic is left anywhere in the English window.
    if (language == Language::English) {
        // Under English every child's tooltip, hint, group box title, label text and button text
        // is searched for Cyrillic; the failure names the widget and shows its texts.
        for (QWidget* w : h.form->findChildren<QWidget*>()) {
            QString texts = w->toolTip() + w->property("hint").toString();
            if (auto* box = qobject_cast<QGroupBox*>(w))
                texts += box->title();
            if (auto* label = qobject_cast<QLabel*>(w))
                texts += label->text();
            if (auto* button = qobject_cast<QAbstractButton*>(w))
                texts += button->text();
            for (const QChar c : texts)
                QVERIFY2(c.script() != QChar::Script_Cyrillic,
                         qPrintable(w->objectName() + u": "_s + texts));
        }
    }
}

void TestTranslations::fixedTextsStayInBothLanguages_data() {
    QTest::addColumn<Language>("language");
    QTest::newRow("Russian") << Language::Russian;
    QTest::newRow("English") << Language::English;
}

void TestTranslations::fixedTextsStayInBothLanguages() {
    QFETCH(Language, language);
    tervox::ui::InstallTranslators(language);
    Form1Harness h;
    h.create();
    // Window title, the first three menu entries and the default cylinder count are the same in
    // both rows.
    QCOMPARE(h.form->windowTitle(), u"Tervox Engine ovix-calculator"_s);
    const QList<QAction*> entries = h.form->popupMenu()->actions();
    QCOMPARE(entries.at(0)->text(), u"About"_s);
    QCOMPARE(entries.at(1)->text(), u"Exit to windows"_s);
    QCOMPARE(entries.at(2)->text(), u"Exit to real world"_s);
    QCOMPARE(h.child(u"Chislocilind"_s)->text(), u"4"_s);
    // The run's messages and the report stay as they are.
    h.form->Button1Click();
    QCOMPARE(h.messages.messages(),
             QStringList{u"Your results saved in \""_s + h.reportPath + u"\""_s});
    QFile report(h.reportPath);
    QVERIFY(report.open(QIODevice::ReadOnly));
    const QByteArray content = report.readAll();
    // Compared as bytes, so the section headers and their CRLF line ends are checked exactly as
    // written, whatever the language.
    QVERIFY(content.startsWith("[Resultats]\r\n"));
    QVERIFY(content.contains("[INData]\r\n"));
    // A non-number in Poe; clicking BitBtn1 is expected to report the conversion error in English
    // with a full stop under both languages.
    h.child(u"Poe"_s)->setText(u"abc"_s);
    h.child<QPushButton>(u"BitBtn1"_s)->click();
    QCOMPARE(h.messages.errors(), QStringList{u"'abc' is not a valid floating point value."_s});
}

void TestTranslations::diagramAndSweepTextsChangeWithTheLanguage() {
    // Both languages in one function: each pass installs its translators and builds a new
    // calculator and diagram window.
    for (const Language language : {Language::Russian, Language::English}) {
        tervox::ui::InstallTranslators(language);
        const bool russian = language == Language::Russian;
        Form1Harness h;
        h.createShown();
        h.form->Button1Click();
        auto* window = tervox::ui::testing::OpenIndicatorDiagram(*h.form);
        QVERIFY(window);
        auto* pages = window->findChild<QTabWidget*>(u"DiagramPages"_s);
        // Tabs 0, 1, 2 and 4 are checked; the text of tab 3 is not compared.
        QCOMPARE(pages->tabText(0), russian ? u"Диаграмма p–V"_s : u"p–V diagram"_s);
        QCOMPARE(pages->tabText(1), russian ? u"Серия"_s : u"Sweep"_s);
        QCOMPARE(pages->tabText(2), russian ? u"Чувствительность"_s : u"Sensitivity"_s);
        QCOMPARE(pages->tabText(4), russian ? u"Курсовой проект"_s : u"Course project"_s);
        QCOMPARE(window->findChild<QPushButton*>(u"SpeedCompute"_s)->text(),
                 russian ? u"Рассчитать"_s : u"Compute"_s);
        QCOMPARE(window->findChild<QLabel*>(u"rod_ratioOrigin"_s)->text(),
                 russian ? u"допущение"_s : u"assumed"_s);
        QCOMPARE(window->findChild<QPushButton*>(u"ComputeSensitivity"_s)->text(),
                 russian ? u"Рассчитать"_s : u"Compute"_s);
        QCOMPARE(window->findChild<QPushButton*>(u"CloseDiagram"_s)->text(),
                 russian ? u"Закрыть"_s : u"Close"_s);
        QCOMPARE(window->findChild<QPushButton*>(u"CopyEstimate"_s)->text(),
                 russian ? u"Перенести оценку в Tz и Pz"_s : u"Copy estimate to Tz and Pz"_s);
        QVERIFY(window->windowTitle().startsWith(russian ? u"Индикаторная диаграмма - "_s
                                                         : u"Indicator diagram - "_s));
        QCOMPARE(window->findChild<QPushButton*>(u"RunSweep"_s)->text(),
                 russian ? u"Серия"_s : u"Sweep"_s);
        // InputAxisText is a free function, so its text follows the translators installed, not a
        // window.
        QCOMPARE(tervox::plot::InputAxisText(tervox::calc::FieldId::StSzhatia),
                 russian ? u"ε, степень сжатия"_s : u"ε, compression ratio"_s);
    }
}

// The gear menu's Language entries: the choice is kept for the next start, new
// windows speak it at once, the open calculator says it will after a restart.
void TestTranslations::languageMenuKeepsTheChoiceAndNewWindowsSpeakIt() {
    using tervox::platform::LanguageChoice;
    // The stored choice starts as System, so the first step below changes it to English.
    QVERIFY(tervox::platform::StoreLanguageChoice(LanguageChoice::System));
    tervox::ui::InstallTranslators(Language::Russian); // the system's here (LANGUAGE=)
    Form1Harness h;
    h.createShown();
    h.form->Button1Click();
    // Cleared after the run, so only the messages the language entries give are compared.
    h.messages.clear();
    // findChild searches all descendants of the popup, so it also finds the entries held in the
    // Language submenu.
    const auto entry = [&](const QString& name) {
        return h.form->popupMenu()->findChild<QAction*>(name);
    };
    QAction* language = nullptr;
    // The Language entry is looked for by object name among the top-level actions and must carry a
    // submenu.
    for (QAction* a : h.form->popupMenu()->actions())
        if (a->objectName() == u"Language1"_s)
            language = a;
    QVERIFY(language && language->menu());
    QCOMPARE(language->text(), u"Язык"_s);
    QVERIFY(entry(u"LanguageSystem"_s)->isChecked());

    // One switch: the entry triggered, the choice expected to be stored, the Close text of a
    // diagram window opened afterwards and the calculator's expected message.
    struct Step {
        const char* entry;
        LanguageChoice kept;
        QString close; // the diagram window's Close button, opened afresh
        QString said;  // the calculator's word, empty when the language stays
    };
    // Order matters: Russian to English gives an English message, English to Russian a Russian
    // one, and Russian to System, which is Russian here, keeps the language and so gives none.
    const Step steps[] = {
        {"LanguageEnglish", LanguageChoice::English, u"Close"_s,
         u"New windows open in the chosen language at once, the calculator window after "
         "the program is restarted."_s},
        {"LanguageRussian", LanguageChoice::Russian, u"Закрыть"_s,
         u"Новые окна открываются на выбранном языке сразу, окно калькулятора — после "
         "перезапуска программы."_s},
        {"LanguageSystem", LanguageChoice::System, u"Закрыть"_s, QString()},
    };
    for (const Step& step : steps) {
        qInfo("step %s", step.entry);
        // A window opened before the switch and closed again, since an open window keeps its
        // language until it is closed.
        auto* open = tervox::ui::testing::OpenIndicatorDiagram(*h.form);
        QVERIFY(open);
        open->close(); // an open window keeps its language until it is closed
        entry(QLatin1String(step.entry))->trigger();
        QVERIFY(entry(QLatin1String(step.entry))->isChecked());
        QCOMPARE(tervox::platform::StoredLanguageChoice(), step.kept);
        // One message when the language changes, written in the newly chosen language; none when
        // it stays.
        QCOMPARE(h.messages.messages(),
                 step.said.isEmpty() ? QStringList() : QStringList{step.said});
        h.messages.clear();
        auto* window = tervox::ui::testing::OpenIndicatorDiagram(*h.form);
        QVERIFY(window);
        // The new window speaks the choice at once; for System that is the Russian installed
        // above.
        QCOMPARE(window->findChild<QPushButton*>(u"CloseDiagram"_s)->text(), step.close);
    }
    // No step may give an error, though each one gives a message.
    QVERIFY(h.messages.errors().isEmpty());
}

// The sentences the calculation and the studies give in English (the command line's
// language) are shown in the window's: why an input was not moved, why no diagram.
void TestTranslations::fixedSentencesOfTheCalculationSpeakTheWindowsLanguage() {
    // A comma as decimal separator and a day-first date format, passed to the sensitivity study.
    const tervox::text::RegionalSettings comma{",", "dd.MM.yyyy"};
    const tervox::study::Sensitivity s =
        tervox::study::ComputeSensitivity({}, tervox::calc::EngineType::Diesel, 5, comma);
    QStringList reasons;
    // Only inputs with a reason are kept; an empty reason means the study moved that input.
    for (const auto& in : s.inputs)
        if (!in.reason.empty())
            reasons << QString::fromStdString(in.reason);
    QVERIFY(reasons.size() >= 2); // the cylinder count and the unused coefficient
    // A default CalcState is expected to make the diagram fail and yield a failure sentence.
    tervox::calc::CalcState broken;
    const auto diagram =
        tervox::calc::BuildIndicatorDiagram(tervox::calc::EngineType::Diesel, broken);
    QVERIFY(!diagram.ok());
    reasons << QString::fromStdString(diagram.failure);
    // Each sentence passes through CoreText in both languages: in English it must come back
    // unchanged.
    for (const Language language : {Language::Russian, Language::English}) {
        tervox::ui::InstallTranslators(language);
        for (const QString& reason : reasons) {
            const QString shown = tervox::plot::CoreText(reason.toStdString());
            if (language == Language::English)
                QCOMPARE(shown, reason);
            else
                QVERIFY2(shown != reason && !shown.contains(QRegularExpression(u"[a-z]{4,}"_s)),
                         qPrintable(shown));
        }
    }
}

// The sweep page names its range fields as they are labelled, in its language.
void TestTranslations::aMalformedRangeIsToldInTheWindowsLanguage() {
    // Each language gets a new calculator, a run and a diagram window holding the sweep panel.
    for (const Language language : {Language::Russian, Language::English}) {
        tervox::ui::InstallTranslators(language);
        Form1Harness h;
        h.createShown();
        h.form->Button1Click();
        auto* window = tervox::ui::testing::OpenIndicatorDiagram(*h.form);
        QVERIFY(window);
        auto* panel = window->findChild<tervox::ui::SweepPanel*>();
        QVERIFY(panel);
        // From, To and Step for the compression ratio field; "abc" in From must be named by its
        // field and told against the comma separator, in the window's language.
        panel->setRange(tervox::calc::FieldId::StSzhatia, u"abc"_s, u"18"_s, u"1"_s);
        panel->findChild<QPushButton*>(u"RunSweep"_s)->click();
        QCOMPARE(panel->findChild<QLabel*>(u"SweepStatus"_s)->text(),
                 language == Language::Russian
                     ? u"От: «abc» — не число (десятичный разделитель «,»)."_s
                     : u"From: 'abc' is not a number (the decimal separator is ',')."_s);
        // A zero step is an error of its own, told after the From value is a number again.
        panel->setRange(tervox::calc::FieldId::StSzhatia, u"14"_s, u"18"_s, u"0"_s);
        panel->findChild<QPushButton*>(u"RunSweep"_s)->click();
        QCOMPARE(panel->findChild<QLabel*>(u"SweepStatus"_s)->text(),
                 language == Language::Russian ? u"Шаг равен нулю."_s : u"The step is zero."_s);
    }
}

void TestTranslations::calculationNoteSpeaksTheWindowsLanguage_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("saved");   // the message that says where the note is
    QTest::addColumn<QString>("stopped"); // the error that says why there is none
    // The stopped sentence keeps the conversion error in English in both rows; only the sentence
    // around it is translated.
    QTest::newRow("Russian") << Language::Russian << u"ru"_s << u"Расчётная записка"_s
                             << u"Дизельный двигатель"_s << u"Расчётная записка сохранена в"_s
                             << u"Расчётная записка не записана, потому что расчёт "
                                "остановился: 'x' is not a valid floating point value."_s;
    QTest::newRow("English") << Language::English << u"en"_s << u"Calculation note"_s
                             << u"Diesel engine"_s << u"Calculation note saved in"_s
                             << u"No calculation note was written because the run stopped: "
                                "'x' is not a valid floating point value."_s;
}

void TestTranslations::calculationNoteSpeaksTheWindowsLanguage() {
    QFETCH(Language, language);
    // The regional settings stay Russian: the language is the windows', not theirs.
    tervox::ui::InstallTranslators(language);
    Form1Harness h;
    h.create();
    h.form->Button1Click();
    const QString path = h.path(u"note.html"_s);
    // The asker replaces the file dialog with a fixed path, so the note is written without anyone
    // answering.
    h.form->setNotePathAsker([&](QWidget*) { return path; });
    h.form->CalculationNote1Click();
    QVERIFY(h.messages.errors().isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    QFETCH(QString, lang);
    // The html's lang attribute follows the language of the window.
    QVERIFY(html.contains(u"lang=\""_s + lang + u"\""_s));
    QFETCH(QString, title);
    QVERIFY(html.contains(u"<h1>"_s + title + u"</h1>"_s));
    QFETCH(QString, engine);
    QVERIFY(html.contains(engine));
    // The numbers with the comma of the regional settings in either language.
    QVERIFY(html.contains(u">7,1784</td>"_s));
    QFETCH(QString, saved);
    // The last message is the saved sentence, a blank and the path in double quotes.
    QCOMPARE(h.messages.messages().last(), saved + u" \""_s + path + u"\""_s);

    // A run that stops: the entry says why there is no note.
    h.child(u"nodin"_s)->setText(u"x"_s);
    // A non-number in nodin makes the run throw; called directly, the exception reaches the test
    // and not the application's error display.
    QVERIFY_THROWS_EXCEPTION(std::exception, h.form->Button1Click());
    // After the failed run the note entry writes no note and gives an error saying why.
    h.form->CalculationNote1Click();
    QFETCH(QString, stopped);
    QCOMPARE(h.messages.errors(), QStringList{stopped});
}

void TestTranslations::plotLabelsSpeakTheLanguageOfTheTranslationInForce() {
    using tervox::calc::FieldId;
    tervox::ui::InstallTranslators(Language::Russian);
    QCOMPARE(tervox::plot::TranslationLanguage(), Language::Russian);
    // Under Russian every input field's label meaning must start with a Cyrillic letter; the
    // field's name is the failure message.
    for (const tervox::calc::InputField& f : tervox::calc::kInputFields) {
        const QString meaning = tervox::plot::InputLabel(f.id).meaning;
        QVERIFY2(!meaning.isEmpty() && meaning.front().script() == QChar::Script_Cyrillic,
                 f.name.data());
    }
    QCOMPARE(tervox::plot::InputAxisText(FieldId::Chastota),
             u"n, номинальная частота вращения, мин⁻¹"_s);
    // The symbol changes with the language as well as the unit, Gт against Gf.
    QCOMPARE(tervox::plot::SymbolAndUnit(tervox::calc::QuantityId::Gt), u"Gт, кг/ч"_s);

    tervox::ui::InstallTranslators(Language::English);
    QCOMPARE(tervox::plot::TranslationLanguage(), Language::English);
    QCOMPARE(tervox::plot::InputAxisText(FieldId::Chastota), u"n, rated speed, min⁻¹"_s);
    QCOMPARE(tervox::plot::SymbolAndUnit(tervox::calc::QuantityId::Gt), u"Gf, kg/h"_s);
}

void TestTranslations::qtsOwnTextsAreRussianUnderRussian() {
    tervox::ui::InstallTranslators(Language::Russian);
    // Qt's own contexts, a dialog button and a file dialog label, must be Russian too; under
    // English their source text comes back.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Отмена"_s);
    QCOMPARE(QCoreApplication::translate("QFileDialog", "File &name:"), u"&Имя файла:"_s);
    tervox::ui::InstallTranslators(Language::English);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Cancel"_s);
}

void TestTranslations::everyCaptionFitsItsControl_data() {
    // The same two rows as the fixed texts test, one for each language.
    fixedTextsStayInBothLanguages_data();
}

void TestTranslations::everyCaptionFitsItsControl() {
    // The window's layout is fixed: a caption wider than its control is cut off.
    QFETCH(Language, language);
    tervox::ui::InstallTranslators(language);
    Form1Harness h;
    h.createShown();
    QWidget& form = *h.form;
    // Each field in the layout table names its group box; the label rectangle is asked of the
    // box's style with an option filled in from the box.
    for (const tervox::ui::FieldLayout& layout : tervox::ui::kForm1Fields) {
        auto* box = form.findChild<QGroupBox*>(QString::fromUtf8(layout.groupBox));
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        option.lineWidth = 1;
        option.textAlignment = box->alignment();
        const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, box);
        const int needed = QFontMetrics(box->font()).horizontalAdvance(box->title());
        // The label must end inside the box and be at least as wide as the title's advance,
        // otherwise the style cuts the caption; the failure gives the needed width, the label's
        // left edge and the box width.
        QVERIFY2(
            label.right() < box->width() && label.width() >= needed,
            qPrintable(
                box->title() +
                u" needs %1 px from %2 in %3"_s.arg(needed).arg(label.left()).arg(box->width())));
    }
    for (const QString& name : {u"RadioButton1"_s, u"RadioButton2"_s}) {
        auto* button = form.findChild<QRadioButton*>(name);
        QStyleOptionButton option;
        option.initFrom(button);
        // A radio button needs its indicator, the spacing and the text; for example a 13 px
        // indicator, 4 px of spacing and 60 px of text need 77 px of button width.
        const int indicator =
            button->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, button) +
            button->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, button);
        const int needed =
            indicator + QFontMetrics(button->font()).horizontalAdvance(button->text());
        QVERIFY2(needed <= button->width(),
                 qPrintable(button->text() + u" needs %1"_s.arg(needed)));
    }
    auto* label5 = form.findChild<QLabel*>(u"Label5"_s);
    // Label5 is one line, so its text's advance must not exceed the label's width.
    QVERIFY(QFontMetrics(label5->font()).horizontalAdvance(label5->text()) <= label5->width());
    auto* note = form.findChild<QLabel*>(u"StaticText2"_s);
    const QRect inside = note->contentsRect();
    // The note wraps: the bounding rectangle has the contents' width and a 10000 px height, so
    // only the width limits wrapping, and the height it then needs must fit inside the contents.
    const QRect needed = QFontMetrics(note->font())
                             .boundingRect(QRect(0, 0, inside.width(), 10000),
                                           Qt::TextWordWrap | Qt::AlignCenter, note->text());
    QVERIFY2(needed.height() <= inside.height(),
             qPrintable(u"the note needs %1 of %2 px"_s.arg(needed.height()).arg(inside.height())));
}

TERVOX_TEST_MAIN(TestTranslations)
#include "test_translations.moc"
