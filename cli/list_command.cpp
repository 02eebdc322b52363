#include "cli/commands.h"
#include "model/listing_text.h"
#include "model/texts.h"

namespace zunavrex {

namespace {

void ListProgram(const ProgramSet& programs, int p, Terminal& terminal) {
    int n = 0;
    for (const item& it : programs.Items(p))
        terminal.Line(ListedLine(++n, it));
}

} // namespace

int RunList(const CommandLine& line, Terminal& terminal, const CliContext&) {
    ProgramSet programs;
    if (!LoadCommandPrograms(line.File(), programs, terminal)) return 2;
    if (const std::optional<long long> p = line.Number("-p")) {
        ListProgram(programs, static_cast<int>(*p), terminal);
        return 0;
    }
    for (int p = 0; p < kProgramCount; ++p) {
        if (programs.Count(p) == 0) continue;
        terminal.Line(ProgramTitle(p));
        ListProgram(programs, p, terminal);
    }
    return 0;
}

} // namespace zunavrex
