// The run's controls beside Run and Step: events handed to a sink as they happen, a bound on
// the events kept, and a run up to a robot time that pauses before a breakpoint.

#include "sim_fixture.h"
#include "test_lines.h"

#include <gtest/gtest.h>

namespace zunavrex::test {
namespace {

// Runs into program 1 from program 0 and back, then loops with a wait of 10 ms.
ProgramSet LoopingSet() {
    ProgramSet set;
    set.Append(0, Label("L"));
    set.Append(0, DcStart(1, 1, 0, 0));
    set.Append(0, Wait(10));
    set.Append(0, Call("S"));
    set.Append(0, Jump("L"));
    set.Append(1, Label("S"));
    set.Append(1, Debug(true));
    set.Append(1, Return());
    return set;
}

SimOptions Until(std::int64_t ms) {
    SimOptions o;
    o.timeLimitMs = ms;
    return o;
}

TEST(RunControls, SinkSeesTheEventsTheRunWouldKeep) {
    const auto c = CompileSet(LoopingSet());
    Simulator kept = c->Simulate(0, Until(200));
    kept.Run();
    Simulator streamed = c->Simulate(0, Until(200));
    std::vector<SimEvent> seen;
    std::vector<std::string> texts;
    streamed.SetSink([&](const SimEvent& e) {
        seen.push_back(e);
        texts.emplace_back(e.text);
    });
    streamed.Restart();
    streamed.Run();
    EXPECT_TRUE(streamed.Events().empty());
    ASSERT_EQ(seen.size(), kept.Events().size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].timeMs, kept.Events()[i].timeMs) << i;
        EXPECT_EQ(seen[i].line, kept.Events()[i].line) << i;
        EXPECT_EQ(texts[i], kept.Events()[i].text) << i;
    }
    EXPECT_EQ(seen.back().kind, SimEventKind::Stop);
    EXPECT_EQ(streamed.Stop().kind, StopKind::TimeLimit);
}

TEST(RunControls, EventLimitKeepsTheFirstEventsAndTheStop) {
    const auto c = CompileSet(LoopingSet());
    Simulator all = c->Simulate(0, Until(1000));
    all.Run();
    Simulator bounded = c->Simulate(0, Until(1000));
    bounded.SetEventLimit(10);
    bounded.Run();
    ASSERT_EQ(bounded.Events().size(), 11u);
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_EQ(bounded.Events()[i].timeMs, all.Events()[i].timeMs);
    EXPECT_EQ(bounded.Events().back().kind, SimEventKind::Stop);
    EXPECT_EQ(bounded.Events().back().text, all.Events().back().text);
    EXPECT_EQ(bounded.Dropped(), static_cast<std::int64_t>(all.Events().size()) - 11);
    bounded.Restart();
    EXPECT_EQ(bounded.Dropped(), 0);
}

TEST(RunControls, RunUntilRunsWhatStartsByThatTime) {
    const auto c = CompileSet(LoopingSet());
    Simulator sim = c->Simulate(0);
    // t=0: DC, wait; t=10: call, debug, return, jump, DC, wait; t=20 ...
    EXPECT_FALSE(sim.RunUntil(5));
    EXPECT_EQ(sim.Events().size(), 2u);
    EXPECT_EQ(sim.State().timeMs, 10);
    EXPECT_FALSE(sim.RunUntil(10));
    EXPECT_EQ(sim.State().timeMs, 20);
    for (const SimEvent& e : sim.Events())
        EXPECT_LE(e.timeMs, 10);
    EXPECT_FALSE(sim.RunUntil(-1));
    EXPECT_EQ(sim.State().timeMs, 20);
}

TEST(RunControls, RunUntilPausesBeforeABreakpoint) {
    const auto c = CompileSet(LoopingSet());
    int debugOffset = -1;
    for (const SourceLine& l : c->map.Lines())
        if (l.program == 1 && l.line == 2) debugOffset = l.offset;
    ASSERT_GE(debugOffset, 0);
    Simulator sim = c->Simulate(0);
    EXPECT_TRUE(sim.RunUntil(1000, {debugOffset}));
    EXPECT_EQ(sim.State().pc, debugOffset);
    EXPECT_EQ(sim.State().timeMs, 10);
    // Not resumed, it stays before the breakpoint's line.
    EXPECT_TRUE(sim.RunUntil(1000, {debugOffset}));
    EXPECT_EQ(sim.State().pc, debugOffset);
    // Going on from the breakpoint runs its line and pauses there once more, one loop later.
    EXPECT_TRUE(sim.RunUntil(1000, {debugOffset}, true));
    EXPECT_EQ(sim.State().timeMs, 20);
    EXPECT_FALSE(sim.RunUntil(25, {debugOffset}, true));
    // A breakpoint at the program's entry holds the run before its first instruction.
    Simulator atEntry = c->Simulate(0);
    EXPECT_TRUE(atEntry.RunUntil(1000, {atEntry.State().pc}));
    EXPECT_TRUE(atEntry.Events().empty());
}

} // namespace
} // namespace zunavrex::test
