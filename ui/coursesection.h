#pragma once

#include "calc/completedrun.h"
#include "course/courseinputs.h"
#include "course/ratedpoint.h"
#include "text/regionalsettings.h"
#include "ui/coursesectionkind.h"

#include <QWidget>

#include <optional>
#include <string>

class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace tervox::ui {

class CourseInputForm;
class PlotView;

// One section of the course project over the rated point of the completed run: its
// inputs (CourseInputForm) with Compute and Defaults, the plot, the table of results
// and the buttons that save them. A refused input is told on the page in the alarm
// colour, with the table and the plot emptied: nothing is shown that the inputs did
// not give. The sections differ only in what they compute, tabulate and paint: their
// CourseSectionKind.
class CourseSection : public QWidget {
    Q_OBJECT
public:
    CourseSection(CourseSectionKind kind, QWidget* parent = nullptr);
    ~CourseSection() override;

    // The completed run (none before the first): the defaults for its rated point
    // fill the fields left at theirs, and the section computes with the fields.
    void setRun(const std::optional<calc::CompletedRun>& run,
                const text::RegionalSettings& settings);

    CourseInputForm* form() const { return m_form; }
    bool computed() const { return m_computed; }
    // What the last computation showed (empty before one, and after a refusal).
    const CourseSectionView& shown() const { return m_shown; }

    // Writes the picture (.png, .svg) as the name says; the status line tells the
    // outcome. Returns an empty string on success, otherwise the reason.
    QString savePicture(const QString& path);
    // Writes the table (.csv, .xlsx) as the name says: exact numbers under the
    // quantities' keys, a workbook with the run's inputs and the section's beside.
    QString saveTable(const QString& path);

public slots:
    // Reads the fields and computes; a refused input is told in the status line.
    void compute();
    // The fields back to the run's defaults, and the section computed with them.
    void restoreDefaults();

private:
    void showResult();
    void orderTabs();
    void showRefusal(const QString& reason);
    void choosePictureFile();
    void chooseTableFile();
    study::WorkbookInputs workbookInputs() const;
    const std::string& separator() const { return m_settings.decimalSeparator; }

    std::optional<calc::CompletedRun> m_run;
    std::optional<course::RatedPoint> m_rated;
    text::RegionalSettings m_settings;
    bool m_computed = false;
    CourseSectionKind m_kind;
    CourseSectionView m_shown;

    CourseInputForm* m_form = nullptr;
    QPushButton* m_compute = nullptr;
    QPushButton* m_defaults = nullptr;
    PlotView* m_view = nullptr;
    QLabel* m_status = nullptr;
    QTableWidget* m_table = nullptr;
    QTabWidget* m_results = nullptr;
    QPushButton* m_savePicture = nullptr;
    QPushButton* m_saveTable = nullptr;
};

} // namespace tervox::ui
