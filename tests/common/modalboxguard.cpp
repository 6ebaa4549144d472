/*
 * While started, polls every 50 ms for the active modal widget; each one other than the allowed
 * window is recorded by title (plus text for a message box) and then dismissed.
 */
#include "common/modalboxguard.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QWidget>

namespace tervox::ui::testing {

ModalBoxGuard::ModalBoxGuard(QObject* parent) : QObject(parent) {
    m_timer.setInterval(50);
    connect(&m_timer, &QTimer::timeout, this, &ModalBoxGuard::check);
}

void ModalBoxGuard::start() {
    m_seen.clear();
    // start() forgets any allowed window, so allow() has to be called after start().
    m_allowed = nullptr;
    m_timer.start();
}

void ModalBoxGuard::stop() {
    m_timer.stop();
}

void ModalBoxGuard::check() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == m_allowed)
        return;
    QString text = modal->windowTitle();
    if (auto* box = qobject_cast<QMessageBox*>(modal))
        text += QStringLiteral(": ") + box->text();
    m_seen.append(text);
    // A dialog is rejected, which ends its exec() call; other widgets are just closed.
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}

} // namespace tervox::ui::testing
