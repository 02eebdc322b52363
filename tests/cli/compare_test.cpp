// zunavrexc compare: the built executable over pairs of real program and HEX files, each pair
// in both orders.

#include "model/program_file.h"
#include "run_process.h"
#include "test_lines.h"

#include <gtest/gtest.h>

#include <utility>

namespace zunavrex {
namespace {

using namespace test;

// What one run of the executable left behind. The code starts at -1, which is none of the codes
// these tests expect (0, 1 or 2).
struct Outcome {
    int code = -1;
    std::string out;
    std::string err;
};

class CompareTest : public ::testing::Test {
  protected:
    // gtest builds a new fixture object for each test, so each test has its own TempDir and can
    // reuse names such as a.pgm.
    TempDir dir;

    // Each call captures into the same two files, so their text is copied into the Outcome at
    // once; an earlier Outcome stays valid after a later run.
    Outcome Exec(const std::vector<std::string>& args) {
        Outcome r;
        r.code = RunProcess(ZUNAVREXC_PATH, args, dir.File(".stdout"), dir.File(".stderr"));
        r.out = ReadAll(dir.File(".stdout"));
        r.err = ReadAll(dir.File(".stderr"));
        return r;
    }

    // Checks with EXPECT because gtest's ASSERT macros need a function returning void. Saving the
    // same name twice in one test would reuse the same path.
    std::string Save(const std::string& name, const ProgramSet& set) {
        const std::string path = dir.File(name);
        EXPECT_TRUE(SavePrograms(set, path).ok);
        return path;
    }
};

// Appends every line to one program, in order. That order gives the line numbers, counted from 1,
// which the expected messages quote.
ProgramSet Set(std::vector<item> lines, int program = 0) {
    ProgramSet set;
    for (const item& it : lines)
        set.Append(program, it);
    return set;
}

// DC1 + and DC2 -, a stepper move beside a wait of a second, the motors off, the end.
ProgramSet Reference() {
    return Set({DcStart(1, 1, 1, 0), Stepper(4, 10), Wait(1000), Stop(true, true, false), End()});
}

// One case: program b is compared with Reference(), which is always the other file.
struct Pair {
    const char* name;
    ProgramSet b;
    // Expected for both orders: 0 when the behaviour is the same, 1 when it differs.
    int code;
    // The line printed for program 0, A then B; with the files swapped, B then A.
    std::string line;
    std::string swapped;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of Pair.
// Failures then show the case's name.
void PrintTo(const Pair& p, std::ostream* os) {
    *os << p.name;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one of CompareTest.
class ComparePairs : public CompareTest, public ::testing::WithParamInterface<Pair> {};

TEST_P(ComparePairs, BothOrders) {
    const Pair& p = GetParam();
    const std::string a = Save("a.pgm", Reference());
    const std::string b = Save("b.pgm", p.b);
    const Outcome ab = Exec({"compare", a, b});
    EXPECT_EQ(ab.code, p.code) << ab.err;
    EXPECT_EQ(ab.out, p.line + "\n");
    EXPECT_EQ(ab.err, "");
    const Outcome ba = Exec({"compare", b, a});
    EXPECT_EQ(ba.code, p.code) << ba.err;
    EXPECT_EQ(ba.out, p.swapped + "\n");
}

const std::string kSame = "Programme n°0 : même comportement";

INSTANTIATE_TEST_SUITE_P(
    Pairs, ComparePairs,
    ::testing::Values(
        Pair{"SameWrittenDifferently",
             // The motors started by a sub-program, the wait cut in two, the stepper's move
             // given as two moves of two steps.
             Set({Call("M"), Stepper(2, 10), Wait(20), Stepper(2, 10), Wait(480), Wait(500),
                  Stop(true, false, false), Stop(false, true, false), End(), Label("M"),
                  DcStart(1, 1, 1, 0), Return()}),
             0, kSame, kSame},
        Pair{"WaitChanged",
             Set({DcStart(1, 1, 1, 0), Stepper(4, 10), Wait(900), Stop(true, true, false), End()}),
             1, "Programme n°0, t=900 ms : DC1 + dans A (ligne 3), arrêt dans B (ligne 5)",
             "Programme n°0, t=900 ms : DC1 arrêt dans A (ligne 5), + dans B (ligne 3)"},
        Pair{"DirectionChanged",
             Set({DcStart(1, 1, 1, 1), Stepper(4, 10), Wait(1000), Stop(true, true, false), End()}),
             1, "Programme n°0, t=0 ms : DC2 - dans A (ligne 3), + dans B (ligne 3)",
             "Programme n°0, t=0 ms : DC2 + dans A (ligne 3), - dans B (ligne 3)"},
        Pair{"StepperPace",
             Set({DcStart(1, 1, 1, 0), Stepper(4, 20), Wait(1000), Stop(true, true, false), End()}),
             1,
             "Programme n°0, t=10 ms : pas à pas en position 1 dans A (ligne 3), en position 0 "
             "dans B (ligne 3)",
             "Programme n°0, t=10 ms : pas à pas en position 0 dans A (ligne 3), en position 1 "
             "dans B (ligne 3)"},
        Pair{"StopsByAnError",
             Set({DcStart(1, 1, 1, 0), Stepper(4, 10), Wait(1000), Stop(true, true, false),
                  Return()}),
             1,
             "Programme n°0, t=1000 ms : fin du programme dans A (ligne 5), retour sans appel "
             "dans B (ligne 5)",
             "Programme n°0, t=1000 ms : retour sans appel dans A (ligne 5), fin du programme "
             "dans B (ligne 5)"}),
    [](const ::testing::TestParamInfo<Pair>& info) { return std::string(info.param.name); });

// Program 3 exists only in A and program 5 only in B. Each is still compared, against a program
// without lines, and the results come in program order.
TEST_F(CompareTest, EveryProgramWithLinesInEitherFileAndOneChosen) {
    ProgramSet a = Reference();
    a.Append(3, Debug(true));
    a.Append(3, End());
    ProgramSet b = Reference();
    b.Append(5, Wait(10));
    b.Append(5, End());
    const std::string fa = Save("a.pgm", a), fb = Save("b.pgm", b);
    const Outcome r = Exec({"compare", fa, fb});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, kSame + "\n" +
                         "Programme n°3, t=0 ms : debug On dans A (ligne 2), Off dans B (aucune "
                         "ligne)\n"
                         "Programme n°5, t=0 ms : rien à exécuter dans A (aucune ligne), en "
                         "cours dans B (ligne 1)\n");
    // With -p 0 the differences in programs 3 and 5 no longer count towards the exit code.
    const Outcome only = Exec({"compare", fa, fb, "-p", "0"});
    EXPECT_EQ(only.code, 0);
    EXPECT_EQ(only.out, kSame + "\n");
}

TEST_F(CompareTest, HexFileAgainstItsProgramFile) {
    const std::string pgm = Save("a.pgm", Reference());
    const std::string hex = dir.File("a.hex");
    // ASSERT, since without the HEX file the comparisons below would mean nothing.
    ASSERT_EQ(Exec({"compile", pgm, "-o", hex, "-t", ROBOT_HXX_SOURCE}).code, 0);
    const Outcome same = Exec({"compare", pgm, hex});
    EXPECT_EQ(same.code, 0) << same.err;
    EXPECT_EQ(same.out, kSame + "\n");
    const std::string other = Save("b.pgm", Set({DcStart(1, 0, 0, 0), End()}));
    const Outcome differ = Exec({"compare", hex, other});
    EXPECT_EQ(differ.code, 1);
    // DC2 and the end of the program differ at t=0 too, but only the first difference is printed.
    // A place in a HEX file is given as an offset instead of a line.
    EXPECT_EQ(differ.out,
              "Programme n°0, t=0 ms : DC1 + dans A (offset 0x0005), - dans B (ligne 2)\n");
}

TEST_F(CompareTest, TextFormAgainstItsProgramFile) {
    const std::string pgm = Save("a.pgm", Reference());
    const std::string txt = dir.File("a.txt");
    ASSERT_EQ(Exec({"text", pgm, "-o", txt}).code, 0);
    const Outcome same = Exec({"compare", txt, pgm});
    EXPECT_EQ(same.code, 0) << same.err;
    EXPECT_EQ(same.out, kSame + "\n");
    // One line that cannot be parsed makes the whole text file unreadable: exit code 2, not a
    // difference.
    WriteAll(dir.File("bad.txt"), ReadAll(txt) + "ligne qui ne se lit pas\n");
    const Outcome bad = Exec({"compare", dir.File("bad.txt"), pgm});
    EXPECT_EQ(bad.code, 2);
    EXPECT_NE(bad.err.find("bad.txt"), std::string::npos) << bad.err;
}

TEST_F(CompareTest, TimeLimitAndBlockingStepperApplyToBoth) {
    const std::string a = Save("a.pgm", Set({Stepper(10, 100), Wait(200), End()}));
    const std::string b = Save("b.pgm", Set({Stepper(10, 100), Wait(1000), End()}));
    // A ends at 200 ms and B at 1000 ms, so a limit of 150 ms stops before they part.
    EXPECT_EQ(Exec({"compare", a, b, "--until", "150"}).code, 0);
    EXPECT_EQ(Exec({"compare", a, b}).code, 1);
    // The program waits for the move (1000 ms) before its own wait.
    const Outcome blocking = Exec({"compare", a, b, "--blocking-stepper"});
    EXPECT_EQ(blocking.code, 1);
    // 1000 + 200 = 1200 ms for A, while B stays in its wait until 2000 ms.
    EXPECT_EQ(blocking.out, "Programme n°0, t=1200 ms : fin du programme dans A (ligne 3), en "
                            "cours dans B (ligne 2)\n");
}

// Exit code 2 means that no comparison was made, so standard output stays empty and the reason
// goes to standard error.
TEST_F(CompareTest, UnreadableOrFailingFilesExitTwo) {
    const std::string a = Save("a.pgm", Reference());
    // The file saves without error; it fails later, because no line defines the label it jumps to.
    const std::string bad = Save("bad.pgm", Set({Jump("nulle part")}));
    const Outcome missing = Exec({"compare", a, dir.File("absent.pgm")});
    EXPECT_EQ(missing.code, 2);
    EXPECT_EQ(missing.out, "");
    EXPECT_NE(missing.err.find("absent.pgm"), std::string::npos) << missing.err;
    const Outcome failing = Exec({"compare", bad, a});
    EXPECT_EQ(failing.code, 2);
    EXPECT_EQ(failing.out, "");
    EXPECT_EQ(failing.err, "Le label <nulle part> n'est pas défini (pgm:0 ligne:1)\n");
    // The command takes exactly two files; one or three give the same code 2.
    EXPECT_EQ(Exec({"compare", a}).code, 2);
    EXPECT_EQ(Exec({"compare", a, a, a}).code, 2);
}

} // namespace
} // namespace zunavrex
