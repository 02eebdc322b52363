#pragma once
// The verifier: undefined and doubly defined labels, unknown codes and the total size, as a
// French report. It changes nothing.

#include "model/program_set.h"
#include "model/stop_request.h"

#include <string>
#include <string_view>
#include <vector>

namespace zunavrex {

// What one report line is about: the program (0-based) and line (1-based) of the line it
// names, -1 for both when it names none, and whether it is one of the errors counted.
struct VerifyPlace {
    int program = -1;
    int line = -1;
    bool error = false;
};

struct VerifyResult {
    std::vector<std::string> lines;  // Windows-1252, in order
    std::vector<VerifyPlace> places; // one per line, in the same order
    int ErrorCount = 0;
};

// Throws AnalysisStopped when `stop` is set meanwhile.
VerifyResult Verify(const ProgramSet& programs, const StopFlag* stop = nullptr);

} // namespace zunavrex
