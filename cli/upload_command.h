#pragma once
// zunavrexc upload: compiles a program file (or takes a HEX file as it is once it decodes),
// writes the HEX to a file of its own and runs the programming tool the editor's settings or
// --programmer give, with --port for {port}; the tool's output goes to the standard error.
// Exit 0 when the tool succeeded, 1 when the programs do not compile, 2 when no command is
// set, the tool cannot be run or a file cannot be read or written, 4 when the tool failed,
// timed out or was interrupted.

#include "cli/cli.h"

#include <string>

namespace zunavrex {

// Runs upload with the settings of `settingsPath` (the editor's settings file; one that cannot
// be read holds nothing), as the command table's RunUploadCommand does with the user's own.
int RunUploadWithSettings(const CommandLine& line, Terminal& terminal, const CliContext& context,
                          const std::string& settingsPath);

} // namespace zunavrex
