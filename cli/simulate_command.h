#pragma once
// zunavrexc simulate: runs one program on the virtual robot, from a program file (compiled
// first, as compile does) or from a HEX file (the start table and image read back from its
// records), and prints one line per event; the last line is the stop reason.
// Exit 0 when the program ends normally, 1 when the programs do not compile, 2 for bad
// arguments and file errors, 3 when the run stopped on an error or a limit.

#include "sim/sim_options.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zunavrex {

struct SimulateArguments {
    std::string file;
    int program = 0;                // -p
    SimOptions options;             // --until, --stack, --blocking-stepper
    std::optional<std::string> csv; // --csv
};

// `args` are the arguments after "simulate". Nothing when they do not form the command:
// exactly one file, each option at most once, numbers in decimal.
std::optional<SimulateArguments> ParseSimulateArguments(const std::vector<std::string>& args);

int RunSimulate(const SimulateArguments& a, std::ostream& out, std::ostream& err);

} // namespace zunavrex
