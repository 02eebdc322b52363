#pragma once
// The verifier: undefined and doubly defined labels, unknown codes and the total size, as a
// French report. It changes nothing.

#include "model/program_set.h"

#include <string>
#include <string_view>
#include <vector>

namespace zunavrex {

struct VerifyResult {
    std::vector<std::string> lines; // Windows-1252, in order
    int ErrorCount = 0;
};

VerifyResult Verify(const ProgramSet& programs);

} // namespace zunavrex
