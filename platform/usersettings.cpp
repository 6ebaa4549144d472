/*
 * Opens the program's INI settings in the user scope, organisation Tervox, application tervox.
 */
#include "platform/usersettings.h"

namespace tervox::platform {

QSettings UserSettings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tervox"),
                     QStringLiteral("tervox"));
}

} // namespace tervox::platform
