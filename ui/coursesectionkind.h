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
#include <optional>
#include <string>
#include <vector>

namespace tervox::ui {

// A table of a section's result: the column heads and rows (the first `textColumns`
// columns words, and the last where `lastColumnText`, the others numbers).
struct CourseTableContent {
    QStringList heads;
    std::vector<QStringList> rows;
    int textColumns = 0;
    bool lastColumnText = false;
};

// One table a section shows, with the numbers its file holds (none for a table that
// only shows what another one holds or what the pictures name).
struct CourseTableView {
    QString key;   // the object name's part: "SectionTable_forces"
    QString title; // its tab where a section shows several
    CourseTableContent content;
    std::optional<study::CourseTable> file;
};

// A section's result as the page shows and saves it: its pictures (the plots hold
// copies of, or keep alive, the result they draw) and its tables, and a line that
// sums it up.
struct CourseSectionView {
    std::vector<plot::NamedPicture> pictures;
    std::vector<CourseTableView> tables;
    QString summary;
};

// What makes one section of the course project: the names it goes by, its inputs'
// defaults for the rated point, and its computation. compute throws what the
// section's computation throws (course::CourseInputError, calc::FloatingPointError);
// numbers in what it returns are written with the decimal separator given.
struct CourseSectionKind {
    QString name; // the object names' stem: "Speed" gives "SpeedCompute", "SpeedTable"
    // The name the save dialogs offer, without extension, where the section has one
    // picture and one table; of several, each offers its own name.
    QString fileStem;
    std::function<std::vector<course::InputDefault>(const course::RatedPoint& rated)> defaults;
    std::function<CourseSectionView(const course::RatedPoint& rated,
                                    const course::CourseInputs& inputs,
                                    const std::string& decimalSeparator)>
        compute;
};

// The sections, each defined in a file of its own.
CourseSectionKind SpeedCharacteristicKind();
CourseSectionKind HeatBalanceKind();
CourseSectionKind KinematicsKind();
CourseSectionKind RoundedDiagramKind();
CourseSectionKind DynamicsKind();
CourseSectionKind FlywheelKind();

// A section's one table and its one picture: what the first three sections show.
CourseSectionView SingleView(CourseTableContent table, study::CourseTable file,
                             plot::NamedPicture picture, QString summary);

} // namespace tervox::ui
