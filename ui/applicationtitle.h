#pragma once

#include "text/programname.h"

namespace tervox::ui {

// The application's title: the taskbar name and the caption of every message box.
inline constexpr const auto& kApplicationTitle = text::kProgramName;

} // namespace tervox::ui
