#pragma once

#include <QGuiApplication>

#include <memory>

namespace tervox::cli {

// The pictures need fonts, and fonts need a GUI application; this program has no
// window, so the application draws off screen whatever display there is. Nullptr
// when an application already runs.
std::unique_ptr<QGuiApplication> OffscreenApplication();

} // namespace tervox::cli
