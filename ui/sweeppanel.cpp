#include "ui/sweeppanel.h"

#include "plot/coretext.h"
#include "plot/quantitylabels.h"
#include "plot/sweepexport.h"
#include "ui/savefiledialog.h"
#include "ui/studypage.h"
#include "ui/sweepview.h"

#include "text/numberformat.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cmath>

namespace tervox::ui {

namespace {

QLineEdit* RangeField(QWidget* parent, const char* name) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setFixedWidth(90);
    field->setAlignment(Qt::AlignRight);
    return field;
}

// A step of 1, 2 or 5 times a power of ten that cuts span into about `count` parts.
double RoundStep(double span, int count) {
    const double raw = span / count;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double norm = raw / magnitude;
    return (norm < 1.5 ? 1 : norm < 3 ? 2 : norm < 7 ? 5 : 10) * magnitude;
}

// Functions, not constants: the texts follow the translator in force.
QString ReadyText() {
    return SweepPanel::tr(
        "Choose an input and a range, then press Sweep. Every other input stays as the "
        "completed run read it; the run, its report and the calculator's fields do not change.");
}

} // namespace

SweepPanel::SweepPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SweepPanel"));
    buildControls();
    setRun(std::nullopt, m_settings);
}

SweepPanel::~SweepPanel() = default;

void SweepPanel::buildControls() {
    m_input = new QComboBox(this);
    m_input->setObjectName(QStringLiteral("SweepInput"));
    for (std::size_t i = 0; i < calc::kFieldCount; ++i)
        m_input->addItem(plot::InputChoiceText(static_cast<calc::FieldId>(i)), static_cast<int>(i));
    m_input->setCurrentIndex(static_cast<int>(calc::FieldId::StSzhatia));
    m_input->setMaxVisibleItems(26);
    // The longest input's name would set the row's width beyond a small screen; the
    // list that drops down still shows the names whole.
    m_input->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_input->setMinimumContentsLength(18);
    connect(m_input, &QComboBox::activated, this, &SweepPanel::inputChosen);

    m_from = RangeField(this, "SweepFrom");
    m_to = RangeField(this, "SweepTo");
    m_step = RangeField(this, "SweepStep");
    m_sweep = new QPushButton(tr("Sweep"), this);
    m_sweep->setObjectName(QStringLiteral("RunSweep"));
    m_sweep->setDefault(true);
    m_sweep->setToolTip(tr("Runs the calculation once for every value of the range, "
                           "every other input as the completed run read it."));
    connect(m_sweep, &QPushButton::clicked, this, &SweepPanel::sweep);
    for (QLineEdit* field : {m_from, m_to, m_step})
        connect(field, &QLineEdit::returnPressed, this, &SweepPanel::sweep);

    // Each label is its control's buddy: a screen reader names the control by it.
    const auto labelled = [this](const QString& text, QWidget* control) {
        auto* label = new QLabel(text, this);
        label->setBuddy(control);
        return label;
    };
    auto* controls = new QHBoxLayout;
    controls->addWidget(labelled(tr("Input"), m_input));
    controls->addWidget(m_input, 1);
    controls->addSpacing(8);
    controls->addWidget(labelled(tr("From"), m_from));
    controls->addWidget(m_from);
    controls->addWidget(labelled(tr("To"), m_to));
    controls->addWidget(m_to);
    controls->addWidget(labelled(tr("Step"), m_step));
    controls->addWidget(m_step);
    controls->addSpacing(8);
    controls->addWidget(m_sweep);

    m_view = new SweepView(this);
    // The plot yields to the controls on a small screen and grows with the window.
    m_view->setMinimumSize(360, 200);

    m_status = NewStatusLine(this, QStringLiteral("SweepStatus"));
    m_stopped = NewMessageBox(this, QStringLiteral("SweepStopped"), 4, QPlainTextEdit::NoWrap);

    m_savePicture = new QPushButton(tr("Picture (PNG, SVG)..."), this);
    m_savePicture->setObjectName(QStringLiteral("ExportSweepPicture"));
    connect(m_savePicture, &QPushButton::clicked, this, &SweepPanel::choosePictureFile);
    m_saveTable = new QPushButton(tr("Table (CSV, XLSX)..."), this);
    m_saveTable->setObjectName(QStringLiteral("ExportSweepTable"));
    connect(m_saveTable, &QPushButton::clicked, this, &SweepPanel::chooseTableFile);

    LayOutStudyPage(this, controls, m_view, m_status, m_stopped, {m_savePicture, m_saveTable});
}

QString SweepPanel::separator() const {
    return QString::fromStdString(m_settings.decimalSeparator);
}

calc::FieldId SweepPanel::field() const {
    return static_cast<calc::FieldId>(m_input->currentData().toInt());
}

void SweepPanel::setRun(const std::optional<calc::CompletedRun>& run,
                        const text::RegionalSettings& settings) {
    const bool separatorChanged = settings.decimalSeparator != m_settings.decimalSeparator;
    m_run = run;
    m_settings = settings;
    m_study = {};
    const bool ready = m_run.has_value();
    for (QWidget* w : {static_cast<QWidget*>(m_input), static_cast<QWidget*>(m_from),
                       static_cast<QWidget*>(m_to), static_cast<QWidget*>(m_step),
                       static_cast<QWidget*>(m_sweep)})
        w->setEnabled(ready);
    // A range the user chose stays for the next run, unless it was written with
    // another decimal separator.
    if (ready && (separatorChanged || m_from->text().isEmpty() || m_to->text().isEmpty() ||
                  m_step->text().isEmpty()))
        suggestRange();
    m_view->setHint(ready ? ReadyText() : NoRunText());
    m_status->setText(ready ? QString() : NoRunText());
    showStudy();
}

void SweepPanel::setRange(calc::FieldId field, const QString& from, const QString& to,
                          const QString& step) {
    m_input->setCurrentIndex(static_cast<int>(field));
    m_from->setText(from);
    m_to->setText(to);
    m_step->setText(step);
}

void SweepPanel::inputChosen() {
    suggestRange();
}

void SweepPanel::suggestRange() {
    if (!m_run)
        return;
    // About sixteen steps over the run's value +-20 %, on round numbers.
    double v = static_cast<double>(calc::InputValueOf(m_run->state.input, field()));
    if (!std::isfinite(v)) // an extended value beyond a double: start from zero
        v = 0;
    const bool whole = field() == calc::FieldId::DeltT;
    const double span = v != 0 ? std::fabs(v) * 0.4 : 1.0;
    double step = RoundStep(span, 16);
    if (whole)
        step = std::max(1.0, std::round(step));
    const double from = std::round((v - span / 2) / step) * step;
    const double to = std::round((v + span / 2) / step) * step;
    // Rounded to the step's digits, so that 1.2000000000000002 reads 1,2.
    const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
    const auto text = [&](double x) {
        const double rounded = QString::number(x, 'f', decimals).toDouble();
        return QString::fromStdString(text::FormatNumber(
            rounded == 0 ? 0.0L : static_cast<long double>(rounded), m_settings.decimalSeparator));
    };
    m_from->setText(text(from));
    m_to->setText(text(to));
    m_step->setText(text(step));
}

void SweepPanel::sweep() {
    if (!m_run)
        return;
    m_study = study::RunSweepStudy(*m_run, field(), m_from->text().toStdString(),
                                   m_to->text().toStdString(), m_step->text().toStdString(),
                                   m_settings, phrases());
    showStudy();
}

// The sentences of a malformed range in the window's language, naming the range
// fields by their labels here.
study::SweepPhrases SweepPanel::phrases() const {
    study::SweepPhrases p;
    p.fields = {tr("From").toStdString(), tr("To").toStdString(), tr("Step").toStdString()};
    for (std::string* sentence : {&p.notANumber, &p.wholeKelvins, &p.zeroStep, &p.upwards,
                                  &p.downwards, &p.tooMany, &p.farTooMany})
        *sentence = plot::CoreText(*sentence).toStdString();
    return p;
}

void SweepPanel::showStudy() {
    const bool made = m_study.ok() && !m_study.points.empty();
    m_view->setStudy(made || !m_study.ok() ? &m_study : nullptr, separator());
    m_savePicture->setEnabled(made);
    m_saveTable->setEnabled(made);
    m_stopped->clear();
    m_stopped->setVisible(false);
    // A range that does not work is told in red; everything else in the usual ink.
    ShowAlarm(m_status, !m_study.ok());
    if (!m_study.ok()) {
        m_status->setText(QString::fromStdString(m_study.failure));
        return;
    }
    if (!made)
        return;

    const QString symbol = plot::InputLabel(m_study.field).symbol;
    const auto text = [this](long double v) {
        return QString::fromStdString(text::FormatNumber(v, m_settings.decimalSeparator));
    };
    const std::size_t n = m_study.points.size();
    const std::size_t stopped = m_study.stoppedCount();
    // English is the source here: the singular has its own text, the plural %n.
    QString status =
        (n == 1 ? tr("1 point of %1 from %2 to %3")
                : tr("%n points of %1 from %2 to %3", nullptr, static_cast<int>(n)))
            .arg(symbol, text(m_study.points.front().x), text(m_study.points.back().x));
    if (stopped == 0) {
        status += tr(", every one completed.");
    } else {
        status += tr("; %1 stopped (gaps in the plots):").arg(stopped);
        QStringList lines;
        for (const study::SweepPoint& p : m_study.points)
            if (!p.ok())
                lines << QStringLiteral("%1 = %2: %3")
                             .arg(symbol, text(p.x), QString::fromStdString(p.status));
        m_stopped->setPlainText(lines.join(QLatin1Char('\n')));
        m_stopped->setVisible(true);
    }
    m_status->setText(status);
}

QString SweepPanel::exportTo(const QString& path) {
    const QString failure = plot::WriteSweepFile(m_study, separator(), path);
    ShowSaveOutcome(m_status, path, failure);
    return failure;
}

void SweepPanel::choosePictureFile() {
    const QString path =
        AskPicturePath(this, tr("Save the study's picture"), QStringLiteral("sweep.png"));
    if (!path.isEmpty())
        exportTo(path);
}

void SweepPanel::chooseTableFile() {
    const QString path =
        AskStudyTablePath(this, tr("Save the study's table"), QStringLiteral("sweep.csv"));
    if (!path.isEmpty())
        exportTo(path);
}

} // namespace tervox::ui
