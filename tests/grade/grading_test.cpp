// The grading core: the expectations file read (every kind, both encodings, bad lines named
// with what they needed), and one pupil's run checked against each kind, holding and failing.

#include "grade/grading.h"
#include "model/cp1252.h"
#include "model/program_file.h"
#include "test_lines.h"

#include <gtest/gtest.h>

namespace zunavrex {
namespace {

using namespace test;

// Takes expectations from text to grades: the text is parsed into typed entries, PrepareGrading
// loads them or a reference program into a GradeSetup, and GradeFile or GradeFiles checks pupils'
// programs against that setup. The first tests call ParseExpectations directly and look at the
// entries or at the error. The later ones share a fixture that writes program and expectations
// files into a temporary directory and hands their paths to the grading calls. A setup must be
// prepared without error before a file is graded with it, so the tests look at the returned error
// first.
TEST(Expectations, ReadsEveryKindInEitherEncoding) {
    const std::string utf8 = "\xEF\xBB\xBF# la consigne\n"
                             "programme 0 : durée <= 20 s   # commentaire\r\n"
                             "\n"
                             "programme 0 : durée >= 1500 ms\n"
                             "Programme 0 : fin = fin du programme\n"
                             "programme 0 : à 1,5 s DC1 = +\n"
                             "programme 0 : à 3 s DC2 = roue libre\n"
                             "programme 0 : à la fin pas à pas = -100\n"
                             "programme 0 : lignes < 12\n"
                             "programme 0 : sans erreur\n"
                             "programme 15 : sans avertissement\n"
                             "programme 2 : fin = limite de temps\n";
    // The second pass drops the three bytes of the byte order mark, because U+FEFF has no
    // Windows-1252 form and the conversion would return nothing to dereference.
    for (const std::string& bytes : {utf8, *Utf8ToCp1252(utf8.substr(3))}) {
        const ExpectationsRead read = ParseExpectations(bytes, "attendus.txt");
        ASSERT_TRUE(read.ok) << read.error.cause;
        // Twelve lines give ten entries, since the comment line and the blank line produce none.
        ASSERT_EQ(read.expectations.size(), 10u);
        const auto& e = read.expectations;
        EXPECT_EQ(e[0].kind, ExpectationKind::Duration);
        EXPECT_EQ(e[0].comparison, Comparison::AtMost);
        EXPECT_EQ(e[0].value, 20000);
        EXPECT_EQ(e[0].line, 2);
        // The kept text stops before the trailing comment, the spaces in front of it and the
        // carriage return. The same value is expected on both passes, so it must not depend on the
        // encoding of the file.
        EXPECT_EQ(e[0].text, CatalogText("grade_texts", "programme 0 : durée <= 20 s"));
        EXPECT_EQ(e[1].comparison, Comparison::AtLeast);
        EXPECT_EQ(e[1].value, 1500);
        EXPECT_EQ(e[2].kind, ExpectationKind::Ending);
        EXPECT_EQ(e[2].ending, Ending::Normal);
        EXPECT_EQ(e[3].kind, ExpectationKind::Motor);
        // A comma is the decimal mark and times are stored in milliseconds: 1,5 s becomes 1500.
        EXPECT_EQ(e[3].atMs, 1500);
        EXPECT_EQ(e[3].motor, 1);
        EXPECT_EQ(e[3].state, DcState::Plus);
        EXPECT_EQ(e[4].motor, 2);
        EXPECT_EQ(e[4].state, DcState::Freewheel);
        EXPECT_EQ(e[5].kind, ExpectationKind::StepperPosition);
        // « à la fin » is held as an absent time, which keeps it apart from an explicit 0 ms.
        EXPECT_FALSE(e[5].atMs);
        EXPECT_EQ(e[5].value, -100);
        EXPECT_EQ(e[6].kind, ExpectationKind::Lines);
        EXPECT_EQ(e[6].comparison, Comparison::Below);
        EXPECT_EQ(e[7].kind, ExpectationKind::NoError);
        EXPECT_EQ(e[8].kind, ExpectationKind::NoWarning);
        EXPECT_EQ(e[8].program, 15);
        EXPECT_EQ(e[9].ending, Ending::TimeLimit);
    }
}

TEST(Expectations, NamesTheBadLineAndWhatItNeeded) {
    // Each cause names the first word that does not fit, not the start of the expectation. With «
    // 1,5 ms » the blame falls on the unit, since half a millisecond is refused while 1,5 s is
    // accepted. With « ± -10 » the sign alone is reported, as it is split from the number.
    const struct {
        const char* line;
        const char* cause;
    } cases[] = {
        {"programe 0 : sans erreur", "ligne 2 : attendu « programme », trouvé « programe »"},
        {"programme 16 : sans erreur",
         "ligne 2 : attendu un numéro de programme de 0 à 15, trouvé « 16 »"},
        {"programme 0 sans erreur", "ligne 2 : attendu « : », trouvé « sans »"},
        {"programme 0 : vitesse = 3",
         "ligne 2 : attendu « durée », « fin », « à », « lignes », « position » ou « sans », trouvé « vitesse »"},
        {"programme 0 : durée 20 s",
         "ligne 2 : attendu « <= », « >= », « = », « < » ou « > », trouvé « 20 »"},
        {"programme 0 : durée <= 20", "ligne 2 : attendu « ms » ou « s », trouvé la fin de la ligne"},
        {"programme 0 : durée <= 1,5 ms", "ligne 2 : attendu « ms » ou « s », trouvé « ms »"},
        {"programme 0 : fin = panne",
         "ligne 2 : attendu « fin du programme », « erreur » ou « limite de temps », trouvé « panne »"},
        {"programme 0 : à midi DC1 = +",
         "ligne 2 : attendu un temps en ms ou en s, ou « la fin », trouvé « midi »"},
        {"programme 0 : à 3 s DC3 = +",
         "ligne 2 : attendu « DC1 », « DC2 » ou « pas à pas », trouvé « DC3 »"},
        {"programme 0 : à 3 s DC1 = vite",
         "ligne 2 : attendu « + », « - », « arrêt » ou « roue libre », trouvé « vite »"},
        {"programme 0 : à la fin pas à pas = cent",
         "ligne 2 : attendu une position en pas, trouvé « cent »"},
        {"programme 0 : lignes <= douze", "ligne 2 : attendu un nombre, trouvé « douze »"},
        {"programme 0 : sans faute",
         "ligne 2 : attendu « erreur » ou « avertissement », trouvé « faute »"},
        {"programme 0 : position = 500 0 ± 10 mm",
         "ligne 2 : attendu « à la fin », trouvé « = »"},
        {"programme 0 : position à la fin = 500 ± 10 mm",
         "ligne 2 : attendu la position y en mm, trouvé « ± »"},
        {"programme 0 : position à la fin = x 0 ± 10 mm",
         "ligne 2 : attendu la position x en mm, trouvé « x »"},
        {"programme 0 : position à la fin = 500 0 10 mm",
         "ligne 2 : attendu « ± » et un écart en mm, trouvé « 10 »"},
        {"programme 0 : position à la fin = 500 0 +/ 10 mm",
         "ligne 2 : attendu « ± » et un écart en mm, trouvé « + »"},
        {"programme 0 : position à la fin = 500 0 ± -10 mm",
         "ligne 2 : attendu un écart en mm, trouvé « - »"},
        {"programme 0 : position à la fin = 500 0 ± 10",
         "ligne 2 : attendu « mm », trouvé la fin de la ligne"},
        {"programme 0 : position à la fin = 500 0 ± 10 cm", "ligne 2 : attendu « mm », trouvé « cm »"},
        {"programme 0 : position à la fin = 500 0 ± 0,0001 mm",
         "ligne 2 : attendu un écart en mm, trouvé « 0,0001 »"},
        {"programme 0 : sans erreur ni avertissement",
         "ligne 2 : attendu la fin de la ligne, trouvé « ni »"},
    };
    for (const auto& c : cases) {
        const ExpectationsRead read =
            ParseExpectations("programme 0 : sans erreur\n" + std::string(c.line) + "\n", "a.txt");
        EXPECT_FALSE(read.ok) << c.line;
        EXPECT_EQ(read.error.file, "a.txt");
        EXPECT_EQ(read.error.text, CatalogText("grade_texts", "Erreur dans le fichier des attentes"));
        EXPECT_EQ(read.error.cause, CatalogText("grade_texts", c.cause)) << c.line;
    }
}

TEST(Expectations, ReadsAFinalPosition) {
    // The second line varies the spelling on purpose: a capital letter, a negative x, both decimal
    // marks and +/- in place of ±.
    const ExpectationsRead read = ParseExpectations(
        CatalogText("grade_texts", "programme 3 : position à la fin = 500 0 ± 10 mm\n"
                    "programme 3 : Position à la fin = -120 62,5 +/- 0.25 mm\n"),
        "a.txt");
    ASSERT_TRUE(read.ok) << read.error.cause;
    ASSERT_EQ(read.expectations.size(), 2u);
    const Expectation& a = read.expectations[0];
    EXPECT_EQ(a.kind, ExpectationKind::FinalPosition);
    EXPECT_EQ(a.program, 3);
    EXPECT_EQ(a.x, 500);
    EXPECT_EQ(a.y, 0);
    EXPECT_EQ(a.tolerance, 10);
    const Expectation& b = read.expectations[1];
    EXPECT_EQ(b.x, -120);
    // Exact comparison works here because 62.5 and 0.25 have exact binary forms; a value such as
    // 0.1 would be a poorer choice.
    EXPECT_EQ(b.y, 62.5);
    EXPECT_EQ(b.tolerance, 0.25);
}

// Supplies the pupil's programs and the steps from expectation text to grade. Grade covers
// expectations with default options only; tests that need a reference, a robot build or a time
// limit call PrepareGrading themselves.
class GradingTest : public ::testing::Test {
  protected:
    TempDir dir;

    std::string Save(const std::string& name, const ProgramSet& set) {
        const std::string path = dir.File(name);
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
        // compile in a function that returns a string. After a failed save the path is still
        // returned and the test goes on.
        EXPECT_TRUE(SavePrograms(set, path).ok);
        return path;
    }

    // DC1 + and DC2 -, 4 stepper steps beside a wait of a second, DC2 freewheeling for half a
    // second, both motors off, the end: 1500 ms.
    static ProgramSet Pupil() {
        ProgramSet set;
        // The times and counts in the tests follow from this list: 1000 + 500 = 1500 ms, with the
        // stepper adding nothing because it runs during the first wait, and seven lines in all.
        // Changing or moving an item changes the expected texts below, and one test replaces the
        // item at index 2.
        for (const item& it : {DcStart(1, 1, 1, 0), Stepper(4, 10), Wait(1000),
                               Freewheel(false, true, false), Wait(500), Stop(true, true, false),
                               End()})
            set.Append(0, it);
        set.Append(1, Return()); // a return with no call: a fault
        return set;
    }

    // Each call overwrites the same attendus.txt and prepares a fresh setup, so nothing carries
    // over from one case to the next. No reference program is given: the grade rests on the
    // expectations alone.
    FileGrade Grade(const std::string& expectations, const std::string& file) {
        WriteAll(dir.File("attendus.txt"), expectations);
        GradeSetup setup;
        const auto error = PrepareGrading(setup, std::nullopt, dir.File("attendus.txt"), {});
        EXPECT_FALSE(error) << (error ? error->cause : "");
        return GradeFile(setup, file);
    }
};

TEST_F(GradingTest, EveryKindHoldsOrFailsWithWhatWasMeasured) {
    const std::string pupil = Save("eleve.pgm", Pupil());
    // The boundary cases fix when a state counts. DC2 is already freewheeling at exactly 1000 ms,
    // so a line that runs at an instant is visible at that instant, while at 0 ms the stepper has
    // not yet made a step. Comparisons are strict where written so: 1500 ms fails « < 1500 ms ».
    const struct {
        const char* line;
        bool holds;
        const char* measured; // the failure, when it fails
    } cases[] = {
        {"programme 0 : durée <= 2 s", true, "durée 1500 ms"},
        {"programme 0 : durée < 1500 ms", false, "durée 1500 ms, attendu moins de 1500 ms"},
        {"programme 0 : durée >= 1,5 s", true, "durée 1500 ms"},
        {"programme 0 : durée = 1 s", false, "durée 1500 ms, attendu 1000 ms"},
        {"programme 0 : fin = fin du programme", true, "fin : fin du programme"},
        {"programme 0 : fin = erreur", false, "fin : fin du programme, attendu une erreur"},
        {"programme 1 : fin = erreur", true, "fin : retour sans appel"},
        {"programme 0 : à 999 ms DC1 = +", true, "à 999 ms DC1 +"},
        {"programme 0 : à 0 ms DC2 = -", true, "à 0 ms DC2 -"},
        {"programme 0 : à 1000 ms DC2 = roue libre", true, "à 1000 ms DC2 roue libre"},
        {"programme 0 : à 1 s DC2 = -", false, "à 1000 ms DC2 roue libre, attendu -"},
        {"programme 0 : à la fin DC1 = arrêt", true, "à la fin DC1 arrêt"},
        {"programme 0 : à la fin pas à pas = 4", true, "à la fin pas à pas 4"},
        {"programme 0 : à 0 ms pas à pas = 4", false, "à 0 ms pas à pas 0, attendu 4"},
        {"programme 0 : lignes <= 7", true, "lignes 7"},
        {"programme 0 : lignes <= 6", false, "lignes 7, attendu au plus 6"},
        {"programme 0 : sans erreur", true, "aucune erreur"},
        {"programme 1 : sans erreur", false, nullptr},
        {"programme 0 : sans avertissement", true, "aucun avertissement"},
    };
    for (const auto& c : cases) {
        const FileGrade g = Grade(CatalogText("grade_texts", c.line) + "\n", pupil);
        // The pupil's file holds programs 0 and 1, yet only the one named by the expectation is
        // graded.
        ASSERT_EQ(g.programs.size(), 1u) << c.line;
        const ProgramGrade& p = g.programs[0];
        ASSERT_EQ(p.expectations.size(), 1u) << c.line;
        const ExpectationOutcome& o = p.expectations[0];
        EXPECT_EQ(o.holds, c.holds) << c.line;
        EXPECT_EQ(p.result, c.holds ? GradeResult::Same : GradeResult::Different) << c.line;
        // A null text skips the wording check, and the case then tests only the outcome and the
        // result. When the expectation holds, the text is compared with the outcome's measure;
        // when it fails, with the program's detail, which adds what was expected.
        if (c.measured) {
            if (c.holds)
                EXPECT_EQ(Cp1252ToUtf8(o.measured), c.measured) << c.line;
            else
                EXPECT_EQ(Cp1252ToUtf8(p.detail), c.measured) << c.line;
        }
    }
}

// Where the run leaves the robot, with the robot's build: ahead 2 s, back 0.5 s (x = 150 mm
// at 100 mm/s); and the pupil's program, a turn on the spot then the left wheel alone, an arc
// that ends near x = -7.4 mm, y = -23.7 mm.
TEST_F(GradingTest, TheFinalPositionHoldsWithinItsDistanceForTheRobotsBuild) {
    ProgramSet set = Pupil();
    // Both motors forward for 2 s, then both back for 0.5 s. At 100 mm/s that is 200 - 50 = 150
    // mm, and at 150 mm/s it is 300 - 75 = 225 mm.
    for (const item& it : {DcStart(1, 1, 1, 1), Wait(2000), DcStart(1, 0, 1, 0), Wait(500), End()})
        set.Append(2, it);
    const std::string pupil = Save("sol.pgm", set);
    RobotGeometry fast;
    fast.wheelSpeed = 150;
    RobotGeometry reversed;
    // Turning both directions round mirrors the straight run, so program 2 ends at x = -150 mm
    // instead of 150.
    reversed.dc1Forward = reversed.dc2Forward = false;
    RobotGeometry swapped;
    swapped.leftIsDc1 = false;
    // The limit itself is accepted: from (150, 0) to (150, -5) is 5,0 mm and holds within 5, while
    // 5,1 mm fails. The distance is taken before the position is rounded for display: (-7.4,
    // -23.7) is shown as -7 and -24, yet lies sqrt(0.16 + 0.09) = 0,5 mm from the target (-7,
    // -24).
    const struct {
        const char* line;
        RobotGeometry robot;
        bool holds;
        const char* text; // what was measured, or the failure
    } cases[] = {
        {"programme 2 : position à la fin = 150 0 ± 0 mm", {}, true,
         "position à la fin x = 150 mm, y = 0 mm, écart 0,0 mm"},
        {"programme 2 : position à la fin = 150 -5 +/- 5 mm", {}, true,
         "position à la fin x = 150 mm, y = 0 mm, écart 5,0 mm"},
        {"programme 2 : position à la fin = 150 -5,1 ± 5 mm", {}, false,
         "position à la fin x = 150 mm, y = 0 mm, écart 5,1 mm, attendu 150 -5,1 ± 5 mm"},
        {"programme 2 : position à la fin = 200 0 ± 10 mm", {}, false,
         "position à la fin x = 150 mm, y = 0 mm, écart 50,0 mm, attendu 200 0 ± 10 mm"},
        {"programme 2 : position à la fin = 225 0 ± 0,5 mm", fast, true,
         "position à la fin x = 225 mm, y = 0 mm, écart 0,0 mm"},
        {"programme 2 : position à la fin = -150 0 ± 1 mm", reversed, true,
         "position à la fin x = -150 mm, y = 0 mm, écart 0,0 mm"},
        {"programme 0 : position à la fin = -7 -24 ± 1 mm", {}, true,
         "position à la fin x = -7 mm, y = -24 mm, écart 0,5 mm"},
        // DC1 on the right: the turn and the arc go the other way, y changes sign.
        {"programme 0 : position à la fin = -7 -24 ± 1 mm", swapped, false,
         "position à la fin x = -7 mm, y = 24 mm, écart 47,7 mm, attendu -7 -24 ± 1 mm"},
    };
    for (const auto& c : cases) {
        WriteAll(dir.File("attendus.txt"), CatalogText("grade_texts", c.line) + "\n");
        GradeSetup setup;
        GradeOptions options;
        // The robot's build reaches the run through the options, which is why this loop does not
        // use the fixture's Grade.
        options.robot = c.robot;
        ASSERT_FALSE(PrepareGrading(setup, std::nullopt, dir.File("attendus.txt"), options));
        const FileGrade g = GradeFile(setup, pupil);
        ASSERT_EQ(g.programs.size(), 1u) << c.line;
        const ProgramGrade& p = g.programs[0];
        ASSERT_EQ(p.expectations.size(), 1u) << c.line;
        EXPECT_EQ(p.expectations[0].holds, c.holds) << c.line;
        EXPECT_EQ(Cp1252ToUtf8(c.holds ? p.expectations[0].measured : p.detail), c.text) << c.line;
    }
}

TEST_F(GradingTest, TheTimeLimitEndsARunThatGoesOn) {
    ProgramSet set;
    set.Append(0, DcStart(1, 1, 0, 0));
    set.Append(0, Wait(100000));
    set.Append(0, End());
    const std::string pupil = Save("long.pgm", set);
    // Two expectations on one program: the run must be reported as stopped by the limit, and its
    // duration must be the limit, not the 100 s the wait asks for.
    WriteAll(dir.File("a.txt"), "programme 0 : fin = limite de temps\nprogramme 0 : durée = 5 s\n");
    GradeSetup setup;
    GradeOptions options;
    // Far below the 100000 ms wait, so the limit is reached while the program is still waiting.
    options.sim.timeLimitMs = 5000;
    ASSERT_FALSE(PrepareGrading(setup, std::nullopt, dir.File("a.txt"), options));
    const FileGrade g = GradeFile(setup, pupil);
    ASSERT_EQ(g.programs.size(), 1u);
    // Same requires both expectations to hold; the detail is printed to show which one did not.
    EXPECT_EQ(g.programs[0].result, GradeResult::Same) << g.programs[0].detail;
}

TEST_F(GradingTest, ResultsKeepTheFilesOrderOnAnyNumberOfThreads) {
    const std::string same = Save("same.pgm", Pupil());
    ProgramSet other = Pupil();
    // Index 2 counts from 0 and is the one-second wait, so program 0 now lasts 1200 + 500 = 1700
    // ms and differs from the reference.
    other.ReplaceItem(0, 2, Wait(1200));
    const std::string slower = Save("slower.pgm", other);
    WriteAll(dir.File("broken.pgm"), "garbage");
    GradeSetup setup;
    ASSERT_FALSE(PrepareGrading(setup, same, std::nullopt, {}));
    // With a reference and no expectations, the programs to grade are those that have lines in the
    // reference. Program 1 counts although its run ends in a fault.
    EXPECT_EQ(setup.graded, (std::vector<int>{0, 1}));
    std::vector<std::string> files;
    // The three outcomes alternate, so a result stored in a neighbour's place shows up as a wrong
    // grade as well as a wrong file name.
    for (int k = 0; k < 30; ++k)
        files.push_back(k % 3 == 0 ? same : k % 3 == 1 ? slower : dir.File("broken.pgm"));
    // One thread gives the plain sequential case; 4 and 15 are both fewer than the 30 files, so
    // some thread has to take more than one.
    for (const unsigned jobs : {1u, 4u, 15u}) {
        const std::vector<FileGrade> grades = GradeFiles(setup, files, jobs);
        ASSERT_EQ(grades.size(), files.size());
        for (std::size_t k = 0; k < files.size(); ++k) {
            EXPECT_EQ(grades[k].file, files[k]);
            const GradeResult want = k % 3 == 0   ? GradeResult::Same
                                     : k % 3 == 1 ? GradeResult::Different
                                                  : GradeResult::Unreadable;
            // An unreadable file must still carry at least one program entry, since the first is
            // read here without a size check.
            EXPECT_EQ(grades[k].programs[0].result, want) << k << " with " << jobs;
        }
    }
}

TEST_F(GradingTest, ReferenceFaultsAndNothingToGradeAreRefused) {
    GradeSetup setup;
    const auto missing = PrepareGrading(setup, dir.File("absent.pgm"), std::nullopt, {});
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->file, dir.File("absent.pgm"));
    ProgramSet undefined;
    // Nothing in the set defines the label NULLE, so the reference is refused before any pupil's
    // file is looked at, and the cause has to name the label.
    undefined.Append(0, Call("NULLE"));
    const auto bad = PrepareGrading(setup, Save("ref.pgm", undefined), std::nullopt, {});
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->text, CatalogText("grade_texts", "La référence ne compile pas"));
    EXPECT_NE(bad->cause.find("NULLE"), std::string::npos) << bad->cause;
    // The reference is a valid file without a single line and there are no expectations, so there
    // is nothing to compare a pupil with. Preparing must fail here and not hand back an empty
    // setup.
    const auto empty = PrepareGrading(setup, Save("vide.pgm", ProgramSet()), std::nullopt, {});
    ASSERT_TRUE(empty);
}

} // namespace
} // namespace zunavrex
