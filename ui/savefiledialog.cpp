#include "ui/savefiledialog.h"

#include "plot/diagramexport.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QStandardPaths>

namespace tervox::ui {

namespace {

QString InDocuments(const QString& fileName) {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/') +
           fileName;
}

} // namespace

QString AskPicturePath(QWidget* parent, const QString& caption, const QString& fileName) {
    QString selected;
    QString path = QFileDialog::getSaveFileName(
        parent, caption, InDocuments(fileName),
        QCoreApplication::translate("tervox::ui::SaveFileDialog",
                                    "PNG picture (*.png);;SVG drawing (*.svg)"),
        &selected);
    if (path.isEmpty())
        return path;
    // A name without a known extension takes the one of the chosen filter.
    const auto format = plot::DiagramFileFormatOf(path);
    if (!format || *format == plot::DiagramFileFormat::Csv)
        path += selected.contains(QLatin1String("svg")) ? QStringLiteral(".svg")
                                                        : QStringLiteral(".png");
    return path;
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

} // namespace tervox::ui
