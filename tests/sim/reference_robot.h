#pragma once
// A second virtual robot that runs the program lines themselves and never reads the image:
// labels are looked up by name, a program without "Fin du programme" goes on with the next
// program that has code, as the image's layout has it. Its events must match the simulator's
// over the compiled image, which checks the compiler's bytes, jumps and calls as well.

#include "model/program_set.h"
#include "sim/sim_event.h"
#include "sim/sim_options.h"
#include "sim/sim_stop.h"

#include <vector>

namespace zunavrex::test {

struct ReferenceRun {
    std::vector<SimEvent> events; // offset and text are left empty
    StopKind stop = StopKind::None;
};

ReferenceRun RunReference(const ProgramSet& programs, int program, const SimOptions& options);

} // namespace zunavrex::test
