#include "ui/savefiledialog.h"

#include "plot/fileformat.h"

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

// Asks with one filter per format, in that order. A name that ends in one of the
// formats' extensions (any case) stays as it is; any other takes the extension of
// the chosen filter.
QString AskWithFilters(QWidget* parent, const QString& caption, const QString& fileName,
                       plot::FileFormats formats) {
    const QString filters = plot::DialogFilters(formats);
    const QStringList extensions = plot::MainExtensions(formats);
    const QStringList alsoTaken = plot::OtherExtensions(formats);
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
    return AskWithFilters(parent, caption, fileName, plot::kPictureFormats);
}

QString AskTablePath(QWidget* parent, const QString& caption, const QString& fileName) {
    return AskWithFilters(parent, caption, fileName, plot::kTableFormats);
}

QString AskStudyTablePath(QWidget* parent, const QString& caption, const QString& fileName) {
    return AskWithFilters(parent, caption, fileName, plot::kStudyTableFormats);
}

QString AskNotePath(QWidget* parent) {
    return AskWithFilters(
        parent,
        QCoreApplication::translate("tervox::ui::SaveFileDialog", "Save the calculation note"),
        QStringLiteral("calculation-note.pdf"), plot::kNoteFormats);
}

} // namespace tervox::ui
