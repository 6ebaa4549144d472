#pragma once

#include <QString>

#include <string>

namespace tervox::plot {

// A fixed sentence of the calculation or the studies (one marked TERVOX_TRANSLATABLE,
// "No diagram: …", "not moved: …") in the language of the translation in force; any
// other text as it is.
QString CoreText(const std::string& text);

} // namespace tervox::plot
