#pragma once
// The virtual robot running the compiled bytes: the interpreter over an Image from one
// program's entry in the StartTable, recording what happens as events tied to lines.

#include "compiler/image.h"
#include "sim/image_origins.h"
#include "sim/robot_state.h"
#include "sim/sim_event.h"
#include "sim/sim_options.h"
#include "sim/sim_stop.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace zunavrex {

class Simulator {
  public:
    // The image and the origins must outlive the simulator.
    Simulator(const Image& image, const StartTable& starts, const ImageOrigins& origins,
              int program, SimOptions options = {});

    // Back to time 0 at the program's entry, with no events.
    void Restart();
    // Runs one instruction, or stops; false once the run has stopped.
    bool Step();
    // Runs to the stop.
    void Run();
    // Runs until the next instruction starts at one of `offsets` (after at least one
    // instruction), or to the stop. True when it paused at one of them.
    bool RunTo(const std::vector<int>& offsets);
    // Runs the instructions that start at or before `timeMs` of robot time, pausing before
    // one at `offsets`, the first one included unless `resume` (going on from such a pause).
    // True when it paused at one of them.
    bool RunUntil(std::int64_t timeMs, const std::vector<int>& offsets = {}, bool resume = false);

    // Events handed to `sink` as they happen instead of being kept, so that a run of any
    // length takes the same memory; an empty function keeps them again.
    using EventSink = std::function<void(const SimEvent&)>;
    void SetSink(EventSink sink) { sink_ = std::move(sink); }
    // Keeps at most `count` events; later ones are only counted, except the stop, which is
    // always kept.
    void SetEventLimit(std::size_t count) { eventLimit_ = count; }
    // Events left out by the limit since the last Restart.
    std::int64_t Dropped() const { return dropped_; }

    // On (the default), every instruction leaves an event; off, only the stop does, and the
    // run goes faster.
    void SetRecording(bool on) { recording_ = on; }

    bool Stopped() const { return stop_.kind != StopKind::None; }
    const SimStop& Stop() const { return stop_; }
    const RobotState& State() const { return state_; }
    const std::vector<SimEvent>& Events() const { return events_; }
    std::int64_t Executed() const { return executed_; }
    int Program() const { return program_; }
    const SimOptions& Options() const { return options_; }

  private:
    enum class Pause { Budget, Breakpoint, Stopped };
    // `breaks` are checked from the second instruction on, or from the first when `first`.
    Pause Execute(std::int64_t budget, const std::vector<char>* breaks,
                  std::int64_t until = std::numeric_limits<std::int64_t>::max(),
                  bool first = false);

    void StartStepper(std::int8_t steps, std::uint8_t pace, int offset);
    void EndMove(bool freewheel);
    // Lets `ms` of robot time pass, with the stepper moving; false when the time limit stops
    // the run (at the instruction at `offset`).
    bool PassTime(std::int64_t ms, int offset);
    void AdvanceStepper(std::int64_t to);

    // `program` names the event's program where the offset cannot (-2: the offset's).
    void Record(SimEventKind kind, int offset, std::int64_t timeMs, std::string_view text,
                int program = -2);
    void StopAt(StopKind kind, int offset, std::string text);
    std::string Where(int offset) const;
    // Where an offset outside the image came from: the last instruction, or the start table.
    std::string ReachedFrom() const;

    const Image* image_;
    const ImageOrigins* origins_;
    StartTable starts_;
    int program_;
    SimOptions options_;
    bool recording_ = true;
    EventSink sink_;
    std::size_t eventLimit_ = std::numeric_limits<std::size_t>::max();
    std::int64_t dropped_ = 0;

    RobotState state_;
    SimStop stop_;
    std::vector<SimEvent> events_;
    std::deque<std::string> notes_; // texts of Continue events, kept where events point
    std::int64_t executed_ = 0;
    std::int64_t sinceTime_ = 0; // instructions since time last passed
    int from_ = -1;              // offset of the last instruction run
    int moveOffset_ = 0;         // offset of the stepper line whose move is in progress
};

} // namespace zunavrex
