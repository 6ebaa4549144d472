/*
 * Builds and reads a grid of course inputs, one row per default: a right-aligned line edit for
 * numbers, or a combo box for the inputs listed in kChoices, each with a caption and an origin
 * label. setDefaults builds the rows on its first call, then refreshes their default texts and
 * keeps what the user typed unless the decimal separator changed. showOrigin marks whether a row
 * holds its default. readInto parses the texts with the current separator into CourseInputs. Rows
 * are matched to defaults by position, so every call must pass the defaults in the order of the
 * first.
 */
#include "ui/courseinputform.h"

#include "calc/parsereal.h"
#include "calc/quantities.h"
#include "plot/quantitylabels.h"
#include "text/numberformat.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace tervox::ui {

namespace {

calc::QuantityId QuantityOfInput(const course::InputDefault& input) {
    // Every course input has its row in the table of quantities under its own name.
    return calc::QuantityOfKey(input.name).value_or(calc::QuantityId::esc_a);
}

// "nmin, min⁻¹ – lowest speed of the characteristic": what the field holds.
QString Caption(calc::QuantityId id) {
    return plot::SymbolAndUnit(id) + QStringLiteral(" \u2013 ") + plot::LabelOf(id).meaning;
}

// Inputs that choose: their ways in the order of their values 0, 1, …
struct ChoiceInput {
    const char* name;
    std::vector<const char*> ways;
};
// The position of a way is the value the input takes: "rounded diagram" is stored as 1.
const ChoiceInput kChoices[] = {
    {"dyn_rounded",
     {QT_TRANSLATE_NOOP("tervox::ui::CourseInputForm", "theoretical diagram"),
      QT_TRANSLATE_NOOP("tervox::ui::CourseInputForm", "rounded diagram")}},
};

const ChoiceInput* ChoiceOf(const course::InputDefault& input) {
    for (const ChoiceInput& c : kChoices)
        if (std::string_view(c.name) == input.name)
            return &c;
    return nullptr;
}

} // namespace

QWidget* CourseInputForm::Row::editor() const {
    // build sets exactly one of edit and list in each row.
    return edit ? static_cast<QWidget*>(edit) : static_cast<QWidget*>(list);
}

QString CourseInputForm::Row::current() const {
    // A choice reports its index as text, "0" or "1", so comparisons with defaultText work the
    // same way for both kinds of row.
    return edit ? edit->text() : QString::number(list->currentIndex());
}

void CourseInputForm::Row::setCurrent(const QString& text) const {
    if (edit)
        edit->setText(text);
    else
        list->setCurrentIndex(text.toInt());
}

CourseInputForm::CourseInputForm(QWidget* parent) : QWidget(parent) {
    m_grid = new QGridLayout(this);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setColumnStretch(0, 1);
}

QString CourseInputForm::text(long double value) const {
    return QString::fromStdString(text::FormatNumber(value, m_separator));
}

void CourseInputForm::build(const std::vector<course::InputDefault>& defaults) {
    int line = 0;
    for (const course::InputDefault& input : defaults) {
        const calc::QuantityId id = QuantityOfInput(input);
        Row row{input, {}, nullptr, nullptr, new QLabel(this)};
        const QString name = QLatin1String(input.name);
        if (const ChoiceInput* choice = ChoiceOf(input)) {
            row.list = new QComboBox(this);
            for (const char* way : choice->ways)
                row.list->addItem(QCoreApplication::translate("tervox::ui::CourseInputForm", way));
            row.list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        } else {
            row.edit = new QLineEdit(this);
            row.edit->setAlignment(Qt::AlignRight);
            row.edit->setFixedWidth(90);
        }
        QWidget* editor = row.editor();
        editor->setObjectName(name);
        editor->setAccessibleName(plot::SpokenName(id));
        auto* caption = new QLabel(Caption(id), this);
        caption->setWordWrap(true);
        caption->setBuddy(editor);
        row.origin->setObjectName(name + QStringLiteral("Origin"));
        row.origin->setWordWrap(true);
        row.origin->setMinimumWidth(90);
        row.origin->setStyleSheet(QStringLiteral("color: #5a5a5a;"));
        if (row.list) {
            // A choice's ways are words: the list takes the caption's width, under it.
            m_grid->addWidget(caption, line, 0, 1, 3);
            ++line;
            m_grid->addWidget(editor, line, 0, 1, 2, Qt::AlignRight);
        } else {
            m_grid->addWidget(caption, line, 0);
            m_grid->addWidget(editor, line, 1);
        }
        m_grid->addWidget(row.origin, line, 2);
        // at is the index the row will have. The lambdas capture this index, not a reference into
        // m_rows, because push_back may reallocate the vector and move the rows.
        const std::size_t at = m_rows.size();
        if (row.edit) {
            // Enter in a field requests a computation; typing only refreshes the origin label.
            connect(row.edit, &QLineEdit::returnPressed, this, &CourseInputForm::computeRequested);
            connect(row.edit, &QLineEdit::textChanged, this,
                    [this, at] { showOrigin(m_rows[at]); });
        } else {
            // A choice computes at once: there is no text to finish.
            connect(row.list, &QComboBox::activated, this, &CourseInputForm::computeRequested);
            connect(row.list, &QComboBox::currentIndexChanged, this,
                    [this, at] { showOrigin(m_rows[at]); });
        }
        m_rows.push_back(row);
        ++line;
    }
}

void CourseInputForm::setDefaults(const std::vector<course::InputDefault>& defaults,
                                  const std::string& decimalSeparator) {
    // Rows are built only once, and the loop stops at the shorter of the rows and the defaults.
    if (m_rows.empty())
        build(defaults);
    const bool separatorChanged = decimalSeparator != m_separator;
    m_separator = decimalSeparator;
    for (std::size_t i = 0; i < m_rows.size() && i < defaults.size(); ++i) {
        Row& row = m_rows[i];
        // This is checked before defaultText is replaced. A row that is empty or shows the old
        // default takes the new one, and a text the user typed is kept.
        const bool untouched = row.current().isEmpty() || row.current() == row.defaultText;
        row.input = defaults[i];
        // A choice's value is truncated to its index, so 1.0 becomes "1".
        row.defaultText = row.list ? QString::number(static_cast<int>(defaults[i].value))
                                   : text(defaults[i].value);
        // A change of separator rewrites every field with its new default, including the ones the
        // user typed in.
        if (untouched || (separatorChanged && row.edit))
            row.setCurrent(row.defaultText);
        showOrigin(row);
    }
}

void CourseInputForm::restoreDefaults() {
    for (Row& row : m_rows)
        row.setCurrent(row.defaultText);
}

void CourseInputForm::showOrigin(const Row& row) const {
    if (row.current() != row.defaultText)
        row.origin->setText(tr("entered"));
    else if (row.input.source[0] == '\0')
        row.origin->setText(tr("assumed"));
    else
        row.origin->setText(tr("source %1").arg(QLatin1String(row.input.source)));
    row.origin->setAccessibleName(row.origin->text());
}

void CourseInputForm::readInto(course::CourseInputs& inputs) const {
    for (const Row& row : m_rows) {
        if (row.list) {
            // A choice passes its index as the value, without parsing.
            course::SetCourseInput(inputs, row.input.name, row.list->currentIndex());
            continue;
        }
        const std::string typed = row.edit->text().toStdString();
        // The text is parsed with the separator from the last setDefaults call. The first field
        // that fails throws, and the inputs set before it stay in inputs.
        const auto value = calc::TryParseReal(typed, m_separator);
        if (!value)
            throw course::CourseInputError(
                tr("%1: \u201c%2\u201d is not a number (the decimal separator is \u201c%3\u201d)")
                    .arg(plot::LabelOf(QuantityOfInput(row.input)).symbol, row.edit->text(),
                         QString::fromStdString(m_separator))
                    .toStdString());
        course::SetCourseInput(inputs, row.input.name, *value);
    }
}

std::vector<std::pair<std::string, std::string>> CourseInputForm::texts() const {
    std::vector<std::pair<std::string, std::string>> out;
    // Each input name is paired with what its editor shows, and a choice shows its index.
    for (const Row& row : m_rows)
        out.emplace_back(row.input.name, row.current().toStdString());
    return out;
}

QList<QLineEdit*> CourseInputForm::fields() const {
    // Only line edits are listed; editors() lists every row.
    QList<QLineEdit*> out;
    for (const Row& row : m_rows)
        if (row.edit)
            out << row.edit;
    return out;
}

QList<QWidget*> CourseInputForm::editors() const {
    QList<QWidget*> out;
    for (const Row& row : m_rows)
        out << row.editor();
    return out;
}

QComboBox* CourseInputForm::choice(const QString& name) const {
    for (const Row& row : m_rows)
        if (row.list && row.list->objectName() == name)
            return row.list;
    return nullptr;
}

QLineEdit* CourseInputForm::field(const QString& name) const {
    for (const Row& row : m_rows)
        if (row.edit && row.edit->objectName() == name)
            return row.edit;
    return nullptr;
}

} // namespace tervox::ui
