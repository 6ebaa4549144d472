#include "ui/plotview.h"

#include "plot/plotpalette.h"

#include <QPainter>

namespace tervox::ui {

PlotView::PlotView(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PlotView::setPicture(plot::PlotPainter picture) {
    m_picture = std::move(picture);
    update();
}

void PlotView::setHint(const QString& hint) {
    m_hint = hint;
    update();
}

void PlotView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_picture) {
        m_picture(painter, QRectF(rect()));
        return;
    }
    painter.fillRect(rect(), Qt::white);
    painter.setPen(plot::plotpalette::kDarkGrey);
    painter.drawText(rect().adjusted(20, 20, -20, -20), Qt::AlignCenter | Qt::TextWordWrap, m_hint);
}

} // namespace tervox::ui
