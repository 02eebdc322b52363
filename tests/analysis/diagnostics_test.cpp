// The editor's diagnostics: the verifier's and the analysis's findings on their lines, the
// counts with a mistake both find counted once, the programs holding an error and the order
// F8 walks.

#include "analysis/diagnostics.h"
#include "model/cp1252.h"
#include "test_lines.h"

#include <gtest/gtest.h>

#include <tuple>

namespace zunavrex {
namespace {

using namespace test;

// Mistakes in five programs: an undefined call (0:1), a return without a call (2:2), a label
// defined twice (3:1, 3:2), a stepper move of no step (4:1) next to an unknown code (4:2), and
// a call to an empty label, which the verifier and the analysis both report (5:1).
ProgramSet Mistakes() {
    ProgramSet set;
    set.Append(0, Call("Nulle"));
    set.Append(0, Wait(10));
    set.Append(0, End());
    set.Append(2, Wait(5));
    set.Append(2, Return());
    set.Append(3, Label("D"));
    set.Append(3, Label("D"));
    set.Append(3, End());
    set.Append(4, Stepper(0, 10));
    set.Append(4, Line(42));
    set.Append(4, End());
    set.Append(5, Call(""));
    set.Append(5, End());
    return set;
}

using Row =
    std::tuple<int, int, Severity, bool, bool>; // program, line, severity, verifier, counted

TEST(DiagnosticsTest, EachFindingOnItsLineInOrder) {
    const Diagnostics d = Diagnose(Mistakes());
    std::vector<Row> rows;
    for (const Diagnostic& x : d.All())
        rows.emplace_back(x.program, x.line, x.severity, x.fromVerifier, x.counted);
    const std::vector<Row> expected = {
        {0, 1, Severity::Error, true, true},    {2, 2, Severity::Error, false, true},
        {3, 1, Severity::Error, true, true},    {3, 1, Severity::Information, false, false},
        {3, 2, Severity::Error, true, true},    {3, 2, Severity::Information, false, false},
        {4, 1, Severity::Warning, false, true}, {4, 2, Severity::Information, true, false},
        {5, 1, Severity::Error, true, true},    {5, 1, Severity::Warning, false, false},
    };
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(Cp1252ToUtf8(d.All()[0].text), "Le label <Nulle> n'est pas défini (pgm:0 ligne:1)");
    EXPECT_EQ(Cp1252ToUtf8(d.All()[9].text),
              "Valeur que l'éditeur ne peut pas produire : label vide");

    ASSERT_EQ(d.At(3, 2).size(), 2u);
    EXPECT_EQ(&d.At(3, 2)[0], &d.All()[4]);
    EXPECT_TRUE(d.At(1, 1).empty());
    EXPECT_TRUE(d.At(0, 2).empty());
    EXPECT_EQ(d.At(4, 2).size(), 1u);
}

TEST(DiagnosticsTest, CountsAndProgramsWithAnError) {
    const Diagnostics d = Diagnose(Mistakes());
    EXPECT_EQ(d.Errors(), 5);
    EXPECT_EQ(d.Warnings(), 1);
    EXPECT_EQ(Cp1252ToUtf8(d.CountsText()), "5 erreurs, 1 avertissement");
    std::vector<int> withError;
    for (int p = 0; p < kProgramCount; ++p)
        if (d.ProgramHasError(p)) withError.push_back(p);
    EXPECT_EQ(withError, (std::vector<int>{0, 2, 3, 5}));
    EXPECT_FALSE(d.ProgramHasError(-1));
    EXPECT_FALSE(d.ProgramHasError(kProgramCount));
}

TEST(DiagnosticsTest, NextAndPreviousAcrossPrograms) {
    const Diagnostics d = Diagnose(Mistakes());
    const std::vector<LinePosition> stops = {{0, 1}, {2, 2}, {3, 1}, {3, 2}, {4, 1}, {5, 1}};
    EXPECT_EQ(d.Stops(), stops);
    struct Step {
        LinePosition from;
        bool forward;
        LinePosition to;
    };
    const Step steps[] = {
        {{0, 1}, true, {2, 2}},  {{1, 7}, true, {2, 2}},  {{3, 1}, true, {3, 2}},
        {{4, 2}, true, {5, 1}},  {{5, 1}, true, {0, 1}},  {{15, 3}, true, {0, 1}},
        {{2, 2}, false, {0, 1}}, {{3, 5}, false, {3, 2}}, {{0, 1}, false, {5, 1}},
        {{0, 0}, false, {5, 1}}, {{5, 2}, false, {5, 1}},
    };
    for (const Step& s : steps) {
        const auto to = d.Next(s.from, s.forward);
        ASSERT_TRUE(to.has_value());
        EXPECT_EQ(*to, s.to) << s.from.program << ":" << s.from.line << " " << s.forward;
    }
}

TEST(DiagnosticsTest, ASoundSetHasNoneAndATooLargeOneAnErrorOnNoLine) {
    ProgramSet sound;
    sound.Append(0, Call("F"));
    sound.Append(0, End());
    sound.Append(1, Label("F"));
    sound.Append(1, Wait(10));
    sound.Append(1, Return());
    const Diagnostics clean = Diagnose(sound);
    EXPECT_EQ(clean.Errors(), 0);
    EXPECT_EQ(clean.Warnings(), 1); // program 1 started on its own
    EXPECT_EQ(clean.Stops(), (std::vector<LinePosition>{{1, 3}}));

    const Diagnostics none = Diagnose(ProgramSet{});
    EXPECT_TRUE(none.All().empty());
    EXPECT_EQ(none.CountsText(), "");
    EXPECT_FALSE(none.Next({0, 1}, true).has_value());

    ProgramSet big;
    for (int i = 0; i < 11000; ++i)
        big.Append(0, Wait(10));
    big.Append(0, End());
    const Diagnostics large = Diagnose(big);
    ASSERT_EQ(large.All().size(), 1u);
    EXPECT_EQ(large.All()[0].program, -1);
    EXPECT_EQ(large.Errors(), 1);
    EXPECT_EQ(Cp1252ToUtf8(large.CountsText()), "1 erreur");
    EXPECT_TRUE(large.Stops().empty());
    EXPECT_FALSE(large.ProgramHasError(0));
}

// The form a thread of its own runs: the same findings unless asked to stop, nothing once asked.
TEST(DiagnosticsTest, StoppableFormFindsTheSameOrNothing) {
    const ProgramSet set = Mistakes();
    const Diagnostics direct = Diagnose(set);
    StopFlag stop{false};
    const std::optional<Diagnostics> run = DiagnoseUnlessStopped(set, stop);
    ASSERT_TRUE(run.has_value());
    ASSERT_EQ(run->All().size(), direct.All().size());
    for (std::size_t k = 0; k < direct.All().size(); ++k)
        EXPECT_EQ(run->All()[k].text, direct.All()[k].text) << k;
    EXPECT_EQ(run->CountsText(), direct.CountsText());
    EXPECT_EQ(run->Stops(), direct.Stops());

    stop = true;
    EXPECT_FALSE(DiagnoseUnlessStopped(set, stop).has_value());
}

} // namespace
} // namespace zunavrex
