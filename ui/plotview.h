#pragma once

#include "plot/plotfile.h"

#include <QString>
#include <QWidget>

namespace tervox::ui {

// A drawing area that paints a picture over its whole area (a plot's paint, as the
// exported files paint it), or, without one, a line that says what to do.
class PlotView : public QWidget {
    Q_OBJECT
public:
    explicit PlotView(QWidget* parent = nullptr);

    // What the picture paints must outlive the view or the next call; an empty
    // picture shows the hint.
    void setPicture(plot::PlotPainter picture);
    void setHint(const QString& hint);
    bool showsPicture() const { return static_cast<bool>(m_picture); }

    QSize sizeHint() const override { return {900, 460}; }
    QSize minimumSizeHint() const override { return {560, 300}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    plot::PlotPainter m_picture;
    QString m_hint;
};

} // namespace tervox::ui
