// The simulator's speed: a loop that waits 1 ms per turn, run to one hour of robot time, with
// events off (the interpreter alone) and on (every instruction recorded, over one minute); and
// the robot's path on the floor from a run of 100,000 events whose motors change at each turn.

#include "compiler/compile.h"
#include "sim/floor_path.h"
#include "sim/image_origins.h"
#include "sim/simulator.h"
#include "test_lines.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace zunavrex::bench {
namespace {

struct LoopImage {
    ProgramSet set;
    Image image;
    StartTable starts{};
    SourceMap map;
    LoopImage() {
        set.Append(0, test::Label("L"));
        set.Append(0, test::DcStart(1, 1, 0, 0));
        set.Append(0, test::Wait(1));
        set.Append(0, test::Jump("L"));
        const Compilation compiled = CompilePrograms(set, [](const std::string&) {});
        image = *compiled.image;
        starts = compiled.starts;
        map.Add(0, 2, 0, 2);
        map.Add(2, 3, 0, 3);
        map.Add(5, 3, 0, 4);
    }
};

const LoopImage& Loop() {
    static const LoopImage loop;
    return loop;
}

void RunLoop(benchmark::State& state, std::int64_t limitMs, bool recording) {
    const LoopImage& loop = Loop();
    const ImageOrigins origins(loop.starts, loop.image, loop.map, loop.set);
    SimOptions options;
    options.timeLimitMs = limitMs;
    std::int64_t instructions = 0;
    for (auto _ : state) {
        Simulator sim(loop.image, loop.starts, origins, 0, options);
        sim.SetRecording(recording);
        sim.Run();
        if (sim.Stop().kind != StopKind::TimeLimit) state.SkipWithError("unexpected stop");
        instructions += sim.Executed();
        benchmark::DoNotOptimize(sim.Events().data());
    }
    state.SetItemsProcessed(instructions);
}

void BM_Sim_WaitLoopOneHour(benchmark::State& state) {
    RunLoop(state, 3600000, false);
}
BENCHMARK(BM_Sim_WaitLoopOneHour)->Unit(benchmark::kMillisecond);

void BM_Sim_WaitLoopOneMinuteWithEvents(benchmark::State& state) {
    RunLoop(state, 60000, true);
}
BENCHMARK(BM_Sim_WaitLoopOneMinuteWithEvents)->Unit(benchmark::kMillisecond);

// Ahead, a turn on the spot, an arc on one wheel, a stop: four changes of the motors every turn
// of 8 ms, eight events a turn; 100,000 events over 100 s of robot time.
struct DrivingRun {
    ProgramSet set;
    Compilation compiled;
    std::unique_ptr<ImageOrigins> origins;
    std::unique_ptr<Simulator> sim;
    DrivingRun() {
        set.Append(0, test::Label("L"));
        set.Append(0, test::DcStart(1, 1, 1, 1));
        set.Append(0, test::Wait(2));
        set.Append(0, test::DcStart(1, 0, 1, 1));
        set.Append(0, test::Wait(2));
        set.Append(0, test::Stop(true, false, false));
        set.Append(0, test::Wait(2));
        set.Append(0, test::Freewheel(false, true, false));
        set.Append(0, test::Wait(2));
        set.Append(0, test::Jump("L"));
        compiled = CompilePrograms(set, [](const std::string&) {});
        origins = std::make_unique<ImageOrigins>(compiled.starts, *compiled.image,
                                                 compiled.sources, set);
        SimOptions options;
        options.timeLimitMs = 88888; // 100,000 events: 9 a turn of 8 ms
        sim = std::make_unique<Simulator>(*compiled.image, compiled.starts, *origins, 0, options);
        sim->Run();
    }
};

const DrivingRun& Driving() {
    static const DrivingRun run;
    return run;
}

void BM_Floor_PathOf100kEvents(benchmark::State& state) {
    const std::vector<SimEvent>& events = Driving().sim->Events();
    std::size_t segments = 0;
    for (auto _ : state) {
        const FloorPath path = BuildFloorPath(events, RobotGeometry{});
        segments = path.Segments().size();
        benchmark::DoNotOptimize(path.Last());
    }
    state.counters["events"] = static_cast<double>(events.size());
    state.counters["stretches"] = static_cast<double>(segments);
}
BENCHMARK(BM_Floor_PathOf100kEvents)->Unit(benchmark::kMillisecond);

// The pose at 10,000 moments of the same path, as the view asks it when the cursor moves.
void BM_Floor_PoseAtACursorTime(benchmark::State& state) {
    const FloorPath path = BuildFloorPath(Driving().sim->Events(), RobotGeometry{});
    const double end = static_cast<double>(path.EndMs());
    double t = 0;
    for (auto _ : state) {
        t += end / 9973;
        if (t > end) t -= end;
        benchmark::DoNotOptimize(path.At(t));
    }
}
BENCHMARK(BM_Floor_PoseAtACursorTime);

} // namespace
} // namespace zunavrex::bench

BENCHMARK_MAIN();
