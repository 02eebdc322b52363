#include "cli/commands.h"
#include "model/listing_text.h"
#include "model/program_file.h"
#include "model/texts.h"

namespace zunavrex {

namespace {

template <class Programs>
void ListProgram(const Programs& programs, int p, Terminal& terminal) {
    int n = 0;
    std::string line; // made again in the same place for each line
    for (const item& it : programs.Items(p)) {
        line.clear();
        AppendListedLine(line, ++n, it);
        terminal.Line(line);
    }
}

} // namespace

int RunList(const CommandLine& line, Terminal& terminal, const CliContext&) {
    // The records are read where they lie, so that a long file takes no copy of itself.
    ProgramFileView programs;
    const Result read = ReadProgramFile(line.File(), programs);
    if (!read.ok) {
        terminal.Error(read.errors.front());
        return 2;
    }
    if (const std::optional<long long> p = line.Number("-p")) {
        ListProgram(programs, static_cast<int>(*p), terminal);
    } else {
        for (int p = 0; p < kProgramCount; ++p) {
            if (programs.Count(p) == 0) continue;
            terminal.Line(ProgramTitle(p));
            ListProgram(programs, p, terminal);
        }
    }
    return ChangedWhileRead(programs, line.File(), terminal) ? 2 : 0;
}

} // namespace zunavrex
