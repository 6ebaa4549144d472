#pragma once

#include <QSettings>

namespace tervox::platform {

// The user's settings of the program, ~/.config/Tervox/tervox.ini (below the test
// folder of QStandardPaths in its test mode): what the windows keep from run to run.
// Each caller opens it anew; QSettings writes the file whole under a lock.
QSettings UserSettings();

} // namespace tervox::platform
