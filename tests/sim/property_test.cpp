// The simulator over the compiled image and the reference robot over the lines give the same
// timeline, for many random program sets.

#include "random_sets.h"
#include "reference_robot.h"
#include "sim_fixture.h"
#include "timeline_text.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

namespace zunavrex::test {
namespace {

struct SeededSource {
    std::mt19937 rng;
    int Below(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }
};

TEST(SimulatorProperty, SameTimelineAsTheLineLevelReference) {
    SeededSource src{std::mt19937(20261230)};
    int compiled = 0;
    // The random sets must reach every way a run can end, and the events of every kind.
    std::array<int, 9> stops{};
    std::array<int, 4> kinds{};
    for (int round = 0; round < 3000; ++round) {
        const ProgramSet set = RandomSet(src);
        const auto c = CompileSet(set);
        ASSERT_TRUE(c->ok) << "round " << round;
        ++compiled;
        const SimOptions options = RandomOptions(src);
        const int program = src.Below(kProgramCount);
        Simulator sim = c->Simulate(program, options);
        sim.Run();
        const ReferenceRun ref = RunReference(set, program, options);
        ASSERT_EQ(static_cast<int>(sim.Stop().kind), static_cast<int>(ref.stop))
            << "round " << round;
        ASSERT_EQ(Timeline(sim.Events()), Timeline(ref.events)) << "round " << round;
        ++stops[static_cast<std::size_t>(sim.Stop().kind)];
        for (const SimEvent& e : sim.Events())
            ++kinds[static_cast<std::size_t>(e.kind)];
    }
    EXPECT_EQ(compiled, 3000);
    for (StopKind k : {StopKind::End, StopKind::NoProgram, StopKind::ReturnWithoutCall,
                       StopKind::StackLimit, StopKind::TimeLimit, StopKind::InstructionLimit})
        EXPECT_GT(stops[static_cast<std::size_t>(k)], 20) << static_cast<int>(k);
    for (int k : kinds)
        EXPECT_GT(k, 20);
}

} // namespace
} // namespace zunavrex::test
