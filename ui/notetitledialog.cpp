#include "ui/notetitledialog.h"

#include "platform/usersettings.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tervox::ui {

namespace {

QString SettingsKey(note::TitleField field) {
    return QStringLiteral("NoteTitle/") +
           QString::fromUtf8(note::KeyOfTitleField(field).data(),
                             static_cast<qsizetype>(note::KeyOfTitleField(field).size()));
}

// The text on one line: every control character a space, then the blanks at either
// end dropped.
QString OneLine(QString text) {
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    return text.trimmed();
}

} // namespace

note::TitlePage StoredNoteTitle() {
    const QSettings settings = platform::UserSettings();
    note::TitlePage page;
    for (const auto& [field, key] : note::kTitleFieldKeys)
        page[field] = OneLine(settings.value(SettingsKey(field)).toString()).toStdString();
    return page;
}

bool StoreNoteTitle(const note::TitlePage& titlePage) {
    QSettings settings = platform::UserSettings();
    for (const auto& [field, key] : note::kTitleFieldKeys) {
        if (titlePage[field].empty())
            settings.remove(SettingsKey(field));
        else
            settings.setValue(SettingsKey(field), QString::fromStdString(titlePage[field]));
    }
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QString NoteTitleDialog::menuText() {
    return tr("Title page…");
}

QString NoteTitleDialog::labelText(note::TitleField field) {
    switch (field) {
    case note::TitleField::Institution:
        return tr("&Institution:");
    case note::TitleField::Discipline:
        return tr("&Discipline:");
    case note::TitleField::Student:
        return tr("&Student:");
    case note::TitleField::Group:
        return tr("&Group:");
    case note::TitleField::Supervisor:
        return tr("S&upervisor:");
    case note::TitleField::Variant:
        return tr("&Variant:");
    case note::TitleField::Prototype:
        return tr("&Prototype engine:");
    }
    return {};
}

NoteTitleDialog::NoteTitleDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("NoteTitleDialog"));
    setWindowTitle(tr("Title page of the note"));

    auto* column = new QVBoxLayout(this);
    auto* about = new QLabel(tr("The calculation note opens with a title page of these "
                                "fields. With every field empty it has none."),
                             this);
    about->setWordWrap(true);
    column->addWidget(about);

    auto* form = new QFormLayout;
    for (const auto& [field, key] : note::kTitleFieldKeys) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())));
        // Room for an institution's full name without scrolling.
        edit->setMinimumWidth(360);
        auto* label = new QLabel(labelText(field), this);
        label->setBuddy(edit);
        form->addRow(label, edit);
        m_fields[static_cast<std::size_t>(field)] = edit;
    }
    column->addLayout(form);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("Buttons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);

    // The fields in the order of the page, then the buttons.
    for (std::size_t i = 1; i < m_fields.size(); ++i)
        setTabOrder(m_fields[i - 1], m_fields[i]);
    setTabOrder(m_fields.back(), buttons);
    m_fields.front()->setFocus(Qt::OtherFocusReason);
}

void NoteTitleDialog::setTitlePage(const note::TitlePage& titlePage) {
    for (const auto& [field, key] : note::kTitleFieldKeys)
        m_fields[static_cast<std::size_t>(field)]->setText(
            QString::fromStdString(titlePage[field]));
}

note::TitlePage NoteTitleDialog::titlePage() const {
    note::TitlePage page;
    for (const auto& [field, key] : note::kTitleFieldKeys)
        page[field] = OneLine(m_fields[static_cast<std::size_t>(field)]->text()).toStdString();
    return page;
}

} // namespace tervox::ui
