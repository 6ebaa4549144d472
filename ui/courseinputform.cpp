#include "ui/courseinputform.h"

#include "calc/parsereal.h"
#include "calc/quantities.h"
#include "plot/quantitylabels.h"
#include "text/numberformat.h"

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

} // namespace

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
        Row row{input, {}, new QLineEdit(this), new QLabel(this)};
        const QString name = QLatin1String(input.name);
        row.edit->setObjectName(name);
        row.edit->setAccessibleName(plot::SpokenName(id));
        row.edit->setAlignment(Qt::AlignRight);
        row.edit->setFixedWidth(90);
        auto* caption = new QLabel(Caption(id), this);
        caption->setWordWrap(true);
        caption->setBuddy(row.edit);
        row.origin->setObjectName(name + QStringLiteral("Origin"));
        row.origin->setWordWrap(true);
        row.origin->setMinimumWidth(90);
        row.origin->setStyleSheet(QStringLiteral("color: #5a5a5a;"));
        m_grid->addWidget(caption, line, 0);
        m_grid->addWidget(row.edit, line, 1);
        m_grid->addWidget(row.origin, line, 2);
        connect(row.edit, &QLineEdit::returnPressed, this, &CourseInputForm::computeRequested);
        const std::size_t at = m_rows.size();
        connect(row.edit, &QLineEdit::textChanged, this, [this, at] { showOrigin(m_rows[at]); });
        m_rows.push_back(row);
        ++line;
    }
}

void CourseInputForm::setDefaults(const std::vector<course::InputDefault>& defaults,
                                  const std::string& decimalSeparator) {
    if (m_rows.empty())
        build(defaults);
    const bool separatorChanged = decimalSeparator != m_separator;
    m_separator = decimalSeparator;
    for (std::size_t i = 0; i < m_rows.size() && i < defaults.size(); ++i) {
        Row& row = m_rows[i];
        const bool untouched = row.edit->text().isEmpty() || row.edit->text() == row.defaultText;
        row.input = defaults[i];
        row.defaultText = text(defaults[i].value);
        if (untouched || separatorChanged)
            row.edit->setText(row.defaultText);
        showOrigin(row);
    }
}

void CourseInputForm::restoreDefaults() {
    for (Row& row : m_rows)
        row.edit->setText(row.defaultText);
}

void CourseInputForm::showOrigin(const Row& row) const {
    if (row.edit->text() != row.defaultText)
        row.origin->setText(tr("entered"));
    else if (row.input.source[0] == '\0')
        row.origin->setText(tr("assumed"));
    else
        row.origin->setText(tr("source %1").arg(QLatin1String(row.input.source)));
    row.origin->setAccessibleName(row.origin->text());
}

void CourseInputForm::readInto(course::CourseInputs& inputs) const {
    for (const Row& row : m_rows) {
        const std::string typed = row.edit->text().toStdString();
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
    for (const Row& row : m_rows)
        out.emplace_back(row.input.name, row.edit->text().toStdString());
    return out;
}

QList<QLineEdit*> CourseInputForm::fields() const {
    QList<QLineEdit*> out;
    for (const Row& row : m_rows)
        out << row.edit;
    return out;
}

QLineEdit* CourseInputForm::field(const QString& name) const {
    for (const Row& row : m_rows)
        if (row.edit->objectName() == name)
            return row.edit;
    return nullptr;
}

} // namespace tervox::ui
