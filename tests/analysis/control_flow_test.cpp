// Where the control flow says each program's path ends, through calls that return and calls
// that never do, and that every line reads back its own record.

#include "analysis/control_flow.h"
#include "test_lines.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace zunavrex {
namespace {

using namespace test;

struct PathCase {
    const char* name;
    std::vector<item> lines; // program 0
    PathEnd end;
    // True when the path ends inside a call that never comes back. CallThatReturns goes from the
    // Return at 4 back to 1 and ends at 2, so it expects false.
    bool viaCall;
    // Index from 0, one less than the line number, as only program 0 has lines here. CallThatEnds
    // runs 0, 2, 3 and ends at 4.
    int at;
};

// Googletest finds this by argument-dependent lookup and prints the name on a failure instead of
// the struct's raw bytes.
void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.name;
}

class PathFromTheStart : public testing::TestWithParam<PathCase> {};

TEST_P(PathFromTheStart, EndsWhereItSays) {
    const PathCase& c = GetParam();
    ProgramSet set;
    for (const item& line : c.lines)
        set.Append(0, line);
    const ControlFlow flow(set);
    const PathResult& path = flow.PathFrom(flow.First(0));
    EXPECT_EQ(path.end, c.end);
    EXPECT_EQ(path.viaCall, c.viaCall);
    EXPECT_EQ(path.at, c.at);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, PathFromTheStart,
    testing::Values(
        PathCase{"EndLine", {Wait(1), End()}, PathEnd::End, false, 1},
        PathCase{"ReturnWithoutCall", {Return()}, PathEnd::Return, false, 0},
        PathCase{"PastTheLastLine", {Wait(1), Wait(2)}, PathEnd::Past, false, 1},
        PathCase{"UndefinedJump", {Wait(1), Jump("NULLE")}, PathEnd::Undefined, false, 1},
        PathCase{"CallThatReturns",
                 {Call("S"), Wait(1), End(), Label("S"), Return()},
                 PathEnd::End,
                 false,
                 2},
        PathCase{"CallThatEnds",
                 {Call("S"), End(), Label("S"), Wait(1), End()},
                 PathEnd::End,
                 true,
                 4}),
    [](const testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

TEST(ControlFlowTest, EveryLineReadsItsOwnRecord) {
    ProgramSet set;
    set.Append(0, Wait(10));
    set.Append(0, End());
    set.Append(3, Wait(30));
    set.Append(3, Wait(31));
    set.Append(3, End());
    const ControlFlow flow(set);
    ASSERT_EQ(flow.Size(), 5);
    // Addresses are compared, so a copy with equal content would fail: the flow refers to the
    // records in `set`, which must outlive it.
    for (int i = 0; i < flow.Size(); ++i)
        EXPECT_EQ(&flow.Item(i),
                  &set.Items(flow.Program(i))[static_cast<std::size_t>(flow.LineNumber(i)) - 1]);
    // Indexes run on across programs with no gap for empty ones: 0 and 1 are program 0, 2 to 4
    // program 3, so 3 is Wait(31).
    EXPECT_EQ(flow.Item(3).delay, 31u);
}

} // namespace
} // namespace zunavrex
