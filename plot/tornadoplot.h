#pragma once

#include "study/sensitivity.h"

#include <QCoreApplication>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

class QPainter;

namespace tervox::plot {

// The points of a sensitivity that stopped, one text each with its message, in the
// order of the input table: "ε −5 %: Floating point division by zero" (ΔT by "1 K").
QStringList StoppedSensitivityPoints(const study::Sensitivity& sensitivity,
                                     const QString& decimalSeparator);

// One input's row of a tornado panel. Index 0 is the input lowered, 1 raised, as
// study::SensitivityInput orders its points.
struct TornadoRow {
    calc::FieldId field = calc::FieldId::Chislocilind;
    QRectF band; // the row's strip across the plot
    // From the zero line to the point's change of the quantity; none where the point
    // stopped or its change has no share of the run's value to draw.
    std::array<std::optional<QRectF>, 2> bar;
    std::array<double, 2> percent{}; // the change in % of the run's value, where a bar is
    // Where a point that stopped is crossed out: beside the zero line, on the side the
    // other point's bar leaves free (a stopped point has no sign of its own).
    std::array<std::optional<QPointF>, 2> stopped;
};

// Where a quantity's panel puts everything in a picture of a given area.
struct TornadoPanel {
    QRectF cell;            // the panel's quarter of the picture
    QRectF plot;            // the rows and bars, inside the frame
    double meaningLeft = 0; // where the inputs' meanings start, after their symbols
    double zeroX = 0;
    double range = 1;             // the plot spans -range % ... +range %
    int decimals = 1;             // of the values written beside the bars
    std::vector<TornadoRow> rows; // top to bottom, the largest effect first
    // Inputs with an effect (or whose points stopped) beyond the rows there is room for.
    std::vector<calc::FieldId> more;
    // Inputs moved without changing the quantity at all.
    std::vector<calc::FieldId> noEffect;
};

// Paints a sensitivity as four tornado panels, two by two: Pe, eta_e, ge and D, each
// with a row per input that changes it, the largest change on top, and a bar left
// or right of the zero line for the input lowered and raised (the change in % of the
// run's value). Rows that find no room are named under the panel, as are the inputs
// that change nothing; inputs not moved and points that stopped are told under the
// panels, and a stopped point is crossed out in its row. The same painting serves
// the window, the PNG and the SVG.
class TornadoPlot {
    Q_DECLARE_TR_FUNCTIONS(TornadoPlot)

public:
    // The sensitivity must outlive the plot. Numbers are written with the decimal
    // separator given.
    TornadoPlot(const study::Sensitivity& sensitivity, QString decimalSeparator);

    // Paints the whole picture into area (white background included). Text and bars
    // grow with the area, so a large export looks like the window.
    void paint(QPainter& painter, const QRectF& area) const;

    // The layout of quantity q's panel (0 Pe, 1 eta_e, 2 ge, 3 D) in area.
    TornadoPanel panel(const QRectF& area, std::size_t q) const;

private:
    // One row's content, independent of the area.
    struct Entry {
        calc::FieldId field = calc::FieldId::Chislocilind;
        std::array<std::optional<double>, 2> percent;
        std::array<bool, 2> stopped{};
    };

    double scale(const QRectF& area) const;
    QFont font(const QRectF& area, double pixels, bool bold = false) const;
    double footerHeight(const QRectF& area) const;
    QRectF cellRect(const QRectF& area, std::size_t q) const;
    QString percentText(double percent, int decimals) const;
    QString percentOfRun() const;
    void placeScale(TornadoPanel& out, const std::vector<Entry>& entries, std::size_t shown,
                    const QRectF& area) const;
    TornadoRow rowOf(const Entry& e, const QRectF& band, const TornadoPanel& out, double thick,
                     double u) const;
    void paintPanel(QPainter& painter, const QRectF& area, std::size_t q) const;
    void paintTicks(QPainter& painter, const QRectF& area, const TornadoPanel& layout) const;
    void paintRow(QPainter& painter, const QRectF& area, const TornadoPanel& layout,
                  const TornadoRow& row) const;
    void paintUnshownInputs(QPainter& painter, const QRectF& area,
                            const TornadoPanel& layout) const;
    void paintFooter(QPainter& painter, const QRectF& area) const;

    const study::Sensitivity& m_sensitivity;
    QString m_separator;
    std::array<std::vector<Entry>, study::kSweepQuantityCount> m_entries;
    std::array<std::vector<calc::FieldId>, study::kSweepQuantityCount> m_noEffect;
};

} // namespace tervox::plot
