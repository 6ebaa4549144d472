/*
 * Gives each FileFormat a table row with the extension it is written with, an optional second
 * extension and a translatable description, and builds from that table the lookups and texts the
 * export dialogs use. The table is indexed directly by the enum's value, so a compile-time check
 * holds the rows in enum order. Each public function walks the given span in its own order, so
 * results follow the order each caller lists.
 */
#include "plot/fileformat.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <array>

namespace tervox::plot {

namespace {

struct FormatRow {
    FileFormat format;
    const char* extension;      // the one it is written with
    const char* otherExtension; // another it is known by, or nullptr
    const char* description;    // for the file dialog
};

// QT_TRANSLATE_NOOP only marks the descriptions for extraction; the context here must match the
// one DialogFilters passes to translate, or the text stays untranslated.
constexpr std::array<FormatRow, 9> kFormats = {{
    {FileFormat::Png, "png", nullptr, QT_TRANSLATE_NOOP("tervox::plot::FileFormat", "PNG picture")},
    {FileFormat::Svg, "svg", nullptr, QT_TRANSLATE_NOOP("tervox::plot::FileFormat", "SVG drawing")},
    {FileFormat::Csv, "csv", nullptr, QT_TRANSLATE_NOOP("tervox::plot::FileFormat", "Table")},
    {FileFormat::Xlsx, "xlsx", nullptr,
     QT_TRANSLATE_NOOP("tervox::plot::FileFormat", "Excel workbook")},
    {FileFormat::Pdf, "pdf", nullptr,
     QT_TRANSLATE_NOOP("tervox::plot::FileFormat", "PDF document")},
    {FileFormat::Odt, "odt", nullptr,
     QT_TRANSLATE_NOOP("tervox::plot::FileFormat", "OpenDocument text")},
    {FileFormat::Html, "html", "htm", QT_TRANSLATE_NOOP("tervox::plot::FileFormat", "Web page")},
    {FileFormat::Docx, "docx", nullptr,
     QT_TRANSLATE_NOOP("tervox::plot::FileFormat", "Word document")},
    {FileFormat::Tex, "tex", nullptr,
     QT_TRANSLATE_NOOP("tervox::plot::FileFormat", "LaTeX document")},
}};

// Stops at the first row whose format differs from its index; because static_assert runs it while
// compiling, reordering the enum or the table alone breaks the build.
constexpr bool InFormatOrder() {
    for (std::size_t i = 0; i < kFormats.size(); ++i)
        if (static_cast<std::size_t>(kFormats[i].format) != i)
            return false;
    return true;
}
static_assert(InFormatOrder(), "kFormats must list the formats in FileFormat order");

// No bounds check: the static_assert above guarantees that rows 0 to 8 hold the enum's nine values
// in order.
const FormatRow& RowOf(FileFormat format) {
    return kFormats[static_cast<std::size_t>(format)];
}

} // namespace

std::optional<FileFormat> FileFormatOf(const QString& path, FileFormats among) {
    // suffix() is the text after the last dot, lowercased so "Plot.PNG" matches png; a name
    // without a dot gives an empty suffix, which no row matches.
    const QString suffix = QFileInfo(path).suffix().toLower();
    // The first match in the caller's order wins, and a known extension whose format is not in
    // among is not matched.
    for (const FileFormat format : among) {
        const FormatRow& row = RowOf(format);
        if (suffix == QLatin1String(row.extension) ||
            (row.otherExtension && suffix == QLatin1String(row.otherExtension)))
            return format;
    }
    return std::nullopt;
}

QString ExtensionsText(FileFormats among) {
    QString list;
    // Three formats give ".png, .svg or .csv", two give ".png or .svg", one gives ".png", and an
    // empty span gives an empty string.
    for (std::size_t i = 0; i < among.size(); ++i) {
        if (i > 0)
            list += i + 1 == among.size() ? QStringLiteral(" or ") : QStringLiteral(", ");
        list += QLatin1Char('.') + QLatin1String(RowOf(among[i]).extension);
    }
    return list;
}

QString NameMustEndIn(FileFormats among) {
    return QStringLiteral("the name must end in ") + ExtensionsText(among);
}

QString DialogFilters(FileFormats among) {
    QStringList filters;
    for (const FileFormat format : among) {
        const FormatRow& row = RowOf(format);
        QString patterns = QStringLiteral("*.") + QLatin1String(row.extension);
        // The html row yields "*.html *.htm", so the dialog shows files with either ending.
        if (row.otherExtension)
            patterns += QStringLiteral(" *.") + QLatin1String(row.otherExtension);
        filters << QStringLiteral("%1 (%2)").arg(
            QCoreApplication::translate("tervox::plot::FileFormat", row.description), patterns);
    }
    // Qt's file dialogs separate filters with ";;".
    return filters.join(QStringLiteral(";;"));
}

QStringList MainExtensions(FileFormats among) {
    QStringList out;
    for (const FileFormat format : among)
        out << QLatin1String(RowOf(format).extension);
    return out;
}

// Only rows with a second extension contribute, so kNoteFormats yields just "htm".
QStringList OtherExtensions(FileFormats among) {
    QStringList out;
    for (const FileFormat format : among)
        if (const char* other = RowOf(format).otherExtension)
            out << QLatin1String(other);
    return out;
}

} // namespace tervox::plot
