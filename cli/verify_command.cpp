#include "cli/commands.h"
#include "cli/file_checks.h"

namespace zunavrex {

int RunVerify(const CommandLine& line, Terminal& terminal, const CliContext&) {
    return CheckFiles(line, terminal, true);
}

} // namespace zunavrex
