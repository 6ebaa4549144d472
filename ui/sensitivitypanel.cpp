#include "ui/sensitivitypanel.h"

#include "plot/coretext.h"

#include "plot/quantitylabels.h"
#include "plot/tornadoexport.h"
#include "plot/tornadoplot.h"
#include "ui/plotview.h"
#include "ui/savefiledialog.h"
#include "ui/studypage.h"

#include "calc/inputfields.h"
#include "calc/parsereal.h"
#include "study/sweepstudy.h"
#include "text/numberformat.h"

#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace tervox::ui {

namespace {

// Functions, not constants: the texts follow the translator in force.
QString ReadyText() {
    return SensitivityPanel::tr(
        "Press Compute: each input of the completed run is lowered and raised in turn, every "
        "other input as the run read it, and the change of Pe, ηe, ge and D is drawn, the "
        "largest on top. The run, its report and the calculator's fields do not change.");
}

// The spin box writes the percentage with the decimal separator in force.
QLocale LocaleFor(const std::string& separator) {
    QLocale locale = separator == "," ? QLocale(QLocale::Russian, QLocale::Russia) : QLocale::c();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

} // namespace

SensitivityPanel::SensitivityPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SensitivityPanel"));
    buildControls();
    setRun(std::nullopt, m_settings);
}

SensitivityPanel::~SensitivityPanel() = default;

void SensitivityPanel::buildControls() {
    m_percent = new QDoubleSpinBox(this);
    m_percent->setObjectName(QStringLiteral("SensitivityPercent"));
    // Strictly between 0 and 100, as the computation takes it; one decimal.
    m_percent->setRange(0.1, 99.9);
    m_percent->setDecimals(1);
    m_percent->setSingleStep(1);
    m_percent->setValue(static_cast<double>(study::kDefaultSensitivityPercent));
    m_percent->setSuffix(QStringLiteral(" %"));

    m_compute = new QPushButton(tr("Compute"), this);
    m_compute->setObjectName(QStringLiteral("ComputeSensitivity"));
    m_compute->setDefault(true);
    m_compute->setToolTip(tr("Runs the calculation twice for every input (lowered and raised), "
                             "every other input as the completed run read it."));
    connect(m_compute, &QPushButton::clicked, this, &SensitivityPanel::compute);

    auto* controls = new QHBoxLayout;
    auto* moved = new QLabel(tr("Each input lowered and raised by"), this);
    moved->setBuddy(m_percent); // names the box for a screen reader
    controls->addWidget(moved);
    controls->addWidget(m_percent);
    controls->addWidget(new QLabel(tr("(ΔT by 1 K; the cylinder count stays)"), this));
    controls->addSpacing(8);
    controls->addWidget(m_compute);
    controls->addStretch(1);

    m_view = new PlotView(this);
    m_view->setObjectName(QStringLiteral("SensitivityView"));
    // The chart yields to the controls on a small screen and grows with the window.
    m_view->setMinimumSize(360, 200);

    m_status = NewStatusLine(this, QStringLiteral("SensitivityStatus"));
    // A reason is a sentence: wrapped, so that it reads without scrolling sideways.
    m_notes =
        NewMessageBox(this, QStringLiteral("SensitivityNotes"), 3, QPlainTextEdit::WidgetWidth);

    m_savePicture = new QPushButton(tr("Picture (PNG, SVG)..."), this);
    m_savePicture->setObjectName(QStringLiteral("ExportSensitivityPicture"));
    connect(m_savePicture, &QPushButton::clicked, this, &SensitivityPanel::choosePictureFile);

    LayOutStudyPage(this, controls, m_view, m_status, m_notes, {m_savePicture});
}

QString SensitivityPanel::separator() const {
    return QString::fromStdString(m_settings.decimalSeparator);
}

const study::Sensitivity* SensitivityPanel::sensitivity() const {
    return m_sensitivity ? &*m_sensitivity : nullptr;
}

void SensitivityPanel::setRun(const std::optional<calc::CompletedRun>& run,
                              const text::RegionalSettings& settings) {
    m_run = run;
    m_settings = settings;
    m_sensitivity.reset();
    m_percent->setLocale(LocaleFor(m_settings.decimalSeparator));
    const bool ready = m_run.has_value();
    m_percent->setEnabled(ready);
    m_compute->setEnabled(ready);
    m_view->setHint(ready ? ReadyText() : NoRunText());
    m_status->setText(ready ? QString() : NoRunText());
    showSensitivity();
}

void SensitivityPanel::compute() {
    if (!m_run)
        return;
    // The percentage as its text reads, so that 0,1 % is the extended value nearest
    // to a tenth, as the command line reads it, not the double the spin box holds.
    const long double percent = calc::ParseReal(
        QString::number(m_percent->value(), 'f', m_percent->decimals()).toStdString(), ".");
    // Fifty-one runs of the texts that read back as the run's inputs: quick, but a
    // wait cursor says that the press was taken.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_sensitivity = study::ComputeSensitivity(
        calc::RunFieldTexts(m_run->state.input, m_settings.decimalSeparator), m_run->type, percent,
        m_settings);
    QGuiApplication::restoreOverrideCursor();
    showSensitivity();
}

void SensitivityPanel::showSensitivity() {
    m_plot =
        m_sensitivity ? std::make_unique<plot::TornadoPlot>(*m_sensitivity, separator()) : nullptr;
    if (m_plot)
        m_view->setPicture([plot = m_plot.get()](QPainter& painter, const QRectF& area) {
            plot->paint(painter, area);
        });
    else
        m_view->setPicture({});
    const bool made = m_sensitivity && m_sensitivity->ok();
    m_savePicture->setEnabled(made);
    m_notes->clear();
    m_notes->setVisible(false);
    ShowAlarm(m_status, m_sensitivity && !made);
    if (!m_sensitivity)
        return;
    if (!made) {
        m_status->setText(QString::fromStdString(m_sensitivity->failure));
        return;
    }

    const study::Sensitivity& s = *m_sensitivity;
    int moved = 0;
    QStringList notes = plot::StoppedSensitivityPoints(s, separator());
    for (const study::SensitivityInput& in : s.inputs) {
        moved += in.moved();
        const std::string_view name = calc::kFieldNames[static_cast<std::size_t>(in.field)];
        if (!in.reason.empty())
            notes << QStringLiteral("%1 (%2): %3")
                         .arg(plot::InputLabel(in.field).symbol,
                              QLatin1String(name.data(), static_cast<qsizetype>(name.size())),
                              plot::CoreText(in.reason));
    }
    const int stopped = static_cast<int>(s.stoppedPoints());
    const QString percent =
        QString::fromStdString(text::FormatNumber(s.percent, m_settings.decimalSeparator));
    QString status = tr("%1 runs: %2 inputs lowered and raised by %3 % each, every other input "
                        "as the completed run read it")
                         .arg(1 + 2 * moved)
                         .arg(moved)
                         .arg(percent);
    // English is the source here: the singular has its own text, the plural %n.
    status += stopped == 0 ? tr("; every point completed.")
              : stopped == 1
                  ? tr("; 1 point stopped (crossed out in the chart):")
                  : tr("; %n points stopped (crossed out in the chart):", nullptr, stopped);
    m_status->setText(status);
    m_notes->setPlainText(notes.join(QLatin1Char('\n')));
    m_notes->setVisible(!notes.isEmpty());
}

QString SensitivityPanel::exportTo(const QString& path) {
    QString failure;
    if (!m_sensitivity)
        failure = tr("There is no chart to save: press Compute first.");
    else
        failure = plot::WriteTornadoFile(*m_sensitivity, separator(), path);
    ShowSaveOutcome(m_status, path, failure);
    return failure;
}

void SensitivityPanel::choosePictureFile() {
    const QString path =
        AskPicturePath(this, tr("Save the sensitivity chart"), QStringLiteral("sensitivity.png"));
    if (!path.isEmpty())
        exportTo(path);
}

} // namespace tervox::ui
