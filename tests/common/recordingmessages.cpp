/*
 * Records the texts a presenter would show; errors go through the same display-text conversion
 * before they are stored.
 */
#include "common/recordingmessages.h"

#include "platform/displaytexts.h"

namespace tervox::ui::testing {

void RecordingMessages::showMessage(const QString& text) {
    m_messages.append(text);
}

void RecordingMessages::showError(const QString& message) {
    m_errors.append(QString::fromStdString(platform::ErrorDisplayText(message.toStdString())));
}

void RecordingMessages::clear() {
    m_messages.clear();
    m_errors.clear();
}

} // namespace tervox::ui::testing
