/*
 * Runs one course-project section: a CourseInputForm with Compute and Defaults, a status line and
 * save buttons on the left, and on the right a Results tab whose Plot and Table tabs hold one
 * PlotView or QTableWidget per picture or table of the result. setRun keeps the run and its rated
 * point, hands the kind's defaults to the form and computes; compute and restoreDefaults compute
 * and then emit computeRequested, so the sections wired after this one follow. computeNow starts
 * from the engine type's defaults, lays the upstream sections' fields over them in order, then
 * this form's, and passes the inputs to the kind; any exception becomes a refusal that empties
 * every view. m_shown, m_computed and m_refusal record the last outcome: the save paths and the
 * enabling of the save buttons read them, and downstream sections read them through refusal() and
 * form().
 */
#include "ui/coursesection.h"

#include "calc/inputtexts.h"
#include "course/courseinputerror.h"
#include "ui/courseinputform.h"
#include "ui/plotview.h"
#include "ui/savefiledialog.h"
#include "ui/studypage.h"

#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <exception>
#include <utility>

namespace tervox::ui {

// The table's tab title is the file's name and its key stays empty; matchViews reads the key only
// when there are several tables.
CourseSectionView SingleView(CourseTableContent table, study::CourseTable file,
                             plot::NamedPicture picture, QString summary) {
    CourseSectionView view;
    view.pictures.push_back(std::move(picture));
    view.tables.push_back(
        {QString::fromStdString(file.name), {}, std::move(table), std::move(file)});
    view.summary = std::move(summary);
    return view;
}

CourseSection::CourseSection(CourseSectionKind kind, QWidget* parent)
    : QWidget(parent), m_kind(std::move(kind)) {
    const QString& name = m_kind.name;
    setObjectName(name + QStringLiteral("Section"));
    m_form = new CourseInputForm(this);
    m_form->setObjectName(name + QStringLiteral("Inputs"));
    // Enter in a field goes through compute, not computeNow, so it also emits computeRequested and
    // the later sections recompute.
    connect(m_form, &CourseInputForm::computeRequested, this, &CourseSection::compute);

    m_compute = new QPushButton(tr("Compute"), this);
    m_compute->setObjectName(name + QStringLiteral("Compute"));
    m_compute->setToolTip(tr("Computes the section with the inputs as they stand (Enter in a "
                             "field does the same)."));
    connect(m_compute, &QPushButton::clicked, this, &CourseSection::compute);
    m_defaults = new QPushButton(tr("Defaults"), this);
    m_defaults->setObjectName(name + QStringLiteral("Defaults"));
    m_defaults->setToolTip(tr("Puts back the defaults for the run's engine type and computes."));
    connect(m_defaults, &QPushButton::clicked, this, &CourseSection::restoreDefaults);

    m_upstreamNote = new QLabel(this);
    m_upstreamNote->setObjectName(name + QStringLiteral("Upstream"));
    m_upstreamNote->setWordWrap(true);
    m_upstreamNote->setStyleSheet(QStringLiteral("color: #5a5a5a;"));
    // Shown only once setUpstream is given a non-empty list.
    m_upstreamNote->hide();

    auto* inputs = new QGroupBox(tr("Inputs"), this);
    auto* inputColumn = new QVBoxLayout(inputs);
    inputColumn->addWidget(m_form);
    inputColumn->addWidget(m_upstreamNote);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_compute);
    buttons->addWidget(m_defaults);
    buttons->addStretch(1);
    inputColumn->addLayout(buttons);
    // The captions wrap: the column keeps a width that reads them in two lines.
    inputs->setMinimumWidth(380);
    inputs->setMaximumWidth(440);

    m_status = NewStatusLine(this, name + QStringLiteral("Status"));
    m_status->setMaximumWidth(440); // wraps under the inputs

    m_savePicture = new QPushButton(tr("Picture (PNG, SVG)..."), this);
    m_savePicture->setObjectName(name + QStringLiteral("SavePicture"));
    connect(m_savePicture, &QPushButton::clicked, this, &CourseSection::choosePictureFile);
    m_saveTable = new QPushButton(tr("Table (CSV, XLSX)..."), this);
    m_saveTable->setObjectName(name + QStringLiteral("SaveTable"));
    connect(m_saveTable, &QPushButton::clicked, this, &CourseSection::chooseTableFile);

    // The pictures and the tables share the room beside the inputs, a tab each, so
    // that a 1024 x 768 screen shows either whole; a section with several of either
    // shows them in tabs inside. The inputs' column tells the outcome and holds the
    // buttons that save.
    m_pictures = new QTabWidget(this);
    m_pictures->setObjectName(name + QStringLiteral("Pictures"));
    m_pictures->setAccessibleName(tr("Plots"));
    m_pictures->setTabBarAutoHide(true);
    m_pictures->setDocumentMode(true);
    m_tables = new QTabWidget(this);
    m_tables->setObjectName(name + QStringLiteral("Tables"));
    m_tables->setAccessibleName(tr("Tables"));
    m_tables->setTabBarAutoHide(true);
    m_tables->setDocumentMode(true);
    for (QTabWidget* inner : {m_pictures, m_tables}) {
        // Short names, whole on a 1024 x 768 screen; on a narrower one scrolled rather
        // than widening the page.
        inner->setUsesScrollButtons(true);
        inner->setElideMode(Qt::ElideNone);
        connect(inner, &QTabWidget::currentChanged, this, &CourseSection::updateSaveButtons);
    }
    m_results = new QTabWidget(this);
    m_results->setObjectName(name + QStringLiteral("Results"));
    m_results->setAccessibleName(tr("Results"));
    m_results->addTab(m_pictures, tr("Plot"));
    m_results->addTab(m_tables, tr("Table"));
    // Two short tabs: shown whole, never scrolled or cut.
    m_results->setUsesScrollButtons(false);
    m_results->setElideMode(Qt::ElideNone);
    // One empty picture and one empty table, so that before the first run the Plot and Table tabs
    // each already hold a view to show a hint in.
    matchViews({{plot::NamedPicture{}}, {CourseTableView{}}, {}});

    auto* saves = new QHBoxLayout;
    saves->addWidget(m_savePicture);
    saves->addWidget(m_saveTable);
    saves->addStretch(1);
    auto* left = new QVBoxLayout;
    left->addWidget(inputs);
    left->addWidget(m_status);
    left->addStretch(1);
    left->addLayout(saves);
    auto* row = new QHBoxLayout(this);
    row->addLayout(left);
    row->addWidget(m_results, 1);
}

CourseSection::~CourseSection() = default;

// As many plot views and tables as the result has pictures and tables, named after
// them where there are several ("DynamicsPlot_forces"), the first alone keeping the
// section's plain names ("KinematicsPlot", "KinematicsTable").
void CourseSection::matchViews(const CourseSectionView& view) {
    const QString& name = m_kind.name;
    const bool severalPictures = view.pictures.size() > 1;
    // Never deletes below one widget: going from three pictures to one deletes two, and a result
    // with none keeps one view, with its former name and tab text.
    while (m_views.size() > std::max<std::size_t>(1, view.pictures.size())) {
        delete m_views.back();
        m_views.pop_back();
    }
    while (m_views.size() < view.pictures.size()) {
        auto* v = new PlotView(m_pictures);
        v->setAccessibleName(tr("Plot"));
        // Beside the inputs on a 1024 x 768 screen; larger with the window.
        v->setMinimumSize(440, 300);
        m_pictures->addTab(v, {});
        m_views.push_back(v);
    }
    for (std::size_t i = 0; i < view.pictures.size(); ++i) {
        const plot::NamedPicture& picture = view.pictures[i];
        // With several pictures each view is named after its picture, e.g. "DynamicsPlot_forces";
        // with one it takes the plain "DynamicsPlot".
        m_views[i]->setObjectName(severalPictures ? name + QStringLiteral("Plot_") + picture.name
                                                  : name + QStringLiteral("Plot"));
        m_pictures->setTabText(static_cast<int>(i), picture.caption);
        if (severalPictures)
            m_views[i]->setAccessibleName(tr("Plot: %1").arg(picture.caption));
    }
    const bool severalTables = view.tables.size() > 1;
    while (m_tableViews.size() > std::max<std::size_t>(1, view.tables.size())) {
        delete m_tableViews.back();
        m_tableViews.pop_back();
    }
    while (m_tableViews.size() < view.tables.size()) {
        auto* t = new QTableWidget(m_tables);
        t->setAccessibleName(tr("Table of results"));
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->verticalHeader()->setVisible(false);
        // Rows six pixels taller than a line of the table's font.
        t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 6);
        t->setTabKeyNavigation(false); // Tab leaves the table for the next control
        m_tables->addTab(t, {});
        m_tableViews.push_back(t);
    }
    for (std::size_t i = 0; i < view.tables.size(); ++i) {
        const CourseTableView& table = view.tables[i];
        m_tableViews[i]->setObjectName(severalTables ? name + QStringLiteral("Table_") + table.key
                                                     : name + QStringLiteral("Table"));
        m_tables->setTabText(static_cast<int>(i), table.title);
        if (severalTables)
            m_tableViews[i]->setAccessibleName(tr("Table: %1").arg(table.title));
    }
}

void CourseSection::setUpstream(std::vector<Upstream> upstream) {
    m_upstream = std::move(upstream);
    QStringList titles;
    for (const Upstream& u : m_upstream)
        titles << u.title;
    // With the kinematics and rounded diagram upstream this reads "Computed also with the inputs
    // of: Kinematics, Rounded diagram."
    m_upstreamNote->setText(
        tr("Computed also with the inputs of: %1.").arg(titles.join(QStringLiteral(", "))));
    m_upstreamNote->setVisible(!m_upstream.empty());
}

void CourseSection::setRun(const std::optional<calc::CompletedRun>& run,
                           const text::RegionalSettings& settings) {
    m_run = run;
    // Cleared before being taken again, so that without a run no rated point from the previous one
    // is left.
    m_rated.reset();
    if (m_run)
        m_rated = course::RatedPointOf(*m_run);
    m_settings = settings;
    // Only the form and its two buttons follow the rated point here; the save buttons follow
    // m_computed through updateSaveButtons.
    for (QWidget* w : {static_cast<QWidget*>(m_form), static_cast<QWidget*>(m_compute),
                       static_cast<QWidget*>(m_defaults)})
        w->setEnabled(m_rated.has_value());
    // No run: the outcome is reset, every plot shows the no-run hint and the status line says the
    // same without the alarm colour.
    if (!m_rated) {
        m_computed = false;
        m_refusal.clear();
        m_shown = {};
        clearResults(NoRunText());
        m_status->setText(NoRunText());
        ShowAlarm(m_status, false);
        return;
    }
    // Checked before setDefaults: the form has editors only after its first defaults, and
    // orderTabs needs them.
    const bool firstFields = m_form->editors().isEmpty();
    m_form->setDefaults(m_kind.defaults(*m_rated), separator());
    if (firstFields)
        orderTabs();
    // computeNow rather than compute: no computeRequested is emitted, so a new run does not start
    // the chain, and the page's ordered setRun calls recompute the later sections instead.
    computeNow();
}

// The fields are made with the first run's defaults, after the buttons: Tab goes
// down the fields first, then to the buttons, the results and the saves.
void CourseSection::orderTabs() {
    // With fields a and b Tab goes a, b, Compute, Defaults, the results, Picture, Table.
    QList<QWidget*> chain = m_form->editors();
    chain << m_compute << m_defaults << m_results << m_savePicture << m_saveTable;
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void CourseSection::restoreDefaults() {
    m_form->restoreDefaults();
    // compute, so the sections after this one follow the restored defaults too.
    compute();
}

void CourseSection::compute() {
    computeNow();
    // Emitted whatever came of computeNow, even a refusal or no run: the following sections then
    // refuse in turn through refusal().
    emit computeRequested();
}

void CourseSection::computeNow() {
    if (!m_rated)
        return;
    // Each later readInto overwrites what it sets, so the upstream forms come first in page order
    // and this section's own fields last.
    course::CourseInputs inputs = course::DefaultCourseInputs(m_rated->type, m_rated->n.value());
    try {
        // A section before this one that refused its inputs refuses this one too, in
        // its words and under its tab's name: its inputs are this one's.
        for (const Upstream& u : m_upstream) {
            // An upstream section's refusal from its last computation, such as failed arithmetic,
            // blocks this one even if its fields still read; only without one are its fields read
            // afresh. The first refusing upstream in the list is the one named, e.g. "Kinematics
            // tab: <reason>".
            QString refused = u.section->refusal();
            if (refused.isEmpty()) {
                try {
                    u.section->form()->readInto(inputs);
                } catch (const course::CourseInputError& e) {
                    refused = QString::fromStdString(e.what());
                }
            }
            if (!refused.isEmpty())
                throw course::CourseInputError(
                    tr("%1 tab: %2").arg(u.title, refused).toStdString());
        }
        // m_shown changes only when the kind computes; on any throw showRefusal empties it
        // instead.
        m_form->readInto(inputs);
        m_shown = m_kind.compute(*m_rated, inputs, separator());
    } catch (const std::exception& e) {
        // A refused input (course::CourseInputError) or a point's arithmetic that
        // failed (calc::FloatingPointError): the sentence says which.
        showRefusal(QString::fromStdString(e.what()));
        return;
    }
    m_computed = true;
    m_refusal.clear();
    showResult();
}

void CourseSection::fillTable(QTableWidget* table, const CourseTableContent& content) {
    // clear drops the old items and headers before the new sizes are set.
    table->clear();
    table->setColumnCount(static_cast<int>(content.heads.size()));
    table->setHorizontalHeaderLabels(content.heads);
    table->setRowCount(static_cast<int>(content.rows.size()));
    for (std::size_t r = 0; r < content.rows.size(); ++r)
        for (int c = 0; c < content.rows[r].size(); ++c) {
            auto* item = new QTableWidgetItem(content.rows[r][c]);
            // With textColumns 1, lastColumnText set and a row of four cells, cells 0 and 3 align
            // left as words and 1 and 2 right as numbers; the last column is judged by each row's
            // own length.
            const bool words = c < content.textColumns ||
                               (content.lastColumnText && c + 1 == content.rows[r].size());
            item->setTextAlignment((words ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
            table->setItem(static_cast<int>(r), c, item);
        }
    table->resizeColumnsToContents();
}

void CourseSection::showResult() {
    // First, so that the views and tables indexed below exist for every picture and table of the
    // result.
    matchViews(m_shown);
    for (std::size_t i = 0; i < m_shown.tables.size(); ++i)
        fillTable(m_tableViews[i], m_shown.tables[i].content);
    for (std::size_t i = 0; i < m_shown.pictures.size(); ++i)
        m_views[i]->setPicture(m_shown.pictures[i].paint);
    ShowAlarm(m_status, false);
    m_status->setText(m_shown.summary);
    updateSaveButtons();
}

void CourseSection::clearResults(const QString& hint) {
    // Every table emptied, a kept one beyond the result's count included.
    for (QTableWidget* table : m_tableViews) {
        table->clear();
        table->setRowCount(0);
        table->setColumnCount(0);
    }
    for (PlotView* view : m_views) {
        view->setPicture({});
        view->setHint(hint);
    }
    // Callers have already set m_computed to false, so both save buttons turn off here.
    updateSaveButtons();
}

void CourseSection::showRefusal(const QString& reason) {
    // Set before clearResults so that the updateSaveButtons it calls disables both saves.
    m_computed = false;
    m_refusal = reason;
    m_shown = {};
    clearResults(reason);
    ShowAlarm(m_status, true);
    m_status->setText(reason);
}

int CourseSection::currentPicture() const {
    // currentIndex is -1 for a tab widget without pages; clamped to 0, which the callers then
    // check against the result's counts.
    return std::max(0, m_pictures->currentIndex());
}

int CourseSection::currentTable() const {
    return std::max(0, m_tables->currentIndex());
}

// A table that only shows (the rounded diagram's named points) has no file to save.
void CourseSection::updateSaveButtons() {
    const auto picture = static_cast<std::size_t>(currentPicture());
    const auto table = static_cast<std::size_t>(currentTable());
    // Off before a computation and after a refusal, and when the tab in view has no picture of its
    // own.
    m_savePicture->setEnabled(m_computed && picture < m_shown.pictures.size());
    m_saveTable->setEnabled(m_computed && table < m_shown.tables.size() &&
                            m_shown.tables[table].file.has_value());
}

QString CourseSection::savePicture(const QString& path, int picture) {
    // A negative index means the picture in view.
    const auto index = static_cast<std::size_t>(picture < 0 ? currentPicture() : picture);
    const QString failure = !m_computed ? tr("Nothing is computed to save.")
                            : index < m_shown.pictures.size()
                                ? m_shown.pictures[index].write(path)
                                : tr("The section has no such picture.");
    // Failure or success, the status line tells the outcome.
    ShowSaveOutcome(m_status, path, failure);
    return failure;
}

QString CourseSection::saveTable(const QString& path, int table) {
    const auto index = static_cast<std::size_t>(table < 0 ? currentTable() : table);
    QString failure;
    // Before a computation, or after a refusal, nothing is written.
    if (!m_computed)
        failure = tr("Nothing is computed to save.");
    else if (index >= m_shown.tables.size() || !m_shown.tables[index].file)
        failure = tr("This table has no file of its own: its numbers are in the other tables.");
    else
        failure = QString::fromStdString(study::WriteCourseTableFile(
            *m_shown.tables[index].file, workbookInputs(), QFile::encodeName(path).toStdString()));
    ShowSaveOutcome(m_status, path, failure);
    return failure;
}

// The workbook's sheet of inputs: the run's as it read them, and the section's own
// (and those it computed with from the sections before it) as typed.
study::WorkbookInputs CourseSection::workbookInputs() const {
    study::WorkbookInputs in;
    // Called only from saveTable once m_computed holds, which needs a rated point and therefore a
    // run.
    in.type = m_run->type;
    for (std::size_t i = 0; i < calc::kFieldCount; ++i)
        in.values[i] = calc::InputValueOf(m_run->state.input, static_cast<calc::FieldId>(i));
    // Facts in order: each upstream section's typed texts in page order, then this section's, then
    // the separator they were typed with.
    for (const Upstream& u : m_upstream)
        for (const auto& [name, typed] : u.section->form()->texts())
            in.facts.emplace_back(name, typed);
    for (const auto& [name, typed] : m_form->texts())
        in.facts.emplace_back(name, typed);
    in.facts.emplace_back("decimal separator of the texts", separator());
    return in;
}

void CourseSection::choosePictureFile() {
    const std::size_t index = static_cast<std::size_t>(currentPicture());
    // With several pictures the suggested name is the one in view's own name, e.g. "forces.png";
    // otherwise the kind's file stem.
    const QString stem = m_shown.pictures.size() > 1 && index < m_shown.pictures.size()
                             ? m_shown.pictures[index].name
                             : m_kind.fileStem;
    const QString path =
        AskPicturePath(this, tr("Save the picture"), stem + QStringLiteral(".png"));
    // An empty path saves nothing and leaves the status line as it was.
    if (!path.isEmpty())
        savePicture(path);
}

void CourseSection::chooseTableFile() {
    const std::size_t index = static_cast<std::size_t>(currentTable());
    // A table without a file of its own falls back to the kind's stem; saveTable then refuses it
    // with its reason.
    const QString stem =
        m_shown.tables.size() > 1 && index < m_shown.tables.size() && m_shown.tables[index].file
            ? QString::fromStdString(m_shown.tables[index].file->name)
            : m_kind.fileStem;
    const QString path =
        AskStudyTablePath(this, tr("Save the table"), stem + QStringLiteral(".csv"));
    if (!path.isEmpty())
        saveTable(path);
}

} // namespace tervox::ui
