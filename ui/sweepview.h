#pragma once

#include "plot/sweepplot.h"
#include "ui/plotview.h"

#include <memory>

namespace tervox::ui {

// The drawing area of the sweep panel: paints a plot::SweepPlot over its whole area, or,
// before any study, a line that says what to do.
class SweepView : public PlotView {
    Q_OBJECT
public:
    explicit SweepView(QWidget* parent = nullptr);

    // The study must outlive the view or the next call; null shows the hint.
    void setStudy(const study::SweepStudy* study, const QString& decimalSeparator);

    QSize sizeHint() const override { return {900, 420}; }

private:
    std::unique_ptr<plot::SweepPlot> m_plot;
};

} // namespace tervox::ui
