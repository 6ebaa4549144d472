/*
 * Hosts the indicator diagram of a completed run in a window of five tabbed pages, each inside a
 * scroll area, with a Close button below. setRun is the entry point: it stores the run and
 * regional settings, builds the diagram and the end-of-combustion estimate, passes the run to the
 * sweep, sensitivity, check and course pages, and calls refresh. refresh writes every figure and
 * enables each button from that stored state. The copy, iterate and save buttons act on the same
 * state and report to the status label; the estimate receiver, note path asker and note writer are
 * replaceable callbacks.
 */
#include "ui/indicatordiagramwindow.h"

#include "document/calcnotedocument.h"
#include "plot/diagramexport.h"
#include "plot/quantitylabels.h"
#include "ui/applicationtitle.h"
#include "ui/coursepage.h"
#include "ui/designcheckpage.h"
#include "ui/diagramview.h"
#include "ui/messagepresenter.h"
#include "ui/notetitledialog.h"
#include "ui/savefiledialog.h"
#include "ui/sensitivitypanel.h"
#include "ui/studypage.h"
#include "ui/sweeppanel.h"
#include "ui/translations.h"

#include "text/numberformat.h"
#include "text/textforms.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tervox::ui {

namespace {

// The column of figures and buttons beside the diagram keeps this width.
constexpr int kSideColumnWidth = 300;

// A read-only figure: right-aligned, selectable with the mouse so it can be copied, and given an
// object name by which findChild can locate it.
QLabel* Value(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// A page that scrolls where the window is smaller than the page's least size (a
// small screen, a large scale): the window then still fits the screen, and no
// control is squeezed below its own least size.
QScrollArea* Scrolling(QWidget* page, const QString& name) {
    auto* area = new QScrollArea;
    area->setAccessibleName(name);
    area->setWidget(page);
    // With a resizable widget the page fills the area when there is room, and scroll bars appear
    // only when the area is smaller than the page's minimum size.
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    return area;
}

} // namespace

// The note path asker and note writer start as the save dialog and the document writer; callers
// can replace them through the setters.
IndicatorDiagramWindow::IndicatorDiagramWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), m_notePathAsker(&AskNotePath),
      m_noteWriter(&document::WriteCalculationNoteOfRun) {
    setObjectName(QStringLiteral("IndicatorDiagramWindow"));
    setWindowTitle(tr("Indicator diagram - %1").arg(QLatin1String(kApplicationTitle)));
    // Controls are built before setRun, which writes to m_status and the four panels through their
    // pointers.
    buildControls();
    // Starts in the no-run state; m_settings is still default-constructed here and is passed back
    // to itself.
    setRun(std::nullopt, m_settings);
}

IndicatorDiagramWindow::~IndicatorDiagramWindow() = default;

void IndicatorDiagramWindow::showPageOf(const QWidget* content) {
    // The tab widget is found by the object name set in buildControls; if it is absent, nothing
    // happens.
    auto* pages = findChild<QTabWidget*>(QStringLiteral("DiagramPages"));
    // isAncestorOf rather than equality, because each tab holds a QScrollArea wrapping the page.
    // If no page contains content, the current tab stays as it is.
    for (int i = 0; pages && i < pages->count(); ++i)
        if (pages->widget(i)->isAncestorOf(content))
            pages->setCurrentIndex(i);
}

QString IndicatorDiagramWindow::menuText() {
    return tr("Indicator diagram");
}

QString IndicatorDiagramWindow::noteText() {
    return tr("Calculation note…");
}

void IndicatorDiagramWindow::buildControls() {
    m_view = new DiagramView(this);
    // Small enough that the window, figures beside the diagram, fits an 800 x 600
    // screen; the diagram grows with the window.
    m_view->setMinimumSize(360, 260);

    auto* side = new QWidget(this);
    // Fixed so that refresh can work out the estimate note's wrapped height from kSideColumnWidth.
    side->setFixedWidth(kSideColumnWidth);
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);

    m_logAxes = new QCheckBox(tr("Logarithmic axes (log p – log V)"), side);
    m_logAxes->setObjectName(QStringLiteral("LogAxes"));
    // Toggling the box goes through setLogarithmic, which also keeps the box and the view in step
    // when called from outside.
    connect(m_logAxes, &QCheckBox::toggled, this, &IndicatorDiagramWindow::setLogarithmic);
    column->addWidget(m_logAxes);

    column->addWidget(buildMeanPressureBox(side));

    column->addWidget(buildCombustionBox(side));

    column->addWidget(buildSaveBox(side));

    m_status = new QLabel(side);
    m_status->setAccessibleName(tr("Status"));
    m_status->setObjectName(QStringLiteral("Status"));
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(m_status);
    column->addStretch(1);

    // The diagram with its figures on one page, a design study around the same run
    // on the next, the effect of every input on the third.
    auto* diagramPage = new QWidget(this);
    auto* row = new QHBoxLayout(diagramPage);
    row->addWidget(m_view, 1);
    row->addWidget(side);
    m_sweep = new SweepPanel(this);
    m_sensitivity = new SensitivityPanel(this);
    // And what an examiner checks next, on the fourth.
    m_check = new DesignCheckPage(this);
    // Signal to signal: the check page's request is re-emitted by this window with its argument
    // unchanged.
    connect(m_check, &DesignCheckPage::iterationRequested, this,
            &IndicatorDiagramWindow::iterationRequested);
    // And the course project's sections over the same rated point, on the fifth.
    m_course = new CoursePage(this);
    auto* pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("DiagramPages"));
    pages->setAccessibleName(tr("Pages"));
    // Each page's scroll area takes the tab title as its accessible name.
    for (const auto& [page, title] : {std::pair<QWidget*, QString>{diagramPage, tr("p–V diagram")},
                                      {m_sweep, tr("Sweep")},
                                      {m_sensitivity, tr("Sensitivity")},
                                      {m_check, tr("Check")},
                                      {m_course, tr("Course project")}})
        pages->addTab(Scrolling(page, title), title);
    // The pages scroll; their tabs do not. Five tabs are wider than the least screen
    // the window fits (800 x 600 scaled by 2 is 400 x 300): there, and only there,
    // their titles are shortened with an ellipsis rather than widening the window off
    // the screen, and each tab's tip says its title whole.
    pages->setUsesScrollButtons(false);
    pages->setElideMode(Qt::ElideRight);
    // Tips are set after all five tabs exist, from the titles as added, so a shortened tab can
    // still show its whole title.
    for (int i = 0; i < pages->count(); ++i)
        pages->setTabToolTip(i, pages->tabText(i));
    // Under the pages, so that every page can close the window.
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("CloseDiagram"));
    // Close sends a close event, so closeEvent runs here just as it does for Escape.
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(4, 4, 4, 4);
    whole->addWidget(pages, 1);
    whole->addWidget(close, 0, Qt::AlignRight);
    // Shortcuts are added last, once the tab widget holds all its pages.
    addKeyboardShortcuts(pages);
}

// The pages in turn from wherever the focus is, as in a browser: Ctrl+Tab and
// Ctrl+PgDn forward, Ctrl+Shift+Tab and Ctrl+PgUp back, round the ends; Escape
// closes the window as its Close button does.
void IndicatorDiagramWindow::addKeyboardShortcuts(QTabWidget* pages) {
    const auto turn = [pages](int step) {
        return [pages, step] {
            // The page count is read on each press rather than captured.
            const int n = pages->count();
            // Adding n before the remainder keeps the index non-negative when stepping back: with
            // 5 pages, from 0 a step of -1 gives (0 - 1 + 5) % 5 = 4, the last page, and from 4 a
            // step of 1 gives (4 + 1 + 5) % 5 = 0.
            pages->setCurrentIndex((pages->currentIndex() + step + n) % n);
        };
    };
    // Both the Backtab and the Shift+Tab forms are bound, so the backward step fires whichever key
    // code is reported for Ctrl+Shift+Tab.
    const std::pair<QKeySequence, int> keys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
    };
    // Each shortcut is a child of this window, so it works wherever the focus is inside it; pages
    // is the connection's context object.
    for (const auto& [sequence, step] : keys)
        connect(new QShortcut(sequence, this), &QShortcut::activated, pages, turn(step));
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
}

void IndicatorDiagramWindow::showIteration(const note::IterationResult& result) {
    // The result goes to the check page first, then that page's tab is made current.
    m_check->showIteration(result);
    showPageOf(m_check);
}

void IndicatorDiagramWindow::closeEvent(QCloseEvent* event) {
    // The base handler runs first; the opener is reactivated only if the close was accepted and
    // the opener is still shown.
    QWidget::closeEvent(event);
    if (QWidget* opener = parentWidget(); opener && event->isAccepted() && opener->isVisible())
        opener->activateWindow();
}

// The loop's mean pressure beside the run's Pip, and their difference.
QGroupBox* IndicatorDiagramWindow::buildMeanPressureBox(QWidget* side) {
    // Three rows of caption and value: the loop's mean indicated pressure, the run's Pip, and
    // their difference in per cent, all filled in by refresh.
    auto* mean = new QGroupBox(tr("Diagram against the run"), side);
    auto* meanGrid = new QGridLayout(mean);
    m_loopPressure = Value(mean, "LoopPressure");
    m_runPip = Value(mean, "RunPip");
    m_difference = Value(mean, "PressureDifference");
    meanGrid->addWidget(
        new QLabel(tr("Loop of the diagram, %1").arg(plot::UnitName(calc::Unit::MPa)), mean), 0, 0);
    meanGrid->addWidget(m_loopPressure, 0, 1);
    meanGrid->addWidget(new QLabel(tr("%1 of the run, %2")
                                       .arg(plot::LabelOf(calc::QuantityId::Pip).symbol,
                                            plot::UnitName(calc::Unit::MPa)),
                                   mean),
                        1, 0);
    meanGrid->addWidget(m_runPip, 1, 1);
    meanGrid->addWidget(new QLabel(tr("Difference, %"), mean), 2, 0);
    meanGrid->addWidget(m_difference, 2, 1);
    return mean;
}

// The entered end of combustion beside the estimate, and the copy of the estimate.
QGroupBox* IndicatorDiagramWindow::buildCombustionBox(QWidget* side) {
    // Row 0 heads the columns; rows 1 to 3 hold Tz, Pz and ρ, with the entered value in column 1
    // and the estimate in column 2.
    auto* combustion = new QGroupBox(tr("End of combustion"), side);
    auto* grid = new QGridLayout(combustion);
    grid->addWidget(new QLabel(tr("<b>Entered</b>"), combustion), 0, 1, Qt::AlignRight);
    grid->addWidget(new QLabel(tr("<b>Estimated</b>"), combustion), 0, 2, Qt::AlignRight);
    m_enteredTz = Value(combustion, "EnteredTz");
    m_enteredPz = Value(combustion, "EnteredPz");
    m_enteredRho = Value(combustion, "EnteredRho");
    m_estimateTz = Value(combustion, "EstimateTz");
    m_estimatePz = Value(combustion, "EstimatePz");
    m_estimateRho = Value(combustion, "EstimateRho");
    // Kept as a member so that refresh can hide the whole ρ row for engines other than diesel.
    m_rhoCaption = new QLabel(plot::SymbolAndUnit(calc::QuantityId::roh), combustion);
    grid->addWidget(new QLabel(plot::SymbolAndUnit(calc::QuantityId::tzet), combustion), 1, 0);
    grid->addWidget(m_enteredTz, 1, 1);
    grid->addWidget(m_estimateTz, 1, 2);
    grid->addWidget(new QLabel(plot::SymbolAndUnit(calc::QuantityId::Pzet), combustion), 2, 0);
    grid->addWidget(m_enteredPz, 2, 1);
    grid->addWidget(m_estimatePz, 2, 2);
    grid->addWidget(m_rhoCaption, 3, 0);
    grid->addWidget(m_enteredRho, 3, 1);
    grid->addWidget(m_estimateRho, 3, 2);
    m_estimateNote = new QLabel(combustion);
    m_estimateNote->setObjectName(QStringLiteral("EstimateNote"));
    m_estimateNote->setWordWrap(true);
    // The note spans all three columns under the figures; refresh sets its text.
    grid->addWidget(m_estimateNote, 4, 0, 1, 3);
    m_copy = new QPushButton(tr("Copy estimate to Tz and Pz"), combustion);
    m_copy->setObjectName(QStringLiteral("CopyEstimate"));
    m_copy->setToolTip(tr(
        "Fills the calculator's Tz and Pz fields; press the calculate button to run with them."));
    connect(m_copy, &QPushButton::clicked, this, &IndicatorDiagramWindow::copyEstimate);
    grid->addWidget(m_copy, 5, 0, 1, 3);
    // Beside the one-off transfer: the estimate, Tr and the piston speed taken round by
    // round until the design agrees with itself.
    m_iterate = new QPushButton(tr("Iterate to a consistent design"), combustion);
    m_iterate->setObjectName(QStringLiteral("IterateWithEstimate"));
    m_iterate->setToolTip(tr("Tr, the piston speed and the estimated Tz, pz and ρ take the "
                             "values their run computes, round by round; the rounds are shown "
                             "on the Check page."));
    // Passes true, marking the request that includes the combustion estimate; the check page's
    // button reaches the same signal through buildControls with its own argument.
    connect(m_iterate, &QPushButton::clicked, this, [this] { emit iterationRequested(true); });
    grid->addWidget(m_iterate, 6, 0, 1, 3);
    return combustion;
}

// The picture, the curves and the note, each to a file.
QGroupBox* IndicatorDiagramWindow::buildSaveBox(QWidget* side) {
    // Each button only asks for a file name and writes; refresh decides which buttons are enabled.
    auto* save = new QGroupBox(tr("Save"), side);
    auto* saveColumn = new QVBoxLayout(save);
    m_savePicture = new QPushButton(tr("Picture (PNG, SVG)..."), save);
    m_savePicture->setObjectName(QStringLiteral("ExportPicture"));
    connect(m_savePicture, &QPushButton::clicked, this, &IndicatorDiagramWindow::choosePictureFile);
    m_saveCurves = new QPushButton(tr("Curves and points (CSV)..."), save);
    m_saveCurves->setObjectName(QStringLiteral("ExportCurves"));
    connect(m_saveCurves, &QPushButton::clicked, this, &IndicatorDiagramWindow::chooseCurvesFile);
    m_saveNote = new QPushButton(noteText(), save);
    m_saveNote->setObjectName(QStringLiteral("SaveNote"));
    m_saveNote->setToolTip(tr("Every formula of the run with its numbers, the diagram and the "
                              "design check, as PDF, ODT or HTML."));
    connect(m_saveNote, &QPushButton::clicked, this, &IndicatorDiagramWindow::chooseNoteFile);
    saveColumn->addWidget(m_savePicture);
    saveColumn->addWidget(m_saveCurves);
    saveColumn->addWidget(m_saveNote);
    return save;
}

void IndicatorDiagramWindow::setRun(const std::optional<calc::CompletedRun>& run,
                                    const text::RegionalSettings& settings) {
    // Run and settings are stored first because refresh and text read them.
    m_run = run;
    m_settings = settings;
    if (m_run) {
        // Diagram and estimate are rebuilt from the run's engine type and state on every call.
        m_diagram = calc::BuildIndicatorDiagram(m_run->type, m_run->state);
        m_estimate = calc::EstimateCombustionState(m_run->type, m_run->state);
    } else {
        // Without a run, both are reset to default values carrying a failure text; refresh shows
        // the estimate's text in its note.
        m_diagram = {};
        m_diagram.failure = NoRunText().toStdString();
        m_estimate = {};
        m_estimate.failure = tr("No run has completed yet.").toStdString();
    }
    // Cleared so that a message about an earlier save or copy does not stand beside a new run.
    m_status->clear();
    m_sweep->setRun(m_run, m_settings);
    m_sensitivity->setRun(m_run, m_settings);
    m_check->setRun(m_run, m_settings);
    m_course->setRun(m_run, m_settings);
    // refresh comes last, once the panels have the same run and settings.
    refresh();
}

void IndicatorDiagramWindow::setEstimateReceiver(EstimateReceiver receiver) {
    m_estimateReceiver = std::move(receiver);
    // Refreshed because the copy and iterate buttons depend on whether a receiver is set.
    refresh();
}

bool IndicatorDiagramWindow::logarithmic() const {
    return m_view->logarithmic();
}

void IndicatorDiagramWindow::setLogarithmic(bool on) {
    // Skips setting the box when it already matches, as it does on the re-entry; either way the
    // view ends up with the value on.
    if (m_logAxes->isChecked() != on)
        m_logAxes->setChecked(on); // comes back here through toggled
    m_view->setLogarithmic(on);
}

QString IndicatorDiagramWindow::text(long double value) const {
    // General number text with the user's separator, used for the entered Tz, Pz and ρ; the other
    // figures use a fixed count of decimals instead.
    return QString::fromStdString(text::FormatNumber(value, m_settings.decimalSeparator));
}

void IndicatorDiagramWindow::refresh() {
    const QString sep = QString::fromStdString(m_settings.decimalSeparator);
    // The view gets the address of the member, which setRun overwrites in place, so the address
    // stays the same across runs.
    m_view->setDiagram(&m_diagram, sep);
    // Decides whether the ρ row is shown and whether the note mentions ρ.
    const bool diesel = m_run && m_run->type == calc::EngineType::Diesel;
    // Fixed decimals with the user's separator: 4 for pressures, 2 for the difference, 1 for Tz.
    const auto fixed = [this](long double v, int decimals) {
        return QString::fromStdString(text::FixedText(v, decimals, m_settings.decimalSeparator));
    };

    if (m_diagram.ok()) {
        m_loopPressure->setText(fixed(m_diagram.meanIndicatedPressure, 4));
        m_runPip->setText(fixed(m_diagram.Pip, 4));
        const auto difference = m_diagram.loopDifferencePercent();
        // When loopDifferencePercent has no value, the difference is left empty rather than
        // showing a dash.
        m_difference->setText(difference ? fixed(*difference, 2) : QString());
    } else {
        m_loopPressure->setText(QStringLiteral("\u2013"));
        // With a run whose diagram is not ok, the run's Pip still comes from m_diagram; with no
        // run, every figure is a dash.
        m_runPip->setText(m_run ? fixed(m_diagram.Pip, 4) : QStringLiteral("\u2013"));
        m_difference->setText(QStringLiteral("\u2013"));
    }

    if (m_run) {
        // Entered values are read from the stored run's input.
        m_enteredTz->setText(text(m_run->state.input.tzet.value()));
        m_enteredPz->setText(text(m_run->state.input.Pzet.value()));
        m_enteredRho->setText(text(m_run->state.input.roh.value()));
    } else {
        m_enteredTz->clear();
        m_enteredPz->clear();
        m_enteredRho->clear();
    }
    // The ρ caption, the entered value and the estimated value are hidden together unless the run
    // is a diesel.
    m_rhoCaption->setVisible(diesel);
    m_enteredRho->setVisible(diesel);
    m_estimateRho->setVisible(diesel);

    if (m_estimate.ok()) {
        m_estimateTz->setText(fixed(m_estimate.Tz, 1));
        m_estimatePz->setText(fixed(m_estimate.Pz, 4));
        // The estimate's ρ is optional; without it the field stays empty.
        m_estimateRho->setText(m_estimate.rho ? fixed(*m_estimate.rho, 4) : QString());
        const plot::QuantityLabel tz = plot::LabelOf(calc::QuantityId::est_tz);
        // The note quotes m_estimate.tz with no decimals, apart from the Tz figure above it with
        // one decimal.
        QString note = tr("%1 = %2 %3 from the combustion equation with mean "
                          "molar heat capacities.")
                           .arg(tz.symbol, fixed(m_estimate.tz, 0), tz.unit);
        // The range note is appended only when rangeNote returns non-empty text.
        if (const std::string range = m_estimate.rangeNote(); !range.empty())
            note += QLatin1Char(' ') + QString::fromStdString(range);
        if (diesel)
            note += tr(" The copy leaves ρ (ro) as entered.");
        m_estimateNote->setText(note);
    } else {
        m_estimateTz->setText(QStringLiteral("\u2013"));
        m_estimatePz->setText(QStringLiteral("\u2013"));
        m_estimateRho->setText(QStringLiteral("\u2013"));
        // On failure every estimate figure is a dash and the note shows the failure text.
        m_estimateNote->setText(QString::fromStdString(m_estimate.failure));
    }
    // Copy needs both a valid estimate and a receiver; iterate needs only the receiver, whatever
    // the estimate.
    m_copy->setEnabled(m_estimate.ok() && m_estimateReceiver);
    m_iterate->setEnabled(static_cast<bool>(m_estimateReceiver)); // the calculator listens
    // Picture and curves need a valid diagram.
    m_savePicture->setEnabled(m_diagram.ok());
    m_saveCurves->setEnabled(m_diagram.ok());
    // The note has its text without a diagram too; it only needs a run.
    m_saveNote->setEnabled(m_run.has_value());
    // The wrapped note's height depends on its text; a window shrunk to its minimum
    // must not squeeze the buttons below it.
    // (The column's width is fixed; the note gets it less the group box's margins.)
    m_estimateNote->setMinimumHeight(m_estimateNote->heightForWidth(kSideColumnWidth - 32));
}

void IndicatorDiagramWindow::copyEstimate() {
    // The same condition that enables the button, checked again because copyEstimate is a public
    // slot that can be called directly.
    if (!m_estimate.ok() || !m_estimateReceiver)
        return;
    QString tz, pz;
    // Only the tzet and Pzet entries are taken; any other entry is ignored, and a missing one
    // leaves its string empty.
    for (const auto& [name, value] :
         calc::EstimateFieldTexts(m_estimate, m_settings.decimalSeparator)) {
        if (name == "tzet")
            tz = QString::fromStdString(value);
        else if (name == "Pzet")
            pz = QString::fromStdString(value);
    }
    // The receiver gets texts already formatted with the user's separator; no run starts here.
    m_estimateReceiver(tz, pz);
    const auto valueOf = [](calc::QuantityId id, const QString& value) {
        const plot::QuantityLabel l = plot::LabelOf(id);
        return QStringLiteral("%1 = %2 %3").arg(l.symbol, value, l.unit);
    };
    // The status line quotes both values with their symbols and units.
    m_status->setText(
        tr("%1 and %2 are in the calculator's fields. "
           "Press the calculate button to run with them.")
            .arg(valueOf(calc::QuantityId::tzet, tz), valueOf(calc::QuantityId::Pzet, pz)));
}

QString IndicatorDiagramWindow::exportTo(const QString& path) {
    // The view's current axes choice goes along, so a picture matches what is shown;
    // WriteDiagramFile picks the file kind from the path.
    const QString failure = plot::WriteDiagramFile(
        m_diagram, logarithmic(), QString::fromStdString(m_settings.decimalSeparator), path);
    // The outcome goes to the status line, and the failure text, empty on success, is returned to
    // the caller.
    ShowSaveOutcome(m_status, path, failure);
    return failure;
}

void IndicatorDiagramWindow::choosePictureFile() {
    const QString path =
        AskPicturePath(this, tr("Save the indicator diagram"), QStringLiteral("diagram.png"));
    // An empty path means the dialog was cancelled, so nothing is written.
    if (!path.isEmpty())
        exportTo(path);
}

void IndicatorDiagramWindow::chooseCurvesFile() {
    const QString path = AskTablePath(this, tr("Save the curves"), QStringLiteral("diagram.csv"));
    if (!path.isEmpty())
        exportTo(path);
}

void IndicatorDiagramWindow::setNotePathAsker(PathAsker asker) {
    m_notePathAsker = std::move(asker);
}

void IndicatorDiagramWindow::setMessagePresenter(MessagePresenter* messages) {
    // The presenter is stored as a raw pointer and never deleted here; null turns the extra error
    // display off.
    m_messages = messages;
}

void IndicatorDiagramWindow::setNoteWriter(NoteWriter writer) {
    m_noteWriter = std::move(writer);
}

QString IndicatorDiagramWindow::writeNote(const QString& path) {
    // Without a run the reason is returned directly, and the status line is left untouched.
    if (!m_run)
        return tr("No run has completed yet.");
    // Written in WindowsLanguage() with the title page from StoredNoteTitle(), through whichever
    // writer is set.
    const QString failure =
        m_noteWriter(*m_run, WindowsLanguage(), m_settings, path, StoredNoteTitle());
    ShowSaveOutcome(m_status, path, failure);
    return failure;
}

void IndicatorDiagramWindow::chooseNoteFile() {
    // A missing asker behaves like a cancelled dialog.
    const QString path = m_notePathAsker ? m_notePathAsker(this) : QString();
    if (path.isEmpty())
        return;
    const QString failure = writeNote(path);
    // The presenter shows a failure besides the status line, including the no-run reason, which
    // writeNote does not put in the status line.
    if (!failure.isEmpty() && m_messages)
        m_messages->showError(failure);
}

} // namespace tervox::ui
