#include "analysis/analyse.h"
#include "cli/commands.h"

namespace zunavrex {

int RunCheck(const CommandLine& line, Terminal& terminal, const CliContext&) {
    ProgramSet programs;
    if (!LoadCommandPrograms(line.File(), programs, terminal)) return 2;
    const std::vector<Finding> findings = AnalysePrograms(programs);
    for (const Finding& f : findings)
        terminal.Line(FindingLine(f));
    terminal.Line(AnalysisSummary(findings));
    return HasError(findings) ? 1 : 0;
}

} // namespace zunavrex
