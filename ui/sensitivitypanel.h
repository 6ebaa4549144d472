#pragma once

#include "calc/indicatordiagram.h"
#include "study/sensitivity.h"
#include "text/regionalsettings.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class QDoubleSpinBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tervox::plot {
class TornadoPlot;
}

namespace tervox::ui {

class PlotView;

// Which input of the completed run matters most: each input lowered and raised in
// turn by a percentage (the heating of the charge by 1 K, the cylinder count not at
// all), every other input as the run read it, and the change of Pe, eta_e, ge and D
// drawn as a tornado chart, the largest effect on top. Points that stop and inputs
// not moved are listed with their reasons. The chart can be saved as PNG or SVG.
// Nothing of the run changes: not its report, not the calculator's fields.
class SensitivityPanel : public QWidget {
    Q_OBJECT
public:
    explicit SensitivityPanel(QWidget* parent = nullptr);
    ~SensitivityPanel() override;

    // The run to vary, or nothing before the first completed run. A new run clears
    // the chart; the percentage stays.
    void setRun(const std::optional<calc::CompletedRun>& run,
                const text::RegionalSettings& settings);

    // The last computed sensitivity; null before the first press of Compute.
    const study::Sensitivity* sensitivity() const;

    // Writes the chart (.png or .svg, as the name says); the panel's status line
    // tells the outcome. Returns an empty string on success, otherwise the reason.
    QString exportTo(const QString& path);

public slots:
    // Computes the sensitivity at the chosen percentage and draws it.
    void compute();

private:
    void buildControls();
    void showSensitivity();
    void choosePictureFile();
    QString separator() const;

    std::optional<calc::CompletedRun> m_run;
    text::RegionalSettings m_settings;
    std::optional<study::Sensitivity> m_sensitivity;
    std::unique_ptr<plot::TornadoPlot> m_plot;

    QDoubleSpinBox* m_percent = nullptr;
    QPushButton* m_compute = nullptr;
    PlotView* m_view = nullptr;
    QLabel* m_status = nullptr;
    QPlainTextEdit* m_notes = nullptr;
    QPushButton* m_savePicture = nullptr;
};

} // namespace tervox::ui
