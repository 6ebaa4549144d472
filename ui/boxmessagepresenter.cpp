#include "ui/boxmessagepresenter.h"

#include "platform/displaytexts.h"
#include "ui/applicationtitle.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace tervox::ui {

namespace {

// A modal box over the active window (or the desktop when there is none).
void ShowBox(QMessageBox::Icon icon, const QString& text) {
    const QPointer<QWidget> owner = QApplication::activeWindow();
    QMessageBox box(icon, QString::fromUtf8(kApplicationTitle), text, QMessageBox::Ok, owner);
    box.setWindowModality(Qt::ApplicationModal);
    // Messages carry what the user typed: never let it be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
    // The window manager may leave the activation anywhere once the box is gone; ask
    // for it back, so typing goes on in the control that had the focus (Qt gives the
    // window's focus widget the focus again when the window becomes active).
    if (owner && owner->isVisible() && !owner->isActiveWindow())
        owner->activateWindow();
}

} // namespace

void BoxMessagePresenter::showMessage(const QString& text) {
    ShowBox(QMessageBox::NoIcon, text);
}

void BoxMessagePresenter::showError(const QString& message) {
    ShowBox(QMessageBox::Critical,
            QString::fromStdString(platform::ErrorDisplayText(message.toStdString())));
}

} // namespace tervox::ui
