/*
 * Saves a design study to a file whose kind is picked from the path's extension among
 * kStudyFormats: an xlsx workbook, a CSV table, or a picture painted by SweepPlot. Each branch
 * hands its bytes or its plot to a writer from plot/plotfile.h. Every failure comes back as a
 * sentence, and an empty string means success.
 */
#include "plot/sweepexport.h"

#include "plot/fileformat.h"
#include "plot/plotfile.h"
#include "plot/sweepplot.h"
#include "study/studyworkbook.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace tervox::plot {

namespace {

// The workbook made in a folder of its own, then written whole as the other files
// are: a study of the page is small, and its file appears complete or not at all.
QString WriteStudyWorkbookFile(const study::SweepStudy& study, const QString& path) {
    // The folder and the workbook made in it are removed when this object goes out of scope, on
    // every return path.
    const QTemporaryDir folder;
    if (!folder.isValid())
        return CannotWrite(path, folder.errorString());
    const QString made = folder.filePath(QStringLiteral("study.xlsx"));
    const std::string failure =
        WriteSweepStudyWorkbook(study, QFile::encodeName(made).toStdString());
    if (!failure.empty())
        return CannotWrite(path, QString::fromStdString(failure));
    QFile file(made);
    if (!file.open(QIODevice::ReadOnly))
        return CannotWrite(path, file.errorString());
    return WriteFileWhole(path, file.readAll());
}

} // namespace

QString WriteSweepFile(const study::SweepStudy& study, const QString& decimalSeparator,
                       const QString& path) {
    // The name is checked before the study, so a wrong extension is reported even for a failed or
    // empty study.
    const auto format = FileFormatOf(path, kStudyFormats);
    if (!format)
        return CannotWrite(path, NameMustEndIn(kStudyFormats));
    if (!study.ok())
        return QString::fromStdString(study.failure);
    if (study.points.empty())
        return QStringLiteral("There is no study to save: press Sweep first.");

    if (*format == FileFormat::Xlsx)
        return WriteStudyWorkbookFile(study, path);

    if (*format == FileFormat::Csv)
        return WriteFileWhole(path, QByteArray::fromStdString(study::SweepStudyCsv(
                                        study, decimalSeparator.toStdString())));
    SweepPlot plot(study, decimalSeparator);
    return WritePlotFile(path, *format, plot, QStringLiteral("Design study"),
                         QStringLiteral("Pe, eta_e, ge and D over one input"));
}

} // namespace tervox::plot
