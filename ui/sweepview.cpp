/*
 * Builds a SweepPlot from the given study and hands the view a painter callback that draws it over
 * the whole area; a null study clears the picture.
 */
#include "ui/sweepview.h"

namespace tervox::ui {

SweepView::SweepView(QWidget* parent) : PlotView(parent) {
    setObjectName(QStringLiteral("SweepView"));
}

void SweepView::setStudy(const study::SweepStudy* study, const QString& decimalSeparator) {
    m_plot = study ? std::make_unique<plot::SweepPlot>(*study, decimalSeparator) : nullptr;
    if (!m_plot) {
        setPicture({});
        return;
    }
    // The callback holds a raw pointer to the plot owned by m_plot, so the plot must live as long
    // as this picture.
    setPicture([plot = m_plot.get()](QPainter& painter, const QRectF& area) {
        plot->paint(painter, area);
    });
}

} // namespace tervox::ui
