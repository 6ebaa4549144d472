#pragma once

#include <string>

namespace tervox::platform {

// The message that ends a completed run: Your results saved in "PATH"
std::string SavedResultsMessage(const std::string& reportPath);

// The text an error box shows for an error message: a full stop is appended unless
// the message is empty or already ends in "." or a character that sorts below it
// (a blank, "!", ")", ",", "-" and the like).
std::string ErrorDisplayText(const std::string& message);

} // namespace tervox::platform
