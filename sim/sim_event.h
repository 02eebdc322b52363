#pragma once
// One thing that happened in a run, with the robot's state just after it and the line that
// caused it.

#include "sim/robot_state.h"

#include <cstdint>
#include <string_view>

namespace zunavrex {

enum class SimEventKind : std::uint8_t {
    Instruction, // an instruction ran (its state is the one right after it, before any wait)
    StepperDone, // a stepper move reached its last step
    Continue,    // past its last line (or back from a call on it) into the next program
    Stop,        // the run ended; the text is the stop reason
};

struct SimEvent {
    std::int64_t timeMs = 0;
    int offset = 0;   // the instruction's image offset
    int program = -1; // -1 when no program holds the offset
    int line = 0;     // 1-based; 0 when no line is known (a HEX file has no lines)
    SimEventKind kind = SimEventKind::Instruction;
    DcState dc1 = DcState::Off;
    DcState dc2 = DcState::Off;
    bool debug = false;
    bool stepperFree = false;
    std::int32_t stepperPosition = 0;
    std::int32_t stepperLeft = 0; // steps the move in progress has left
    // Windows-1252: the line's listing text, or for the other kinds what happened. It lives as
    // long as the ImageOrigins or the Simulator that made the event.
    std::string_view text;
};

} // namespace zunavrex
