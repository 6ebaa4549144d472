#include "ui/coursesection.h"

#include "calc/inputtexts.h"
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

CourseSection::CourseSection(CourseSectionKind kind, QWidget* parent)
    : QWidget(parent), m_kind(std::move(kind)) {
    const QString& name = m_kind.name;
    setObjectName(name + QStringLiteral("Section"));
    m_form = new CourseInputForm(this);
    m_form->setObjectName(name + QStringLiteral("Inputs"));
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

    auto* inputs = new QGroupBox(tr("Inputs"), this);
    auto* inputColumn = new QVBoxLayout(inputs);
    inputColumn->addWidget(m_form);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_compute);
    buttons->addWidget(m_defaults);
    buttons->addStretch(1);
    inputColumn->addLayout(buttons);
    // The captions wrap: the column keeps a width that reads them in two lines.
    inputs->setMinimumWidth(380);
    inputs->setMaximumWidth(440);

    m_view = new PlotView(this);
    m_view->setObjectName(name + QStringLiteral("Plot"));
    m_view->setAccessibleName(tr("Plot"));
    // Beside the inputs on a 1024 x 768 screen; larger with the window.
    m_view->setMinimumSize(440, 300);

    m_status = NewStatusLine(this, name + QStringLiteral("Status"));
    m_status->setMaximumWidth(440); // wraps under the inputs

    m_table = new QTableWidget(this);
    m_table->setObjectName(name + QStringLiteral("Table"));
    m_table->setAccessibleName(tr("Table of results"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->setVisible(false);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->setTabKeyNavigation(false); // Tab leaves the table for the next control

    m_savePicture = new QPushButton(tr("Picture (PNG, SVG)..."), this);
    m_savePicture->setObjectName(name + QStringLiteral("SavePicture"));
    connect(m_savePicture, &QPushButton::clicked, this, &CourseSection::choosePictureFile);
    m_saveTable = new QPushButton(tr("Table (CSV, XLSX)..."), this);
    m_saveTable->setObjectName(name + QStringLiteral("SaveTable"));
    connect(m_saveTable, &QPushButton::clicked, this, &CourseSection::chooseTableFile);

    // The plot and the table share the room beside the inputs, a tab each, so that a
    // 1024 x 768 screen shows either whole; the inputs' column tells the outcome and
    // holds the buttons that save.
    m_results = new QTabWidget(this);
    m_results->setObjectName(name + QStringLiteral("Results"));
    m_results->setAccessibleName(tr("Results"));
    m_results->addTab(m_view, tr("Plot"));
    m_results->addTab(m_table, tr("Table"));
    // Two short tabs: shown whole, never scrolled or cut.
    m_results->setUsesScrollButtons(false);
    m_results->setElideMode(Qt::ElideNone);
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

void CourseSection::setRun(const std::optional<calc::CompletedRun>& run,
                           const text::RegionalSettings& settings) {
    m_run = run;
    m_rated.reset();
    if (m_run)
        m_rated = course::RatedPointOf(*m_run);
    m_settings = settings;
    for (QWidget* w : {static_cast<QWidget*>(m_form), static_cast<QWidget*>(m_compute),
                       static_cast<QWidget*>(m_defaults)})
        w->setEnabled(m_rated.has_value());
    if (!m_rated) {
        m_computed = false;
        m_shown = {};
        m_view->setPicture({});
        m_view->setHint(NoRunText());
        m_table->clear();
        m_table->setRowCount(0);
        m_table->setColumnCount(0);
        m_status->setText(NoRunText());
        ShowAlarm(m_status, false);
        m_savePicture->setEnabled(false);
        m_saveTable->setEnabled(false);
        return;
    }
    const bool firstFields = m_form->fields().isEmpty();
    m_form->setDefaults(m_kind.defaults(*m_rated), separator());
    if (firstFields)
        orderTabs();
    compute();
}

// The fields are made with the first run's defaults, after the buttons: Tab goes
// down the fields first, then to the buttons, the results and the saves.
void CourseSection::orderTabs() {
    QList<QWidget*> chain;
    for (QLineEdit* field : m_form->fields())
        chain << field;
    chain << m_compute << m_defaults << m_results << m_savePicture << m_saveTable;
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void CourseSection::restoreDefaults() {
    m_form->restoreDefaults();
    compute();
}

void CourseSection::compute() {
    if (!m_rated)
        return;
    course::CourseInputs inputs = course::DefaultCourseInputs(m_rated->type, m_rated->n.value());
    try {
        m_form->readInto(inputs);
        m_shown = m_kind.compute(*m_rated, inputs, separator());
    } catch (const std::exception& e) {
        // A refused input (course::CourseInputError) or a point's arithmetic that
        // failed (calc::FloatingPointError): the sentence says which.
        showRefusal(QString::fromStdString(e.what()));
        return;
    }
    m_computed = true;
    showResult();
}

void CourseSection::showResult() {
    const CourseTableContent& content = m_shown.table;
    m_table->clear();
    m_table->setColumnCount(static_cast<int>(content.heads.size()));
    m_table->setHorizontalHeaderLabels(content.heads);
    m_table->setRowCount(static_cast<int>(content.rows.size()));
    for (std::size_t r = 0; r < content.rows.size(); ++r)
        for (int c = 0; c < content.rows[r].size(); ++c) {
            auto* item = new QTableWidgetItem(content.rows[r][c]);
            item->setTextAlignment((c < content.textColumns ? Qt::AlignLeft : Qt::AlignRight) |
                                   Qt::AlignVCenter);
            m_table->setItem(static_cast<int>(r), c, item);
        }
    m_table->resizeColumnsToContents();
    m_view->setPicture(m_shown.picture);
    ShowAlarm(m_status, false);
    m_status->setText(content.summary);
    m_savePicture->setEnabled(true);
    m_saveTable->setEnabled(true);
}

void CourseSection::showRefusal(const QString& reason) {
    m_computed = false;
    m_shown = {};
    m_table->clear();
    m_table->setRowCount(0);
    m_table->setColumnCount(0);
    m_view->setPicture({});
    m_view->setHint(reason);
    ShowAlarm(m_status, true);
    m_status->setText(reason);
    m_savePicture->setEnabled(false);
    m_saveTable->setEnabled(false);
}

QString CourseSection::savePicture(const QString& path) {
    const QString failure =
        m_computed ? m_shown.writePicture(path) : tr("Nothing is computed to save.");
    ShowSaveOutcome(m_status, path, failure);
    return failure;
}

QString CourseSection::saveTable(const QString& path) {
    const QString failure =
        m_computed
            ? QString::fromStdString(study::WriteCourseTableFile(
                  m_shown.fileTable, workbookInputs(), QFile::encodeName(path).toStdString()))
            : tr("Nothing is computed to save.");
    ShowSaveOutcome(m_status, path, failure);
    return failure;
}

// The workbook's sheet of inputs: the run's as it read them, and the section's own
// as typed.
study::WorkbookInputs CourseSection::workbookInputs() const {
    study::WorkbookInputs in;
    in.type = m_run->type;
    for (std::size_t i = 0; i < calc::kFieldCount; ++i)
        in.values[i] = calc::InputValueOf(m_run->state.input, static_cast<calc::FieldId>(i));
    for (const auto& [name, typed] : m_form->texts())
        in.facts.emplace_back(name, typed);
    in.facts.emplace_back("decimal separator of the texts", separator());
    return in;
}

void CourseSection::choosePictureFile() {
    const QString path =
        AskPicturePath(this, tr("Save the picture"), m_kind.fileStem + QStringLiteral(".png"));
    if (!path.isEmpty())
        savePicture(path);
}

void CourseSection::chooseTableFile() {
    const QString path =
        AskStudyTablePath(this, tr("Save the table"), m_kind.fileStem + QStringLiteral(".csv"));
    if (!path.isEmpty())
        saveTable(path);
}

} // namespace tervox::ui
