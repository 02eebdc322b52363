// zunavrexc simulate: the built executable on real program and HEX files.

#include "cli/cli.h"
#include "model/program_file.h"
#include "run_zunavrexc.h"
#include "test_lines.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zunavrex {
namespace {

using namespace test;

// These tests run `simulate` as a built executable on files saved in a temporary folder, then
// compare its exit code, its French event lines and its CSV rows with exact text. The fixture
// saves a ProgramSet, runs the command and hands back an Outcome holding the code and both
// streams. The argument test instead calls RunCli in the test process, since it needs no real
// file. The last test forks a child per run so that each run's peak memory can be measured on its
// own.
struct Outcome {
    int code = -1;
    std::string out;
    std::string err;
};

class SimulateTest : public ::testing::Test {
  protected:
    TempDir dir;

    Outcome Exec(const std::vector<std::string>& args) {
        const CliRun run = RunZunavrexc(args);
        return {run.code, run.out, run.err};
    }

    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a failed
    // save the path is still returned, so the command that follows normally fails as well.
    std::string Save(const std::string& name, const ProgramSet& set) {
        const std::string path = dir.File(name);
        EXPECT_TRUE(SavePrograms(set, path).ok);
        return path;
    }

    // Has no End, so only a limit can stop it. One turn lasts the 40 ms of the wait: the 3 steps
    // at 10 ms each run alongside it and are over at 30 ms.
    static ProgramSet Loop() {
        ProgramSet set;
        set.Append(0, Label("L"));
        set.Append(0, DcStart(1, 1, 0, 0));
        set.Append(0, Stepper(3, 10));
        set.Append(0, Wait(40));
        set.Append(0, Jump("L"));
        return set;
    }
};

TEST_F(SimulateTest, WorkedExampleEndsNormally) {
    const Outcome r = Exec({"simulate", Save("a.pgm", WorkedExample())});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "t=0 ms pgm:0 ligne:1 ->Moteur : DC1(+) DC2(-)\n"
                     "t=0 ms pgm:0 ligne:2 ->Attente : 1000 (ms)\n"
                     "t=1000 ms pgm:0 ligne:3 ->Arret : DC1 DC2\n"
                     "Arrêt à t=1000 ms : Fin du programme à l'offset 0x0007 (pgm:0 ligne:4)\n");
    EXPECT_EQ(r.err, "");
}

// A label may hold any byte; on the terminal its control bytes show as escapes, as list shows
// them, so an event stays one line and no escape sequence acts.
TEST_F(SimulateTest, ControlBytesInALabelShowAsEscapes) {
    ProgramSet set;
    set.Append(0, Call("A\x1B[31mB\rC\nD"));
    set.Append(0, End());
    set.Append(0, Label("A\x1B[31mB\rC\nD"));
    set.Append(0, Return());
    const Outcome r = Exec({"simulate", Save("a.pgm", set)});
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("t=0 ms pgm:0 ligne:1 ->Appel sous pgm :A\\x1B[31mB\\x0DC\\x0AD\n"),
              std::string::npos)
        << r.out;
    // Only ESC and CR are searched for here because a newline rightly ends each event line. A raw
    // newline inside the label would already break the match above.
    EXPECT_EQ(r.out.find_first_of("\x1B\r"), std::string::npos) << r.out;
}

TEST_F(SimulateTest, LoopStopsAtTheTimeLimitAndWritesTheCsv) {
    // The second turn starts at 40 ms and its stepper makes one step by 50 ms, which leaves 2 of
    // its 3 steps in the stop message.
    const Outcome r =
        Exec({"simulate", Save("a.pgm", Loop()), "--until", "50", "--csv", dir.File("t.csv")});
    EXPECT_EQ(r.code, 3);
    // Takes the last line: searching from size() - 2 steps over the final newline, so the newline
    // found is the one that ends the line before.
    EXPECT_EQ(r.out.substr(r.out.rfind('\n', r.out.size() - 2) + 1),
              "Arrêt à t=50 ms : Limite de temps atteinte (50 ms) à l'offset 0x0005 (pgm:0 "
              "ligne:4) ; déplacement du pas à pas inachevé (2 pas restants)\n");
    EXPECT_EQ(ReadAll(dir.File("t.csv")), "temps_ms,DC1,DC2,pas_a_pas,debug,programme,ligne\n"
                                          "0,+,arret,0,0,0,2\n"
                                          "0,+,arret,0,0,0,3\n"
                                          "0,+,arret,0,0,0,4\n"
                                          "30,+,arret,3,0,0,3\n"
                                          "40,+,arret,3,0,0,5\n"
                                          "40,+,arret,3,0,0,2\n"
                                          "40,+,arret,3,0,0,3\n"
                                          "40,+,arret,3,0,0,4\n"
                                          "50,+,arret,4,0,0,4\n");
}

TEST_F(SimulateTest, BlockingStepperAndStackOptions) {
    ProgramSet set;
    set.Append(0, Label("R"));
    set.Append(0, Stepper(2, 10));
    set.Append(0, Call("R"));
    // Blocking, the 2 steps at 10 ms hold the program for 20 ms before the call runs. R calls
    // itself and never returns, so the first call fills the stack of 1 and the second, at 40 ms,
    // stops the run without an event line of its own.
    const Outcome r = Exec({"simulate", Save("a.pgm", set), "--blocking-stepper", "--stack", "1"});
    EXPECT_EQ(r.code, 3);
    EXPECT_EQ(r.out, "t=0 ms pgm:0 ligne:2 ->Pas à pas : 2 (t=10 ms entre les pas)\n"
                     "t=20 ms pgm:0 ligne:2 Pas à pas : déplacement terminé\n"
                     "t=20 ms pgm:0 ligne:3 ->Appel sous pgm :R\n"
                     "t=20 ms pgm:0 ligne:2 ->Pas à pas : 2 (t=10 ms entre les pas)\n"
                     "t=40 ms pgm:0 ligne:2 Pas à pas : déplacement terminé\n"
                     "Arrêt à t=40 ms : Pile d'appels dépassée (plus de 1 appels imbriqués) à "
                     "l'offset 0x0003 (pgm:0 ligne:3)\n");
}

// What was flashed runs as what was compiled: the same timeline, only without lines.
TEST_F(SimulateTest, HexFileRunsAsItsProgramFile) {
    // Program 0 loops and program 3 ends by itself, so both kinds of stop are compared. No --until
    // is given, so the loop relies on the command's own limit to finish.
    ProgramSet set = Loop();
    set.Append(3, DcStart(0, 0, 1, 1));
    set.Append(3, End());
    const std::string pgm = Save("a.pgm", set);
    // The bytes of an Intel HEX record must add up to zero modulo 256: 04+01+02+03+04 is 0E, hence
    // the final F2. Changing a data byte means changing that last byte too.
    WriteAll(dir.File("robot.hxx"), ":0400000001020304F2\r\n");
    ASSERT_EQ(Exec({"compile", pgm, "-o", dir.File("a.hex"), "-t", dir.File("robot.hxx")}).code, 0);
    for (const char* p : {"0", "3"}) {
        const Outcome fromPgm = Exec({"simulate", pgm, "-p", p, "--csv", dir.File("p.csv")});
        const Outcome fromHex =
            Exec({"simulate", dir.File("a.hex"), "-p", p, "--csv", dir.File("h.csv")});
        EXPECT_EQ(fromPgm.code, fromHex.code);
        std::string expected = ReadAll(dir.File("p.csv"));
        std::string withoutLines;
        std::istringstream rows(expected);
        // The header row is kept whole. Other rows are cut just after their last comma, so
        // "0,+,arret,0,0,0,2" becomes "0,+,arret,0,0,0,", the empty field a HEX run writes for the
        // line.
        for (std::string row; std::getline(rows, row);)
            withoutLines +=
                (row.rfind("temps", 0) == 0 ? row : row.substr(0, row.rfind(',') + 1)) + '\n';
        EXPECT_EQ(ReadAll(dir.File("h.csv")), withoutLines) << p;
    }
    // With no lines to name, events from a HEX file give the byte offset instead.
    EXPECT_EQ(Exec({"simulate", dir.File("a.hex"), "-p", "3"}).out,
              "t=0 ms pgm:3 0x000B ->Moteur : DC2(+)\n"
              "Arrêt à t=0 ms : Fin du programme à l'offset 0x000D (pgm:3)\n");
}

TEST_F(SimulateTest, FileErrorsAndProgramsThatDoNotCompile) {
    ProgramSet set;
    set.Append(0, Jump("nulle part"));
    // A program that does not compile gives code 1, while a file that cannot be read or created
    // gives 2. The same set is saved under two names to check the message, then the code.
    EXPECT_EQ(Exec({"simulate", Save("a.pgm", set)}).err,
              "Le label <nulle part> n'est pas défini (pgm:0 ligne:1)\n");
    EXPECT_EQ(Exec({"simulate", Save("b.pgm", set)}).code, 1);
    const Outcome missing = Exec({"simulate", dir.File("absent.pgm")});
    EXPECT_EQ(missing.code, 2);
    EXPECT_EQ(missing.err, "Impossible d'ouvrir le fichier : " + dir.File("absent.pgm") +
                               " : fichier ou dossier introuvable\n");
    // The record announces 0x10 data bytes and holds none. The wording of the error is left open;
    // only its presence is checked.
    WriteAll(dir.File("bad.hex"), ":10800000\r\n");
    const Outcome bad = Exec({"simulate", dir.File("bad.hex")});
    EXPECT_EQ(bad.code, 2);
    EXPECT_NE(bad.err, "");
    // The CSV file as given, with the cause, as compile names its output.
    const std::string pgm = Save("c.pgm", WorkedExample());
    // The program is valid here, so the CSV path is the only thing that can fail: first a folder,
    // then a file inside a folder that does not exist.
    const struct {
        std::string csv;
        std::string err;
    } csvCases[] = {
        {dir.Path().string(), "Impossible de créer le fichier demandé : " + dir.Path().string() +
                                  " : c'est un dossier\n"},
        {dir.File("absent/t.csv"),
         "Impossible de créer le fichier demandé : " + dir.File("absent/t.csv") +
             " : fichier ou dossier introuvable\n"},
    };
    for (const auto& c : csvCases) {
        const Outcome csv = Exec({"simulate", pgm, "--csv", c.csv});
        EXPECT_EQ(csv.code, 2) << c.csv;
        EXPECT_EQ(csv.err, c.err);
    }
}

TEST(SimulateArguments, RefusedWithTheUsage) {
    // Code 2 alone would not show that the arguments were refused, because a missing file gives it
    // too. The usage text at the end of the error stream tells the two apart.
    const std::vector<std::vector<std::string>> refused = {
        {"simulate"},
        {"simulate", "a.pgm", "b.pgm"},
        {"simulate", "a.pgm", "-p", "16"},
        {"simulate", "a.pgm", "-p", "1", "-p", "2"},
        {"simulate", "a.pgm", "-p"},
        {"simulate", "a.pgm", "--until", "-5"},
        {"simulate", "a.pgm", "--until", "1", "--until", "2"},
        {"simulate", "a.pgm", "--stack", "x"},
        {"simulate", "a.pgm", "--csv", ""},
        {"simulate", "a.pgm", "--blocking-stepper", "--blocking-stepper"},
        {"simulate", "a.pgm", "-o", "x.hex"},
    };
    for (const auto& args : refused) {
        std::ostringstream out, err;
        EXPECT_EQ(RunCli(args, out, err, {}), 2) << args.back();
        // What is wrong, on a line before the usage.
        EXPECT_TRUE(err.str().ends_with(CliUsage())) << err.str();
        // The extra 1 leaves room for a newline, so an empty line before the usage would not count
        // as a message.
        EXPECT_GT(err.str().size(), CliUsage().size() + 1) << args.back();
    }
}

// What a run of simulate did, measured from a child of its own, whose children's largest
// resident size is this run's alone.
struct Measured {
    // Stays -1 when the fork or the wait fails, which the checks on code 3 then report.
    int code = -1;
    // Linux gives ru_maxrss in kilobytes.
    long maxRssKb = 0;
    long lines = 0;
};

// A long run writes its events as they happen: its largest resident size stays that of a short
// run, where keeping its 800,000 events took some 70 MB more.
TEST_F(SimulateTest, LongRunTakesTheMemoryOfAShortOne) {
    // Each turn takes 1 ms and prints a wait and a jump. The jump due at the limit is replaced by
    // the stop line, so 10000 ms gives exactly 20000 lines.
    ProgramSet set;
    set.Append(0, Label("L"));
    set.Append(0, Wait(1));
    set.Append(0, Jump("L"));
    const std::string file = Save("loop.pgm", set);
    const std::string csv = dir.File("loop.csv");
    // RUSAGE_CHILDREN keeps the largest child seen so far and never goes down, so measuring both
    // runs from the test process would mix them. A new child for each run starts from nothing.
    const auto measure = [&](const std::string& until) {
        // The child's memory is separate from the parent's, so its figures come back through this
        // file.
        const std::string rssFile = dir.File("rss");
        Measured m;
        const pid_t child = fork();
        if (child < 0) return m;
        if (child == 0) {
            // Under AddressSanitizer, freed memory waits in a quarantine of up to 256 MB before
            // it is used again; without it the run's own needs show.
            const char* asan = std::getenv("ASAN_OPTIONS");
            const std::string options = std::string(asan ? asan : "") + ":quarantine_size_mb=0";
            // Set in the forked child only, so the test process keeps its own environment.
            setenv("ASAN_OPTIONS", options.c_str(), 1);
            const Outcome r = Exec({"simulate", file, "--until", until, "--csv", csv});
            rusage usage{};
            // Counts only children already waited for, so it has to come after Exec has returned.
            getrusage(RUSAGE_CHILDREN, &usage);
            WriteAll(rssFile, std::to_string(r.code) + " " + std::to_string(usage.ru_maxrss) + " " +
                                  std::to_string(std::count(r.out.begin(), r.out.end(), '\n')));
            // Returning would let the copied process carry on with the rest of the test, and a
            // plain exit would flush output buffers inherited from the parent.
            _exit(0);
        }
        int status = 0;
        if (waitpid(child, &status, 0) != child) return m;
        std::istringstream read(ReadAll(rssFile));
        read >> m.code >> m.maxRssKb >> m.lines;
        return m;
    };
    const Measured shortRun = measure("10000");
    const Measured longRun = measure("400000");
    EXPECT_EQ(shortRun.code, 3);
    EXPECT_EQ(longRun.code, 3);
    EXPECT_EQ(shortRun.lines, 20000);
    EXPECT_EQ(longRun.lines, 800000);
    const std::string rows = ReadAll(csv);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 800001);
    EXPECT_EQ(rows.substr(rows.rfind('\n', rows.size() - 2) + 1), "400000,arret,arret,0,0,0,2\n");
    // Comparing two runs cancels out what the executable takes at rest. The margin is 8 MB.
    EXPECT_LT(longRun.maxRssKb, shortRun.maxRssKb + 8 * 1024)
        << "kB, against " << shortRun.maxRssKb << " kB for a fortieth of the run";
}

} // namespace
} // namespace zunavrex
