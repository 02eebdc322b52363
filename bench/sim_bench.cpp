// The simulator's speed: a loop that waits 1 ms per turn, run to one hour of robot time, with
// events off (the interpreter alone) and on (every instruction recorded, over one minute).

#include "compiler/compile.h"
#include "sim/image_origins.h"
#include "sim/simulator.h"
#include "test_lines.h"

#include <benchmark/benchmark.h>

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

} // namespace
} // namespace zunavrex::bench

BENCHMARK_MAIN();
