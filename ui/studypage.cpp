#include "ui/studypage.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace tervox::ui {

QString NoRunText() {
    return QCoreApplication::translate(
        "tervox::ui::StudyPage",
        "No run has completed yet. Press the calculate button, then open the indicator diagram "
        "again.");
}

void ShowSaveOutcome(QLabel* status, const QString& path, const QString& failure) {
    status->setText(failure.isEmpty()
                        ? QCoreApplication::translate("tervox::ui::StudyPage", "Saved %1").arg(path)
                        : failure);
}

void ShowAlarm(QLabel* status, bool alarm) {
    status->setStyleSheet(alarm ? QStringLiteral("color: #a02818;") : QString());
}

QLabel* NewStatusLine(QWidget* page, const QString& objectName) {
    auto* status = new QLabel(page);
    status->setObjectName(objectName);
    status->setWordWrap(true);
    status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    status->setAccessibleName(QCoreApplication::translate("tervox::ui::StudyPage", "Status"));
    return status;
}

QPlainTextEdit* NewMessageBox(QWidget* page, const QString& objectName, int lines,
                              QPlainTextEdit::LineWrapMode wrap) {
    auto* box = new QPlainTextEdit(page);
    box->setObjectName(objectName);
    box->setReadOnly(true);
    box->setLineWrapMode(wrap);
    box->setAccessibleName(
        QCoreApplication::translate("tervox::ui::StudyPage", "Points that stopped"));
    box->setFixedHeight(box->fontMetrics().lineSpacing() * lines + 12);
    box->setVisible(false);
    return box;
}

void LayOutStudyPage(QWidget* page, QLayout* controls, QWidget* picture, QLabel* status,
                     QPlainTextEdit* messages, const QList<QPushButton*>& saveButtons) {
    auto* told = new QVBoxLayout;
    told->addWidget(status);
    told->addWidget(messages);
    auto* save = new QVBoxLayout;
    for (QPushButton* button : saveButtons)
        save->addWidget(button);
    save->addStretch(1);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(told, 1);
    bottom->addSpacing(8);
    bottom->addLayout(save);

    auto* column = new QVBoxLayout(page);
    column->addLayout(controls);
    column->addWidget(picture, 1);
    column->addLayout(bottom);
}

} // namespace tervox::ui
