/*
 * Reads the system locale's decimal point and short date format into the calculation's regional
 * settings, and builds the default report file path in the documents folder or, failing that, the
 * home folder.
 */
#include "platform/platformsettings.h"

#include <QDir>
#include <QLocale>
#include <QStandardPaths>

namespace tervox::platform {

text::RegionalSettings SystemRegionalSettings() {
    const QLocale locale = QLocale::system();
    text::RegionalSettings settings;
    settings.decimalSeparator = locale.decimalPoint().toStdString();
    settings.shortDateFormat = locale.dateFormat(QLocale::ShortFormat).toStdString();
    return settings;
}

QString DefaultReportPath() {
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // QStandardPaths gives an empty string when the system names no documents folder.
    if (documents.isEmpty())
        documents = QDir::homePath();
    return QDir(documents).filePath(QStringLiteral("Tervox/result.txt"));
}

} // namespace tervox::platform
