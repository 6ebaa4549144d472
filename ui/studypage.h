#pragma once

#include <QList>
#include <QPlainTextEdit>
#include <QString>

class QLabel;
class QLayout;
class QPushButton;
class QWidget;

namespace tervox::ui {

// What the study pages of the indicator diagram window share below their controls.

// What the pages and the diagram say before any run has completed. A function, not a
// constant: the text follows the translator in force.
QString NoRunText();

// The page's status line: wrapped and selectable, so a message can be copied.
QLabel* NewStatusLine(QWidget* page, const QString& objectName);

// The status line says that a file was saved at path, or why it was not.
void ShowSaveOutcome(QLabel* status, const QString& path, const QString& failure);

// The status line in the alarm colour (a computation that failed), or plain.
void ShowAlarm(QLabel* status, bool alarm);

// A read-only box, `lines` lines high, for what the status line announces (the points
// that stopped, the inputs not moved); hidden until the page gives it text.
QPlainTextEdit* NewMessageBox(QWidget* page, const QString& objectName, int lines,
                              QPlainTextEdit::LineWrapMode wrap);

// Lays the page out: the controls on top, the picture taking the room that is left,
// and under it the status line over the message box, beside a column of save buttons.
void LayOutStudyPage(QWidget* page, QLayout* controls, QWidget* picture, QLabel* status,
                     QPlainTextEdit* messages, const QList<QPushButton*>& saveButtons);

} // namespace tervox::ui
