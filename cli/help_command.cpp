/*
 * Writes the usage text or the version line as the terminal's text and gives 0, whatever the
 * arguments are.
 */
#include "cli/commands.h"
#include "zunavrex_version.h"

namespace zunavrex {

int RunHelp(const CommandLine&, Terminal& terminal, const CliContext&) {
    terminal.Text(cli_texts::Usage());
    return 0;
}

int RunVersion(const CommandLine&, Terminal& terminal, const CliContext&) {
    terminal.Text(std::string("zunavrexc ") + kVersion + '\n');
    return 0;
}

} // namespace zunavrex
