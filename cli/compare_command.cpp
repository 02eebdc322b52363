// zunavrexc compare A B: runs each program in both files on the virtual robot and tells whether
// the robot does the same: the states of DC1 and DC2, the stepper and the debug mode over time,
// and how each run stops. Exit 0 when every program behaves the same, 1 when one differs (its
// first difference is printed), 2 when a file cannot be read or does not compile.

#include "cli/commands.h"
#include "cli/terminal.h"
#include "sim/run_compare.h"
#include "sim/sim_texts.h"

namespace zunavrex {

int RunCompare(const CommandLine& line, Terminal& terminal, const CliContext&) {
    RunSource a, b;
    if (LoadCommandRunSource(line.files[0], a, terminal) != RunSourceLoad::Loaded) return 2;
    if (LoadCommandRunSource(line.files[1], b, terminal) != RunSourceLoad::Loaded) return 2;
    const SimOptions options = SimulationOptions(line);
    const std::optional<long long> only = line.Number("-p");
    bool same = true;
    for (int p = 0; p < kProgramCount; ++p) {
        if (only ? p != *only : !a.HasProgram(p) && !b.HasProgram(p)) continue;
        const auto inA = RecordBehaviour(*a.image, *a.starts, *a.origins, p, options);
        const auto inB = RecordBehaviour(*b.image, *b.starts, *b.origins, p, options);
        const std::optional<BehaviourDifference> d = FirstDifference(p, inA, inB);
        terminal.Line(d ? d->text : sim_texts::SameBehaviour(p));
        if (d) same = false;
    }
    return same ? 0 : 1;
}

} // namespace zunavrex
