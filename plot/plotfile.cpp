#include "plot/plotfile.h"

#include "plot/fileformat.h"
#include "report/linkedpath.h"

#include "text/programname.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace tervox::plot {

namespace {

constexpr QSize kPngSize(1200, 840);

} // namespace

QString CannotWrite(const QString& path, const QString& why) {
    return QStringLiteral("Could not write %1: %2").arg(path, why);
}

QString WriteFileWhole(const QString& path, const QByteArray& bytes) {
    // The links resolved here, as the kernel would follow them: QSaveFile would
    // follow any link itself, one planted in a shared folder too.
    const report::LinkedPath target = report::ResolveLinks(QFile::encodeName(path).toStdString());
    if (!target.ok())
        return CannotWrite(path, QString::fromStdString(target.refusal));
    QSaveFile file(QFile::decodeName(QByteArray::fromStdString(target.file)));
    if (!file.open(QIODevice::WriteOnly))
        return CannotWrite(path, file.errorString());
    if (file.write(bytes) != bytes.size() || !file.commit())
        return CannotWrite(path, file.errorString());
    return {};
}

QString ProgramDescription(const QString& what) {
    return QString::fromUtf8(text::kProgramName) + QStringLiteral(": ") + what;
}

QByteArray SvgPicture(const PlotPainter& paint, const PictureCaption& caption) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(kSvgPictureSize);
    svg.setViewBox(QRect(QPoint(0, 0), kSvgPictureSize));
    svg.setTitle(caption.title);
    svg.setDescription(caption.description);
    QPainter painter;
    if (!painter.begin(&svg))
        return {};
    paint(painter, QRectF(QPointF(0, 0), QSizeF(kSvgPictureSize)));
    painter.end();
    return bytes;
}

QString WritePictureFile(const QString& path, FileFormat format, const PlotPainter& paint,
                         const PictureCaption& caption) {
    // Drawn in memory first: a picture that cannot be drawn leaves no file behind.
    if (format != FileFormat::Png && format != FileFormat::Svg)
        return CannotWrite(path, NameMustEndIn(kPictureFormats));
    QByteArray bytes;
    if (format == FileFormat::Png) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImage image(kPngSize, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        paint(painter, QRectF(QPointF(0, 0), QSizeF(kPngSize)));
        painter.end();
        if (!image.save(&buffer, "PNG"))
            return CannotWrite(path, QStringLiteral("the picture could not be encoded"));
    } else {
        bytes = SvgPicture(paint, caption);
        if (bytes.isEmpty())
            return CannotWrite(path, QStringLiteral("the picture could not be drawn"));
    }
    return WriteFileWhole(path, bytes);
}

} // namespace tervox::plot
