#include "ui/studypage.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace tervox::ui {

QLabel* NewStatusLine(QWidget* page, const QString& objectName) {
    auto* status = new QLabel(page);
    status->setObjectName(objectName);
    status->setWordWrap(true);
    status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return status;
}

QPlainTextEdit* NewMessageBox(QWidget* page, const QString& objectName, int lines,
                              QPlainTextEdit::LineWrapMode wrap) {
    auto* box = new QPlainTextEdit(page);
    box->setObjectName(objectName);
    box->setReadOnly(true);
    box->setLineWrapMode(wrap);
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
