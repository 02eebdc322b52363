// The stepper findings against the virtual robot itself: for random straight programs of
// stepper moves, waits and motor lines, a move is reported cut exactly when the simulator never
// finishes it, with the steps the simulator left undone and the time it still needed.

#include "analysis/control_flow.h"
#include "analysis/stepper_trap.h"
#include "sim_fixture.h"
#include "test_lines.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <random>

namespace zunavrex {
namespace {

using namespace test;

ProgramSet RandomStraightProgram(std::mt19937& rng) {
    const int speeds[] = {0, 1, 5, 10, 37, 255};
    const std::uint32_t delays[] = {0, 1, 10, 100, 545, 1000, 3000};
    ProgramSet set;
    const int n = 1 + static_cast<int>(rng() % 12);
    for (int k = 0; k < n; ++k) {
        switch (rng() % 3) {
        case 0:
            set.Append(0, Stepper(static_cast<int>(rng() % 255) - 127, speeds[rng() % 6]));
            break;
        case 1:
            set.Append(0, Wait(delays[rng() % 7]));
            break;
        default:
            set.Append(0, DcStart(1, static_cast<int>(rng() % 2), 0, 0));
            break;
        }
    }
    set.Append(0, End());
    return set;
}

TEST(StepperTrapTest, AgreesWithTheSimulator) {
    int replaced = 0;
    int ended = 0;
    int finished = 0;
    for (unsigned seed = 1; seed <= 2000; ++seed) {
        std::mt19937 rng(seed);
        const ProgramSet set = RandomStraightProgram(rng);
        const auto compiled = CompileSet(set);
        ASSERT_TRUE(compiled->ok);
        Simulator sim = compiled->Simulate(0);
        sim.Run();
        ASSERT_EQ(sim.Stop().kind, StopKind::End) << seed;

        const ControlFlow flow(set);
        const std::vector<StepperTrap> traps = FindStepperTraps(flow);
        const auto trapAt = [&](int i) -> std::optional<StepperTrap> {
            for (const StepperTrap& t : traps)
                if (t.at == i) return t;
            return std::nullopt;
        };
        // Each line runs once: its instruction event, and whether its move was finished.
        const auto eventOf = [&](int line) -> const SimEvent& {
            for (const SimEvent& e : sim.Events())
                if (e.kind == SimEventKind::Instruction && e.line == line) return e;
            ADD_FAILURE() << "no event for line " << line;
            return sim.Events().front();
        };
        const auto doneFor = [&](int line) {
            for (const SimEvent& e : sim.Events())
                if (e.kind == SimEventKind::StepperDone && e.line == line) return true;
            return false;
        };

        const std::vector<item>& items = set.Items(0);
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            const item& it = items[static_cast<std::size_t>(i)];
            if (it.code != acStepper || it.steps == 0 || it.speed == 0) {
                EXPECT_FALSE(trapAt(i)) << seed;
                continue;
            }
            const int steps = std::abs(it.steps);
            const std::int64_t duration = std::int64_t{steps} * it.speed;
            const SimEvent& start = eventOf(i + 1);
            const std::optional<StepperTrap> trap = trapAt(i);
            ASSERT_EQ(trap.has_value(), !doneFor(i + 1)) << seed << " line " << i + 1;
            if (!trap) {
                ++finished;
                continue;
            }
            int next = i + 1;
            while (items[static_cast<std::size_t>(next)].code != acStepper &&
                   items[static_cast<std::size_t>(next)].code != acEnd)
                ++next;
            const item& cut = items[static_cast<std::size_t>(next)];
            EXPECT_EQ(trap->byEnd, cut.code == acEnd) << seed;
            const SimEvent& at = cut.code == acEnd ? sim.Events().back() : eventOf(next + 1);
            // A move at speed 0 makes its steps at once, in the event of its own line.
            const std::int32_t before =
                at.stepperPosition - (cut.code == acStepper && cut.speed == 0 ? cut.steps : 0);
            const int made = std::abs(before - start.stepperPosition);
            EXPECT_EQ(trap->stepsLeft, steps - made) << seed << " line " << i + 1;
            if (cut.code == acEnd) {
                EXPECT_EQ(trap->stepsLeft, sim.Stop().stepperLeft) << seed;
            }
            EXPECT_EQ(trap->wait, duration - (at.timeMs - start.timeMs)) << seed;
            EXPECT_GT(trap->wait, 0);
            trap->byEnd ? ++ended : ++replaced;
        }
    }
    // The random programs reach every outcome many times.
    EXPECT_GT(replaced, 200);
    EXPECT_GT(ended, 200);
    EXPECT_GT(finished, 200);
}

} // namespace
} // namespace zunavrex
