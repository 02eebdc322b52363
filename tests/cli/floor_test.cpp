// zunavrexc simulate's robot on the floor: the final position, the floor's CSV read back, the
// robot's settings from the editor's settings file and --robot.

#include "model/program_file.h"
#include "run_zunavrexc.h"
#include "test_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <sstream>

namespace zunavrex {
namespace {

using namespace test;

// Each test gets its own TempDir, and XDG_CONFIG_HOME points into it while the test runs, so the
// settings a run reads are the ones the test wrote and not those of the person running the tests.
// A test saves a program, runs the command on it and compares its text or the floor's CSV with
// positions worked out by hand.
class FloorCliTest : public ::testing::Test {
  protected:
    TempDir dir;
    // Empty when the variable was not set at all, which TearDown must tell apart from a variable
    // set to an empty string.
    std::optional<std::string> savedConfig_;

    void SetUp() override {
        // The value is copied into a string at once, since the pointer from getenv may no longer
        // be valid after the setenv below.
        if (const char* c = std::getenv("XDG_CONFIG_HOME")) savedConfig_ = c;
        // Only the folder is made. With no zunavrex.conf in it, a test starts from the robot's
        // defaults until it writes one.
        std::filesystem::create_directories(dir.File("config/zunavrex"));
        ::setenv("XDG_CONFIG_HOME", dir.File("config").c_str(), 1);
    }
    void TearDown() override {
        // The environment belongs to the whole test process, so whatever is left here would be
        // seen by the tests that run next.
        if (savedConfig_)
            ::setenv("XDG_CONFIG_HOME", savedConfig_->c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
    }

    // Returns the path so that a call can stand inside an argument list. The check is an EXPECT
    // because ASSERT cannot be used in a function that returns a value.
    std::string Save(const std::string& name, const ProgramSet& set) {
        const std::string path = dir.File(name);
        EXPECT_TRUE(SavePrograms(set, path).ok);
        return path;
    }

    // Ahead 1 s, a turn on the spot to the left for 0.5 s, the right wheel alone 1 s, stop.
    static ProgramSet Drive() {
        // The waits of 1000, 500, 1000 and 300 ms put the changes at 0, 1000, 1500, 2500 and 2800
        // ms, the five rows that CsvReadBack expects. Changing a wait here means working those
        // rows out again.
        ProgramSet set;
        set.Append(0, DcStart(1, 1, 1, 1));
        set.Append(0, Wait(1000));
        set.Append(0, DcStart(1, 0, 1, 1)); // DC1 - DC2 +
        set.Append(0, Wait(500));
        // Only DC1 stops. DC2 keeps the direction it was given two lines above, which makes the
        // robot pivot about its left wheel.
        set.Append(0, Stop(1, 0, 0));
        set.Append(0, Wait(1000));
        set.Append(0, Freewheel(1, 1, 0));
        set.Append(0, Wait(300));
        set.Append(0, End());
        return set;
    }
};

TEST_F(FloorCliTest, FinalPositionAfterTheStopLine) {
    ProgramSet set;
    set.Append(0, DcStart(1, 1, 1, 1));
    // 5 s at the default 100 mm/s gives the 500 mm expected below.
    set.Append(0, Wait(5000));
    set.Append(0, Stop(1, 1, 0));
    const CliRun r = RunZunavrexc({"simulate", Save("a.pgm", set), "--floor"});
    EXPECT_EQ(r.code, 0) << r.err;
    // Compares from the stop line to the end of the output, so what simulate prints before it does
    // not matter here. If the stop line is missing, substr throws and the test fails.
    EXPECT_EQ(r.out.substr(r.out.find("Arrêt à")),
              "Arrêt à t=5000 ms : Fin du programme à l'offset 0x0007 (pgm:0, après la ligne 3)\n"
              "Position finale : x = 500 mm, y = 0 mm, cap = 0°\n");
    // Without --floor, simulate says what it said before.
    EXPECT_EQ(RunZunavrexc({"simulate", dir.File("a.pgm")}).out.find("Position"),
              std::string::npos);
}

TEST_F(FloorCliTest, CsvReadBack) {
    const std::string pgm = Save("a.pgm", Drive());
    const CliRun r = RunZunavrexc({"simulate", pgm, "--floor-csv", dir.File("sol.csv")});
    EXPECT_EQ(r.code, 0) << r.err;
    std::istringstream csv(ReadAll(dir.File("sol.csv")));
    std::string header;
    std::getline(csv, header);
    EXPECT_EQ(header, "temps_ms,x_mm,y_mm,cap_deg");
    struct Row {
        long long t;
        double x, y, cap;
    };
    std::vector<Row> rows;
    for (std::string line; std::getline(csv, line);) {
        Row row{};
        char c1, c2, c3;
        std::istringstream in(line);
        in >> row.t >> c1 >> row.x >> c2 >> row.y >> c3 >> row.cap;
        // The stream is tested first: if a field could not be read, the && stops there and the
        // separators, which may be unset, are not looked at.
        ASSERT_TRUE(in && c1 == ',' && c2 == ',' && c3 == ',') << line;
        rows.push_back(row);
    }
    // The turn of 0.5 s: 100 mm/s each way over a 120 mm track, 5/6 rad.
    const double turn = 5.0 / 6;
    // The heading column is in degrees: 5/6 rad is about 47.7°.
    const double turnDeg = turn * 180 / std::numbers::pi;
    // The right wheel alone: an arc of radius 60 about the left wheel, of 100/120 rad/s.
    const double arc = 100.0 / 120;
    // The robot's centre stays 60 mm from the left wheel while the heading goes from 5/6 to 10/6
    // rad. That moves it by about 15.3 mm in x and 46.1 mm in y, so it ends near (115.3, 46.1)
    // with a heading of about 95.5°.
    const double endX = 100 + 60 * (std::sin(turn + arc) - std::sin(turn));
    const double endY = -60 * (std::cos(turn + arc) - std::cos(turn));
    const std::vector<Row> expected = {{0, 0, 0, 0},
                                       {1000, 100, 0, 0},
                                       {1500, 100, 0, turnDeg},
                                       {2500, endX, endY, turnDeg + arc * 180 / std::numbers::pi},
                                       {2800, endX, endY, turnDeg + arc * 180 / std::numbers::pi}};
    // Must be an ASSERT, as the loop below indexes expected with the row numbers of the file.
    ASSERT_EQ(rows.size(), expected.size()) << ReadAll(dir.File("sol.csv"));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].t, expected[i].t);
        // A value rounded to one decimal is off by up to 0.05; the extra 0.001 absorbs the error
        // of binary fractions.
        EXPECT_NEAR(rows[i].x, expected[i].x, 0.051) << rows[i].t;
        EXPECT_NEAR(rows[i].y, expected[i].y, 0.051) << rows[i].t;
        EXPECT_NEAR(rows[i].cap, expected[i].cap, 0.051) << rows[i].t;
    }
}

TEST_F(FloorCliTest, CsvRefusesTheInputAndKeepsAnOldFileOnFailure) {
    const std::string pgm = Save("a.pgm", Drive());
    // Read before the run, so that the comparison after the refusal shows the program file was
    // left byte for byte as it was.
    const std::string before = ReadAll(pgm);
    const CliRun same = RunZunavrexc({"simulate", pgm, "--floor-csv", pgm});
    EXPECT_EQ(same.code, 2);
    EXPECT_NE(same.err.find("est le fichier des programmes"), std::string::npos) << same.err;
    EXPECT_EQ(ReadAll(pgm), before);
    // The folder made by SetUp serves as an output path that exists but cannot be written as a
    // file.
    const CliRun folder = RunZunavrexc({"simulate", pgm, "--floor-csv", dir.File("config")});
    EXPECT_EQ(folder.code, 2);
    EXPECT_EQ(folder.err, "Impossible de créer le fichier demandé : " + dir.File("config") +
                              " : c'est un dossier\n");
}

TEST_F(FloorCliTest, RobotFromTheEditorsSettingsThenTheOption) {
    const std::string pgm = Save("a.pgm", Drive());
    // Runs simulate with the extra arguments put last and returns the text from the last
    // "Position" on, so that two robots can be compared by their final position alone.
    const auto final = [&](std::vector<std::string> extra) {
        std::vector<std::string> args = {"simulate", pgm, "--floor"};
        args.insert(args.end(), extra.begin(), extra.end());
        const CliRun r = RunZunavrexc(args);
        EXPECT_EQ(r.code, 0) << r.err;
        return r.out.substr(r.out.rfind("Position"));
    };
    const std::string byDefault = final({});
    // The same settings as the defaults, as the preferences write them.
    WriteAll(dir.File("config/zunavrex/zunavrex.conf"),
             "[robot]\nwheelSpeed=100\ntrack=120\nleftWheel=DC1\ndc1Forward=true\n"
             "dc2Forward=true\n");
    // Writing the defaults out in full must change nothing compared with having no settings file.
    EXPECT_EQ(final({}), byDefault);
    // DC1 reversed and on the right: the run's turn goes the other way.
    WriteAll(dir.File("config/zunavrex/zunavrex.conf"),
             "[upload]\ncommand=x\n[robot]\nwheelSpeed=200\nleftWheel=DC2\n");
    // This file replaces the earlier one and leaves out the track and both directions, which
    // therefore fall back to their defaults.
    const std::string fromSettings = final({});
    EXPECT_NE(fromSettings, byDefault);
    // Settings and option agree here, so this only shows that both spellings mean the same robot.
    // The next check, where they differ, shows that the option wins.
    EXPECT_EQ(final({"--robot", "vitesse=200,gauche=DC2"}), fromSettings);
    // --robot over the settings.
    EXPECT_EQ(final({"--robot", "vitesse=100,gauche=DC1"}), byDefault);
    ProgramSet straight;
    straight.Append(0, DcStart(1, 1, 1, 1));
    straight.Append(0, Wait(2000));
    straight.Append(0, End());
    // The option names only the two directions, so the speed of 200 mm/s still comes from the
    // settings file: 2 s backwards is -400 mm, where the default speed would give -200 mm. Both
    // wheels turn alike, so the heading stays 0°.
    const CliRun r = RunZunavrexc(
        {"simulate", Save("b.pgm", straight), "--floor", "--robot", "dc1=inverse,dc2=inverse"});
    EXPECT_EQ(r.out.substr(r.out.rfind("Position")),
              "Position finale : x = -400 mm, y = 0 mm, cap = 0°\n");
}

TEST_F(FloorCliTest, BadRobotValuesExitTwoNamingThem) {
    const std::string pgm = Save("a.pgm", Drive());
    // Each case pairs a faulty option with the whole error text: a number out of range, text where
    // a number belongs, a wrong word for a motor and for a direction, and an unknown name after a
    // valid pair.
    const struct {
        const char* robot;
        const char* err;
    } cases[] = {
        {"vitesse=0", "Valeur incorrecte pour « vitesse » : « 0 » (un nombre de 1 à 10000)\n"},
        {"ecartement=abc",
         "Valeur incorrecte pour « ecartement » : « abc » (un nombre de 1 à 10000)\n"},
        {"gauche=DC3", "Valeur incorrecte pour « gauche » : « DC3 » (DC1 ou DC2)\n"},
        {"dc2=arrière", "Valeur incorrecte pour « dc2 » : « arrière » (normal ou inverse)\n"},
        {"vitesse=150,roue=DC1",
         "Réglage du robot inconnu : « roue » (vitesse, ecartement, gauche, dc1 ou dc2)\n"},
    };
    for (const auto& c : cases) {
        const CliRun r = RunZunavrexc(
            {"simulate", pgm, "--floor-csv", dir.File("sol.csv"), "--robot", c.robot});
        EXPECT_EQ(r.code, 2) << c.robot;
        EXPECT_EQ(r.err, c.err);
        // The option is refused before anything is simulated or written: no output, and no CSV
        // file although one was asked for.
        EXPECT_EQ(r.out, "") << c.robot;
        EXPECT_FALSE(std::filesystem::exists(dir.File("sol.csv"))) << c.robot;
    }
    // --real-size is for the floor's PDF only.
    EXPECT_EQ(RunZunavrexc({"simulate", pgm, "--real-size"}).code, 2);
}

} // namespace
} // namespace zunavrex
