/*
 * Computes the course sections that --course asked for after a completed run, then writes their
 * tables and pictures as files. ComputeCourse starts from default inputs for the run's rated
 * point, applies the NAME=TEXT overrides, and runs each asked section in a fixed order. It fills
 * the terminal text and a JSON object as it goes. WriteCourseFiles then reads the filled
 * CourseSections and turns them into row tables and picture writers. It relies on the optionals
 * that ComputeCourse set, including kinematics and dynamics computed only because a later section
 * needs them.
 */
#include "cli/courseoutput.h"

#include "calc/parsereal.h"
#include "cli/offscreenapplication.h"
#include "course/courseinputerror.h"
#include "course/courseinputs.h"
#include "course/coursetables.h"
#include "course/cycletables.h"
#include "course/ratedpoint.h"
#include "plot/courseexport.h"
#include "plot/cyclepictures.h"
#include "study/coursetable.h"
#include "text/textforms.h"
#include "text/utf8text.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <iostream>

namespace tervox::cli {

namespace {

// Course input names and texts come straight from the command line, so invalid byte sequences are
// made valid UTF-8 before printing.
void Say(const std::string& message) {
    std::cerr << text::ValidUtf8(message) << '\n';
}

// An exact, case-sensitive match against the section names as parsed; the position in the list
// does not matter.
bool Asked(const CliArguments& a, const char* section) {
    return std::find(a.courseSections.begin(), a.courseSections.end(), section) !=
           a.courseSections.end();
}

} // namespace

std::optional<CourseSections> ComputeCourse(const CliArguments& a, const calc::CompletedRun& run,
                                            const text::RegionalSettings& settings) {
    const course::RatedPoint rated = course::RatedPointOf(run);
    // The defaults depend on the engine type and the rated speed, so the overrides below must come
    // after this.
    course::CourseInputs inputs = course::DefaultCourseInputs(run.type, rated.n.value());
    CourseSections out;
    out.ratedSpeed = rated.n.value();
    try {
        // Overrides are applied in the order given. Text that does not parse with the separator in
        // force throws, so no section is computed and nothing is returned.
        for (const auto& [name, textValue] : a.courseInputs) {
            const auto value = calc::TryParseReal(textValue, settings.decimalSeparator);
            if (!value)
                throw course::CourseInputError(name + ": '" + textValue +
                                               "' is not a number (the decimal separator is '" +
                                               settings.decimalSeparator + "')");
            course::SetCourseInput(inputs, name, *value);
        }
        const std::string& sep = settings.decimalSeparator;
        std::string& json = out.json;
        // Starting with '{' lets member put a comma before every member but the first: size 1
        // means nothing has been written yet.
        json.push_back('{'); // json is empty here
        const auto member = [&json](const char* name, const std::string& value) {
            if (json.size() > 1)
                json += ',';
            json += text::JsonString(name);
            json += ':';
            json += value;
        };
        // The order of these blocks, not the order on the command line, sets the order of the
        // tables and of the JSON members.
        if (Asked(a, "speed")) {
            out.speed = course::ComputeSpeedCharacteristic(rated, inputs.speed);
            out.tables += "External speed characteristic:\n" +
                          course::SpeedCharacteristicTable(*out.speed, sep);
            member("speed", course::JsonSpeedCharacteristic(*out.speed));
        }
        if (Asked(a, "heat")) {
            out.heat = course::ComputeHeatBalance(rated, inputs.heat);
            out.tables += "Heat balance:\n" + course::HeatBalanceTable(*out.heat, sep);
            member("heat", course::JsonHeatBalance(*out.heat));
        }
        // Kept for WriteCourseFiles, which passes it to the rounded diagram's rows and pictures.
        out.rated = rated;
        out.kinematicsAsked = Asked(a, "kinematics");
        out.dynamicsAsked = Asked(a, "dynamics");
        const bool flywheel = Asked(a, "flywheel");
        // Rounded, dynamics and flywheel all dereference out.kinematics, so it is computed for any
        // of them. It is printed only when kinematics itself was asked for.
        if (out.kinematicsAsked || Asked(a, "rounded") || out.dynamicsAsked || flywheel)
            out.kinematics =
                course::ComputeKinematics(rated.S.value(), rated.n.value(), inputs.kinematics);
        if (out.kinematicsAsked) {
            out.tables += "Kinematics of the crank mechanism:\n" +
                          course::KinematicsTable(*out.kinematics, sep);
            member("kinematics", course::JsonKinematics(*out.kinematics));
        }
        if (Asked(a, "rounded")) {
            out.theoretical = course::TheoreticalPressureCurve(rated, *out.kinematics);
            out.rounded = course::ComputeRoundedDiagram(rated, *out.kinematics, inputs.rounded);
            out.tables += "Rounded indicator diagram:\n" +
                          course::RoundedDiagramTable(*out.rounded, *out.theoretical, sep);
            member("rounded", course::JsonRoundedDiagram(*out.rounded, *out.theoretical));
        }
        // The flywheel needs the dynamics' summed torque, so dynamics is computed for it too.
        // dynamicsAsked alone decides whether its table and JSON appear.
        if (out.dynamicsAsked || flywheel)
            out.dynamics = course::ComputeDynamicsSection(rated, *out.kinematics, inputs);
        if (out.dynamicsAsked) {
            out.tables +=
                "Dynamics of the crank mechanism:\n" + course::DynamicsTable(*out.dynamics, sep);
            member("dynamics", course::JsonDynamics(*out.dynamics));
        }
        if (flywheel) {
            // Uses the angular speed from the kinematics computed above.
            out.flywheel = course::ComputeFlywheel(out.dynamics->dynamics.summed,
                                                   out.kinematics->omega, inputs.flywheel);
            out.tables += "Flywheel:\n" + course::FlywheelTable(*out.flywheel, sep);
            member("flywheel", course::JsonFlywheel(*out.flywheel));
        }
        json += '}';
    } catch (const std::exception& e) {
        Say(std::string("tervox-calc: course: ") + e.what());
        return std::nullopt;
    }
    return out;
}

int WriteCourseFiles(const CliArguments& a, const CourseSections& sections,
                     const study::WorkbookInputs& inputs, const text::RegionalSettings& settings) {
    // The tables are added in the order of CourseTableNames. The kinematics and dynamics flags are
    // tested rather than the optionals, because those optionals can be filled only to serve a
    // later section. Dynamics contributes five tables and the flywheel two.
    std::vector<study::CourseTable> tables;
    if (sections.speed)
        tables.push_back(study::SpeedCharacteristicRows(*sections.speed));
    if (sections.heat)
        tables.push_back(study::HeatBalanceRows(*sections.heat));
    if (sections.kinematicsAsked)
        tables.push_back(study::KinematicsRows(*sections.kinematics));
    if (sections.rounded)
        tables.push_back(study::RoundedDiagramRows(sections.rated, *sections.kinematics,
                                                   *sections.rounded, *sections.theoretical));
    if (sections.dynamicsAsked) {
        const course::Dynamics& d = sections.dynamics->dynamics;
        tables.push_back(study::DynamicsRows(d));
        tables.push_back(study::SummedTorqueRows(d));
        tables.push_back(study::CrankpinRows(d));
        tables.push_back(study::DynamicsSummaryRows(d));
        tables.push_back(study::TorqueCheckRows(sections.dynamics->checks));
    }
    if (sections.flywheel) {
        tables.push_back(
            study::FlywheelRows(*sections.flywheel, sections.dynamics->dynamics.summed));
        tables.push_back(study::FlywheelSummaryRows(*sections.flywheel));
    }
    // A failed file sets status 1, but the remaining tables and pictures are still written.
    int status = 0;
    // Every path receives every table. With more than one table, CourseFilePath splits the names:
    // "esc.csv" with "speed" gives "esc-speed.csv".
    for (const std::string& path : a.courseTablePaths)
        for (const study::CourseTable& table : tables) {
            const std::string why = study::WriteCourseTableFile(
                table, inputs, CourseFilePath(path, table.name, tables.size()));
            if (!why.empty()) {
                Say("tervox-calc: " + why);
                status = 1;
            }
        }
    // Without --plot, no offscreen application is created at all.
    if (a.plotPaths.empty())
        return status;
    // The pictures are drawn as the window draws them, their texts in English as
    // every text this program writes.
    const auto app = OffscreenApplication();
    const QString separator = QString::fromStdString(settings.decimalSeparator);
    std::vector<std::pair<std::string, std::function<QString(const QString&)>>> pictures;
    if (sections.speed)
        pictures.emplace_back("speed", [&](const QString& file) {
            return plot::WriteSpeedCharacteristicPicture(*sections.speed, sections.ratedSpeed,
                                                         separator, file);
        });
    if (sections.heat)
        pictures.emplace_back("heat", [&](const QString& file) {
            return plot::WriteHeatBalancePicture(*sections.heat, separator, file);
        });
    if (sections.kinematicsAsked)
        pictures.emplace_back("kinematics", [&](const QString& file) {
            return plot::WriteKinematicsPicture(*sections.kinematics, separator, file);
        });
    // The rounded diagram, dynamics and flywheel can each give several named pictures. They are
    // appended after speed, heat and kinematics, matching the order of CoursePictureNames.
    std::vector<plot::NamedPicture> named;
    if (sections.rounded)
        named = plot::RoundedDiagramPictures(sections.rated, *sections.kinematics,
                                             *sections.rounded, *sections.theoretical, separator);
    if (sections.dynamicsAsked)
        for (plot::NamedPicture& p : plot::DynamicsPictures(*sections.dynamics, separator))
            named.push_back(std::move(p));
    if (sections.flywheel)
        for (plot::NamedPicture& p :
             plot::FlywheelPictures(*sections.flywheel, sections.dynamics->dynamics, separator))
            named.push_back(std::move(p));
    for (const plot::NamedPicture& p : named)
        pictures.emplace_back(p.name.toStdString(), p.write);
    // The count passed is that of all pictures, so a single picture keeps its path as given. An
    // empty QString from a writer means success.
    for (const std::string& path : a.plotPaths)
        for (const auto& [name, write] : pictures)
            if (const QString failure =
                    write(QString::fromStdString(CourseFilePath(path, name, pictures.size())));
                !failure.isEmpty()) {
                Say("tervox-calc: " + failure.toStdString());
                status = 1;
            }
    return status;
}

} // namespace tervox::cli
