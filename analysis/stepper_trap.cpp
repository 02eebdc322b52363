#include "analysis/stepper_trap.h"

#include "model/item.h"

namespace zunavrex {

namespace {

// Lines followed from one stepper line before giving up: far more than any wait and move take.
constexpr int kWalkLimit = 4096;
// The robot's call depth.
constexpr std::size_t kStackLimit = 16;

enum class Outcome { Finished, Replaced, Ended, Unknown };

struct Walk {
    Outcome outcome = Outcome::Unknown;
    std::int64_t elapsed = 0;
};

// Follows the path after the stepper line `from` until its move of `duration` ms is done or
// something ends it.
// Back at a line of the stepper line's own frame that this walk has passed, the path goes
// round the same loop for ever, with no stepper line and no end in it: nothing cuts the move.
Walk Follow(const ControlFlow& flow, int from, std::int64_t duration, std::vector<int>& stack,
            std::vector<int>& seen) {
    stack.clear();
    Walk walk;
    int j = from + 1;
    for (int budget = kWalkLimit; budget > 0; --budget) {
        if (j >= flow.Size()) {
            // Past the last program the image's unused bytes read as an end.
            walk.outcome = Outcome::Ended;
            return walk;
        }
        if (stack.empty()) {
            if (seen[static_cast<std::size_t>(j)] == from) return walk;
            seen[static_cast<std::size_t>(j)] = from;
        }
        const item& it = flow.Item(j);
        switch (flow.Code(j)) {
        case acWait:
            walk.elapsed += it.delay & 0xFFFF; // the robot reads 16 bits of the delay
            if (walk.elapsed >= duration) {
                walk.outcome = Outcome::Finished;
                return walk;
            }
            ++j;
            break;
        case acStepper:
            walk.outcome = Outcome::Replaced;
            return walk;
        case acStop:
        case acFreewheel:
            if (it.stepper & 1) { // the move is ended on purpose
                walk.outcome = Outcome::Finished;
                return walk;
            }
            ++j;
            break;
        case acEnd:
            walk.outcome = Outcome::Ended;
            return walk;
        case acReturn:
            if (stack.empty()) return walk; // to a caller this walk does not know
            j = stack.back();
            stack.pop_back();
            break;
        case acCall:
            if (flow.Target(j) < 0) { // the verifier's case, taken as returning at once
                ++j;
                break;
            }
            if (stack.size() == kStackLimit) return walk;
            stack.push_back(j + 1);
            j = flow.Target(j);
            break;
        case acJump:
            if (flow.Target(j) < 0) return walk;
            j = flow.Target(j);
            break;
        default:
            ++j;
            break;
        }
    }
    return walk;
}

} // namespace

std::vector<StepperTrap> FindStepperTraps(const ControlFlow& flow) {
    std::vector<StepperTrap> traps;
    std::vector<int> stack;
    stack.reserve(kStackLimit);
    std::vector<int> seen(static_cast<std::size_t>(flow.Size()), -1); // the walk last here
    for (int i = 0; i < flow.Size(); ++i) {
        if (flow.Code(i) != acStepper || !flow.Reachable(i)) continue;
        const item& it = flow.Item(i);
        const int steps = it.steps < 0 ? -it.steps : it.steps;
        const int pace = it.speed; // ms per step; 0 makes every step at once
        if (steps == 0 || pace == 0) continue;
        const std::int64_t duration = std::int64_t{steps} * pace;
        const Walk walk = Follow(flow, i, duration, stack, seen);
        if (walk.outcome != Outcome::Replaced && walk.outcome != Outcome::Ended) continue;
        // A step falls every `pace` ms, the first `pace` ms after the line; one due at the very
        // moment the move is cut is made.
        const int done = static_cast<int>(walk.elapsed / pace);
        traps.push_back({i, steps - done, duration - walk.elapsed, walk.outcome == Outcome::Ended});
    }
    return traps;
}

} // namespace zunavrex
