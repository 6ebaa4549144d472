// tervox-calc --course: the sections' tables after the run, their JSON beside the
// run's own values (the examiner's checks: Ne(n_N) = Ne, qe = ηe, the mean piston
// speed), section inputs by name, and what is refused.
#include "common/fixture.h"
#include "common/runprogram.h"
#include "common/tempfolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace tervox;
using test::ReadFileBytes;

// Every test starts the calculator as a separate process through this helper, so all that is
// checked is the exit status, the captured output and error text, and the files left behind in the
// temporary folder.
test::ProgramResult RunCalc(const std::vector<std::string>& args) {
    return test::RunProgram(TERVOX_CALC_EXE, args);
}

class CourseCliTest : public ::testing::Test {
protected:
    // Every call writes its report to r.txt and reads decimals with a comma, so inputs such as
    // "esc_a=0,9" or "Chislocilind=4,5" mean 0.9 and 4.5. Whether r.txt exists afterwards tells a
    // refusal before the run (status 2) from one after it (status 1).
    std::vector<std::string> args(std::vector<std::string> more) const {
        std::vector<std::string> all = {"--report", (m_dir.path() / "r.txt").string(),
                                        "--decimal-separator", ","};
        all.insert(all.end(), more.begin(), more.end());
        return all;
    }
    // Every file a test reads or expects is named inside the fixture's own folder, so runs never
    // look at each other's output.
    fs::path path(const std::string& name) const { return m_dir.path() / name; }

    // Each test gets a fresh fixture and so an empty folder;
    // AllSectionsWriteAFileATableAndAPicture relies on this when it lists every file in it.
    test::TempFolder m_dir{"tervox_coursecli"};
};

TEST_F(CourseCliTest, AllSectionsPrintTheirTablesAndJsonHoldsTheExaminersChecks) {
    const test::ProgramResult r =
        RunCalc(args({"--course", "all", "kin_step=30", "--json", path("run.json").string()}));
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* title :
         {"External speed characteristic:", "Heat balance:", "Kinematics of the crank mechanism:"})
        EXPECT_NE(r.out.find(title), std::string::npos) << title;
    const nlohmann::json run = nlohmann::json::parse(ReadFileBytes(path("run.json")));
    const nlohmann::json& course = run["course"];
    // The speed characteristic passes through the rated point.
    bool rated = false;
    // The JSON comparisons are exact, so the rated point must carry the very same n, Ne and ge
    // values as the run's Chastota, Nmosnost and ge, not values recomputed from them.
    for (const nlohmann::json& p : course["speed"]["points"])
        if (p["n"] == run["Chastota"]) {
            rated = true;
            EXPECT_EQ(p["Ne"], run["Nmosnost"]);
            EXPECT_EQ(p["ge"], run["ge"]);
        }
    // Fails if no point's n equals Chastota exactly.
    EXPECT_TRUE(rated);
    // qe = ηe·100, the shares summing to 100.
    const nlohmann::json& heat = course["heat"];
    EXPECT_NEAR(heat["qe"].get<double>(), run["eta_e"].get<double>() * 100, 1e-12);
    EXPECT_NEAR(heat["qe"].get<double>() + heat["qr"].get<double>() + heat["qnc"].get<double>() +
                    heat["qrest"].get<double>(),
                100, 1e-12);
    // The mean of |vp| is the mean piston speed of the computed stroke; 30° steps.
    EXPECT_NEAR(course["kinematics"]["summary"]["mean_speed"].get<double>(),
                run["Cp_real"].get<double>(), 1e-12);
    // With steps of 30° over 0…720° and both ends included, there are 720 / 30 + 1 = 25 points.
    EXPECT_EQ(course["kinematics"]["points"].size(), 25u);
}

TEST_F(CourseCliTest, RefusesWhatTheMethodCannotTake) {
    // With the comma separator esc_a is 0.9. The expected text holds a Unicode minus sign, and
    // find matches it byte for byte.
    const test::ProgramResult broken = RunCalc(args({"--course", "speed", "esc_a=0,9"}));
    EXPECT_EQ(broken.status, 1);
    EXPECT_NE(broken.err.find("a + b − c"), std::string::npos) << broken.err;
    const test::ProgramResult text = RunCalc(args({"--course", "heat", "hb_cp_gas=abc"}));
    EXPECT_EQ(text.status, 1);
    EXPECT_NE(text.err.find("hb_cp_gas: 'abc' is not a number"), std::string::npos) << text.err;
    // A name=value input without --course is refused at the command line with status 2.
    EXPECT_EQ(RunCalc(args({"rod_ratio=0,27"})).status, 2); // without --course
    EXPECT_EQ(RunCalc(args({"--course", "torque"})).status, 2);
    EXPECT_EQ(RunCalc(args({"--course", "speed", "--sensitivity"})).status, 2);
    // Giving the same input twice is refused, not resolved by taking the last one.
    EXPECT_EQ(RunCalc(args({"--course", "speed", "esc_a=1", "esc_a=1"})).status, 2);
    // A fractional cylinder count: the run takes it, the course does not.
    const test::ProgramResult half = RunCalc(args({"--course", "speed", "Chislocilind=4,5"}));
    // Status 1 here, and r.txt exists afterwards: the run accepts 4.5 cylinders, and only the
    // course section refuses it.
    EXPECT_EQ(half.status, 1);
    EXPECT_NE(half.err.find("is not a whole number of cylinders"), std::string::npos) << half.err;
    EXPECT_TRUE(fs::exists(path("r.txt"))) << "the run itself completed and wrote its report";
}

// The rounded diagram, the dynamics and the flywheel: both sides of each jump of the
// theoretical pressure, T = 0 at every dead centre, Pj at TDC, the mean-torque check
// with both pressures (its causes multiplying to its deviation), the cycle's work as
// the mean torque times 4π, and the flywheel on the dynamics' summed torque.
TEST_F(CourseCliTest, DynamicsHoldsTheExaminersChecks) {
    for (const char* engine : {"--gasoline", "--diesel"}) {
        // Labels every failure inside the loop with the engine flag, since both engines run the
        // same checks.
        SCOPED_TRACE(engine);
        const test::ProgramResult r =
            RunCalc(args({engine, "--course", "flywheel,rounded,dynamics", "kin_step=5", "--json",
                          path("run.json").string()}));
        ASSERT_EQ(r.status, 0) << r.err;
        for (const char* title :
             {"Rounded indicator diagram:", "Dynamics of the crank mechanism:", "Flywheel:"})
            EXPECT_NE(r.out.find(title), std::string::npos) << title;
        EXPECT_LT(r.out.find("Rounded indicator diagram:"), r.out.find("Flywheel:"))
            << "the sections come in the project's order";
        const nlohmann::json run = nlohmann::json::parse(ReadFileBytes(path("run.json")));
        const nlohmann::json& course = run["course"];
        EXPECT_FALSE(course.contains("kinematics")) << "not asked for";
        const nlohmann::json& dynamics = course["dynamics"];
        // Without dyn_rounded=1 the dynamics use the theoretical pressure; the final run of this
        // test switches to the rounded one.
        EXPECT_EQ(dynamics["pressure"], "theoretical");
        std::vector<double> leftRight[2];
        for (const nlohmann::json& p : dynamics["points"]) {
            const double phi = p["phi"].get<double>();
            // phi is a multiple of 5 and is held exactly in a double, so fmod is exactly 0 at 0,
            // 180, 360, 540 and 720. The tolerance scales with P_sum, so a zero P_sum demands an
            // exact zero.
            if (std::fmod(phi, 180) == 0) {
                EXPECT_NEAR(p["T_tan"].get<double>(), 0,
                            1e-12 * std::fabs(p["P_sum"].get<double>()))
                    << phi;
            }
            // Rows at a pressure jump come in pairs marked left and right, and ordinary rows are
            // marked both. Every side other than "left" goes into the second list.
            if (p["side"] != "both")
                leftRight[p["side"] == "left" ? 0 : 1].push_back(phi);
        }
        // The theoretical diagram jumps at each dead centre; 180° encloses no area.
        EXPECT_EQ(leftRight[0], (std::vector<double>{0, 180, 360, 540, 720}));
        // Each of the five dead centres must appear once on each side, in the same order.
        EXPECT_EQ(leftRight[1], leftRight[0]);
        const nlohmann::json& summary = dynamics["summary"];
        // The first point is phi = 0, at TDC, and its P_j must be the summary's maximum exactly.
        EXPECT_EQ(dynamics["points"][0]["P_j"], summary["Pj_max"]);
        ASSERT_EQ(dynamics["checks"].size(), 2u);
        for (const nlohmann::json& check : dynamics["checks"]) {
            double product = 1;
            // The causes combine by multiplication, not by addition. For example, +2 % and −1 %
            // give 1.02 · 0.99 = 1.0098, a deviation of 0.98 %, which must equal Me_dev.
            for (const auto& [cause, percent] : check["causes"].items())
                product *= 1 + percent.get<double>() / 100;
            EXPECT_NEAR((product - 1) * 100, check["Me_dev"].get<double>(), 1e-9)
                << check["pressure"];
            EXPECT_EQ(check["Me"], summary["Me"]);
        }
        EXPECT_EQ(dynamics["checks"][0]["Me_dev"], summary["Me_dev"]);
        EXPECT_EQ(dynamics["checks"][1]["pi_area"], course["rounded"]["summary"]["pi_area"]);
        const nlohmann::json& flywheel = course["flywheel"]["summary"];
        EXPECT_EQ(flywheel["M_mean"], summary["M_mean"]);
        // The cycle spans 720° of crank angle, which is 4π radians, so the cycle's work is the
        // mean torque times 4π.
        EXPECT_NEAR(flywheel["fw_L_cycle"].get<double>(),
                    summary["M_mean"].get<double>() * 4 * 3.14159265358979323846, 1e-9);
        EXPECT_GT(flywheel["fw_dE"].get<double>(), 0);
        // fw_Jf must equal 0.8 times fw_J0 to a relative tolerance of 1e-12.
        EXPECT_NEAR(flywheel["fw_Jf"].get<double>(), 0.8 * flywheel["fw_J0"].get<double>(),
                    1e-12 * flywheel["fw_J0"].get<double>());
    }
    // The rounded pressure on request.
    ASSERT_EQ(RunCalc(args({"--course", "dynamics", "dyn_rounded=1", "kin_step=5", "--json",
                            path("rounded.json").string()}))
                  .status,
              0);
    const nlohmann::json rounded = nlohmann::json::parse(ReadFileBytes(path("rounded.json")));
    EXPECT_EQ(rounded["course"]["dynamics"]["pressure"], "rounded");
    EXPECT_EQ(rounded["course"]["dynamics"]["summary"]["Me_dev"],
              rounded["course"]["dynamics"]["checks"][1]["Me_dev"]);
}

TEST_F(CourseCliTest, DynamicsRefusesWhatItCannotTake) {
    // Each case pairs a command line with text its error message must contain. All of these fail
    // after parsing, with status 1.
    const struct {
        std::vector<std::string> args;
        const char* says;
    } refused[] = {
        {{"--course", "dynamics", "Chislocilind=4,5"}, "is not a whole number of cylinders"},
        {{"--course", "flywheel", "fw_delta=0"}, "δ"},
        {{"--course", "dynamics", "m_piston=-5"}, "mass"},
        {{"--course", "rounded", "phi_io=200"}, "the intake opening before TDC at 200°"},
        {{"--course", "dynamics", "kin_step=7"}, "does not divide the cycle"},
        {{"--course", "dynamics", "Chislocilind=7", "kin_step=4"},
         "is not a whole number of the table"},
        {{"--course", "dynamics", "dyn_rounded=2"}, "dyn_rounded"},
    };
    for (const auto& c : refused) {
        const test::ProgramResult r = RunCalc(args(c.args));
        EXPECT_EQ(r.status, 1) << c.says;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        // A refusal must not print a nan computed from the bad input.
        EXPECT_EQ(r.err.find("nan"), std::string::npos) << r.err;
    }
}

// --course-table: one file a section, named after it when several are asked for, the
// same exact numbers as the JSON; a single section keeps the name as given.
TEST_F(CourseCliTest, TablesGoToAFileASectionWithTheJsonsNumbers) {
    const test::ProgramResult r = RunCalc(args(
        {"--course", "speed,kinematics", "kin_step=90", "--course-table", path("t.csv").string(),
         "--course-table", path("t.jsonl").string(), "--json", path("run.json").string()}));
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json course = nlohmann::json::parse(ReadFileBytes(path("run.json")))["course"];
    const std::string csv = ReadFileBytes(path("t-kinematics.csv"));
    EXPECT_EQ(csv.substr(0, csv.find('\n')), "phi,Sx,v_p,j_p,beta");
    // At a 90° step the table holds 0, 90, …, 720, which is 9 rows, plus the header: 10 newlines.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1 + 9); // 0…720° by 90°
    std::istringstream lines(ReadFileBytes(path("t-speed.jsonl")));
    std::size_t n = 0;
    // Each line is one JSON object. Row n must match the n-th speed point exactly, though under
    // the names esc_n and esc_Ne rather than n and Ne.
    for (std::string line; std::getline(lines, line); ++n) {
        const nlohmann::json row = nlohmann::json::parse(line);
        const nlohmann::json& point = course["speed"]["points"][n];
        EXPECT_EQ(row["esc_n"], point["n"]);
        EXPECT_EQ(row["esc_Ne"], point["Ne"]);
        EXPECT_EQ(row["Me"], point["Me"]);
    }
    // Fails if the file has more or fewer rows than the JSON has points.
    EXPECT_EQ(n, course["speed"]["points"].size());
    EXPECT_FALSE(fs::exists(path("t.csv")));
    EXPECT_FALSE(fs::exists(path("t-heat.csv"))) << "heat was not asked for";

    // With one section the table keeps the exact name given, h.csv.
    ASSERT_EQ(RunCalc(args({"--course", "heat", "--course-table", path("h.csv").string()})).status,
              0);
    // rfind with position 0 only matches at the start, so this checks that the file begins with
    // this header line.
    EXPECT_EQ(ReadFileBytes(path("h.csv")).rfind("Q0,Qe,Qr,Qnc,Qrest,q_e,q_r,q_nc,q_rest\n", 0),
              0u);
}

// --plot: a picture a section, as the window draws it; a single section keeps the name.
TEST_F(CourseCliTest, PlotsGoToAPictureASection) {
    // The upper-case .PNG extension is accepted, and the per-section names keep its case.
    ASSERT_EQ(RunCalc(args({"--course", "all", "kin_step=10", "--plot", path("p.svg").string(),
                            "--plot", path("p.PNG").string()}))
                  .status,
              0);
    for (const char* section : {"speed", "heat", "kinematics"}) {
        const std::string svg = ReadFileBytes(path(std::string("p-") + section + ".svg"));
        EXPECT_NE(svg.find("<svg"), std::string::npos) << section;
        EXPECT_NE(svg.find("<polyline"), std::string::npos) << section << ": nothing drawn";
        const std::string png = ReadFileBytes(path(std::string("p-") + section + ".PNG"));
        // The length 8 is passed explicitly to build the standard PNG file signature, the first
        // eight bytes of every PNG file.
        EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8)) << section;
    }
    ASSERT_EQ(RunCalc(args({"--course", "heat", "--plot", path("h.svg").string()})).status, 0);
    EXPECT_NE(ReadFileBytes(path("h.svg")).find("<svg"), std::string::npos);
    // The folder does not exist, and the error names the file; status 1 means the refusal came
    // only when the file was written.
    const test::ProgramResult nowhere = RunCalc(
        args({"--course", "heat", "--plot", (m_dir.path() / "no" / "such" / "h.png").string()}));
    EXPECT_EQ(nowhere.status, 1);
    EXPECT_NE(nowhere.err.find("h.png"), std::string::npos) << nowhere.err;
}

// Every table and picture of the six sections, each a file named after it: the
// names the command line checks for clashes before the run are those it writes.
TEST_F(CourseCliTest, AllSectionsWriteAFileATableAndAPicture) {
    ASSERT_EQ(RunCalc(args({"--course", "all", "kin_step=10", "--course-table",
                            path("t.csv").string(), "--plot", path("p.svg").string()}))
                  .status,
              0);
    std::vector<std::string> files;
    // The folder holds only r.txt and what this run wrote, so the listing must match the expected
    // names exactly, with nothing extra.
    for (const fs::directory_entry& e : fs::directory_iterator(m_dir.path()))
        files.push_back(e.path().filename().string());
    std::sort(files.begin(), files.end());
    std::vector<std::string> expected = {"r.txt"};
    for (const char* table :
         {"speed", "heat", "kinematics", "rounded", "dynamics", "torque", "crankpin",
          "dynamics-summary", "torque-check", "flywheel", "flywheel-summary"})
        expected.push_back(std::string("t-") + table + ".csv");
    for (const char* picture : {"speed", "heat", "kinematics", "rounded-pv", "rounded-pphi",
                                "forces", "rod-forces", "torque", "crankpin", "flywheel"})
        expected.push_back(std::string("p-") + picture + ".svg");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(files, expected);
    // The forces' table: a row a step, two where the pressure jumps (five dead centres).
    const std::string forces = ReadFileBytes(path("t-dynamics.csv"));
    // With kin_step=10 there are 720 / 10 + 1 = 73 rows, plus 5 second rows at the dead centres,
    // plus the header: 79 newlines.
    EXPECT_EQ(std::count(forces.begin(), forces.end(), '\n'), 1 + 73 + 5);
    // Each picture must actually draw a line, not just hold an empty svg element.
    for (const std::string& file : expected) {
        if (file.find(".svg") != std::string::npos) {
            EXPECT_NE(ReadFileBytes(path(file)).find("<polyline"), std::string::npos) << file;
        }
    }
}

TEST_F(CourseCliTest, CourseFilesAreRefusedBeforeTheRun) {
    const struct {
        std::vector<std::string> args;
        const char* says;
    } refused[] = {
        {{"--course-table", "t.csv"}, "need --course"},
        {{"--course", "heat", "--course-table", "t.txt"}, "must end in .csv, .jsonl or .xlsx"},
        {{"--course", "heat", "--plot", "p.pdf"}, "must end in .png or .svg"},
        {{"--course", "heat", "--plot", "-"}, "not standard output"},
        {{"--course", "all", "--course-table", "t.csv", "--csv", "t-heat.csv"}, "the same file"},
        {{"--course", "dynamics", "--course-table", "t.csv", "--csv", "t-torque-check.csv"},
         "the same file"},
        {{"--course", "rounded", "--plot", "p.svg", "--diagram", "p-rounded-pv.svg"},
         "the same file"},
    };
    for (const auto& c : refused) {
        const test::ProgramResult r = RunCalc(args(c.args));
        EXPECT_EQ(r.status, 2) << c.says;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
    EXPECT_FALSE(fs::exists(path("r.txt"))) << "no run was made";
}

// --course with --sweep: a row a point with the sections' figures, the same as the
// single runs of those points give; a point the course cannot take says why.
TEST_F(CourseCliTest, AStudyGivesEachPointsFiguresAsItsSingleRunDoes) {
    // Two swept values times two gives 4 points. The 4,5 cylinder points must fail in their own
    // rows without failing the whole study.
    const test::ProgramResult r =
        RunCalc(args({"--course", "speed,kinematics,flywheel,dynamics", "kin_step=5", "--sweep",
                      "Chastota=2000;2600", "--sweep", "Chislocilind=4;4,5", "--jsonl",
                      path("s.jsonl").string()}));
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<nlohmann::json> rows;
    std::istringstream lines(ReadFileBytes(path("s.jsonl")));
    for (std::string line; std::getline(lines, line);)
        rows.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(rows.size(), 4u);
    for (const nlohmann::json& row : rows) {
        SCOPED_TRACE(row.dump());
        // The JSON number is compared with 4.5; the comma in the sweep was read as a decimal
        // point.
        if (row["Chislocilind"] == 4.5) {
            EXPECT_NE(row["status"].get<std::string>().find("not a whole number of cylinders"),
                      std::string::npos);
            // A refused point leaves its figures null, not zero.
            EXPECT_TRUE(row["Me_max"].is_null());
            continue;
        }
        EXPECT_EQ(row["status"], "ok");
        const std::string speed = row["Chastota"] == 2000 ? "2000" : "2600";
        // The matching single run lists the sections in a different order, so the figures must not
        // depend on that order.
        ASSERT_EQ(RunCalc(args({"--course", "speed,kinematics,dynamics,flywheel", "kin_step=5",
                                "Chastota=" + speed, "--json", path("one.json").string()}))
                      .status,
                  0);
        const nlohmann::json one = nlohmann::json::parse(ReadFileBytes(path("one.json")))["course"];
        // The study's columns carry their own names (K_adapt, j_p_max, v_p_max), each of which
        // must equal the single run's summary value exactly.
        EXPECT_EQ(row["Me_max"], one["speed"]["summary"]["Me_max"]);
        EXPECT_EQ(row["K_adapt"], one["speed"]["summary"]["adaptability"]);
        EXPECT_EQ(row["j_p_max"], one["kinematics"]["summary"]["j_max"]);
        EXPECT_EQ(row["v_p_max"], one["kinematics"]["summary"]["v_max"]);
        EXPECT_EQ(row["Me_dyn"], one["dynamics"]["summary"]["Me_dyn"]);
        EXPECT_EQ(row["M_min"], one["dynamics"]["summary"]["M_min"]);
        EXPECT_EQ(row["fw_J0"], one["flywheel"]["summary"]["fw_J0"]);
    }
    const struct {
        std::vector<std::string> args;
        const char* says;
    } refused[] = {
        {{"--course", "heat", "--sweep", "Chastota=2000;2600", "--json", "s.json"}, "--jsonl"},
        {{"--course", "heat", "--sweep", "Chastota=2000;2600", "--plot", "p.png"}, "one run"},
    };
    for (const auto& c : refused) {
        const test::ProgramResult no = RunCalc(args(c.args));
        EXPECT_EQ(no.status, 2) << c.says;
        EXPECT_NE(no.err.find(c.says), std::string::npos) << no.err;
    }
}

} // namespace
