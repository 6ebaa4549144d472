#pragma once

#include "document/calcnotedocument.h"
#include "document/docxwriter.h"

#include <QRectF>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>

class QPainter;

namespace tervox::document {

// The note's pictures, each under the address its HTML names it by
// ("tervox-note:diagram", "tervox-note:speed" …): the indicator diagram and the plot
// of each course section computed, painted as the program's picture files paint
// them. The parts must outlive the figures.
class NoteFigures {
public:
    explicit NoteFigures(const NoteDocumentParts& parts);
    ~NoteFigures();
    NoteFigures(const NoteFigures&) = delete;
    NoteFigures& operator=(const NoteFigures&) = delete;

    static QString diagramUrl();
    static QString speedUrl();
    static QString heatUrl();
    static QString kinematicsUrl();
    // A picture of the rounded diagram, the dynamics or the flywheel, by its name
    // ("rounded-pv", "torque", "crankpin" …).
    static QString cycleUrl(const QString& name);

    // The names of the pictures of one of those sections ("rounded", "dynamics",
    // "flywheel"), in the order they are shown; none where it was not computed.
    QStringList cyclePictures(const std::string& section) const;

    // The addresses of the pictures there are, in the note's order.
    QStringList urls() const;
    // Paints the picture at that address into area; false for an unknown address.
    bool paint(const QString& url, QPainter& painter, const QRectF& area) const;
    // The picture at that address as an office document embeds it: SVG, as the HTML
    // note shows it, and with `withPng` a PNG on white (900 x 630, about 144 dpi at
    // the figure's width on the page) for the readers that show no SVG. Blank for an
    // unknown address.
    OfficeFigure officeFigure(const QString& url, bool withPng) const;

private:
    struct Plots;
    std::unique_ptr<Plots> m_plots;
};

} // namespace tervox::document
