#include "document/notefigures.h"

#include "course/cyclepressure.h"
#include "plot/cyclepictures.h"
#include "plot/diagramplot.h"
#include "plot/heatbalanceplot.h"
#include "plot/kinematicsplot.h"
#include "plot/plotfile.h"
#include "plot/speedcharacteristicplot.h"

#include <QImage>
#include <QPainter>

#include <zlib.h>

#include <exception>
#include <optional>
#include <utility>
#include <vector>

namespace tervox::document {

struct NoteFigures::Plots {
    std::optional<plot::DiagramPlot> diagram;
    std::optional<plot::SpeedCharacteristicPlot> speed;
    std::optional<plot::HeatBalancePlot> heat;
    std::optional<plot::KinematicsPlot> kinematics;
    // The cycle sections' pictures, each with the section it belongs to.
    std::vector<std::pair<std::string, plot::NamedPicture>> cycle;
};

namespace {
// The rounded diagram is drawn over the theoretical one: the dynamics' copy where the
// dynamics was computed, otherwise the curve itself.
std::optional<course::PressureCurve> TheoreticalOf(const CycleSections& c) {
    if (c.dynamics)
        return c.dynamics->theoretical;
    try {
        return course::TheoreticalPressureCurve(c.rated, *c.kinematics);
    } catch (const std::exception&) {
        return std::nullopt; // the rounded diagram, built over it, would have failed too
    }
}
} // namespace

NoteFigures::NoteFigures(const NoteDocumentParts& parts) : m_plots(std::make_unique<Plots>()) {
    const QString separator = QString::fromStdString(parts.decimalSeparator);
    if (parts.diagram.ok())
        m_plots->diagram.emplace(parts.diagram, separator);
    if (parts.speed)
        m_plots->speed.emplace(*parts.speed, parts.ratedSpeed, separator);
    if (parts.heat)
        m_plots->heat.emplace(*parts.heat, separator);
    if (parts.kinematics)
        m_plots->kinematics.emplace(*parts.kinematics, separator);
    if (!parts.cycle)
        return;
    const CycleSections& c = *parts.cycle;
    const auto add = [this](const char* section, std::vector<plot::NamedPicture> pictures) {
        for (plot::NamedPicture& p : pictures)
            m_plots->cycle.emplace_back(section, std::move(p));
    };
    if (c.rounded && c.kinematics)
        if (const auto theoretical = TheoreticalOf(c))
            add("rounded", plot::RoundedDiagramPictures(c.rated, *c.kinematics, *c.rounded,
                                                        *theoretical, separator));
    if (c.dynamics)
        add("dynamics", plot::DynamicsPictures(*c.dynamics, separator));
    if (c.flywheel && c.dynamics)
        add("flywheel", plot::FlywheelPictures(*c.flywheel, c.dynamics->dynamics, separator));
}

NoteFigures::~NoteFigures() = default;

QString NoteFigures::diagramUrl() {
    return QStringLiteral("tervox-note:diagram");
}
QString NoteFigures::speedUrl() {
    return QStringLiteral("tervox-note:speed");
}
QString NoteFigures::heatUrl() {
    return QStringLiteral("tervox-note:heat");
}
QString NoteFigures::kinematicsUrl() {
    return QStringLiteral("tervox-note:kinematics");
}

QString NoteFigures::cycleUrl(const QString& name) {
    return QStringLiteral("tervox-note:") + name;
}

QStringList NoteFigures::cyclePictures(const std::string& section) const {
    QStringList out;
    for (const auto& [owner, picture] : m_plots->cycle)
        if (owner == section)
            out << picture.name;
    return out;
}

QStringList NoteFigures::urls() const {
    QStringList out;
    if (m_plots->diagram)
        out << diagramUrl();
    if (m_plots->speed)
        out << speedUrl();
    if (m_plots->heat)
        out << heatUrl();
    if (m_plots->kinematics)
        out << kinematicsUrl();
    for (const auto& [owner, picture] : m_plots->cycle)
        out << cycleUrl(picture.name);
    return out;
}

bool NoteFigures::paint(const QString& url, QPainter& painter, const QRectF& area) const {
    const auto draw = [&](const auto& plot) {
        if (!plot)
            return false;
        plot->paint(painter, area);
        return true;
    };
    if (url == diagramUrl())
        return draw(m_plots->diagram);
    if (url == speedUrl())
        return draw(m_plots->speed);
    if (url == heatUrl())
        return draw(m_plots->heat);
    if (url == kinematicsUrl())
        return draw(m_plots->kinematics);
    for (const auto& [owner, picture] : m_plots->cycle)
        if (url == cycleUrl(picture.name)) {
            picture.paint(painter, area);
            return true;
        }
    return false;
}

namespace {

void PutBigEndian32(QByteArray& out, quint32 v) {
    const char bytes[] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16),
                          static_cast<char>(v >> 8), static_cast<char>(v)};
    out.append(bytes, 4);
}

// A PNG chunk: the length of its data, its type, the data, the CRC of type and data.
void PutChunk(QByteArray& out, const char* type, const QByteArray& data) {
    PutBigEndian32(out, static_cast<quint32>(data.size()));
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(data);
    PutBigEndian32(
        out, static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef*>(out.constData() + start),
                                        static_cast<uInt>(out.size() - start))));
}

// An opaque image as a PNG file, 8-bit RGB, written for speed: rows unfiltered and
// deflated at zlib's fastest level. On a plot's white ground and thin lines that costs
// about a tenth in size against libpng's defaults, which try five filters on every
// row and deflate harder, and takes a fraction of the time. Empty when zlib fails.
QByteArray FastPng(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int width = rgb.width(), height = rgb.height();
    const std::size_t rowBytes = 1 + 3 * static_cast<std::size_t>(width);
    z_stream z{};
    if (deflateInit(&z, Z_BEST_SPEED) != Z_OK)
        return {};
    // Room for the worst case at once, so that deflate never waits for output space.
    QByteArray pixels(
        static_cast<qsizetype>(deflateBound(&z, static_cast<uLong>(rowBytes * height))),
        Qt::Uninitialized);
    z.next_out = reinterpret_cast<Bytef*>(pixels.data());
    z.avail_out = static_cast<uInt>(pixels.size());
    std::vector<Bytef> row(rowBytes); // a filter-type byte of 0 ("none"), then R G B
    int status = Z_OK;
    for (int y = 0; y < height && status == Z_OK; ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        Bytef* out = row.data() + 1;
        for (int x = 0; x < width; ++x, out += 3) {
            out[0] = static_cast<Bytef>(qRed(in[x]));
            out[1] = static_cast<Bytef>(qGreen(in[x]));
            out[2] = static_cast<Bytef>(qBlue(in[x]));
        }
        z.next_in = row.data();
        z.avail_in = static_cast<uInt>(row.size());
        status = deflate(&z, y + 1 == height ? Z_FINISH : Z_NO_FLUSH);
    }
    pixels.resize(static_cast<qsizetype>(z.total_out));
    deflateEnd(&z);
    if (status != Z_STREAM_END)
        return {};

    QByteArray header;
    PutBigEndian32(header, static_cast<quint32>(width));
    PutBigEndian32(header, static_cast<quint32>(height));
    // 8 bits a sample, truecolour, deflate, filter method 0 (each row names its
    // filter), not interlaced.
    header.append("\x08\x02\x00\x00\x00", 5);
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", pixels);
    PutChunk(png, "IEND", QByteArray());
    return png;
}

// The PNG beside a figure's SVG: the canvas's own size, about 144 dpi at the figure's
// 15.9 cm on the page. LibreOffice (7.4) shows this picture, not the SVG; the time to
// draw and deflate it grows with its area, and it is most of an office note's time.
constexpr QSize kOfficePngSize = plot::kSvgPictureSize;

} // namespace

OfficeFigure NoteFigures::officeFigure(const QString& url, bool withPng) const {
    const auto draw = [&](QPainter& painter, const QRectF& area) { paint(url, painter, area); };
    OfficeFigure out;
    out.svg = plot::SvgPicture(draw, {});
    if (withPng) {
        QImage image(kOfficePngSize, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        const QSizeF canvas(plot::kSvgPictureSize);
        painter.scale(kOfficePngSize.width() / canvas.width(),
                      kOfficePngSize.height() / canvas.height());
        draw(painter, QRectF(QPointF(0, 0), canvas));
        painter.end();
        out.png = FastPng(image);
    }
    return out;
}

} // namespace tervox::document
