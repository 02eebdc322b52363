// The behaviour analysis: one small fixture per finding, each with its exact report lines,
// and a set with none of them that gives none.

#include "analysis/analyse.h"
#include "test_lines.h"

#include <gtest/gtest.h>

#include <random>

namespace zunavrex {
namespace {

using namespace test;

// One case of the table below: a set of programs written out line by line and the report it must
// give. The name also becomes the test's name through the generator at the instantiation, so it
// has to be unique and made of letters and digits. An empty list of findings is a case too: it
// asserts that the analysis stays silent, as for stepper moves that finish in time.
struct Fixture {
    const char* name;
    // Reports count lines from 1 within each program, so a line's number is its rank among the
    // pairs with the same program: in RunsPastTheLastProgram the pair {5, Wait(100)} is fourth in
    // the list but is reported as pgm:5 ligne:1. Inserting a line in a fixture shifts the numbers
    // expected for the later lines of that program.
    std::vector<std::pair<int, item>> lines; // program, line; appended in this order
    // The numbers in the stepper findings follow from steps times pace. Stepper(127, 10) takes
    // 1270 ms; after Wait(545) it has made 54 whole steps, so 73 are left and the wait to add is
    // 1270 - 545 = 725 ms. Stepper(-50, 4) takes 200 ms whatever its sign, so Wait(100) leaves 25
    // steps and 100 ms. Changing a wait in such a fixture means working out both numbers again.
    std::vector<std::string> findings;       // FindingLine of each, in order
};

// Programs that no pair names stay empty, so a fixture can leave gaps, as the one that fills only
// programs 3 and 5 does.
ProgramSet Build(const Fixture& f) {
    ProgramSet set;
    for (const auto& [p, it] : f.lines)
        set.Append(p, it);
    return set;
}

// The item comes in by value, so the change touches only this copy, and a plain function pointer
// is enough because the lambdas passed in the table capture nothing. It alters single fields after
// a helper has filled the record: With(Debug(true), ...) sets debugOn to 7, which the report must
// name as outside 0 or 1.
item With(item it, void (*change)(item&)) {
    change(it);
    return it;
}

// Googletest puts the instantiation's prefix before the name, so these cases run as
// Fixtures/AnalyseTest and the plain TEST with the same suite name further down stays a separate
// suite.
class AnalyseTest : public testing::TestWithParam<Fixture> {};

TEST_P(AnalyseTest, GivesExactlyTheFindings) {
    std::vector<std::string> lines;
    // The set from Build is a temporary that, before C++23, is gone once the loop body starts, so
    // FindingLine can rely only on what a Finding itself holds.
    for (const Finding& f : AnalysePrograms(Build(GetParam())))
        lines.push_back(FindingLine(f));
    // Whole vectors are compared, so a missing, extra or reordered finding fails just as a changed
    // word does, and accented letters must match as Windows-1252 bytes.
    EXPECT_EQ(lines, GetParam().findings);
}

// Start of the message for program 0 only; the fixture adds where the path goes on and the place.
// The program's number sits inside the sentence, so the case for program 5 spells its message out.
const char* const kPast = "erreur : Le programme 0 peut aller au-del\xE0 de sa derni\xE8re ligne "
                          "sans \"Fin du programme\" : il continue ";
// The literal is cut after \xE9 because a hex escape takes every hex digit that follows: c and e
// are hex digits, so an uncut \xE9cut would be read as \xE9c, too large for a char, and then ut.
// Adjacent literals are joined only after their escapes are read. In m\xE8ne no cut is needed,
// since n is no hex digit. This is the wording for a single line; a run of lines has a plural one,
// written out in LinesNoPathReaches.
const char* const kUnreached = "avertissement : Ligne jamais ex\xE9"
                               "cut\xE9"
                               "e : aucun chemin "
                               "n'y m\xE8ne";
// The fixtures add the odd value and, for numbers, the range allowed. They probe its edges: a
// delay of 0 or 32768 ms lies just outside 1 to 32767, and -128 steps just below -127.
const char* const kOdd = "avertissement : Valeur que l'\xE9"
                         "diteur ne peut pas produire : ";

// clang-format off
const Fixture kFixtures[] = {
    {"NoneInAWellWrittenSet",
     {{0, DcStart(1, 1, 0, 0)}, {0, Wait(500)}, {0, Call("Sous")}, {0, Stop(true, false, false)},
      {0, End()}, {0, Label("Sous")}, {0, Stepper(10, 5)}, {0, Return()},
      {1, Label("Boucle")}, {1, DcStart(0, 0, 1, 1)}, {1, Call("Pause")}, {1, Jump("Boucle")},
      {1, Label("Pause")}, {1, Wait(100)}, {1, Return()},
      {2, Debug(true)}, {2, Freewheel(false, false, true)}, {2, End()}},
     {}},
    {"RunsIntoTheNextProgram",
     {{0, DcStart(1, 1, 0, 0)}, {0, Wait(100)}, {1, End()}},
     {std::string(kPast) + "dans le programme 1 (pgm:0 ligne:2)"}},
    {"RunsPastTheLastProgram",
     {{3, Wait(100)}, {3, Label("Apres")}, {3, Jump("Apres")}, {5, Wait(100)}},
     {"avertissement : Boucle sans attente ni mouvement du moteur pas \xE0 pas : le temps ne passe pas dans cette boucle (pgm:3 ligne:3)",
      "erreur : Le programme 5 peut aller au-del\xE0 de sa derni\xE8re ligne sans \"Fin du programme\" : il continue au-del\xE0 du dernier programme (pgm:5 ligne:1)"}},
    {"ReturnWithoutCall",
     {{0, Wait(10)}, {0, Return()}},
     {"erreur : \"Retour de sous programme\" atteint sans appel depuis le d\xE9" "but du programme 0 (pgm:0 ligne:2)"}},
    {"SubProgramReachesTheEnd",
     {{0, Call("S")}, {0, End()}, {0, Label("S")}, {0, Wait(10)}, {0, End()}},
     {std::string(kUnreached) + " (pgm:0 ligne:2)",
      "avertissement : Le sous-programme <S> peut atteindre \"Fin du programme\" avant son retour (pgm:0 ligne:3)"}},
    {"SubProgramNeverReturns",
     {{0, Call("S")}, {0, End()}, {0, Label("S")}, {0, Wait(10)}, {0, Jump("S")}},
     {std::string(kUnreached) + " (pgm:0 ligne:2)",
      "avertissement : Le sous-programme <S> ne revient jamais : il boucle sans fin (pgm:0 ligne:3)"}},
    {"Recursion",
     {{0, Call("S")}, {0, End()}, {0, Label("S")}, {0, Wait(10)}, {0, Call("S")}, {0, Return()}},
     {std::string(kUnreached) + " (pgm:0 ligne:2)",
      "erreur : Appel r\xE9" "cursif de <S> : le sous-programme est appel\xE9 pendant qu'il s'ex\xE9" "cute, la pile du robot d\xE9" "borde (pgm:0 ligne:5)",
      std::string(kUnreached) + " (pgm:0 ligne:6)"}},
    {"RecursionThroughTwoSubPrograms",
     {{0, Call("T")}, {0, End()}, {0, Label("T")}, {0, Call("U")}, {0, Return()},
      {0, Label("U")}, {0, Wait(1)}, {0, Call("T")}, {0, Return()}},
     {std::string(kUnreached) + " (pgm:0 ligne:2)",
      std::string(kUnreached) + " (pgm:0 ligne:5)",
      "erreur : Appel r\xE9" "cursif de <T> : le sous-programme est appel\xE9 pendant qu'il s'ex\xE9" "cute, la pile du robot d\xE9" "borde (pgm:0 ligne:8)",
      std::string(kUnreached) + " (pgm:0 ligne:9)"}},
    {"LoopThatNeverWaits",
     {{0, Label("B")}, {0, DcStart(1, 1, 0, 0)}, {0, Call("Vite")}, {0, Jump("B")},
      {0, Label("Vite")}, {0, Wait(0)}, {0, Return()}},
     {"avertissement : Boucle sans attente ni mouvement du moteur pas \xE0 pas : le temps ne passe pas dans cette boucle (pgm:0 ligne:4)",
      std::string(kOdd) + "d\xE9lai de 0 ms (1 \xE0 32767) (pgm:0 ligne:6)"}},
    {"LinesNoPathReaches",
     {{0, Wait(10)}, {0, End()}, {0, Stop(true, false, false)}, {0, Label("Mort")},
      {0, Wait(5)}, {1, Jump("Ici")}, {1, Wait(1)}, {1, Label("Ici")}, {1, End()}},
     {"avertissement : Lignes 3 \xE0 5 jamais ex\xE9" "cut\xE9" "es : aucun chemin n'y m\xE8ne (pgm:0 ligne:3)",
      "information : Le label <Mort> est d\xE9" "fini mais jamais utilis\xE9 (pgm:0 ligne:4)",
      std::string(kUnreached) + " (pgm:1 ligne:2)"}},
    {"LabelNeverUsed",
     {{0, Label("Rien")}, {0, End()}},
     {"information : Le label <Rien> est d\xE9" "fini mais jamais utilis\xE9 (pgm:0 ligne:1)"}},
    {"CallAndJumpIntoAnotherProgram",
     {{0, Call("S")}, {0, Jump("X")}, {1, End()}, {1, Label("S")}, {1, Return()},
      {1, Label("X")}, {1, End()}},
     {"information : Appel de <S>, d\xE9" "fini dans le programme 1 (pgm:0 ligne:1)",
      "information : Saut vers <X>, d\xE9" "fini dans le programme 1 (pgm:0 ligne:2)"}},
    {"MotorActionsWithoutAMotor",
     {{0, DcStart(0, 1, 0, 1)}, {0, Stop(false, false, false)}, {0, Freewheel(false, false, false)},
      {0, Stop(false, false, true)}, {0, Stepper(0, 10)}, {0, End()}},
     {"avertissement : Mise en route des moteurs DC sans moteur s\xE9lectionn\xE9 (pgm:0 ligne:1)",
      "avertissement : Arr\xEAt des moteurs sans moteur s\xE9lectionn\xE9 (pgm:0 ligne:2)",
      "avertissement : Mise en roue libre sans moteur s\xE9lectionn\xE9 (pgm:0 ligne:3)",
      "avertissement : Mouvement du moteur pas \xE0 pas de 0 pas (pgm:0 ligne:5)"}},
    {"ValuesTheEditorCannotProduce",
     {{0, DcStart(2, 1, 0, 0)}, {0, Stepper(-128, 1)}, {0, Wait(32768)},
      {0, With(Stepper(5, 1), [](item& it) { it.stepper = 1; })},
      {0, With(Debug(true), [](item& it) { it.debugOn = 7; })},
      {0, With(Wait(5), [](item& it) { it.labelText[3] = 'x'; })},
      {0, With(End(), [](item& it) { it.reserved62[1] = 1; })}},
     {std::string(kOdd) + "champ dc1 = 2 (0 ou 1) (pgm:0 ligne:1)",
      std::string(kOdd) + "nombre de pas -128 (-127 \xE0 127) (pgm:0 ligne:2)",
      std::string(kOdd) + "d\xE9lai de 32768 ms (1 \xE0 32767) (pgm:0 ligne:3)",
      std::string(kOdd) + "champ stepper = 1 pour une action qui ne s'en sert pas (pgm:0 ligne:4)",
      std::string(kOdd) + "champ debugOn = 7 (0 ou 1) (pgm:0 ligne:5)",
      std::string(kOdd) + "texte de label pour une action qui ne s'en sert pas (pgm:0 ligne:6)",
      std::string(kOdd) + "octets r\xE9serv\xE9s non nuls (pgm:0 ligne:7)"}},
    {"ProgramOfSubProgramsOtherProgramsCall",
     {{0, Call("F")}, {0, Call("G")}, {0, End()},
      {1, Label("F")}, {1, Wait(10)}, {1, Return()}, {1, Label("G")}, {1, Wait(5)}, {1, Return()}},
     {"information : Appel de <F>, d\xE9" "fini dans le programme 1 (pgm:0 ligne:1)",
      "information : Appel de <G>, d\xE9" "fini dans le programme 1 (pgm:0 ligne:2)",
      "avertissement : Le programme 1 commence par le sous-programme <F> : lanc\xE9 seul, il atteint un retour sans appel (pgm:1 ligne:3)"}},
    {"ProgramStartingWithASubProgramOnlyItCalls",
     {{0, Label("F")}, {0, Call("G")}, {0, Return()}, {0, Label("G")}, {0, Return()},
      {1, Label("H")}, {1, Return()}, {2, Call("H")}, {2, End()}},
     {"information : Le label <F> est d\xE9" "fini mais jamais utilis\xE9 (pgm:0 ligne:1)",
      "erreur : \"Retour de sous programme\" atteint sans appel depuis le d\xE9" "but du programme 0 (pgm:0 ligne:3)",
      "avertissement : Le programme 1 commence par le sous-programme <H> : lanc\xE9 seul, il atteint un retour sans appel (pgm:1 ligne:2)",
      "information : Appel de <H>, d\xE9" "fini dans le programme 1 (pgm:2 ligne:1)"}},
    {"StepperMoveReplacedAtOnce",
     {{0, Stepper(127, 10)}, {0, Stepper(73, 10)}, {0, Wait(730)}, {0, End()}},
     {"avertissement : Le d\xE9placement du pas \xE0 pas de la ligne 1 est remplac\xE9 avant sa fin : 127 pas non faits ; ajoutez une attente de 1270 ms (pgm:0 ligne:1)"}},
    {"StepperMoveReplacedAfterAWaitAndCutByTheEnd",
     {{0, Stepper(127, 10)}, {0, Wait(545)}, {0, Stepper(-50, 4)}, {0, Wait(100)}, {0, End()}},
     {"avertissement : Le d\xE9placement du pas \xE0 pas de la ligne 1 est remplac\xE9 avant sa fin : 73 pas non faits ; ajoutez une attente de 725 ms (pgm:0 ligne:1)",
      "avertissement : Le d\xE9placement du pas \xE0 pas de la ligne 3 est coup\xE9 par la fin du programme : 25 pas non faits ; ajoutez une attente de 100 ms (pgm:0 ligne:3)"}},
    {"StepperMoveReplacedByItselfThroughACallAndALoop",
     {{0, Label("B")}, {0, Stepper(100, 10)}, {0, Call("P")}, {0, Jump("B")},
      {0, Label("P")}, {0, Wait(400)}, {0, Return()}},
     {"avertissement : Le d\xE9placement du pas \xE0 pas de la ligne 2 est remplac\xE9 avant sa fin : 60 pas non faits ; ajoutez une attente de 600 ms (pgm:0 ligne:2)"}},
    {"StepperMovesThatFinish",
     {{0, Stepper(100, 0)}, {0, Stepper(10, 10)}, {0, Stop(false, false, true)}, {0, Call("S")},
      {0, Wait(100)}, {0, End()}, {0, Label("S")}, {0, Stepper(10, 10)}, {0, Return()},
      {1, Stepper(-3, 255)}, {1, Wait(765)}, {1, Stepper(1, 1)}, {1, Wait(1)}, {1, End()}},
     {}},
    {"StepperMoveBeforeALoopWithNoOtherStepperLine",
     {{0, Stepper(100, 10)}, {0, Label("L")}, {0, DcStart(1, 1, 0, 0)}, {0, Jump("L")},
      {1, Stepper(100, 10)}, {1, Label("M")}, {1, Wait(5)}, {1, Jump("M")}},
     {"avertissement : Boucle sans attente ni mouvement du moteur pas \xE0 pas : le temps ne passe pas dans cette boucle (pgm:0 ligne:4)"}},
    {"UnknownCodesAndUndefinedLabelsAreLeftToTheVerifier",
     {{0, Line(42)}, {0, Call("Rien")}, {0, Wait(5)}, {0, End()}, {1, Wait(5)}, {1, Jump("Nulle")}},
     {}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Fixtures, AnalyseTest, testing::ValuesIn(kFixtures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AnalysisSummaryTest, CountsEachSeverity) {
    // An empty list has a sentence of its own instead of three zero counts.
    EXPECT_EQ(AnalysisSummary({}), "Aucune remarque sur le comportement des programmes");
    const std::vector<Finding> findings = {{Severity::Error, 0, 1, "a"},
                                           {Severity::Warning, 0, 2, "b"},
                                           {Severity::Warning, 0, 3, "c"}};
    // A zero count is still written, and French keeps the singular for 0 as for 1, hence "0
    // information" beside "2 avertissements".
    EXPECT_EQ(AnalysisSummary(findings), "1 erreur, 2 avertissements, 0 information");
    EXPECT_TRUE(HasError(findings));
    // Only the first warning is passed, and a warning alone is no error.
    EXPECT_FALSE(HasError({findings[1]}));
}

// Any lines at all, unknown codes and labels that no program defines included: the analysis
// ends, and every finding names a line that exists.
TEST(AnalyseTest, EndsOnAnyLines) {
    // The standard fixes what mt19937 gives for a seed, so a failing set can be built again from
    // the seed that the line checks print. Reducing with % keeps that true on every platform,
    // whereas the standard distributions may differ between libraries.
    for (unsigned seed = 1; seed <= 300; ++seed) {
        std::mt19937 rng(seed);
        ProgramSet set;
        // So few names make labels collide: one can be defined twice, called from another program
        // or from its own sub-program, or defined nowhere.
        const char* const names[] = {"A", "B", "C", ""};
        // The list's length, 13, is repeated in the draw below; a code added without raising it
        // there would never be drawn.
        const std::int32_t codes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 255, 77, -1};
        for (int p = 0; p < kProgramCount; ++p) {
            // 0 to 11 lines, so a path that runs past its program can meet an empty one next.
            const int n = static_cast<int>(rng() % 12);
            for (int i = 0; i < n; ++i) {
                item it = Line(codes[rng() % 13]);
                // The label is set whatever the code, so actions that don't use one can carry text
                // too.
                SetLabel(it, names[rng() % 4]);
                // Steps and delay stay within 0 to 2 so that zero comes up often: a move of no
                // step, or a wait of 0 ms, which lets no time pass in a loop.
                it.steps = static_cast<std::int8_t>(rng() % 3);
                it.delay = rng() % 3;
                set.Append(p, it);
            }
        }
        // Getting here is half of the test: an analysis that followed a recursion or a loop of
        // jumps without end would hang, as nothing sets a time limit.
        for (const Finding& f : AnalysePrograms(set)) {
            // The program is checked before set.Count uses it; a failed ASSERT leaves the test at
            // once, so Count is only asked about programs in range.
            ASSERT_GE(f.program, 0);
            ASSERT_LT(f.program, kProgramCount);
            ASSERT_GE(f.line, 1) << seed;
            // An empty program counts 0 lines, so together with the check above a finding on it
            // fails whatever its line.
            ASSERT_LE(f.line, set.Count(f.program)) << seed;
        }
    }
}

} // namespace
} // namespace zunavrex
