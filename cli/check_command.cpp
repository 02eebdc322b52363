/*
 * Runs a command by passing its line and terminal to CheckFiles.
 */
#include "cli/commands.h"
#include "cli/file_checks.h"

namespace zunavrex {

int RunCheck(const CommandLine& line, Terminal& terminal, const CliContext&) {
    return CheckFiles(line, terminal, false);
}

} // namespace zunavrex
