#include "ui/savefiledialog.h"

#include "plot/calcnotedocument.h"
#include "plot/diagramexport.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace tervox::ui {

namespace {

QString InDocuments(const QString& fileName) {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/') +
           fileName;
}

// Asks with the filters given, one per extension in that order. A name without one
// of the extensions (any case) takes the one of the chosen filter.
QString AskWithFilters(QWidget* parent, const QString& caption, const QString& fileName,
                       const QString& filters, const QStringList& extensions) {
    QString selected;
    const QString path =
        QFileDialog::getSaveFileName(parent, caption, InDocuments(fileName), filters, &selected);
    if (path.isEmpty() || extensions.contains(QFileInfo(path).suffix().toLower()))
        return path;
    const qsizetype chosen = filters.split(QStringLiteral(";;")).indexOf(selected);
    return path + QLatin1Char('.') + extensions.value(chosen, extensions.front());
}

} // namespace

QString AskPicturePath(QWidget* parent, const QString& caption, const QString& fileName) {
    return AskWithFilters(parent, caption, fileName,
                          QCoreApplication::translate("tervox::ui::SaveFileDialog",
                                                      "PNG picture (*.png);;SVG drawing (*.svg)"),
                          {QStringLiteral("png"), QStringLiteral("svg")});
}

QString AskTablePath(QWidget* parent, const QString& caption, const QString& fileName) {
    QString path = QFileDialog::getSaveFileName(
        parent, caption, InDocuments(fileName),
        QCoreApplication::translate("tervox::ui::SaveFileDialog", "Table (*.csv)"));
    if (path.isEmpty())
        return path;
    if (plot::DiagramFileFormatOf(path) != plot::DiagramFileFormat::Csv)
        path += QStringLiteral(".csv");
    return path;
}

QString AskStudyTablePath(QWidget* parent, const QString& caption, const QString& fileName) {
    return AskWithFilters(parent, caption, fileName,
                          QCoreApplication::translate("tervox::ui::SaveFileDialog",
                                                      "Table (*.csv);;Excel workbook (*.xlsx)"),
                          {QStringLiteral("csv"), QStringLiteral("xlsx")});
}

QString AskNotePath(QWidget* parent) {
    QString selected;
    QString path = QFileDialog::getSaveFileName(
        parent, QCoreApplication::translate("tervox::ui::SaveFileDialog", "Save the calculation note"),
        InDocuments(QStringLiteral("calculation-note.pdf")),
        QCoreApplication::translate(
            "tervox::ui::SaveFileDialog",
            "PDF document (*.pdf);;OpenDocument text (*.odt);;Web page (*.html *.htm)"),
        &selected);
    if (path.isEmpty() || plot::NoteFileFormatOf(path))
        return path;
    if (selected.contains(QLatin1String("odt")))
        return path + QStringLiteral(".odt");
    if (selected.contains(QLatin1String("html")))
        return path + QStringLiteral(".html");
    return path + QStringLiteral(".pdf");
}

} // namespace tervox::ui
