#pragma once

#include "course/courseinputs.h"
#include "course/ratedpoint.h"
#include "plot/courseexport.h"
#include "plot/plotfile.h"
#include "study/coursetable.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tervox::ui {

// What a section shows of its result: the table's column heads and rows (the first
// `textColumns` columns words, the others numbers), and a line that sums it up.
struct CourseTableContent {
    QStringList heads;
    std::vector<QStringList> rows;
    int textColumns = 0;
    QString summary;
};

// A section's result as the page shows and saves it. The picture and its writer hold
// the result they draw, so they live as long as the page keeps them.
struct CourseSectionView {
    CourseTableContent table;
    plot::PlotPainter picture;
    std::function<QString(const QString& path)> writePicture;
    study::CourseTable fileTable;
};

// What makes one section of the course project: the names it goes by, its inputs'
// defaults for the rated point, and its computation. compute throws what the
// section's computation throws (course::CourseInputError, calc::FloatingPointError);
// numbers in what it returns are written with the decimal separator given.
struct CourseSectionKind {
    QString name;     // the object names' stem: "Speed" gives "SpeedCompute", "SpeedTable"
    QString fileStem; // the name the save dialogs offer, without extension
    std::function<std::vector<course::InputDefault>(const course::RatedPoint& rated)> defaults;
    std::function<CourseSectionView(const course::RatedPoint& rated,
                                    const course::CourseInputs& inputs,
                                    const std::string& decimalSeparator)>
        compute;
};

// The three sections, each defined in a file of its own.
CourseSectionKind SpeedCharacteristicKind();
CourseSectionKind HeatBalanceKind();
CourseSectionKind KinematicsKind();

// The result's picture and its writer, painting one plot of it: both keep the plot
// and the result it refers to.
template <typename Plot>
void ShowPlot(CourseSectionView& view, std::shared_ptr<const Plot> plot,
              std::shared_ptr<const void> result) {
    view.picture = [plot, result](QPainter& painter, const QRectF& area) {
        plot->paint(painter, area);
    };
    view.writePicture = [plot, result](const QString& path) {
        return plot::WriteCoursePlotFile(*plot, path);
    };
}

} // namespace tervox::ui
