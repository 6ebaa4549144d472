#include "ui/tform1.h"

#include "calc/inputfields.h"
#include "calc/parsereal.h"
#include "document/calcnotedocument.h"
#include "note/iteration.h"
#include "platform/displaytexts.h"
#include "platform/languagechoice.h"
#include "platform/platformsettings.h"
#include "platform/reportrun.h"
#include "plot/quantitylabels.h"
#include "sound/soundplayer.h"
#include "soundtrack/tracklayout.h"
#include "ui/form1layout.h"
#include "ui/indicatordiagramwindow.h"
#include "ui/messagepresenter.h"
#include "ui/notetitledialog.h"
#include "ui/screenfit.h"
#include "ui/scrollingsheet.h"
#include "ui/skin/bevel.h"
#include "ui/skin/bitmapbutton.h"
#include "ui/skin/coolform.h"
#include "ui/skin/designfont.h"
#include "ui/skin/imagecontrol.h"
#include "ui/skin/mediaplayerbar.h"
#include "ui/skin/spinedit.h"
#include "ui/skin/storedartwork.h"
#include "ui/translations.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>

#include <algorithm>
#include <exception>
#include <vector>

namespace tervox::ui {

namespace {

constexpr QSize kClientSize(701, 374);
// The indicator diagram window's size where the screen has room for it.
constexpr QSize kDiagramWindowSize(1100, 640);

// The windows' "button face" and the label's "inactive caption" colours.
QColor ButtonFace(const QPalette& palette) {
    return palette.color(QPalette::Button);
}
const QColor kInactiveCaption(191, 205, 219);

void FillWith(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
    if (role == QPalette::Window)
        widget->setAutoFillBackground(true);
}

QString BetaNote() {
    return QCoreApplication::translate(
        "tervox::ui::TForm1",
        "Это - бета-версия. Параметры процесса сгорания рассчитываются вручную и "
        "подставляются в раздел \"Расширение\". Окончательное кругление размеров поршня и "
        "вычисление момента, объема и т.д. также производится вручную.");
}

// A caption or hint of kForm1Fields in the language in force ("" stays "").
QString Form1Text(const char* source) {
    return *source ? QCoreApplication::translate("tervox::ui::TForm1", source) : QString();
}

QString FieldDefault(const char* field, const std::string& decimalSeparator) {
    return QString::fromStdString(calc::DefaultText(*calc::FieldIdOf(field), decimalSeparator));
}

} // namespace

TForm1::TForm1(calc::CalcState& state, MessagePresenter& messages, sound::SoundPlayer& player,
               QString reportPath, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_state(state), m_messages(messages),
      m_player(player), m_reportPath(std::move(reportPath)),
      m_settingsSource(&platform::SystemRegionalSettings), m_notePathAsker(&AskNotePath),
      m_noteWriter(&document::WriteCalculationNoteOfRun) {
    setObjectName(QStringLiteral("Form1"));
    // The window has no title bar: this text names it to the window system only.
    setWindowTitle(QStringLiteral("Tervox Engine ovix-calculator"));
    setFixedSize(kClientSize);
    setFont(DesignFont());
    FillWith(this, QPalette::Window, ButtonFace(palette()));

    readRegionalSettings();
    buildControls();
    buildPopupMenu();
    addKeyboardShortcuts();
    setTabOrder();

    // The focus goes to the cylinder count when the window is first activated.
    m_chislocilind->setFocus(Qt::OtherFocusReason);

    start();
}

TForm1::~TForm1() = default;

void TForm1::buildControls() {
    buildDrawnControls();
    // The controls with windows of their own, in tab order (which is also the order in
    // which they stack where they overlap).
    auto* button1 = new QPushButton(QStringLiteral("Button1"), this);
    button1->setObjectName(QStringLiteral("Button1"));
    // Never shown: neither clicked nor focused. A window of its own in name only, so
    // that it stays out of the window's accessible tree, where a screen reader would
    // list a button nobody can press.
    button1->setWindowFlag(Qt::Window);
    button1->setFont(DesignFont()); // a window does not take the form's font
    button1->setGeometry(574, 337, 43, 25);
    button1->setVisible(false);
    connect(button1, &QPushButton::clicked, this,
            [this] { reportErrors([this] { Button1Click(); }); });

    auto* radioGroup1 = new QGroupBox(tr("Тип"), this);
    radioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    radioGroup1->setGeometry(73, 123, 93, 49);
    FillWith(radioGroup1, QPalette::Window, ButtonFace(palette()));

    for (const FieldLayout& layout : kForm1Fields) {
        if (layout.tabOrder > 9 && !m_radioButton1)
            buildEngineTypeButtons(); // between the pressure and the temperature fields
        buildInputField(layout);
    }
    finishEngineTypeButtons();
    buildLowerControls();
    watchCylinderCount();
}

// Drawn controls first, bottom to top: the skin, Bevel2, Image1, Label5, Bevel1.
// Everything created later lies above them.
void TForm1::buildDrawnControls() {
    m_coolForm = new CoolForm(this);
    m_coolForm->setGeometry(QRect(QPoint(0, 0), kClientSize));
    m_coolForm->setPicture(
        StoredPicture(PictureInLanguage(QStringLiteral(":/skins/form1.bmp"), WindowsLanguage()),
                      QSize(700, 379)));
    if (const auto mask = StoredMask(QStringLiteral(":/skins/form1.msk")))
        m_coolForm->setMaskData(*mask);

    auto* bevel2 = new Bevel(this);
    bevel2->setObjectName(QStringLiteral("Bevel2"));
    bevel2->setGeometry(183, 120, 18, 256);

    m_image1 = new ImageControl(this);
    m_image1->setObjectName(QStringLiteral("Image1"));
    m_image1->setGeometry(636, 305, 60, 60);
    m_image1->setPicture(
        StoredPicture(QStringLiteral(":/images/form1_image1.bmp"), QSize(120, 120)));
    m_image1->setToolTip(QStringLiteral("Right-Click..."));
    m_image1->setAccessibleName(tr("Меню"));
    connect(m_image1, &ImageControl::clicked, this, &TForm1::mens);
    connect(m_image1, &ImageControl::contextMenuRequested, this,
            [this](const QPoint& globalPos) { m_popupMenu->popup(globalPos); });

    auto* label5 = new QLabel(tr("Расширение"), this);
    label5->setObjectName(QStringLiteral("Label5"));
    label5->setGeometry(437, 256, 73, 13);
    label5->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FillWith(label5, QPalette::Window, kInactiveCaption);

    auto* bevel1 = new Bevel(this);
    bevel1->setObjectName(QStringLiteral("Bevel1"));
    bevel1->setGeometry(355, 130, 10, 241);
}

// The engine type's buttons, children of the window over their group.
void TForm1::buildEngineTypeButtons() {
    m_radioButton1 = new QRadioButton(tr("Бензиновый"), this);
    m_radioButton1->setObjectName(QStringLiteral("RadioButton1"));
    m_radioButton1->setGeometry(76, 135, 85, 17);
    m_radioButton2 = new QRadioButton(tr("Дизельный"), this);
    m_radioButton2->setObjectName(QStringLiteral("RadioButton2"));
    m_radioButton2->setGeometry(76, 151, 81, 17);
}

// One input field in its captioned group box, with its default text and its hint.
void TForm1::buildInputField(const FieldLayout& layout) {
    auto* box = new QGroupBox(Form1Text(layout.caption), this);
    box->setObjectName(QString::fromUtf8(layout.groupBox));
    box->setGeometry(layout.boxGeometry);
    FillWith(box, QPalette::Window, ButtonFace(palette()));

    QLineEdit* field = nullptr;
    if (QLatin1String(layout.field) == QLatin1String("DeltT")) {
        m_deltT = new SpinEdit(box);
        m_deltT->setRange(0, 50);
        m_deltT->setDecimalSeparator(QString::fromStdString(m_settings.decimalSeparator));
        field = m_deltT;
    } else {
        field = new QLineEdit(box);
    }
    field->setObjectName(QString::fromUtf8(layout.field));
    field->setGeometry(layout.fieldGeometry);
    // Written with the separator in force, so that the defaults read back.
    field->setText(FieldDefault(layout.field, m_settings.decimalSeparator));
    field->setCursorPosition(0);
    // Every hint is kept with its field; only some are shown.
    field->setProperty("hint", Form1Text(layout.hint));
    // For a screen reader: the caption is a symbol, so the field says what it holds.
    field->setAccessibleName(plot::SpokenName(calc::QuantityOf(*calc::FieldIdOf(layout.field))));
    field->setAccessibleDescription(Form1Text(layout.hint));
    if (layout.hintShown)
        field->setToolTip(Form1Text(layout.hint));
    if (QLatin1String(layout.field) == QLatin1String("Chastota"))
        box->setToolTip(Form1Text(layout.hint));
    if (QLatin1String(layout.field) == QLatin1String("Dublw"))
        FillWith(field, QPalette::Base, ButtonFace(palette()));
    if (QLatin1String(layout.field) == QLatin1String("Chislocilind"))
        m_chislocilind = field;
}

// Diesel checked; only the checked button of the group is a tab stop.
void TForm1::finishEngineTypeButtons() {
    FillWith(m_radioButton1, QPalette::Window, ButtonFace(palette()));
    FillWith(m_radioButton2, QPalette::Window, ButtonFace(palette()));
    m_radioButton2->setChecked(true);
    // Only the checked button of the group is a tab stop; a click still focuses either.
    const auto followCheck = [](QRadioButton* button) {
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    };
    followCheck(m_radioButton1);
    followCheck(m_radioButton2);
    connect(m_radioButton1, &QRadioButton::toggled, this,
            [this, followCheck] { followCheck(m_radioButton1); });
    connect(m_radioButton2, &QRadioButton::toggled, this,
            [this, followCheck] { followCheck(m_radioButton2); });
}

// The calculate button, the beta note and the media-player bar.
void TForm1::buildLowerControls() {
    auto* bitBtn1 = new BitmapButton(this);
    bitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    bitBtn1->setGeometry(564, 303, 67, 67);
    bitBtn1->setGlyph(StoredPicture(QStringLiteral(":/glyphs/form1_bitbtn1.bmp"), QSize(64, 64)));
    bitBtn1->setAccessibleName(tr("Рассчитать"));
    bitBtn1->setAccessibleDescription(tr("Выполняет расчёт и записывает отчёт"));
    connect(bitBtn1, &QPushButton::clicked, this,
            [this] { reportErrors([this] { Button1Click(); }); });

    auto* staticText2 = new QLabel(BetaNote(), this);
    staticText2->setObjectName(QStringLiteral("StaticText2"));
    staticText2->setGeometry(477, 170, 217, 81);
    staticText2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    staticText2->setLineWidth(1);
    staticText2->setAlignment(Qt::AlignCenter);
    staticText2->setWordWrap(true);
    staticText2->setFont(DesignFont());
    staticText2->setFocusPolicy(Qt::NoFocus);
    FillWith(staticText2, QPalette::Window, ButtonFace(palette()));

    m_mediaPlayer = new MediaPlayerBar(m_player, this);
    m_mediaPlayer->setObjectName(QStringLiteral("MediaPlayer1"));
    m_mediaPlayer->setGeometry(420, 15, 253, 30);
}

void TForm1::watchCylinderCount() {
    // The cylinder count is converted as it is typed, and again when the field gets
    // the focus or a double click (watched in eventFilter). Connected only now, so the
    // default text set above does not count as a change.
    connect(m_chislocilind, &QLineEdit::textChanged, this,
            [this] { reportErrors([this] { ChislocilindChange(); }); });
    m_chislocilind->installEventFilter(this);
    // The window system may give the activation back to another control (a click
    // elsewhere while a box was open): the field's return is then a change of focus.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && now != m_chislocilind && now->window() == this)
            m_chislocilindFocusParked = false;
    });
}

void TForm1::buildPopupMenu() {
    m_popupMenu = new QMenu(this);
    m_popupMenu->setObjectName(QStringLiteral("PopupMenu1"));
    QAction* about = m_popupMenu->addAction(QStringLiteral("About"));
    about->setObjectName(QStringLiteral("About1"));
    QAction* exitToWindows = m_popupMenu->addAction(QStringLiteral("Exit to windows"));
    exitToWindows->setObjectName(QStringLiteral("Exittowindows1"));
    QAction* exitToRealWorld = m_popupMenu->addAction(QStringLiteral("Exit to real world"));
    exitToRealWorld->setObjectName(QStringLiteral("Exittorealworld1"));
    connect(about, &QAction::triggered, this, &TForm1::proeto);
    connect(exitToWindows, &QAction::triggered, this, &TForm1::exittow);
    connect(exitToRealWorld, &QAction::triggered, this, &TForm1::exittow);
    m_popupMenu->addSeparator();
    QAction* indicatorDiagram = m_popupMenu->addAction(IndicatorDiagramWindow::menuText());
    indicatorDiagram->setObjectName(QStringLiteral("IndicatorDiagram1"));
    connect(indicatorDiagram, &QAction::triggered, this, &TForm1::IndicatorDiagram1Click);
    // Until a run completes there is nothing to write.
    m_calculationNote = m_popupMenu->addAction(IndicatorDiagramWindow::noteText());
    m_calculationNote->setObjectName(QStringLiteral("CalculationNote1"));
    m_calculationNote->setEnabled(false);
    connect(m_calculationNote, &QAction::triggered, this, &TForm1::CalculationNote1Click);
    // Beside the note it heads, and open before any run: the fields are the
    // student's, not the run's.
    QAction* noteTitle = m_popupMenu->addAction(NoteTitleDialog::menuText());
    noteTitle->setObjectName(QStringLiteral("NoteTitle1"));
    connect(noteTitle, &QAction::triggered, this, &TForm1::NoteTitle1Click);
    QAction* iterate = m_popupMenu->addAction(tr("Итерация к согласованному проекту"));
    iterate->setObjectName(QStringLiteral("IterateDesign1"));
    connect(iterate, &QAction::triggered, this, [this] { IterateDesign1Click(false); });
    buildLanguageMenu();
}

// The language of the windows, chosen here rather than only in the environment: the
// system's, or one of the two by its own name. Kept from run to run.
void TForm1::buildLanguageMenu() {
    m_popupMenu->addSeparator();
    QMenu* languages = m_popupMenu->addMenu(tr("Язык"));
    languages->menuAction()->setObjectName(QStringLiteral("Language1"));
    auto* group = new QActionGroup(languages);
    const platform::LanguageChoice kept = platform::StoredLanguageChoice();
    const struct {
        platform::LanguageChoice choice;
        QString text;
        const char* name;
    } entries[] = {
        {platform::LanguageChoice::System, tr("Как в системе"), "LanguageSystem"},
        // Each language by its own name, whatever the menu speaks.
        {platform::LanguageChoice::Russian, QStringLiteral("Русский"), "LanguageRussian"},
        {platform::LanguageChoice::English, QStringLiteral("English"), "LanguageEnglish"},
    };
    for (const auto& entry : entries) {
        QAction* action = languages->addAction(entry.text);
        action->setObjectName(QLatin1String(entry.name));
        action->setCheckable(true);
        action->setChecked(entry.choice == kept);
        group->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, choice = entry.choice] { chooseLanguage(choice); });
    }
}

void TForm1::chooseLanguage(platform::LanguageChoice choice) {
    if (!platform::StoreLanguageChoice(choice))
        m_messages.showError(tr("Выбор языка не удалось сохранить в настройках"));
    const Language language = platform::LanguageOfChoice(choice);
    if (language == WindowsLanguage())
        return;
    InstallTranslators(language);
    // Windows built from now on speak it. The diagram window is built anew when next
    // opened: at once if it is not on screen, else once it is closed.
    if (m_diagramWindow && !m_diagramWindow->isVisible())
        delete m_diagramWindow;
    else if (m_diagramWindow)
        m_diagramWindow->setAttribute(Qt::WA_DeleteOnClose);
    // Retranslating the skinned calculator in place is not worth its risk: its
    // captions and art are laid out for one language. Said in the new language.
    m_messages.showMessage(tr("Новые окна открываются на выбранном языке сразу, окно "
                              "калькулятора — после перезапуска программы."));
}

// The skin's menu and the About window without a mouse. The Menu key and Shift+F10
// open the gear menu wherever the focus is in the window, in place of a field's own
// edit menu, which has nothing the calculator needs; F1 opens About.
void TForm1::addKeyboardShortcuts() {
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, &TForm1::mens);
    }
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, &TForm1::proeto);
}

void TForm1::setTabOrder() {
    std::vector<QWidget*> chain; // Button1, first in order, is never focused
    for (const FieldLayout& layout : kForm1Fields) {
        if (layout.tabOrder == 10) {
            chain.push_back(findChild<QWidget*>(QStringLiteral("RadioGroup1")));
            chain.push_back(m_radioButton1);
            chain.push_back(m_radioButton2);
        }
        if (layout.tabOrder == 25) {
            chain.push_back(findChild<QWidget*>(QStringLiteral("BitBtn1")));
            chain.push_back(findChild<QWidget*>(QStringLiteral("StaticText2")));
        }
        chain.push_back(findChild<QWidget*>(QString::fromUtf8(layout.field)));
    }
    chain.push_back(m_mediaPlayer);
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void TForm1::setAboutBox(QDialog* about) {
    m_aboutBox = about;
}

void TForm1::setRegionalSettingsSource(SettingsSource source) {
    m_settingsSource = std::move(source);
}

void TForm1::readRegionalSettings() {
    const std::string before = m_settings.decimalSeparator;
    m_settings = m_settingsSource();
    if (m_deltT)
        m_deltT->setDecimalSeparator(QString::fromStdString(m_settings.decimalSeparator));
    if (m_chislocilind && before != m_settings.decimalSeparator)
        rewriteDefaults(before);
}

void TForm1::rewriteDefaults(const std::string& oldSeparator) {
    // A field still holding its default as written follows the new separator; any
    // other text is the user's and stays as typed.
    for (const FieldLayout& layout : kForm1Fields) {
        auto* field = findChild<QLineEdit*>(QString::fromUtf8(layout.field));
        if (field && field->text() == FieldDefault(layout.field, oldSeparator))
            field->setText(FieldDefault(layout.field, m_settings.decimalSeparator));
    }
}

template <typename Handler> void TForm1::reportErrors(Handler&& handler) {
    // The window's controls end here: whatever stopped the handler goes to the error
    // display, and the window goes on.
    try {
        handler();
    } catch (const calc::ConversionError& error) {
        m_messages.showError(QString::fromStdString(error.what()));
        if (error.field())
            focusField(*error.field());
    } catch (const std::exception& error) {
        m_messages.showError(QString::fromStdString(error.what()));
    }
}

void TForm1::focusField(calc::FieldId id) {
    const std::string_view name = calc::kFieldNames[static_cast<std::size_t>(id)];
    auto* field = findChild<QLineEdit*>(QString::fromLatin1(name.data(), qsizetype(name.size())));
    if (!field)
        return;
    // Taken as the return from the error box it is: the cylinder count's own check on
    // entry would otherwise show the message just closed once more.
    if (field == m_chislocilind)
        m_chislocilindFocusParked = true;
    field->setFocus(Qt::ActiveWindowFocusReason);
    field->selectAll();
    if (m_scroller)
        m_scroller->showWhole(field);
}

calc::FieldTexts TForm1::fieldTexts() const {
    calc::FieldTexts texts;
    for (const std::string_view name : calc::kFieldNames) {
        const auto* field =
            findChild<QLineEdit*>(QString::fromLatin1(name.data(), qsizetype(name.size())));
        *texts.field(name) = field->text().toStdString();
    }
    return texts;
}

calc::EngineType TForm1::engineType() const {
    return m_radioButton1->isChecked() ? calc::EngineType::Gasoline : calc::EngineType::Diesel;
}

void TForm1::Button1Click() {
    const calc::FieldTexts texts = fieldTexts();
    const std::string path = m_reportPath.toStdString();
    const calc::EngineType type = engineType();
    try {
        platform::RunIntoReportFile(texts, type, m_settings, path, m_state);
    } catch (const std::exception& stop) {
        // The note's entry stays open to say why this run has no note.
        m_lastRunStop = QString::fromStdString(stop.what());
        m_calculationNote->setEnabled(true);
        throw;
    }
    m_lastRunStop.clear();
    // Kept for the indicator diagram: the state holds no engine type, and a later run
    // that stops must not change what this one completed.
    m_lastCompletedRun = calc::CompletedRun{type, m_state};
    m_calculationNote->setEnabled(true);
    m_messages.showMessage(QString::fromStdString(platform::SavedResultsMessage(path)));
}

void TForm1::IterateDesign1Click(bool combustion) {
    note::IterationOptions options;
    options.combustion = combustion;
    const note::IterationResult result = note::IterateToConsistency(
        fieldTexts(), engineType(), m_settings, options, WindowsLanguage());
    if (result.converged) {
        // The consistent inputs into their fields, then the one run that writes the
        // report, as the calculate button would.
        for (const auto& [field, text] : result.rounds.back().inputs) {
            const std::string_view name = calc::kFieldNames[static_cast<std::size_t>(field)];
            if (auto* edit =
                    findChild<QLineEdit*>(QString::fromLatin1(name.data(), qsizetype(name.size()))))
                edit->setText(QString::fromStdString(text));
        }
        reportErrors([this] { Button1Click(); });
    }
    IndicatorDiagram1Click();
    m_diagramWindow->showIteration(result);
    if (!result.converged)
        m_messages.showError(tr("Согласованный проект не получен: %1")
                                 .arg(result.roundsRanOut
                                          ? tr("расхождения не сошлись за %n итераций", nullptr,
                                               static_cast<int>(result.rounds.size()))
                                          : QString::fromStdString(result.failure)));
}

void TForm1::ChislocilindChange() {
    // Stored exactly as converted: a real, neither rounded nor range-checked. A
    // rejected text throws and leaves the stored count as it was.
    m_state.input.Chislocilind = calc::Ext(
        calc::ParseReal(m_chislocilind->text().toStdString(), m_settings.decimalSeparator));
}

void TForm1::mens() {
    // Beside the image: its left edge, 50 pixels below its top, wherever the window is.
    const QPoint corner(m_image1->x(), m_image1->y() + 50);
    m_popupMenu->popup(mapToGlobal(corner));
}

void TForm1::proeto() {
    if (m_aboutBox) {
        m_aboutBox->exec();
        // Typing goes on where it was, as after a message box.
        activateWindow();
    }
}

void TForm1::start() {
    // A failed deletion is no reason to stop: the runs then update the file that is there.
    if (QFileInfo::exists(m_reportPath))
        QFile::remove(m_reportPath);

    if (!QFileInfo(QString::fromLatin1(sound::kTrackFileName)).isFile()) {
        // The design's message, word for word; it spells the track's name out.
        m_messages.showMessage(QStringLiteral("ovix.dat not found. :( Now exiting..."));
        requestTermination();
        return;
    }
    bool playing = false;
    try {
        m_player.setEndPosition(sound::kStartupSoundEndMs);
        if (m_player.open(QString::fromLatin1(sound::kTrackFileName))) {
            m_player.play(); // returns at once; a refused request just plays nothing
            playing = true;
        }
    } catch (const std::exception&) {
        playing = false;
    }
    if (!playing)
        m_messages.showMessage(QStringLiteral("Can`t create soundstream"));
}

void TForm1::exittow() {
    m_player.setWait(true);
    m_player.setStartPosition(sound::kExitSoundStartMs);
    try {
        m_player.play(); // blocks until the exit sound has been heard, 10 s at most
    } catch (const std::exception&) {
        // No track was opened at start-up: leave in silence.
    }
    requestTermination();
}

void TForm1::query() {
    exittow();
}

void TForm1::IndicatorDiagram1Click() {
    const bool first = !m_diagramWindow;
    if (!m_diagramWindow) {
        m_diagramWindow = new IndicatorDiagramWindow(this);
        // The estimate goes into the fields only; the pre-expansion ratio stays as
        // entered, and no run starts until the calculate button is pressed.
        m_diagramWindow->setEstimateReceiver(
            [tzet = QPointer(findChild<QLineEdit*>(QStringLiteral("tzet"))),
             pzet = QPointer(findChild<QLineEdit*>(QStringLiteral("Pzet")))](const QString& tz,
                                                                             const QString& pz) {
                if (tzet)
                    tzet->setText(tz);
                if (pzet)
                    pzet->setText(pz);
            });
        // The note's button asks and reports as the menu's entry does.
        m_diagramWindow->setNotePathAsker(
            [this](QWidget* parent) { return m_notePathAsker(parent); });
        m_diagramWindow->setNoteWriter(
            [this](const calc::CompletedRun& run, text::Language language,
                   const text::RegionalSettings& settings, const QString& path,
                   const note::TitlePage& titlePage) {
                return m_noteWriter(run, language, settings, path, titlePage);
            });
        m_diagramWindow->setMessagePresenter(&m_messages);
        connect(m_diagramWindow, &IndicatorDiagramWindow::iterationRequested, this,
                &TForm1::IterateDesign1Click);
    }
    m_diagramWindow->setRun(m_lastCompletedRun, m_settings);
    // Opens centred on the calculator's screen and no larger than its free area; once
    // the user has placed it, it stays put while it is on that screen.
    if (first || ScreenOf(m_diagramWindow) != ScreenOf(this))
        PlaceOnScreenOf(m_diagramWindow, kDiagramWindowSize, this);
    m_diagramWindow->show();
    m_diagramWindow->raise();
    m_diagramWindow->activateWindow();
}

void TForm1::setNotePathAsker(PathAsker asker) {
    m_notePathAsker = std::move(asker);
}

void TForm1::setNoteWriter(NoteWriter writer) {
    m_noteWriter = std::move(writer);
}

void TForm1::CalculationNote1Click() {
    // The note is of the run of the fields as they stand. When that run stopped there
    // is none, and an earlier run's note would pass for it.
    if (!m_lastRunStop.isEmpty()) {
        m_messages.showError(tr("Расчётная записка не записана, потому что расчёт остановился: %1")
                                 .arg(m_lastRunStop));
        return;
    }
    if (!m_lastCompletedRun)
        return;
    const QString path = m_notePathAsker(this);
    if (path.isEmpty())
        return;
    const QString failure =
        m_noteWriter(*m_lastCompletedRun, WindowsLanguage(), m_settings, path, StoredNoteTitle());
    if (failure.isEmpty())
        m_messages.showMessage(tr("Расчётная записка сохранена в \"%1\"").arg(path));
    else
        m_messages.showError(failure);
}

void TForm1::NoteTitle1Click() {
    // Built anew each time from what is kept, so that it shows what the next note
    // will hold; window-modal, so the calculator waits while it is open.
    auto* dialog = new NoteTitleDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setTitlePage(StoredNoteTitle());
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        if (!StoreNoteTitle(dialog->titlePage()))
            m_messages.showError(tr("Титульный лист не удалось сохранить в настройках"));
    });
    dialog->open();
}

void TForm1::requestTermination() {
    emit terminationRequested();
    // Posted, so the handler that asks runs to its end first; this also ends an event
    // loop that only starts after the request (start-up asks before the loop runs).
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
}

void TForm1::showEvent(QShowEvent* event) {
    if (!m_shownBefore) {
        m_shownBefore = true;
        if (const QScreen* screen = this->screen()) {
            const QRect free = screen->availableGeometry();
            fitInto(free);
            // Centred on the screen, and wholly on its free area (a panel may take
            // part of it): the window now fits there.
            const QRect area = screen->geometry();
            const auto within = [](int at, int low, int high) {
                return std::max(low, std::min(at, high));
            };
            move(within(area.x() + (area.width() - width()) / 2, free.x(),
                        free.x() + free.width() - width()),
                 within(area.y() + (area.height() - height()) / 2, free.y(),
                        free.y() + free.height() - height()));
        }
    }
    QWidget::showEvent(event);
}

void TForm1::fitInto(const QRect& freeArea) {
    if (m_scroller || (freeArea.width() >= width() && freeArea.height() >= height()))
        return;
    // The drawing and every control on it move onto one sheet, placed as before; the
    // window's own windows (the menu, the boxes) stay where they are.
    QWidget* const focused = focusWidget();
    auto* sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("Sheet"));
    sheet->setFixedSize(kClientSize);
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        const QRect at = child->geometry();
        const bool hidden = child->isHidden();
        child->setParent(sheet);
        child->setGeometry(at);
        child->setHidden(hidden);
    }
    m_scroller = new ScrollingSheet(this);
    m_scroller->setObjectName(QStringLiteral("Scroller"));
    m_scroller->setWidget(sheet);
    // A rectangle: the outline is the drawing's, which now moves under the view.
    clearMask();
    setFixedSize(ScrolledSize(kClientSize, freeArea.size(),
                              style()->pixelMetric(QStyle::PM_ScrollBarExtent)));
    m_scroller->setGeometry(rect());
    m_scroller->show(); // made while the window is being shown
    setTabOrder();
    if (focused)
        focused->setFocus(Qt::OtherFocusReason);
}

void TForm1::closeEvent(QCloseEvent* event) {
    query();
    event->accept();
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        readRegionalSettings();
    QWidget::changeEvent(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_chislocilind) {
        switch (event->type()) {
        case QEvent::FocusOut: {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            m_chislocilindFocusParked =
                reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
            break;
        }
        case QEvent::FocusIn: {
            // Coming back from a message box or another window is no change of focus
            // inside this window; without this, an error box would bring itself back.
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            const bool returning =
                reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
            const bool parked = m_chislocilindFocusParked;
            m_chislocilindFocusParked = false;
            if (!(parked && returning))
                reportErrors([this] { ChislocilindChange(); });
            break;
        }
        case QEvent::MouseButtonDblClick:
            reportErrors([this] { ChislocilindChange(); });
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tervox::ui
