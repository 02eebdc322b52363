// zunavrexc from the outside: the built executable run on real files, and RunCli in-process
// for the argument rules.

#include "cli/cli.h"
#include "compiler/hex_file.h"
#include "model/cp1252.h"
#include "model/program_file.h"
#include "run_zunavrexc.h"
#include "test_lines.h"
#include "zunavrex_version.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace zunavrex {
namespace {

using namespace test;

// Tests the command line in two ways: most tests run the built executable on real files in a
// temporary folder, and the later ones call RunCli or RunCompileCommand in-process, where the
// context can be replaced. Both ways give the same three results, the exit status and the text of
// the two output streams, which are mostly compared in full. Failing commands are also checked for
// what they leave on disk, so outputs must be absent or unchanged and no extra file may remain.
struct Outcome {
    // A run that never set its status cannot be mistaken for 0, 1 or 2.
    int code = -1;
    std::string out;
    std::string err;
};

// The records expected after the template when WorkedExample is compiled, ending with the Intel
// HEX end-of-file record. Every line ends in CR LF. A change to WorkedExample or to the encoding
// of its instructions means changing this text.
const std::string kWorkedRecords = ":107F000000007FFF7FFF7FFF7FFF7FFF7FFF7FFFFF\r\n"
                                   ":107F10007FFF7FFF7FFF7FFF7FFF7FFF7FFF7FFF71\r\n"
                                   ":1080000002070303E80003FFFFFFFFFFFFFFFFFF7F\r\n"
                                   ":00000001FF\r\n";
// A valid Intel HEX record: its bytes 04, 00, 00, 00, 01, 02, 03 and 04 add up to 0E, and the
// checksum F2 brings the sum to 100 in hexadecimal, whose low byte is 0. It ends in LF alone, so
// the tests can see the line ending become CR LF in the output.
const std::string kTemplate = ":0400000001020304F2\n";
const std::string kNoTemplate = "Impossible d'ouvrir le fichier 'robot.hxx'\n";
const std::string kCannotCreate = "Impossible de créer le fichier demandé\n";

// Shared by the tests that run the executable, with a temporary folder for the files each of them
// makes.
class ZunavrexcTest : public ::testing::Test {
  protected:
    TempDir dir;
    std::string exe = ZUNAVREXC_PATH;

    // The program to run can be replaced, which lets a test start a copy of the executable from
    // another folder and see which files it looks for around itself.
    Outcome Exec(const std::vector<std::string>& args,
                 const std::string& program = ZUNAVREXC_PATH) {
        CliRunOptions options;
        options.program = program;
        const CliRun run = RunZunavrexc(args, options);
        return {run.code, run.out, run.err};
    }

    // EXPECT is used because a GoogleTest ASSERT cannot be placed in a function that returns a
    // value.
    std::string Save(const std::string& name, const ProgramSet& set) {
        const std::string path = dir.File(name);
        EXPECT_TRUE(SavePrograms(set, path).ok);
        return path;
    }

    // Writes the small template and returns its path for -t. Calling it more than once in a test
    // rewrites the same content, and it leaves modele.hxx in the folder, which the tests that list
    // the folder count on.
    std::string Template() {
        const std::string path = dir.File("modele.hxx");
        WriteAll(path, kTemplate);
        return path;
    }
};

// With a single file the lines carry no file name, unlike the runs over several files.
TEST_F(ZunavrexcTest, VerifyWithoutErrors) {
    const Outcome r = Exec({"verify", Save("a.pgm", WorkedExample())});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "Début de la vérification\n"
                     "Vérification des labels : OK\n"
                     "Vérification finale : OK\n"
                     "Pas d'erreur dans les programmes\n");
    EXPECT_EQ(r.err, "");
}

// A label defined twice is reported at both places. The names are stored in code page 1252 and
// printed in UTF-8: byte E9 gives é and byte 80 gives €. The unknown code comes last, without a
// place, although its line stands before the undefined call. Four messages are printed but the
// tally says 3, so it cannot be worked out by counting lines.
TEST_F(ZunavrexcTest, VerifyWithErrors) {
    ProgramSet set;
    set.Append(0, Label("D\xE9part"));
    set.Append(0, Label("D\xE9part"));
    set.Append(2, Line(12));
    set.Append(2, Call("\x80uro"));
    const Outcome r = Exec({"verify", Save("a.pgm", set)});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "Début de la vérification\n"
                     "Le label <Départ> est défini plusieurs fois (pgm:0 ligne:1)\n"
                     "Le label <Départ> est défini plusieurs fois (pgm:0 ligne:2)\n"
                     "Le label <€uro> n'est pas défini (pgm:2 ligne:2)\n"
                     "Erreur de logique interne (Code inconnu:12)\n"
                     "3 erreurs trouvées\n");
    EXPECT_EQ(r.err, "");
}

// 0x8000 is 32768 lines, dealt out in turn so that each of the 16 programs holds 2048. The limit
// is therefore exceeded by the programs together and not by one oversized program. The label check
// still passes and is reported first.
TEST_F(ZunavrexcTest, VerifySizeError) {
    ProgramSet set;
    for (int i = 0; i < 0x8000; ++i)
        set.Append(i % 16, End());
    const Outcome r = Exec({"verify", Save("a.pgm", set)});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "Début de la vérification\n"
                     "Vérification des labels : OK\n"
                     "La taille des programmes dépasse les capacités de la mémoire de l'appareil\n"
                     "1 erreur trouvée\n");
}

// The output is the template with its line ending turned into CR LF, followed by the records of
// the programs. Success is silent on both streams.
TEST_F(ZunavrexcTest, CompileWritesTheWorkedExample) {
    const std::string out = dir.File("sortie.hex");
    const Outcome r =
        Exec({"compile", Save("a.pgm", WorkedExample()), "-o", out, "-t", Template()});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(ReadAll(out), ":0400000001020304F2\r\n" + kWorkedRecords);
}

TEST_F(ZunavrexcTest, CompileOptionsInAnyOrderAndReplacesAnEarlierFile) {
    const std::string out = dir.File("sortie.hex");
    // The earlier file is far longer than the new output, so anything left over from it would show
    // in the comparison.
    WriteAll(out, std::string(70000, 'x'));
    const Outcome r =
        Exec({"compile", "-t", Template(), "-o", out, Save("a.pgm", WorkedExample())});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(ReadAll(out), ":0400000001020304F2\r\n" + kWorkedRecords);
}

// An unknown code does not make compile fail: it is reported twice for its one line and the status
// stays 0.
TEST_F(ZunavrexcTest, CompileReportsUnknownCodesAndGoesOn) {
    ProgramSet set;
    set.Append(0, Line(-4));
    set.Append(0, Return());
    const std::string out = dir.File("sortie.hex");
    const Outcome r = Exec({"compile", Save("a.pgm", set), "-o", out, "-t", Template()});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.err, "Erreur de logique interne (Code inconnu:-4)\n"
                     "Erreur de logique interne (Code inconnu:-4)\n");
    // The first byte of the record at address 8000 already belongs to Return, so the unknown line
    // before it takes no room in the output.
    EXPECT_NE(ReadAll(out).find("\r\n:1080000005FFFFFF"), std::string::npos);
}

// The same kind of findings as in a run over several files, but with no file name before each
// line. The single error sets the status to 1, and a set without findings gives one line and 0.
TEST_F(ZunavrexcTest, CheckPrintsTheFindingsAndExitsOneOnAnError) {
    ProgramSet set;
    set.Append(0, DcStart(1, 1, 0, 0));
    set.Append(0, Wait(100));
    set.Append(1, Label("Seul"));
    set.Append(1, End());
    const Outcome r = Exec({"check", Save("a.pgm", set)});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "erreur : Le programme 0 peut aller au-delà de sa dernière ligne sans "
                     "\"Fin du programme\" : il continue dans le programme 1 (pgm:0 ligne:2)\n"
                     "information : Le label <Seul> est défini mais jamais utilisé (pgm:1 "
                     "ligne:1)\n"
                     "1 erreur, 0 avertissement, 1 information\n");
    EXPECT_EQ(r.err, "");

    const Outcome clean = Exec({"check", Save("b.pgm", WorkedExample())});
    EXPECT_EQ(clean.code, 0);
    EXPECT_EQ(clean.out, "Aucune remarque sur le comportement des programmes\n");
}

// A round trip: compile the example, import the result, and compare with the program file that the
// same lines would give.
TEST_F(ZunavrexcTest, ImportWritesTheProgramsBackFromTheHexFile) {
    const std::string hex = dir.File("a.hex");
    ASSERT_EQ(Exec({"compile", Save("a.pgm", WorkedExample()), "-o", hex, "-t", Template()}).code,
              0);
    const std::string pgm = dir.File("retour.pgm");
    // The target already exists, so this also checks that import replaces it.
    WriteAll(pgm, "earlier");
    const Outcome r = Exec({"import", hex, "-o", pgm});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    ProgramSet expected = WorkedExample();
    ProgramSet numbered;
    for (int i = 0; i < expected.Count(0); ++i) {
        item it = expected.Items(0)[static_cast<std::size_t>(i)];
        // Import numbers the lines from 1, so the expected lines are copied and renumbered before
        // the comparison. Only program 0 is copied, which is enough as long as WorkedExample has
        // no lines in the others.
        it.number = i + 1;
        numbered.Append(0, it);
    }
    EXPECT_EQ(ReadAll(pgm), EncodeProgramFile(numbered));
}

TEST_F(ZunavrexcTest, ImportWritesNothingFromABadFile) {
    const std::string pgm = dir.File("retour.pgm");
    // In the first case the record's bytes 01, 00, 00, 00 and 42 add up to 43, so the checksum
    // should be BD and the BC given is refused. In the second the checksums are right (01, 80, 00,
    // 00 and 09 make 8A, and 76 completes it to 100), so reading gets as far as the byte 09, which
    // is not an instruction.
    const std::pair<std::string, std::string> cases[] = {
        {":0400000001020304F2\r\n:0100000042BC\r\n",
         "Fichier HEX non valide, ligne 2 : somme de contrôle BC incorrecte (attendue BD)\n"},
        {":107F000000007FFF7FFF7FFF7FFF7FFF7FFF7FFFFF\r\n"
         ":107F10007FFF7FFF7FFF7FFF7FFF7FFF7FFF7FFF71\r\n:018000000976\r\n:00000001FF\r\n",
         "L'octet 0x09 à l'offset 0x0000 (programme 0) n'est pas une instruction\n"},
    };
    for (const auto& [text, err] : cases) {
        WriteAll(dir.File("a.hex"), text);
        const Outcome r = Exec({"import", dir.File("a.hex"), "-o", pgm});
        EXPECT_EQ(r.code, 2);
        // The table holds each message without its file. The final newline is cut off so that " :
        // " and the path can be added before it.
        EXPECT_EQ(r.out, "");
        // The message, then the file as given.
        EXPECT_EQ(r.err, err.substr(0, err.size() - 1) + " : " + dir.File("a.hex") + "\n");
        // The target did not exist beforehand, so a failed import must not even create it empty.
        EXPECT_FALSE(std::filesystem::exists(pgm));
    }
    const Outcome missing = Exec({"import", dir.File("absent.hex"), "-o", pgm});
    EXPECT_EQ(missing.code, 2);
    EXPECT_EQ(missing.err, "Impossible d'ouvrir le fichier demandé : " + dir.File("absent.hex") +
                               " : fichier ou dossier introuvable\n");
}

// One compile failure: the name shown in the test list, a function that builds the programs, and
// the exact standard error.
struct PassTwoFailure {
    const char* name;
    // A plain function pointer, which the lambdas in the table below convert to because they
    // capture nothing. The programs are built only when the test runs.
    ProgramSet (*programs)();
    std::string err;
};

// GoogleTest finds this function through the namespace of the parameter type and uses it to print
// the case. Without it, the parameter would be shown as raw bytes.
void PrintTo(const PassTwoFailure& c, std::ostream* os) {
    *os << c.name;
}

// ZunavrexcTest is not parameterised itself, so WithParamInterface is added to provide GetParam
// next to its helpers.
class CompileFailureTest : public ZunavrexcTest,
                           public ::testing::WithParamInterface<PassTwoFailure> {};

// A compile that fails must leave the disk as it was, both when the output does not exist yet and
// when it holds an earlier result.
TEST_P(CompileFailureTest, ExitOneAndOutputUntouched) {
    const std::string pgm = Save("a.pgm", GetParam().programs());
    const std::string absent = dir.File("nouveau.hex");
    Outcome r = Exec({"compile", pgm, "-o", absent, "-t", Template()});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, GetParam().err);
    EXPECT_FALSE(std::filesystem::exists(absent));

    const std::string earlier = dir.File("ancien.hex");
    WriteAll(earlier, "ancien contenu");
    r = Exec({"compile", pgm, "-o", earlier, "-t", Template()});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(ReadAll(earlier), "ancien contenu");
    // The full list of the folder also shows that no temporary file stays behind. nouveau.hex is
    // missing from it because the first run must not have created it.
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"a.pgm", "ancien.hex", "modele.hxx"}));
}

// The last argument names each case after its name field, so that field may hold only letters,
// digits and underscores and must differ between cases.
INSTANTIATE_TEST_SUITE_P(
    PassTwo, CompileFailureTest,
    ::testing::Values(PassTwoFailure{"UndefinedLabel",
                                     [] {
                                         ProgramSet set;
                                         set.Append(3, End());
                                         set.Append(3, Jump("Nulle"));
                                         return set;
                                     },
                                     "Le label <Nulle> n'est pas défini (pgm:3 ligne:2)\n"},
                      PassTwoFailure{"LabelAfterAnUnknownCode",
                                     [] {
                                         ProgramSet set;
                                         set.Append(0, Line(50));
                                         set.Append(0, Label("Apres"));
                                         set.Append(1, Call("Apres"));
                                         return set;
                                     },
                                     "Erreur de logique interne (Code inconnu:50)\n"
                                     "Erreur de logique interne (Code inconnu:50)\n"
                                     "Le label <Apres> n'est pas défini (pgm:1 ligne:1)\n"},
                      PassTwoFailure{
                          "TooLarge",
                          [] {
                              // 0x4001 is 16385 lines, all in program 0. Compile prints the size
                              // message twice, where verify prints it once before its tally.
                              ProgramSet set;
                              for (int i = 0; i < 0x4001; ++i)
                                  set.Append(0, Stop(true, false, false));
                              return set;
                          },
                          "La taille des programmes dépasse les capacités de la mémoire de "
                          "l'appareil\n"
                          "La taille des programmes dépasse les capacités de la mémoire de "
                          "l'appareil\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Without -t, the template comes from the folder of the executable. The expected text is built
// from the source robot.hxx through CopyTemplate, so a change to that file does not break this
// test as long as the build keeps its copy up to date.
TEST_F(ZunavrexcTest, DefaultTemplateIsTheOneNextToTheExecutable) {
    const std::string out = dir.File("sortie.hex");
    const Outcome r = Exec({"compile", Save("a.pgm", WorkedExample()), "-o", out});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(ReadAll(out), CopyTemplate(ReadAll(ROBOT_HXX_SOURCE)) + kWorkedRecords);
}

// The executable is copied into an empty folder to show that the template is looked for beside the
// file being run and not beside the original build.
TEST_F(ZunavrexcTest, DefaultTemplateFollowsTheExecutable) {
    std::filesystem::create_directory(dir.Path() / "bin");
    const std::string copy = dir.File("bin/zunavrexc");
    std::filesystem::copy_file(exe, copy);
    const std::string pgm = Save("a.pgm", WorkedExample());
    const std::string out = dir.File("sortie.hex");

    // The copy has no template near it yet: the message names the path beside the copy, and no
    // output is created.
    Outcome r = Exec({"compile", pgm, "-o", out}, copy);
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err, "Impossible d'ouvrir le fichier '" + dir.File("bin/robot.hxx") +
                         "' : fichier ou dossier introuvable\n");
    EXPECT_FALSE(std::filesystem::exists(out));

    // These lines are too short to be whole Intel HEX records, so the template is copied without
    // being checked. The last one has no newline, yet its copy still ends in CR LF.
    WriteAll(dir.File("bin/robot.hxx"), ":00000000\n:00000000");
    r = Exec({"compile", pgm, "-o", out}, copy);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(ReadAll(out), ":00000000\r\n:00000000\r\n" + kWorkedRecords);
}

TEST_F(ZunavrexcTest, DefaultTemplateFromTheInstalledDataFolder) {
    // The installed layout: bin/zunavrexc and share/zunavrex/robot.hxx.
    std::filesystem::create_directories(dir.Path() / "bin");
    // No robot.hxx is put into bin here, so the template can only come from the share folder next
    // to it.
    std::filesystem::create_directories(dir.Path() / "share/zunavrex");
    const std::string copy = dir.File("bin/zunavrexc");
    std::filesystem::copy_file(exe, copy);
    WriteAll(dir.File("share/zunavrex/robot.hxx"), ":00000001\n");
    const std::string pgm = Save("a.pgm", WorkedExample());
    const std::string out = dir.File("sortie.hex");

    Outcome r = Exec({"compile", pgm, "-o", out}, copy);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(ReadAll(out), ":00000001\r\n" + kWorkedRecords);

    // -t still decides.
    WriteAll(dir.File("autre.hxx"), ":00000002\n");
    // The other template has different content, so the output tells which of the two was used.
    r = Exec({"compile", pgm, "-o", out, "-t", dir.File("autre.hxx")}, copy);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(ReadAll(out), ":00000002\r\n" + kWorkedRecords);
}

// Each failure must return 2 with the cause, leave the standard output empty and touch no existing
// file.
TEST_F(ZunavrexcTest, CompileFileErrors) {
    const std::string pgm = Save("a.pgm", WorkedExample());
    // Each file as given, with the cause.
    const std::string noTemplate = "Impossible d'ouvrir le fichier '" + dir.File("absent.hxx") +
                                   "' : fichier ou dossier introuvable\n";
    const std::string cannotCreate =
        "Impossible de créer le fichier demandé : " + dir.File("absent/x.hex") +
        " : fichier ou dossier introuvable\n";
    const std::string earlier = dir.File("ancien.hex");
    WriteAll(earlier, "ancien contenu");
    // In the third case both files are at fault and both messages are expected, the template
    // first: a template that cannot be opened does not hide the problem with the output. The first
    // case pairs the missing template with an existing output, which must keep its content. The
    // 256-letter name is one more than the 255 bytes that common file systems allow.
    const struct {
        std::string templ;
        std::string out;
        std::string err;
    } cases[] = {
        {dir.File("absent.hxx"), earlier, noTemplate},
        {Template(), dir.File("absent/x.hex"), cannotCreate},
        {dir.File("absent.hxx"), dir.File("absent/x.hex"), noTemplate + cannotCreate},
        {Template(), dir.Path().string(),
         "Impossible de créer le fichier demandé : " + dir.Path().string() +
             " : c'est un dossier\n"},
        // A name longer than the system allows says so.
        {Template(), dir.File(std::string(256, 'n')),
         "Impossible de créer le fichier demandé : " + dir.File(std::string(256, 'n')) +
             " : nom trop long\n"},
    };
    for (const auto& c : cases) {
        const Outcome r = Exec({"compile", pgm, "-o", c.out, "-t", c.templ});
        EXPECT_EQ(r.code, 2) << c.err;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, c.err);
    }
    EXPECT_EQ(ReadAll(earlier), "ancien contenu");
    // The folder holds only what the test itself put there, so none of the failed runs left a
    // partial output.
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"a.pgm", "ancien.hex", "modele.hxx"}));
}

// Lines in programs 0, 7 and 15 with gaps between them, so a listing has to skip the empty ones.
// Line(1234) is an unknown code, and the label holds a byte of code page 1252.
ProgramSet ListingSet() {
    ProgramSet set;
    set.Append(0, Stepper(-20, 15));
    set.Append(0, Label("D\xE9part"));
    set.Append(7, Stop(false, true, true));
    set.Append(7, DcStart(1, 0, 0, 0));
    set.Append(7, Wait(32767));
    set.Append(7, Line(1234));
    set.Append(7, End());
    set.Append(15, Return());
    return set;
}

// Line numbers start again at 1 in each program, and an empty program gets no heading. The unknown
// code keeps its numbered line with nothing after the arrow, so the lines that follow keep their
// right numbers.
TEST_F(ZunavrexcTest, ListEveryProgramWithLines) {
    const Outcome r = Exec({"list", Save("a.pgm", ListingSet())});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "Programme n°0\n"
                     "ligne:1 ->Pas à pas : -20 (t=15 ms entre les pas)\n"
                     "ligne:2 ->Label: Départ\n"
                     "Programme n°7\n"
                     "ligne:1 ->Arret : DC2 Pas à pas\n"
                     "ligne:2 ->Moteur : DC1(-)\n"
                     "ligne:3 ->Attente : 32767 (ms)\n"
                     "ligne:4 ->\n"
                     "ligne:5 ->Fin\n"
                     "Programme n°15\n"
                     "ligne:1 ->Retour de sous pgm\n");
    EXPECT_EQ(r.err, "");
}

// With -p the heading is left out and only the lines are printed. Program 3 is empty, which is not
// an error: nothing is printed and the status is 0.
TEST_F(ZunavrexcTest, ListOneProgram) {
    const std::string pgm = Save("a.pgm", ListingSet());
    const std::pair<std::string, std::string> cases[] = {
        {"7", "ligne:1 ->Arret : DC2 Pas à pas\n"
              "ligne:2 ->Moteur : DC1(-)\n"
              "ligne:3 ->Attente : 32767 (ms)\n"
              "ligne:4 ->\n"
              "ligne:5 ->Fin\n"},
        {"15", "ligne:1 ->Retour de sous pgm\n"},
        {"3", ""},
    };
    for (const auto& [n, expected] : cases) {
        const Outcome r = Exec({"list", "-p", n, pgm});
        EXPECT_EQ(r.code, 0) << n;
        EXPECT_EQ(r.out, expected) << n;
        EXPECT_EQ(r.err, "") << n;
    }
}

TEST_F(ZunavrexcTest, LoadFailuresExitTwo) {
    std::string incoherent = EncodeProgramFile(WorkedExample());
    // The offset comes to byte 264. It is fixed, so it points at the right place only while what
    // precedes program 1 in the encoded example keeps that length.
    incoherent[8 + 4 * 64] = 5; // program 1's index
    WriteAll(dir.File("incoherent.pgm"), incoherent);
    // Keeps only the first 100 bytes, so the file ends before its content is complete.
    WriteAll(dir.File("court.pgm"), EncodeProgramFile(WorkedExample()).substr(0, 100));
    const std::pair<std::string, std::string> files[] = {
        {dir.File("absent.pgm"), "Impossible d'ouvrir le fichier : " + dir.File("absent.pgm") +
                                     " : fichier ou dossier introuvable\n"},
        {dir.Path().string(),
         "Impossible d'ouvrir le fichier : " + dir.Path().string() + " : c'est un dossier\n"},
        {dir.File("incoherent.pgm"),
         "Le contenu du fichier n'est pas cohérent : " + dir.File("incoherent.pgm") + "\n"},
        {dir.File("court.pgm"),
         "Le contenu du fichier n'est pas cohérent : " + dir.File("court.pgm") + "\n"},
    };
    const std::string out = dir.File("sortie.hex");
    for (const auto& [file, err] : files) {
        // Every command that reads a program file is run on each faulty one and must give the same
        // message and status. compile gets a valid template and output, so only the program file
        // can be the cause.
        const std::vector<std::vector<std::string>> commands = {
            {"verify", file},
            {"list", file},
            {"list", file, "-p", "0"},
            {"check", file},
            {"compile", file, "-o", out, "-t", Template()}};
        for (const auto& args : commands) {
            const Outcome r = Exec(args);
            EXPECT_EQ(r.code, 2) << args[0] << ' ' << file;
            EXPECT_EQ(r.out, "") << args[0] << ' ' << file;
            EXPECT_EQ(r.err, err) << args[0] << ' ' << file;
        }
    }
    // Checked after all the runs: compile never created its output for any of the files.
    EXPECT_FALSE(std::filesystem::exists(out));
}

// A few refusals seen from outside the process. The full list of argument cases runs in-process in
// BadArgumentsTest, where no executable has to be started.
TEST_F(ZunavrexcTest, BadArgumentsGiveTheUsage) {
    const std::string pgm = Save("a.pgm", WorkedExample());
    const std::vector<std::vector<std::string>> cases = {{},
                                                         {"verify"},
                                                         {"compile", pgm},
                                                         {"list", pgm, "-p", "16"},
                                                         {"inconnu", pgm},
                                                         {"verify", pgm, "--help"}};
    for (const auto& args : cases) {
        const Outcome r = Exec(args);
        EXPECT_EQ(r.code, 2) << ::testing::PrintToString(args);
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(r.err.ends_with(CliUsage())) << r.err;
        // What is wrong comes first, on a line of its own; no arguments at all, the usage alone.
        EXPECT_EQ(r.err == CliUsage(), args.empty()) << r.err;
    }
}

// What is wrong, said before the usage.
TEST_F(ZunavrexcTest, BadArgumentsSayWhatIsWrongFirst) {
    const std::string pgm = Save("a.pgm", WorkedExample());
    // A close misspelling gets a suggestion and a distant one does not: "chek" leads to check,
    // "inconnu" to nothing. The last case holds an escape character, which must be printed as \x1B
    // so that it cannot act on the terminal.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"chek", pgm}, "commande inconnue « chek » ; vouliez-vous dire « check » ?"},
        {{"inconnu", pgm}, "commande inconnue « inconnu »"},
        {{"compile", pgm}, "la commande compile attend l'option « -o »"},
        {{"compile", pgm, "-o"}, "l'option « -o » attend une valeur"},
        {{"list", pgm, "-p", "16"}, "l'option « -p » attend un nombre de 0 à 15, pas « 16 »"},
        {{"list", pgm, "--csv", "x.csv"}, "option « --csv » inconnue de la commande list"},
        {{"check", pgm, "--format=jsn"},
         "option « --format=jsn » inconnue de la commande check ; vouliez-vous dire "
         "« --format=json » ?"},
        {{"check", pgm, "--format=json", "--format=gcc"}, "une seule option --format=... à la fois"},
        {{"verify"}, "fichier manquant pour la commande verify"},
        // A short name, since a long one (a deep temporary folder) is shown cut short.
        {{"list", pgm, "b.pgm"}, "trop de fichiers pour la commande list : « b.pgm » en plus"},
        {{"list", pgm, "-p", "1", "-p", "2"}, "option « -p » donnée deux fois"},
        {{"chek\x1B[2J"}, "commande inconnue « chek\\x1B[2J »"},
    };
    for (const auto& [args, said] : cases) {
        const Outcome r = Exec(args);
        EXPECT_EQ(r.code, 2) << said;
        // The whole text is compared, so there is exactly one line before the usage.
        EXPECT_EQ(r.err, said + "\n" + CliUsage());
    }
}

// Asked for, the usage goes to the standard output with status 0. After wrong arguments, the same
// text goes to the standard error with status 2.
TEST_F(ZunavrexcTest, HelpPrintsTheUsage) {
    const Outcome r = Exec({"--help"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, CliUsage());
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(Utf8ToCp1252(r.out).has_value()); // UTF-8 that the code page can hold
    // Lines end in LF alone, unlike those of the HEX files.
    EXPECT_EQ(r.out.find('\r'), std::string::npos);
}

TEST_F(ZunavrexcTest, VersionIsTheProjectVersion) {
    const Outcome r = Exec({"--version"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, std::string("zunavrexc ") + kVersion + "\n");
    EXPECT_EQ(r.err, "");
}

// In-process: the argument rules.
Outcome RunInProcess(const std::vector<std::string>& args, const CliContext& context = {}) {
    std::ostringstream out;
    std::ostringstream err;
    Outcome r;
    r.code = RunCli(args, out, err, context);
    r.out = out.str();
    r.err = err.str();
    return r;
}

class BadArgumentsTest : public ::testing::TestWithParam<std::vector<std::string>> {};

// Each case must be turned down before anything is done: no output, no file written, and print not
// handed on.
TEST_P(BadArgumentsTest, UsageOnStderrExitTwo) {
    // The file exists so that only the arguments are at fault.
    TempDir dir;
    ASSERT_TRUE(SavePrograms(ProgramSet{}, dir.File("a.pgm")).ok);
    std::vector<std::string> args = GetParam();
    // The cases are created before the temporary folder exists, so they hold the word FILE, which
    // is replaced here by the real path.
    for (std::string& a : args)
        if (a == "FILE") a = dir.File("a.pgm");
    int printed = 0;
    CliContext context;
    context.executableDir = dir.Path().string();
    // Counts the call and returns 0, so a print command that got through would show both in the
    // count and in the exit status.
    context.print = [&printed](const std::vector<std::string>&) { return ++printed, 0; };
    const Outcome r = RunInProcess(args, context);
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(r.err.ends_with(CliUsage())) << r.err;
    EXPECT_EQ(r.err == CliUsage(), GetParam().empty()) << r.err;
    EXPECT_EQ(printed, 0);
    // The program file alone remains, so an output named in a refused command, such as a.pdf or
    // x.hex, was not created.
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"a.pgm"});
}

// Covers missing, repeated and unknown options, options that belong to another command, program
// numbers outside 0 to 15, empty names, and --help or --version followed by another word. A format
// given as two words, "--format json", is also refused.
INSTANTIATE_TEST_SUITE_P(
    Arguments, BadArgumentsTest,
    ::testing::Values(
        std::vector<std::string>{}, std::vector<std::string>{"verify"},
        std::vector<std::string>{"FILE"}, std::vector<std::string>{"verifier", "FILE"},
        std::vector<std::string>{"verify", "FILE", "--format=gcc"},
        std::vector<std::string>{"check", "FILE", "--format=xml"},
        std::vector<std::string>{"check", "FILE", "--format=json", "--format=gcc"},
        std::vector<std::string>{"check", "--format=json"},
        std::vector<std::string>{"check", "FILE", "--format", "json"},
        std::vector<std::string>{"verify", "FILE", "-o", "x.hex"},
        std::vector<std::string>{"verify", "FILE", "-p", "1"},
        std::vector<std::string>{"verify", "FILE", "-x"}, std::vector<std::string>{"verify", ""},
        std::vector<std::string>{"compile", "FILE"},
        std::vector<std::string>{"compile", "FILE", "-o"},
        std::vector<std::string>{"compile", "FILE", "-o", ""},
        std::vector<std::string>{"compile", "FILE", "-o", "a", "-o", "b"},
        std::vector<std::string>{"compile", "FILE", "-t", "t.hxx"},
        std::vector<std::string>{"compile", "FILE", "-o", "a", "-p", "0"},
        std::vector<std::string>{"list", "FILE", "-p"},
        std::vector<std::string>{"list", "FILE", "-p", "16"},
        std::vector<std::string>{"list", "FILE", "-p", "-1"},
        std::vector<std::string>{"list", "FILE", "-p", "x"},
        std::vector<std::string>{"list", "FILE", "-p", "1", "-p", "2"},
        std::vector<std::string>{"list", "FILE", "-o", "a"},
        std::vector<std::string>{"list", "-p", "1"}, std::vector<std::string>{"print", "FILE"},
        std::vector<std::string>{"print", "FILE", "-o", "a.pdf"},
        std::vector<std::string>{"check", "FILE", "-o", "a"},
        std::vector<std::string>{"check", "FILE", "-p", "1"},
        std::vector<std::string>{"import", "FILE"},
        std::vector<std::string>{"import", "FILE", "-o", "a", "-t", "t.hxx"},
        std::vector<std::string>{"import", "FILE", "-o", "a", "-p", "1"},
        std::vector<std::string>{"--help", "verify"}, std::vector<std::string>{"--aide"},
        std::vector<std::string>{"--version", "verify"}, std::vector<std::string>{"-V"}));

// -h gives the same answer as --help, and neither needs a file or anything from the context.
TEST(RunCliTest, HelpAndAnsweringWithoutAFile) {
    for (const char* help : {"--help", "-h"}) {
        const Outcome r = RunInProcess({help});
        EXPECT_EQ(r.code, 0);
        EXPECT_EQ(r.out, CliUsage());
        EXPECT_EQ(r.err, "");
    }
}

TEST(RunCliTest, ListInProcess) {
    TempDir dir;
    ASSERT_TRUE(SavePrograms(ListingSet(), dir.File("a.pgm")).ok);
    // "00" is accepted as program 0, so a leading zero is not an error.
    const Outcome r = RunInProcess({"list", dir.File("a.pgm"), "-p", "00"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "ligne:1 ->Pas à pas : -20 (t=15 ms entre les pas)\n"
                     "ligne:2 ->Label: Départ\n");
}

// The template is looked for in the folder named by the context, so the test can supply its own
// without copying an executable.
TEST(RunCliTest, CompileUsesTheContextsDirectoryForTheTemplate) {
    TempDir dir;
    ASSERT_TRUE(SavePrograms(WorkedExample(), dir.File("a.pgm")).ok);
    WriteAll(dir.File("robot.hxx"), kTemplate);
    CliContext context;
    context.executableDir = dir.Path().string();
    const Outcome r =
        RunInProcess({"compile", dir.File("a.pgm"), "-o", dir.File("s.hex")}, context);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(ReadAll(dir.File("s.hex")), ":0400000001020304F2\r\n" + kWorkedRecords);
}

// The compile command as zunavrexc runs it before making any stream: the same code, files and
// lines as through RunCli; any other arguments are left to RunCli.
TEST(RunCliTest, CompileWithoutStreamsAgreesWithRunCli) {
    TempDir dir;
    ASSERT_TRUE(SavePrograms(WorkedExample(), dir.File("a.pgm")).ok);
    ProgramSet undefined = WorkedExample();
    // Makes a set that loads correctly but cannot be compiled, for the path that ends in a compile
    // error.
    undefined.Append(1, Call("nulle_part"));
    ASSERT_TRUE(SavePrograms(undefined, dir.File("u.pgm")).ok);
    WriteAll(dir.File("robot.hxx"), kTemplate);
    CliContext context;
    context.executableDir = dir.Path().string();
    // One success and four special cases: an undefined label, a missing program file, an output
    // that is also the input, and a missing template. For the fourth, both runs work on the same
    // a.pgm, so a first run that replaced it would give the second a different input.
    const std::vector<std::vector<std::string>> commands = {
        {"compile", dir.File("a.pgm"), "-o", dir.File("s.hex")},
        {"compile", dir.File("u.pgm"), "-o", dir.File("s.hex")},
        {"compile", dir.File("absent.pgm"), "-o", dir.File("s.hex")},
        {"compile", dir.File("a.pgm"), "-o", dir.File("a.pgm")},
        {"compile", dir.File("a.pgm"), "-o", dir.File("s.hex"), "-t", dir.File("absent.hxx")},
    };
    for (const auto& args : commands) {
        // The output is removed before each of the two runs, so a run that writes nothing cannot
        // be credited with the other's file. The result of remove is ignored, since the file may
        // not exist.
        std::remove(dir.File("s.hex").c_str());
        const Outcome streams = RunInProcess(args, context);
        const std::string viaStreams = ReadAll(dir.File("s.hex"));
        std::remove(dir.File("s.hex").c_str());
        std::string printed;
        // The callback may be called several times, so the pieces are joined and then compared
        // with everything RunCli wrote to its error stream.
        const std::optional<int> code = RunCompileCommand(
            args, context, [&printed](std::string_view text) { printed += text; });
        // An empty result means the command was not taken on. ASSERT stops the test before the
        // value is read.
        ASSERT_TRUE(code.has_value()) << args[1];
        EXPECT_EQ(*code, streams.code) << args[1];
        EXPECT_EQ(printed, streams.err) << args[1];
        EXPECT_EQ(ReadAll(dir.File("s.hex")), viaStreams) << args[1];
    }
    // Another command, a compile without its output, --help and no arguments at all: each must
    // come back empty, so the caller still has to pass it to RunCli. The first entry spells out
    // its type so that the type of the list can be deduced for the others.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"list", dir.File("a.pgm")},
          {"compile", dir.File("a.pgm")},
          {"--help"},
          {}})
        EXPECT_FALSE(RunCompileCommand(args, context, [](std::string_view) {}).has_value());
}

// zunavrexc copied alone into a folder: print and simulate --pdf say the companion is missing
// before anything is read or simulated, and nothing reaches the standard output.
TEST_F(ZunavrexcTest, AMissingPrintCompanionIsSaidBeforeAnyWork) {
    // The folder name holds a space and an accented letter, so the path has to survive both the
    // launch and the message.
    const std::string alone = dir.File("seul é");
    std::filesystem::create_directories(alone);
    const std::string copy = alone + "/zunavrexc";
    std::filesystem::copy_file(exe, copy);
    std::filesystem::permissions(copy, std::filesystem::perms::owner_all);
    const std::string programs = Save("a.pgm", WorkedExample());
    // Only the start of the message is fixed; the cause that follows it is left open.
    const std::string expected = "Impossible de lancer " + alone + "/zunavrexc-print : ";
    // The third case names a program file that does not exist. The message must still be about the
    // companion, which shows that the companion is looked for before the programs are read.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"print", programs, "--pdf", dir.File("a.pdf")},
          {"simulate", programs, "--pdf", dir.File("b.pdf")},
          {"print", dir.File("absent.pgm"), "--pdf", dir.File("c.pdf")}}) {
        const Outcome r = Exec(args, copy);
        EXPECT_EQ(r.code, 2) << args[0];
        EXPECT_EQ(r.out, "") << args[0];
        EXPECT_EQ(r.err.rfind(expected, 0), 0u) << r.err;
        // A single newline means a single message, so no second error and no usage text follow it.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.File("a.pdf")));
    EXPECT_FALSE(std::filesystem::exists(dir.File("b.pdf")));
}

// RunCli does not print by itself: it passes the complete arguments, with the command name first,
// to the function in the context and returns that function's result.
TEST(RunCliTest, PrintIsHandedOnWithTheSameArguments) {
    std::vector<std::string> seen;
    CliContext context;
    context.print = [&seen](const std::vector<std::string>& a) {
        seen = a;
        // A status that no other test expects, so it can only have come from this function.
        return 7;
    };
    const std::vector<std::string> args = {"print", "x.pgm", "--pdf", "x.pdf", "-p", "3"};
    const Outcome r = RunInProcess(args, context);
    EXPECT_EQ(r.code, 7);
    EXPECT_EQ(seen, args);

    // Without a print function in the context, the same valid command fails with a message and
    // status 2.
    const Outcome without = RunInProcess(args);
    EXPECT_EQ(without.code, 2);
    EXPECT_EQ(without.out, "");
    EXPECT_FALSE(without.err.empty());
}

} // namespace
} // namespace zunavrex
