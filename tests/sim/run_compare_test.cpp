// The behaviour of two runs compared: what each aspect of the robot gives as the first
// difference, steps that happen between events, and runs that behave the same however they
// are written.

#include "model/cp1252.h"
#include "sim/run_compare.h"
#include "sim_fixture.h"
#include "test_lines.h"

#include <gtest/gtest.h>

namespace zunavrex::test {
namespace {

// Compares how two short programs behave and checks the sentence that describes their first
// difference. Lines puts the given lines into program 0, and FirstDifferenceOf compiles both sets,
// records each run from program 0 under the same options and compares the records. The table
// covers one aspect of the robot per case, and a separate test covers the blocking stepper. An
// empty sentence stands for equal behaviour.
ProgramSet Lines(std::vector<item> lines) {
    ProgramSet set;
    for (const item& it : lines)
        set.Append(0, it);
    return set;
}

// The text is converted to UTF-8 because the expected strings in this file are written that way.
std::string FirstDifferenceOf(const ProgramSet& a, const ProgramSet& b, SimOptions options = {}) {
    const auto ca = CompileSet(a);
    const auto cb = CompileSet(b);
    const auto ra = RecordBehaviour(ca->image, ca->starts, *ca->origins, 0, options);
    const auto rb = RecordBehaviour(cb->image, cb->starts, *cb->origins, 0, options);
    const auto d = FirstDifference(0, ra, rb);
    return d ? Cp1252ToUtf8(d->text) : "";
}

// The name also becomes part of the test's name, where GoogleTest accepts only letters, digits and
// underscores.
struct Case {
    const char* name;
    ProgramSet a, b;
    std::string difference; // empty: the same behaviour
};

// GoogleTest finds this by argument type and shows the name instead of the raw bytes of the case.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class Aspects : public testing::TestWithParam<Case> {};

TEST_P(Aspects, FirstDifference) {
    EXPECT_EQ(FirstDifferenceOf(GetParam().a, GetParam().b), GetParam().difference);
}

INSTANTIATE_TEST_SUITE_P(
    Compare, Aspects,
    testing::Values(
        Case{"FreewheelAgainstOff",
             Lines({DcStart(0, 0, 1, 1), Wait(10), Freewheel(false, true, false), Wait(10), End()}),
             Lines({DcStart(0, 0, 1, 1), Wait(10), Stop(false, true, false), Wait(10), End()}),
             "Programme n°0, t=10 ms : DC2 roue libre dans A (ligne 4), arrêt dans B (ligne 4)"},
        Case{"StepperLetGo",
             Lines({Stepper(3, 0), Wait(5), Freewheel(false, false, true), Wait(5), End()}),
             Lines({Stepper(3, 0), Wait(5), Wait(5), End()}),
             "Programme n°0, t=5 ms : pas à pas en position 3, libre dans A (ligne 4), en "
             "position 3 dans B (ligne 3)"},
        Case{"DebugLater", Lines({Debug(true), Wait(20), End()}),
             Lines({Wait(20), Debug(true), End()}),
             "Programme n°0, t=0 ms : debug On dans A (ligne 2), Off dans B (ligne 1)"},
        // A step happens between two events: the difference is at the step, not at the next
        // event.
        Case{"StepBetweenEvents", Lines({Stepper(2, 30), Wait(100), End()}),
             Lines({Stepper(2, 40), Wait(100), End()}),
             "Programme n°0, t=30 ms : pas à pas en position 1 dans A (ligne 2), en position 0 "
             "dans B (ligne 2)"},
        Case{"SameStepsOneMoveOrTwo", Lines({Stepper(4, 10), Wait(100), End()}),
             Lines({Stepper(2, 10), Wait(20), Stepper(2, 10), Wait(80), End()}), ""},
        Case{"SameEndLaterStopsLater", Lines({Wait(10), End()}), Lines({Wait(10), Wait(1), End()}),
             "Programme n°0, t=10 ms : fin du programme dans A (ligne 2), en cours dans B (ligne "
             "2)"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(Compare, BlockingStepperMovesBeforeTheNextLine) {
    const ProgramSet a = Lines({Stepper(5, 10), Wait(50), End()});
    const ProgramSet b = Lines({Stepper(5, 10), End()});
    SimOptions blocking;
    blocking.blockingStepper = true;
    // The five steps hold both programs until 50 ms. There A begins its wait while B reaches its
    // end.
    EXPECT_EQ(FirstDifferenceOf(a, b, blocking),
              "Programme n°0, t=50 ms : en cours dans A (ligne 2), fin du programme dans B "
              "(ligne 2)");
    // A wait of 0 after the move adds no time, so both runs end at 50 ms and the extra line makes
    // no difference.
    const ProgramSet c = Lines({Stepper(5, 10), Wait(0), End()});
    EXPECT_EQ(FirstDifferenceOf(b, c, blocking), "");
}

} // namespace
} // namespace zunavrex::test
