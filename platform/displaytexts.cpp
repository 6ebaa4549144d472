#include "platform/displaytexts.h"

namespace tervox::platform {

std::string SavedResultsMessage(const std::string& reportPath) {
    return "Your results saved in \"" + reportPath + "\"";
}

std::string ErrorDisplayText(const std::string& message) {
    // A message that ends in "." or in anything that sorts below it (a blank, "!",
    // ")", ",", "-" ...) is shown as it is; any other gets a full stop.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + ".";
    return message;
}

} // namespace tervox::platform
