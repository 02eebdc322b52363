#pragma once
// The virtual robot's state: the clock, the three motors, the debug mode, where the program
// is and the calls it is in.

#include <cstdint>
#include <vector>

namespace zunavrex {

enum class DcState : std::uint8_t { Off, Plus, Minus, Freewheel };

// A stepper move that runs while the program goes on: one step every `pace` ms, the next one
// at `nextStepAt`.
struct StepperMove {
    std::int32_t stepsLeft = 0;
    std::int8_t direction = 0; // +1 or -1
    std::uint8_t pace = 0;
    std::int64_t nextStepAt = 0;

    bool Running() const { return stepsLeft > 0; }
};

struct RobotState {
    std::int64_t timeMs = 0;
    DcState dc1 = DcState::Off;
    DcState dc2 = DcState::Off;
    std::int32_t stepperPosition = 0;
    bool stepperFree = false; // freewheeling: not held at its position
    StepperMove move;
    bool debug = false;
    int pc = 0;                       // image offset of the next instruction
    std::vector<std::uint16_t> calls; // return offsets, innermost last
};

} // namespace zunavrex
