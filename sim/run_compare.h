#pragma once
// What a run does, as the robot shows it: the states of DC1 and DC2, the stepper (its position
// and the move in progress), the debug mode and how the run stops, over time. Two runs behave
// the same when these agree at every moment, whatever lines, labels and layout made them.

#include "compiler/image.h"
#include "sim/image_origins.h"
#include "sim/robot_state.h"
#include "sim/sim_options.h"
#include "sim/sim_stop.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zunavrex {

// The robot at one moment, as it can be seen: the motors, the stepper's position and whether
// it is held, the debug mode, and whether the run has stopped and how.
struct Behaviour {
    DcState dc1 = DcState::Off;
    DcState dc2 = DcState::Off;
    bool debug = false;
    bool stepperFree = false;
    std::int32_t position = 0;
    StopKind stop = StopKind::None;

    bool operator==(const Behaviour& other) const = default;
};

// The robot's state from this time on, and the line (or offset, from a HEX file) of the last
// event at or before it: where the run is.
struct BehaviourChange {
    std::int64_t timeMs = 0;
    Behaviour state;
    int program = -1;
    int line = 0;
    int offset = 0;
};

// The run of `program` as one entry per moment something happened (the state at the end of
// that moment) and one per step of the stepper between them.
std::vector<BehaviourChange> RecordBehaviour(const Image& image, const StartTable& starts,
                                             const ImageOrigins& origins, int program,
                                             const SimOptions& options);

struct BehaviourDifference {
    std::int64_t timeMs = 0;
    // The changes in force at that time in each run (a default one before the first).
    BehaviourChange a;
    BehaviourChange b;
    // "Programme n°0, t=1000 ms : DC1 + dans A (ligne 3), arrêt dans B (ligne 4)",
    // Windows-1252.
    std::string text;
};

// The first moment the two runs of `program` differ; nothing when they behave the same.
std::optional<BehaviourDifference> FirstDifference(int program,
                                                   const std::vector<BehaviourChange>& a,
                                                   const std::vector<BehaviourChange>& b);

} // namespace zunavrex
