#pragma once

#include "calc/completedrun.h"
#include "course/courseinputs.h"
#include "course/ratedpoint.h"
#include "text/regionalsettings.h"
#include "ui/coursesectionkind.h"

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace tervox::ui {

class CourseInputForm;
class PlotView;

// One section of the course project over the rated point of the completed run: its
// inputs (CourseInputForm) with Compute and Defaults, its plots and tables (a tab
// each inside the Plot and Table tabs where it has several), and the buttons that
// save the picture and the table in view. A refused input is told on the page in the
// alarm colour, with the tables and the plots emptied: nothing is shown that the
// inputs did not give. The sections differ only in what they compute, tabulate and
// paint: their CourseSectionKind. A section can compute with the inputs of sections
// before it on the page (the rounded diagram with the kinematics' rod ratio and step).
class CourseSection : public QWidget {
    Q_OBJECT
public:
    CourseSection(CourseSectionKind kind, QWidget* parent = nullptr);
    ~CourseSection() override;

    // The completed run (none before the first): the defaults for its rated point
    // fill the fields left at theirs, and the section computes with the fields.
    void setRun(const std::optional<calc::CompletedRun>& run,
                const text::RegionalSettings& settings);

    // The sections whose inputs this one also computes with, each under its tab's
    // title (which a refusal of one of their inputs names).
    struct Upstream {
        QString title;
        const CourseSection* section;
    };
    void setUpstream(std::vector<Upstream> upstream);

    CourseInputForm* form() const { return m_form; }
    bool computed() const { return m_computed; }
    // Why the last computation was refused (empty after one that computed).
    const QString& refusal() const { return m_refusal; }
    // What the last computation showed (empty before one, and after a refusal).
    const CourseSectionView& shown() const { return m_shown; }

    // Writes a picture (.png, .svg) as the name says: the one in view, or the one of
    // that index; the status line tells the outcome. Returns an empty string on
    // success, otherwise the reason.
    QString savePicture(const QString& path, int picture = -1);
    // Writes a table (.csv, .xlsx) as the name says, the one in view or the one of
    // that index: exact numbers under the quantities' keys, a workbook with the run's
    // inputs and the section's beside.
    QString saveTable(const QString& path, int table = -1);

    // The picture and the table in view, by their index in shown().
    int currentPicture() const;
    int currentTable() const;

signals:
    // The user asked for a computation (Compute, Enter, Defaults), whatever came of
    // it: the sections computing with these inputs follow.
    void computeRequested();

public slots:
    // Reads the fields and computes; a refused input is told in the status line.
    void compute();
    // The fields back to the run's defaults, and the section computed with them.
    void restoreDefaults();

private:
    void computeNow();
    void showResult();
    void orderTabs();
    void showRefusal(const QString& reason);
    void clearResults(const QString& hint);
    void matchViews(const CourseSectionView& view);
    void fillTable(QTableWidget* table, const CourseTableContent& content);
    void updateSaveButtons();
    void choosePictureFile();
    void chooseTableFile();
    study::WorkbookInputs workbookInputs() const;
    const std::string& separator() const { return m_settings.decimalSeparator; }

    std::optional<calc::CompletedRun> m_run;
    std::optional<course::RatedPoint> m_rated;
    text::RegionalSettings m_settings;
    bool m_computed = false;
    QString m_refusal;
    CourseSectionKind m_kind;
    CourseSectionView m_shown;
    std::vector<Upstream> m_upstream;

    CourseInputForm* m_form = nullptr;
    QLabel* m_upstreamNote = nullptr;
    QPushButton* m_compute = nullptr;
    QPushButton* m_defaults = nullptr;
    QLabel* m_status = nullptr;
    QTabWidget* m_results = nullptr;
    QTabWidget* m_pictures = nullptr; // a PlotView a tab, the tabs hidden for one
    QTabWidget* m_tables = nullptr;   // a QTableWidget a tab, the tabs hidden for one
    std::vector<PlotView*> m_views;
    std::vector<QTableWidget*> m_tableViews;
    QPushButton* m_savePicture = nullptr;
    QPushButton* m_saveTable = nullptr;
};

} // namespace tervox::ui
