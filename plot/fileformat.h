#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <span>

namespace tervox::plot {

// Every kind of file the program writes from a window or tervox-calc's pictures and
// notes, known by the extension of its name.
enum class FileFormat { Png, Svg, Csv, Xlsx, Pdf, Odt, Html, Docx, Tex };

using FileFormats = std::span<const FileFormat>;

// What each export takes, in the order its dialog offers them.
inline constexpr FileFormat kPictureFormats[] = {FileFormat::Png, FileFormat::Svg};
inline constexpr FileFormat kDiagramFormats[] = {FileFormat::Png, FileFormat::Svg, FileFormat::Csv};
inline constexpr FileFormat kStudyFormats[] = {FileFormat::Png, FileFormat::Svg, FileFormat::Csv,
                                               FileFormat::Xlsx};
inline constexpr FileFormat kStudyTableFormats[] = {FileFormat::Csv, FileFormat::Xlsx};
inline constexpr FileFormat kTableFormats[] = {FileFormat::Csv};
inline constexpr FileFormat kNoteFormats[] = {FileFormat::Pdf, FileFormat::Docx, FileFormat::Odt,
                                              FileFormat::Html, FileFormat::Tex};

// The format among those given that the name asks for by its extension, in any case
// (.html and .htm are both a web page); nothing for any other name.
[[nodiscard]] std::optional<FileFormat> FileFormatOf(const QString& path, FileFormats among);

// ".png, .svg or .csv"
QString ExtensionsText(FileFormats among);
// "the name must end in .png, .svg or .csv": why a name of another kind is refused.
QString NameMustEndIn(FileFormats among);

// The file dialog's filters, "PNG picture (*.png);;SVG drawing (*.svg)", in the
// language of the translation in force.
QString DialogFilters(FileFormats among);

// The extension each format is written with ("png", "html"), in order, and the
// other extensions it is also known by ("htm").
QStringList MainExtensions(FileFormats among);
QStringList OtherExtensions(FileFormats among);

} // namespace tervox::plot
