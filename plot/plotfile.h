#pragma once

#include <QByteArray>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;

namespace tervox::plot {

enum class FileFormat;

// Paints a whole picture into area (white background included).
using PlotPainter = std::function<void(QPainter& painter, const QRectF& area)>;

// What an SVG drawing says about itself in its <title> and <desc>.
struct PictureCaption {
    QString title;
    QString description;
};

// A picture file's description: the program, then what the picture shows
// ("Tervox Engine calc: p-V diagram of a run").
QString ProgramDescription(const QString& what);

// The logical size of an SVG picture: the canvas every picture is painted on, so that
// its text keeps its proportion to its lines wherever it is shown.
constexpr QSize kSvgPictureSize(900, 630);

// "Could not write <path>: <why>", the sentence every export failure is reported with.
QString CannotWrite(const QString& path, const QString& why);

// Writes bytes to path through a QSaveFile, so that the file appears whole or not at
// all. Returns an empty string on success, otherwise a CannotWrite sentence.
[[nodiscard]] QString WriteFileWhole(const QString& path, const QByteArray& bytes);

// The picture as an SVG document of kSvgPictureSize with the caption given; empty when
// it cannot be drawn. Needs a QGuiApplication (fonts).
QByteArray SvgPicture(const PlotPainter& paint, const PictureCaption& caption);

// Paints a picture (PNG 1200 x 840 pixels on white, or SVG 900 x 630 with the
// caption given) and writes it to path whole. Returns an empty string on success,
// otherwise a CannotWrite sentence. Needs a QGuiApplication (fonts).
[[nodiscard]] QString WritePictureFile(const QString& path, FileFormat format,
                                       const PlotPainter& paint, const PictureCaption& caption);

// The picture of a plot (any object with paint(QPainter&, const QRectF&)) written as
// WritePictureFile does, titled `title` and described as the program's picture of
// `what`.
template <typename Plot>
[[nodiscard]] QString WritePlotFile(const QString& path, FileFormat format, const Plot& plot,
                                    const QString& title, const QString& what) {
    return WritePictureFile(
        path, format, [&plot](QPainter& painter, const QRectF& area) { plot.paint(painter, area); },
        {title, ProgramDescription(what)});
}

} // namespace tervox::plot
