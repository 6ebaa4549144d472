#include "ui/savefiledialog.h"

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

// Asks with the filters given, one per extension in that order. A name that ends in
// one of the extensions, or of the others also taken (any case), stays as it is;
// any other takes the extension of the chosen filter.
QString AskWithFilters(QWidget* parent, const QString& caption, const QString& fileName,
                       const QString& filters, const QStringList& extensions,
                       const QStringList& alsoTaken = {}) {
    QString selected;
    const QString path =
        QFileDialog::getSaveFileName(parent, caption, InDocuments(fileName), filters, &selected);
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (path.isEmpty() || extensions.contains(suffix) || alsoTaken.contains(suffix))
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
    return AskWithFilters(parent, caption, fileName,
                          QCoreApplication::translate("tervox::ui::SaveFileDialog", "Table (*.csv)"),
                          {QStringLiteral("csv")});
}

QString AskStudyTablePath(QWidget* parent, const QString& caption, const QString& fileName) {
    return AskWithFilters(parent, caption, fileName,
                          QCoreApplication::translate("tervox::ui::SaveFileDialog",
                                                      "Table (*.csv);;Excel workbook (*.xlsx)"),
                          {QStringLiteral("csv"), QStringLiteral("xlsx")});
}

QString AskNotePath(QWidget* parent) {
    return AskWithFilters(
        parent, QCoreApplication::translate("tervox::ui::SaveFileDialog", "Save the calculation note"),
        QStringLiteral("calculation-note.pdf"),
        QCoreApplication::translate(
            "tervox::ui::SaveFileDialog",
            "PDF document (*.pdf);;OpenDocument text (*.odt);;Web page (*.html *.htm)"),
        {QStringLiteral("pdf"), QStringLiteral("odt"), QStringLiteral("html")},
        {QStringLiteral("htm")});
}

} // namespace tervox::ui
