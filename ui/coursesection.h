#pragma once

#include "calc/completedrun.h"
#include "calc/quantities.h"
#include "course/courseinputs.h"
#include "course/ratedpoint.h"
#include "plot/courseexport.h"
#include "plot/plotfile.h"
#include "study/coursetable.h"
#include "text/regionalsettings.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace tervox::ui {

class CourseInputForm;
class PlotView;

// What a section shows of its result: the table's column heads and rows (the first
// `textColumns` columns words, the others numbers), and a line that sums it up.
struct CourseTableContent {
    QStringList heads;
    std::vector<QStringList> rows;
    int textColumns = 0;
    QString summary;
};

// One section of the course project over the rated point of the completed run: its
// inputs (CourseInputForm) with Compute and Defaults, the plot, the table of results
// and the buttons that save them. A refused input is told on the page in the alarm
// colour, with the table and the plot emptied: nothing is shown that the inputs did
// not give. The sections differ only in what they compute, tabulate and paint.
class CourseSection : public QWidget {
    Q_OBJECT
public:
    ~CourseSection() override;

    // The completed run (none before the first): the defaults for its rated point
    // fill the fields left at theirs, and the section computes with the fields.
    void setRun(const std::optional<calc::CompletedRun>& run,
                const text::RegionalSettings& settings);

    CourseInputForm* form() const { return m_form; }
    bool computed() const { return m_computed; }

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

protected:
    // name: the object names' stem ("Speed" gives "SpeedCompute", "SpeedTable", …);
    // fileStem: the name the save dialogs offer, without extension.
    CourseSection(const QString& name, const QString& fileStem, QWidget* parent);

    // The section's inputs with their defaults for the rated point.
    virtual std::vector<course::InputDefault> defaults(const course::RatedPoint& rated) const = 0;
    // Computes and keeps the result; throws what the section's computation throws.
    virtual void computeResult(const course::RatedPoint& rated,
                               const course::CourseInputs& inputs) = 0;
    virtual CourseTableContent table() const = 0;
    // Keeps the plot of the result just computed and its table as the files hold it:
    // the page paints and saves them until the next computation.
    template <typename Plot> void keep(std::shared_ptr<const Plot> plot, study::CourseTable table) {
        m_picture = [plot](QPainter& painter, const QRectF& area) { plot->paint(painter, area); };
        m_writePicture = [plot](const QString& path) {
            return plot::WriteCoursePlotFile(*plot, path);
        };
        m_fileTable = std::move(table);
    }

    const std::string& separator() const { return m_settings.decimalSeparator; }
    QString fixed(long double value, int decimals) const;
    // "Me max = 612,34 N·m": a quantity of the table with its value and unit.
    QString valued(calc::QuantityId id, long double value, int decimals) const;
    // The quantities' heads of a table: "Ne, kW".
    static QStringList heads(std::initializer_list<calc::QuantityId> ids);

private:
    void showResult();
    void orderTabs();
    void showRefusal(const QString& reason);
    void choosePictureFile();
    void chooseTableFile();
    study::WorkbookInputs workbookInputs() const;

    std::optional<calc::CompletedRun> m_run;
    std::optional<course::RatedPoint> m_rated;
    text::RegionalSettings m_settings;
    bool m_computed = false;
    plot::PlotPainter m_picture;
    std::function<QString(const QString& path)> m_writePicture;
    study::CourseTable m_fileTable;
    QString m_fileStem;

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
