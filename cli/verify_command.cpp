#include "cli/commands.h"
#include "compiler/verify.h"

namespace zunavrex {

int RunVerify(const CommandLine& line, Terminal& terminal, const CliContext&) {
    ProgramSet programs;
    if (!LoadCommandPrograms(line.File(), programs, terminal)) return 2;
    const VerifyResult result = Verify(programs);
    for (const std::string& text : result.lines)
        terminal.Line(text);
    return result.ErrorCount == 0 ? 0 : 1;
}

} // namespace zunavrex
