#pragma once
// How a run is bounded, and how the firmware moves the stepper.

#include <cstdint>

namespace zunavrex {

struct SimOptions {
    // The program waits until a stepper move is done, instead of going on beside it.
    bool blockingStepper = false;
    // Calls that may be open at once; one more stops the run.
    int stackLimit = 16;
    // Robot time at which the run stops.
    std::int64_t timeLimitMs = 60000;
    // Instructions that may run one after another without time passing: the robot would spin
    // in a loop that never waits.
    std::int64_t instructionLimit = 100000;
};

} // namespace zunavrex
