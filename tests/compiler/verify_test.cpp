// The verifier's report: labels, size, unknown codes and the summary's plural.

#include "compiler/image.h"
#include "compiler/verify.h"
#include "label_count.h"
#include "model/cp1252.h"
#include "test_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace zunavrex {
namespace {

using namespace test;
using Lines = std::vector<std::string>;

// The expected texts are UTF-8 like this source, while the report's lines are CP1252; the report
// is converted before the comparison, so an accented letter matches although it is one byte there
// and two here.
const std::string kStart = "Début de la vérification";
const std::string kLabelsOk = "Vérification des labels : OK";
const std::string kFinalOk = "Vérification finale : OK";
const std::string kNoError = "Pas d'erreur dans les programmes";
const std::string kSize =
    "La taille des programmes dépasse les capacités de la mémoire de l'appareil";

// A program set given as lines per program.
using Layout = std::vector<std::vector<item>>;

// The index in the layout is the program number, so an empty {} holds a place: in {{End()}, {},
// {Wait(1)}} the wait lands in program 2. Programs past the layout's end stay empty.
ProgramSet Build(const Layout& layout) {
    ProgramSet set;
    for (std::size_t p = 0; p < layout.size(); ++p)
        for (const item& it : layout[p])
            set.Append(static_cast<int>(p), it);
    return set;
}

// `bytes` bytes of waits and ends in program 0.
ProgramSet Sized(int bytes, std::vector<item> extra = {}) {
    ProgramSet set;
    // A wait compiles to three bytes and an end to one, so ends make up what is left after the
    // waits: 0x7FFF = 32767 gives 10922 waits and one end, 0x8000 the same waits and two ends,
    // 0x9000 exactly 12288 waits.
    for (; bytes >= 3; bytes -= 3)
        set.Append(0, Wait(10));
    for (; bytes > 0; --bytes)
        set.Append(0, End());
    // The extra lines go into program 1 so that their places in the report do not depend on how
    // many lines fill program 0: the first one is pgm:1 ligne:1. Their own size comes on top of
    // `bytes`.
    for (const item& it : extra)
        set.Append(1, it);
    return set;
}

struct VerifyCase {
    const char* name;
    // A plain function pointer, which a lambda without captures converts to; the set is built when
    // the case runs, not when the cases are registered.
    ProgramSet (*programs)();
    Lines expected; // UTF-8
    // Counts errors, not report lines: an unknown code has its line in `expected` but adds nothing
    // here.
    int errors;
};

// GoogleTest finds this function through the parameter's type and prints the case's name with it;
// otherwise it would show the struct as raw bytes.
void PrintTo(const VerifyCase& c, std::ostream* os) {
    *os << c.name;
}

class VerifyTest : public ::testing::TestWithParam<VerifyCase> {};

TEST_P(VerifyTest, Report) {
    const ProgramSet set = GetParam().programs();
    const VerifyResult r = Verify(set);
    Lines lines;
    for (const std::string& l : r.lines)
        lines.push_back(Cp1252ToUtf8(l));
    EXPECT_EQ(lines, GetParam().expected);
    EXPECT_EQ(r.ErrorCount, GetParam().errors);
    // Places run parallel to the report lines, so an index into one is valid in the other.
    ASSERT_EQ(r.places.size(), r.lines.size());
    // The flags and the counter must agree: an unknown code, an OK line or the summary flagged as
    // an error would make this count too high.
    EXPECT_EQ(std::count_if(r.places.begin(), r.places.end(),
                            [](const VerifyPlace& p) { return p.error; }),
              r.ErrorCount);
}

// Each report line names the line it is about, or none; the size error names none.
TEST(VerifyPlacesTest, EachLineWithTheLineItIsAbout) {
    const ProgramSet set =
        Build({{Wait(5), Call("Nulle"), End()}, {}, {Label("D"), Line(42), Label("D"), Jump("D")}});
    const VerifyResult r = Verify(set);
    std::vector<std::tuple<int, int, bool>> places;
    for (const VerifyPlace& p : r.places)
        places.emplace_back(p.program, p.line, p.error);
    const std::vector<std::tuple<int, int, bool>> expected = {
        {-1, -1, false}, {0, 2, true}, {2, 1, true}, {2, 3, true}, {2, 2, false}, {-1, -1, false}};
    EXPECT_EQ(places, expected);
    const VerifyResult big = Verify(Sized(kImageSize));
    // The four lines are the opening, the labels' OK, the size error and the summary, so the size
    // error sits at index 2.
    ASSERT_EQ(big.places.size(), 4u);
    EXPECT_EQ(big.places[2].program, -1);
    EXPECT_TRUE(big.places[2].error);
}

// The lambda at the end turns each case's name into the test's suffix, so names must be unique and
// made of ASCII letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Reports, VerifyTest,
    ::testing::Values(
        VerifyCase{
            "Empty", [] { return ProgramSet{}; }, {kStart, kLabelsOk, kFinalOk, kNoError}, 0},
        VerifyCase{"CallsAndJumpsResolved",
                   [] {
                       // Labels are shared between programs: program 0 calls B in program 2, which
                       // jumps back to A in program 0.
                       return Build(
                           {{Label("A"), Call("B"), End()}, {}, {Label("B"), Jump("A"), Return()}});
                   },
                   {kStart, kLabelsOk, kFinalOk, kNoError},
                   0},
        VerifyCase{"UndefinedCallInProgramTwoLineFive",
                   [] {
                       return Build({{End()},
                                     {},
                                     {Stop(true, false, false), Label("Y"), Line(99), Wait(1),
                                      Call("X"), End()}});
                   },
                   {kStart, "Le label <X> n'est pas défini (pgm:2 ligne:5)",
                    "Erreur de logique interne (Code inconnu:99)", "1 erreur trouvée"},
                   1},
        VerifyCase{"UndefinedJumpAndCall",
                   [] {
                       // The empty programs in between check that the report gives the real
                       // program number, 15, and not a count of the programs that have lines.
                       // Label names are held in CP1252, so \xE9 is the é that the converted
                       // report shows.
                       return Build({{Jump("Loin")},
                                     {},
                                     {},
                                     {},
                                     {},
                                     {},
                                     {},
                                     {},
                                     {},
                                     {},
                                     {},
                                     {},
                                     {},
                                     {},
                                     {},
                                     {End(), Call("D\xE9part")}});
                   },
                   {kStart, "Le label <Loin> n'est pas défini (pgm:0 ligne:1)",
                    "Le label <Départ> n'est pas défini (pgm:15 ligne:2)", "2 erreurs trouvées"},
                   2},
        VerifyCase{"LabelDefinedTwice",
                   [] {
                       // The first definition is reported as well as the repeat, and both count as
                       // errors; the call to X finds a definition and adds nothing.
                       return Build({{Label("X"), Call("X")}, {}, {}, {End(), Label("X")}});
                   },
                   {kStart, "Le label <X> est défini plusieurs fois (pgm:0 ligne:1)",
                    "Le label <X> est défini plusieurs fois (pgm:3 ligne:2)", "2 erreurs trouvées"},
                   2},
        VerifyCase{"LabelDefinedThreeTimes",
                   [] {
                       // Errors go by definition, not by repeat: three definitions give three
                       // errors, whether they share a program or not.
                       return Build({{Label("Z"), Label("Z")}, {Label("Z")}});
                   },
                   {kStart, "Le label <Z> est défini plusieurs fois (pgm:0 ligne:1)",
                    "Le label <Z> est défini plusieurs fois (pgm:0 ligne:2)",
                    "Le label <Z> est défini plusieurs fois (pgm:1 ligne:1)", "3 erreurs trouvées"},
                   3},
        VerifyCase{
            "CaseDiffers",
            [] {
                // boucle and Boucle are two labels, not one defined twice, and the jump may name a
                // label defined further down. BOUCLE matches neither, which leaves one error.
                return Build(
                    {{Label("boucle"), Jump("Boucle"), Label("Boucle")}, {Call("BOUCLE")}});
            },
            {kStart, "Le label <BOUCLE> n'est pas défini (pgm:1 ligne:1)", "1 erreur trouvée"},
            1},
        VerifyCase{"EmptyLabelNames",
                   [] {
                       return Build({{Label(""), Call("")}});
                   },
                   {kStart, kLabelsOk, kFinalOk, kNoError},
                   0},
        VerifyCase{"UnknownCodesAreReportedButNotCounted",
                   [] {
                       // Unknown codes are listed in program order between the labels' result and
                       // the final OK, and the report still ends without error. A negative code
                       // keeps its sign.
                       return Build({{Line(10), End()}, {Line(-7)}});
                   },
                   {kStart, kLabelsOk, "Erreur de logique interne (Code inconnu:10)",
                    "Erreur de logique interne (Code inconnu:-7)", kFinalOk, kNoError},
                   0},
        VerifyCase{"LargestThatFits",
                   [] { return Sized(0x7FFF); },
                   {kStart, kLabelsOk, kFinalOk, kNoError},
                   0},
        VerifyCase{"ExactlyTheImageIsTooLarge",
                   [] { return Sized(0x8000); },
                   {kStart, kLabelsOk, kSize, "1 erreur trouvée"},
                   1},
        VerifyCase{"LabelsAddNothingToTheSize",
                   [] {
                       // Program 0 already has the largest size that passes, so a single byte
                       // added by either label would reach 0x8000 and bring the size error.
                       return Sized(0x7FFF, {Label("A"), Label("B")});
                   },
                   {kStart, kLabelsOk, kFinalOk, kNoError},
                   0},
        VerifyCase{"UnknownCodesAddNothingToTheSize",
                   [] { return Sized(0x7FFF, {Line(1000)}); },
                   {kStart, kLabelsOk, "Erreur de logique interne (Code inconnu:1000)", kFinalOk,
                    kNoError},
                   0},
        VerifyCase{"LabelAndSizeErrors",
                   [] { return Sized(0x9000, {Jump("Nulle_part")}); },
                   {kStart, "Le label <Nulle_part> n'est pas défini (pgm:1 ligne:1)", kSize,
                    "2 erreurs trouvées"},
                   2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VerifyReadOnlyTest, ProgramsAreNotChanged) {
    // A duplicate label, an undefined call and an unknown code together make the verifier report
    // on several kinds of line before the set is compared with its copy.
    const ProgramSet set = Build({{Label("X"), Label("X"), Call("Y"), Line(3000)}});
    const ProgramSet copy = set;
    (void)Verify(set);
    for (int p = 0; p < kProgramCount; ++p)
        EXPECT_EQ(set.Items(p), copy.Items(p));
}

TEST(CountLabelDefinitionsTest, CountsLabelLinesByExactName) {
    // The call and the jump to B are not definitions, so B counts once, from program 2. The name
    // with \xE9 is split into two literals because a hex escape takes in all hex digits that
    // follow it and would swallow the b.
    const ProgramSet set = Build({{Label("A"), Call("B"), Jump("B"), Label("a")},
                                  {},
                                  {Label("A"), Label("B")},
                                  {},
                                  {},
                                  {},
                                  {},
                                  {},
                                  {},
                                  {},
                                  {},
                                  {},
                                  {},
                                  {},
                                  {},
                                  {Label("A"), Label(""),
                                   Label("D\xE9"
                                         "but")}});
    // Near misses must give 0: a trailing space, or the accented name cut down to its plain
    // letters. A is counted across programs 0, 2 and 15, apart from the lower-case a.
    const std::pair<std::string, int> cases[] = {
        {"A", 3},
        {"a", 1},
        {"B", 1},
        {"C", 0},
        {"", 1},
        {"D\xE9"
         "but",
         1},
        {"A ", 0},
        {"Db", 0},
    };
    for (const auto& [name, count] : cases)
        EXPECT_EQ(CountLabelDefinitions(set, name), count) << name;
    EXPECT_EQ(CountLabelDefinitions(ProgramSet{}, "A"), 0);
}

} // namespace
} // namespace zunavrex
