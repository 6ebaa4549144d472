#pragma once

#include "course/courseinputs.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <string>
#include <utility>
#include <vector>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;

namespace tervox::ui {

// The inputs of one course section as a column of fields: each captioned from the
// table of quantities (symbol, meaning, unit), holding its default for the run's
// engine type until the user types another, and beside it where that default comes
// from (a source of the method's list, or "assumed"), or that the value was entered.
// An input that chooses between a few ways (the pressure the dynamics takes) is a list
// of them, its value the chosen one's index.
class CourseInputForm : public QWidget {
    Q_OBJECT
public:
    explicit CourseInputForm(QWidget* parent = nullptr);

    // The section's inputs and their defaults, written with the decimal separator
    // given. Fields the user has left at their former default take the new one; a
    // text the user typed stays, unless the separator changed.
    void setDefaults(const std::vector<course::InputDefault>& defaults,
                     const std::string& decimalSeparator);
    // Every field back to its default.
    void restoreDefaults();

    // Sets the inputs from the texts; throws course::CourseInputError for a text that
    // is not a number under the separator (naming the field), or that the section
    // refuses as SetCourseInput does.
    void readInto(course::CourseInputs& inputs) const;

    // The number field of that name (none for a choice).
    QLineEdit* field(const QString& name) const;
    // The choice of that name (none for a number).
    QComboBox* choice(const QString& name) const;
    // The number fields from the top down.
    QList<QLineEdit*> fields() const;
    // Every field and choice from the top down, as Tab goes.
    QList<QWidget*> editors() const;
    // Each input's name and text as it stands (a choice's index).
    std::vector<std::pair<std::string, std::string>> texts() const;

signals:
    // Enter in a field: compute with the texts as they stand.
    void computeRequested();

private:
    struct Row {
        course::InputDefault input;
        QString defaultText;
        QLineEdit* edit = nullptr; // a number's
        QComboBox* list = nullptr; // or a choice's
        QLabel* origin = nullptr;
        QWidget* editor() const;
        QString current() const; // the text, or the choice's index as a number
        void setCurrent(const QString& text) const;
    };
    void build(const std::vector<course::InputDefault>& defaults);
    void showOrigin(const Row& row) const;
    QString text(long double value) const;

    QGridLayout* m_grid = nullptr;
    std::vector<Row> m_rows;
    std::string m_separator;
};

} // namespace tervox::ui
