// Replacing a line in place and moving a line, the two operations beside insert and delete.

#include "model/line_panel.h"
#include "model/program_set.h"
#include "test_lines.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace zunavrex {
namespace {

using namespace test;

// Checks the operations that change a ProgramSet in place, and the way from a line back to the
// panel. Program 4 is filled with end lines numbered from 1, so the list of numbers read
// afterwards shows which line went where. EntryFor and BuildLine are run one after the other to
// show that the second undoes the first. The hook test gives each change a fresh set, so that one
// change's calls cannot be taken for another's.
item Numbered(int n) {
    item it = End();
    it.number = n;
    return it;
}

// Program 4 holding lines numbered 1..count.
ProgramSet Lines(int count) {
    ProgramSet set;
    for (int n = 1; n <= count; ++n)
        set.Append(4, Numbered(n));
    return set;
}

// Moving a line does not renumber it, so the numbers identify the lines: {2, 1, 3, 4} means that
// the second line now stands first.
std::vector<int> Numbers(const ProgramSet& set, int program) {
    std::vector<int> n;
    for (const item& it : set.Items(program))
        n.push_back(it.number);
    return n;
}

// The two positions are indexes from 0, while the expected list holds line numbers from 1. The
// target is the index the line has once moved: from 0 to 3 among four lines gives {2, 3, 4, 1}.
struct MoveCase {
    int count;
    int from;
    int to;
    bool moved;
    std::vector<int> expected;
};

void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.count << " lines, " << c.from << " to " << c.to;
}

class MoveTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MoveTest, FromTo) {
    const MoveCase& c = GetParam();
    ProgramSet set = Lines(c.count);
    // The answer and the order are checked together, since a refused move must also leave every
    // line where it was.
    EXPECT_EQ(set.MoveItem(4, c.from, c.to), c.moved);
    EXPECT_EQ(Numbers(set, 4), c.expected);
}

// A move to the line's own place, 2 to 2, counts as done, while 0 to 0 in an empty program is
// refused because there is no line at 0.
INSTANTIATE_TEST_SUITE_P(
    Moves, MoveTest,
    ::testing::Values(MoveCase{4, 1, 0, true, {2, 1, 3, 4}}, MoveCase{4, 1, 2, true, {1, 3, 2, 4}},
                      MoveCase{4, 0, 3, true, {2, 3, 4, 1}}, MoveCase{4, 3, 0, true, {4, 1, 2, 3}},
                      MoveCase{4, 2, 2, true, {1, 2, 3, 4}},
                      // Up from the top and down from the bottom leave the program as it was.
                      MoveCase{4, 0, -1, false, {1, 2, 3, 4}},
                      MoveCase{4, 3, 4, false, {1, 2, 3, 4}},
                      MoveCase{4, 5, 1, false, {1, 2, 3, 4}}, MoveCase{0, 0, 0, false, {}},
                      MoveCase{1, 0, 1, false, {1}}));

TEST(ReplaceTest, TheLineKeepsItsPlaceAndNumberAndTakesEveryOtherByte) {
    ProgramSet set = Lines(3);
    item wait = Wait(250);
    // A number that must be lost: the line put at index 1 takes over the 2 of the line it
    // replaces.
    wait.number = 77;
    // Non-zero reserved bytes show that the whole record is taken, not just the fields that a wait
    // uses.
    wait.reserved62 = {1, 2};
    ASSERT_TRUE(set.ReplaceItem(4, 1, wait));
    EXPECT_EQ(Numbers(set, 4), (std::vector<int>{1, 2, 3}));
    item expected = wait;
    expected.number = 2;
    EXPECT_EQ(set.Items(4)[1], expected);
    EXPECT_EQ(set.Items(4)[0], Numbered(1));
    EXPECT_EQ(set.Items(4)[2], Numbered(3));
}

TEST(ReplaceTest, AnIndexOutsideTheProgramChangesNothing) {
    // One before the first line, one past the last of three, and one far beyond.
    for (const int index : {-1, 3, 10}) {
        ProgramSet set = Lines(3);
        EXPECT_FALSE(set.ReplaceItem(4, index, Wait(5))) << index;
        EXPECT_EQ(Numbers(set, 4), (std::vector<int>{1, 2, 3})) << index;
        EXPECT_EQ(set.Items(4)[2].code, acEnd) << index;
    }
}

struct PanelCase {
    const char* name;
    item line;
    int action;
};

void PrintTo(const PanelCase& c, std::ostream* os) {
    *os << c.name;
}

class PanelTest : public ::testing::TestWithParam<PanelCase> {};

// Every kind of line the panel makes is read back into the panel and built again unchanged.
TEST_P(PanelTest, LineBackToThePanelAndBuiltAgain) {
    const PanelCase& c = GetParam();
    item line = c.line;
    // BuildLine puts the number it is given into the line, so both sides need the same 12 for the
    // whole records to compare equal.
    line.number = 12;
    const LineEntry entry = EntryFor(line);
    EXPECT_EQ(entry.action, c.action);
    const ResultOf<item> built = BuildLine(entry, 12);
    ASSERT_TRUE(built.ok) << built.Error().text;
    EXPECT_EQ(built.value, line);
}

// The steps are tried at -127 and 127, the speed at 0 and 255 and the delay at 32767, where a
// field read back through text could lose its sign or its top value. The accents are Windows-1252
// bytes, as the item holds them.
INSTANTIATE_TEST_SUITE_P(
    Lines, PanelTest,
    ::testing::Values(PanelCase{"dc_both", DcStart(1, 1, 1, 0), 0},
                      PanelCase{"dc_two_minus", DcStart(0, 0, 1, 0), 0},
                      PanelCase{"stepper_low", Stepper(-127, 0), 1},
                      PanelCase{"stepper_high", Stepper(127, 255), 1},
                      PanelCase{"stop", Stop(true, false, true), 2},
                      PanelCase{"freewheel", Freewheel(false, true, false), 3},
                      PanelCase{"wait", Wait(32767), 4}, PanelCase{"label", Label("Boucle"), 5},
                      PanelCase{"call_accents", Call("\xC9tape \xE0 40"), 6},
                      PanelCase{"return", Line(acReturn), 7}, PanelCase{"jump", Jump("Fin"), 8},
                      PanelCase{"debug_on", Debug(true), 9},
                      PanelCase{"debug_off", Debug(false), 9}, PanelCase{"end", End(), 10}),
    [](const ::testing::TestParamInfo<PanelCase>& info) { return std::string(info.param.name); });

TEST(PanelTest, UnknownCodeHasNoAction) {
    // An unknown code gives -1 and not some valid index, so no action of the panel is taken for
    // it.
    EXPECT_EQ(ActionIndexOf(42), -1);
    EXPECT_EQ(EntryFor(Line(-1)).action, -1);
}

// Every change to a set's programs calls its hook first, while the programs are still as they
// were; a copy of the set never takes the hook, and an assignment keeps the set's own.
TEST(ChangeHookTest, CalledBeforeEveryChange) {
    using Change = void (*)(ProgramSet&);
    // Lambdas without captures convert to plain function pointers, so the table can hold them
    // directly.
    const std::pair<const char*, Change> changes[] = {
        {"InsertItem", [](ProgramSet& s) { s.InsertItem(4, 1, End()); }},
        {"DeleteItem", [](ProgramSet& s) { s.DeleteItem(4, 0); }},
        {"ReplaceItem", [](ProgramSet& s) { s.ReplaceItem(4, 0, Wait(3)); }},
        {"MoveItem", [](ProgramSet& s) { s.MoveItem(4, 0, 2); }},
        {"InsertItems", [](ProgramSet& s) { s.InsertItems(4, 0, {End(), End()}); }},
        {"EraseItems", [](ProgramSet& s) { s.EraseItems(4, {0, 2}); }},
        {"Assign", [](ProgramSet& s) { s.Assign(4, {}); }},
        {"ClearAll", [](ProgramSet& s) { s.ClearAll(); }},
        {"Append", [](ProgramSet& s) { s.Append(4, End()); }},
        {"Reserve", [](ProgramSet& s) { s.Reserve(4, 10); }},
        {"copy assignment", [](ProgramSet& s) { s = ProgramSet{}; }},
        {"move assignment", [](ProgramSet& s) {
             ProgramSet other;
             s = std::move(other);
         }},
    };
    for (const auto& [name, change] : changes) {
        ProgramSet set = Lines(3);
        std::vector<int> seen; // the count of program 4 at each call
        // The hook reads the set while it is being called. The single 3 expected below says two
        // things: the hook ran once, and it ran before the change, as a call made after ClearAll
        // would have recorded 0.
        set.SetBeforeChange([&] { seen.push_back(set.Count(4)); });
        change(set);
        EXPECT_EQ(seen, std::vector<int>{3}) << name;
    }

    ProgramSet set = Lines(3);
    int calls = 0;
    set.SetBeforeChange([&calls] { ++calls; });
    ProgramSet copy = set;
    copy.Append(4, End());
    // Construction by move is tried as well as by copy, and neither carries the hook along.
    ProgramSet moved = std::move(copy);
    moved.Append(4, End());
    EXPECT_EQ(calls, 0);
    // The assignment is itself a change of this set, so its own hook runs once and is still in
    // place for the append that follows.
    set = moved;
    EXPECT_EQ(calls, 1);
    set.Append(4, End());
    EXPECT_EQ(calls, 2);
    // Three lines, one added to the copy and one to the moved set, make five; the assignment
    // brings them here and the last append makes six.
    EXPECT_EQ(set.Count(4), 6);
}

} // namespace
} // namespace zunavrex
