#pragma once

#include "note/titlepage.h"

#include <QDialog>

#include <array>

class QLineEdit;

namespace tervox::ui {

// The course project's title page of the calculation note, kept in the user's
// settings under NoteTitle/<key> (the keys of note::kTitleFieldKeys); empty fields
// where none is kept. Every text is made one line (see NoteTitleDialog::titlePage).
note::TitlePage StoredNoteTitle();
// Keeps the title page, an empty field as no entry; false when the settings file
// could not be written.
[[nodiscard]] bool StoreNoteTitle(const note::TitlePage& titlePage);

// "Title page of the note": the seven fields of the title page, each a line edit
// named by its key with a label that takes the focus to it (Alt and the underlined
// letter); OK keeps them, Cancel or Escape leaves them as they were. The calculator
// opens it from its menu beside the note's entry.
class NoteTitleDialog : public QDialog {
    Q_OBJECT
public:
    // The calculator menu's entry that opens this dialog.
    static QString menuText();

    explicit NoteTitleDialog(QWidget* parent = nullptr);

    void setTitlePage(const note::TitlePage& titlePage);
    // The fields as typed, each on one line: control characters (a pasted line break,
    // a tab) become spaces, and the blanks at either end are dropped, so that a field
    // of blanks is empty.
    note::TitlePage titlePage() const;

private:
    static QString labelText(note::TitleField field);

    std::array<QLineEdit*, note::kTitleFieldCount> m_fields{};
};

} // namespace tervox::ui
