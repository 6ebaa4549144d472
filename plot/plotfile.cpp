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

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace tervox::plot {

namespace {

constexpr QSize kPngSize(1200, 840);

} // namespace

QString CannotWrite(const QString& path, const QString& why) {
    return QStringLiteral("Could not write %1: %2").arg(path, why);
}

namespace {

// Why a write failed: the system's words where it said them ("No space left on
// device"), which Qt's files forget on a short write ("Unknown error").
QString WriteFailure(int error, const QIODevice& file) {
    return error != 0 ? QString::fromLocal8Bit(std::strerror(error)) : file.errorString();
}

} // namespace

QString WriteFileWhole(const QString& path, const QByteArray& bytes) {
    // The links resolved here, as the kernel would follow them: QSaveFile would
    // follow any link itself, one planted in a shared folder too.
    const report::LinkedPath target = report::ResolveLinks(QFile::encodeName(path).toStdString());
    if (!target.ok())
        return CannotWrite(path, QString::fromStdString(target.refusal));
    const QString file = QFile::decodeName(QByteArray::fromStdString(target.file));
    // A device or pipe (/dev/stdout, a FIFO) has no place to swap: written straight.
    if (struct stat st{};
        ::stat(target.file.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
        QFile device(file);
        errno = 0;
        if (!device.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
            device.write(bytes) != bytes.size())
            return CannotWrite(path, WriteFailure(errno, device));
        return {};
    }
    QSaveFile save(file);
    if (!save.open(QIODevice::WriteOnly))
        return CannotWrite(path, save.errorString());
    errno = 0;
    if (save.write(bytes) != bytes.size() || !save.commit())
        return CannotWrite(path, WriteFailure(errno, save));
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
