// The simulation window's timeline with 100,000 events, on the offscreen platform: one full
// paint of the whole run, one zoom step with its paint, one paint zoomed in to a second in the
// middle, and the window running the program to its end with the list and the plot shown.

#include "compiler/compile.h"
#include "scripted_desktop.h"
#include "sim/image_origins.h"
#include "sim/simulator.h"
#include "test_lines.h"
#include "ui/simulation/floor_view.h"
#include "ui/simulation/replay_clock.h"
#include "ui/simulation/simulation_window.h"
#include "ui/simulation/timeline_view.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>

#include <benchmark/benchmark.h>

#include <memory>

namespace zunavrex::bench {
namespace {

// A loop of six lines with a stepper move and two waits: every motor changes at every turn.
ProgramSet BusyLoop() {
    ProgramSet set;
    set.Append(0, test::Label("L"));
    set.Append(0, test::DcStart(1, 1, 1, 0));
    set.Append(0, test::Stepper(3, 1));
    set.Append(0, test::Wait(5));
    set.Append(0, test::Debug(true));
    set.Append(0, test::Freewheel(true, false, false));
    set.Append(0, test::Wait(5));
    set.Append(0, test::Jump("L"));
    return set;
}

// About 100,000 events: eight a turn of 10 ms, over 125 s of robot time.
constexpr std::int64_t kLimitMs = 125000;

struct Run {
    ProgramSet set = BusyLoop();
    Compilation compiled = CompilePrograms(set, [](const std::string&) {});
    ImageOrigins origins{compiled.starts, *compiled.image, compiled.sources, set};
    std::unique_ptr<Simulator> sim;
    Run() {
        SimOptions o;
        o.timeLimitMs = kLimitMs;
        sim = std::make_unique<Simulator>(*compiled.image, compiled.starts, origins, 0, o);
        sim->Run();
    }
};

const Run& Shared() {
    static const Run run;
    return run;
}

struct View {
    TimelineView view;
    View() {
        view.resize(1000, 320);
        view.SetEvents(&Shared().sim->Events(), false);
        view.show();
        QApplication::processEvents();
    }
};

void Report(benchmark::State& state) {
    state.counters["events"] = static_cast<double>(Shared().sim->Events().size());
}

void BM_Timeline_PaintWholeRun(benchmark::State& state) {
    View v;
    for (auto _ : state)
        v.view.repaint();
    Report(state);
}
BENCHMARK(BM_Timeline_PaintWholeRun)->Unit(benchmark::kMillisecond);

void BM_Timeline_ZoomStep(benchmark::State& state) {
    View v;
    bool in = true;
    int steps = 0;
    for (auto _ : state) {
        v.view.ZoomAt(500, in ? 1.25 : 0.8);
        v.view.repaint();
        if (++steps % 20 == 0) in = !in;
    }
    Report(state);
}
BENCHMARK(BM_Timeline_ZoomStep)->Unit(benchmark::kMillisecond);

void BM_Timeline_PaintOneSecondInView(benchmark::State& state) {
    View v;
    v.view.SetCursorTime(kLimitMs / 2);
    const double span = v.view.ViewEnd() - v.view.ViewStart();
    v.view.ZoomAt(500, span / 1000);
    for (auto _ : state)
        v.view.repaint();
    Report(state);
}
BENCHMARK(BM_Timeline_PaintOneSecondInView)->Unit(benchmark::kMillisecond);

// The "Sol" view over the same run: its whole path painted with the robot on it, and the
// cursor moved (the robot placed again and the view painted).
struct Floor {
    FloorView view;
    Floor() {
        view.resize(400, 400);
        view.SetEvents(&Shared().sim->Events());
        view.show();
        QApplication::processEvents();
    }
};

void BM_Floor_PaintWholeRun(benchmark::State& state) {
    Floor f;
    for (auto _ : state)
        f.view.repaint();
    state.counters["stretches"] = static_cast<double>(f.view.Path().Segments().size());
    Report(state);
}
BENCHMARK(BM_Floor_PaintWholeRun)->Unit(benchmark::kMillisecond);

void BM_Floor_CursorMoved(benchmark::State& state) {
    Floor f;
    std::int64_t t = 0;
    for (auto _ : state) {
        t = (t + 997) % kLimitMs;
        f.view.ShowAt(t);
        f.view.repaint();
    }
    Report(state);
}
BENCHMARK(BM_Floor_CursorMoved)->Unit(benchmark::kMillisecond);

// The path made again for a new build of the robot, as a change of the preferences does.
void BM_Floor_NewRobot(benchmark::State& state) {
    Floor f;
    RobotGeometry a, b;
    b.wheelSpeed = 150;
    bool flip = false;
    for (auto _ : state) {
        f.view.SetRobot((flip = !flip) ? b : a);
        f.view.repaint();
    }
    Report(state);
}
BENCHMARK(BM_Floor_NewRobot)->Unit(benchmark::kMillisecond);

// The whole road in the window: a fresh run to its end, the event list filled and the
// window painted.
void BM_SimulationWindow_RunToEnd(benchmark::State& state) {
    ScriptedDesktop desktop;
    SimulationWindow window(desktop, {});
    window.resize(1100, 520);
    window.show();
    auto* run = window.findChild<QPushButton*>(QStringLiteral("RunToEndButton"));
    auto* restart = window.findChild<QPushButton*>(QStringLiteral("RestartButton"));
    const ProgramSet set = BusyLoop();
    window.Start(set, CompilePrograms(set, [](const std::string&) {}), 0);
    QApplication::processEvents();
    for (auto _ : state) {
        restart->click();
        run->click();
        window.repaint();
    }
    state.counters["events"] = static_cast<double>(window.Run()->Events().size());
}
BENCHMARK(BM_SimulationWindow_RunToEnd)->Unit(benchmark::kMillisecond);

// The replay at x10 over the same run: one tick of its timer (100 ms of the wall clock, 1 s of
// robot time) with what it leaves to paint. Its share of a core is the tick's time over 100 ms.
class TickClock : public ReplayClock {
  public:
    std::int64_t now = 0;
    std::int64_t NowMs() override { return now; }
};

void BM_Replay_TenTimesTick(benchmark::State& state) {
    ScriptedDesktop desktop;
    SimulationWindow window(desktop, {});
    window.resize(1100, 520);
    window.show();
    auto clock = std::make_unique<TickClock>();
    TickClock* time = clock.get();
    window.SetReplayClock(std::move(clock));
    auto* limit = window.findChild<QSpinBox*>(QStringLiteral("TimeLimitBox"));
    limit->setValue(static_cast<int>(kLimitMs));
    window.findChild<QComboBox*>(QStringLiteral("SpeedBox"))->setCurrentIndex(4);
    const ProgramSet set = BusyLoop();
    window.Start(set, CompilePrograms(set, [](const std::string&) {}), 0);
    window.PlayClick();
    QApplication::processEvents();
    for (auto _ : state) {
        if (!window.Playing()) window.PlayClick();
        time->now += 100;
        window.ReplayTick();
        // What the tick left to paint, as the event loop paints it.
        QApplication::processEvents();
    }
}
BENCHMARK(BM_Replay_TenTimesTick)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zunavrex::bench

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
