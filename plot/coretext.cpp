/*
 * Looks up a core sentence in the tervox::CoreText translation context.
 */
#include "plot/coretext.h"

#include <QCoreApplication>

namespace tervox::plot {

QString CoreText(const std::string& text) {
    return QCoreApplication::translate("tervox::CoreText", text.c_str());
}

} // namespace tervox::plot
