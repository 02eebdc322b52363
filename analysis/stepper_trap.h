#pragma once
// Stepper moves that cannot finish: on the virtual robot's default firmware a stepper line
// starts a move that runs while the program goes on, and the next stepper line replaces it at
// once. Following the path from each reachable stepper line, with the time its waits pass, shows
// whether the move is done before the next stepper line (or the program's end) cuts it. The
// blocking firmware waits for every move and has no such trap.

#include "analysis/control_flow.h"

#include <cstdint>
#include <vector>

namespace zunavrex {

struct StepperTrap {
    int at = 0;            // the flat index of the stepper line whose move is cut
    int stepsLeft = 0;     // the steps it has not made when it is cut
    std::int64_t wait = 0; // the ms still needed, from then, for its last step
    bool byEnd = false;    // cut by the program's end rather than by another stepper line
};

// In line order. A path followed into a "Retour de sous programme" of the stepper line's own
// frame goes back to a caller it does not know, and is given up without a finding; so is a path
// of more than a few thousand lines without the move's end (a loop inside a sub-program that
// never returns). A loop of the line's own frame is seen as such after one round.
std::vector<StepperTrap> FindStepperTraps(const ControlFlow& flow);

} // namespace zunavrex
