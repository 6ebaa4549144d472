#pragma once

#include "calc/combustionestimate.h"
#include "calc/indicatordiagram.h"
#include "note/iteration.h"
#include "text/regionalsettings.h"
#include "ui/notewriter.h"
#include "ui/savefiledialog.h"

#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace tervox::ui {

class CoursePage;
class DesignCheckPage;
class DiagramView;
class MessagePresenter;
class SensitivityPanel;
class SweepPanel;

// The indicator diagram of the calculator's last completed run, in a window of its
// own: the p-V diagram (or log p - log V), the loop's mean pressure beside the run's
// Pip, and the estimate of the state at the end of combustion beside the entered Tz
// and Pz, with a button that hands the estimate to whoever opened the window (the
// calculator puts it into its two fields). Copying starts no run: the user presses
// the calculate button when ready.
// The picture (PNG, SVG) and the curves (CSV) can be saved, and the run's
// calculation note (PDF, ODT, HTML). A second page studies one input of the same run
// over a range (SweepPanel), a third how much each input moves Pe, eta_e, ge and D
// (SensitivityPanel), a fourth what an examiner checks (DesignCheckPage), a fifth the
// course project's sections over the run's rated point (CoursePage).
class IndicatorDiagramWindow : public QWidget {
    Q_OBJECT
public:
    // The calculator menu's entry that opens this window.
    static QString menuText();
    // The calculator menu's entry, and this window's button, that write the
    // calculation note.
    static QString noteText();
    explicit IndicatorDiagramWindow(QWidget* parent = nullptr);
    // Shows the page that holds `content` (the sweep or sensitivity panel); each page
    // scrolls its content where the window is small.
    void showPageOf(const QWidget* content);
    ~IndicatorDiagramWindow() override;

    // Shows the run's diagram and estimate, or, with nothing, says that no run has
    // completed yet. Numbers are written with the settings' decimal separator.
    void setRun(const std::optional<calc::CompletedRun>& run,
                const text::RegionalSettings& settings);
    // What the copy button does with the estimated Tz and Pz, as field texts under
    // the settings' decimal separator; without a receiver the button stays disabled.
    using EstimateReceiver = std::function<void(const QString& tz, const QString& pz)>;
    void setEstimateReceiver(EstimateReceiver receiver);

    const calc::IndicatorDiagram& diagram() const { return m_diagram; }
    const calc::CombustionEstimate& estimate() const { return m_estimate; }
    bool logarithmic() const;

    // Writes the picture (.png, .svg) or the curves (.csv) as the name says; the
    // window's status line tells the outcome. Returns an empty string on success,
    // otherwise the reason.
    QString exportTo(const QString& path);

    // Writes the calculation note of the run shown (.pdf, .docx, .odt, .html, .tex as the name
    // says) in the windows' language, with the title page kept in the user's settings;
    // the status line tells the outcome. Returns an empty string on success, otherwise
    // the reason.
    QString writeNote(const QString& path);
    // Where the note's button asks for a file name (the save dialog by default), and
    // where a failure to write it is shown besides the status line (nowhere else
    // without a presenter).
    void setNotePathAsker(PathAsker asker);
    void setMessagePresenter(MessagePresenter* messages);
    // What writes the note, with the title page kept in the user's settings
    // (StoredNoteTitle): document::WriteCalculationNoteOfRun by default.
    void setNoteWriter(NoteWriter writer);

    // The rounds of an iteration to a consistent design, on the check page, which is
    // brought forward.
    void showIteration(const note::IterationResult& result);

signals:
    // The check page's button, or the one beside the estimate's transfer (which takes
    // Tz, pz and ρ from the combustion equation too): the calculator iterates.
    void iterationRequested(bool combustion);

public slots:
    void setLogarithmic(bool on);
    // Hands the estimated Tz and Pz to the receiver.
    void copyEstimate();

protected:
    // Gives the keyboard back to the calculator it was opened from: a window manager
    // may leave the focus nowhere (or in another program) when a window closes.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void addKeyboardShortcuts(QTabWidget* pages);
    QGroupBox* buildMeanPressureBox(QWidget* side);
    QGroupBox* buildCombustionBox(QWidget* side);
    QGroupBox* buildSaveBox(QWidget* side);
    void refresh();
    void choosePictureFile();
    void chooseCurvesFile();
    void chooseNoteFile();
    QString text(long double value) const;

    calc::IndicatorDiagram m_diagram;
    calc::CombustionEstimate m_estimate;
    std::optional<calc::CompletedRun> m_run;
    text::RegionalSettings m_settings;
    EstimateReceiver m_estimateReceiver;
    PathAsker m_notePathAsker;
    NoteWriter m_noteWriter;
    MessagePresenter* m_messages = nullptr;

    DiagramView* m_view = nullptr;
    DesignCheckPage* m_check = nullptr;
    QCheckBox* m_logAxes = nullptr;
    QLabel* m_loopPressure = nullptr;
    QLabel* m_runPip = nullptr;
    QLabel* m_difference = nullptr;
    QLabel* m_enteredTz = nullptr;
    QLabel* m_enteredPz = nullptr;
    QLabel* m_enteredRho = nullptr;
    QLabel* m_estimateTz = nullptr;
    QLabel* m_estimatePz = nullptr;
    QLabel* m_estimateRho = nullptr;
    QLabel* m_rhoCaption = nullptr;
    QLabel* m_estimateNote = nullptr;
    QPushButton* m_iterate = nullptr;
    QPushButton* m_copy = nullptr;
    QPushButton* m_savePicture = nullptr;
    QPushButton* m_saveCurves = nullptr;
    QPushButton* m_saveNote = nullptr;
    QLabel* m_status = nullptr;
    SweepPanel* m_sweep = nullptr;
    SensitivityPanel* m_sensitivity = nullptr;
    CoursePage* m_course = nullptr;
};

} // namespace tervox::ui
