#include "cli/commands.h"

namespace zunavrex {

// The printout runs in its own executable, handed the same arguments.
int RunPrint(const CommandLine& line, Terminal& terminal, const CliContext& context) {
    if (!context.print) {
        terminal.ErrorLine(cli_texts::PrintUnavailable());
        return 2;
    }
    if (context.printReady)
        if (const int missing = context.printReady(terminal)) return missing;
    terminal.Flush();
    return context.print(line.args);
}

} // namespace zunavrex
