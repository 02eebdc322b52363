// zunavrexc simulate: runs one program on the virtual robot, from a program file (compiled
// first, as compile does) or from a HEX file (the start table and image read back from its
// records), and prints one line per event; the last line is the stop reason.
// Exit 0 when the program ends normally, 1 when the programs do not compile, 2 for bad
// arguments and file errors, 3 when the run stopped on an error or a limit.

#include "cli/commands.h"
#include "cli/terminal.h"
#include "compiler/compile.h"
#include "compiler/compiler_texts.h"
#include "compiler/hex_reader.h"
#include "model/program_file.h"
#include "model/texts.h"
#include "posix/replacement_file.h"
#include "sim/image_origins.h"
#include "sim/sim_texts.h"
#include "sim/simulator.h"
#include "sim/timeline_export.h"

#include <memory>
#include <optional>

namespace zunavrex {

namespace {

// Each event is written out as it happens, so a run of any length takes the same memory.
int RunLoaded(const RunSource& l, const CommandLine& line, Terminal& terminal) {
    const std::optional<std::string> csvName = line.Text("--csv");
    std::optional<ReplacementFile> file;
    if (csvName) file.emplace(*csvName);
    bool written = !file || file->IsOpen();
    std::string csv;
    if (file && written) csv = kCsvHeader;
    // Rows go to the file a block at a time.
    constexpr std::size_t kBlock = 1 << 16;
    Simulator sim(*l.image, *l.starts, *l.origins, static_cast<int>(line.Number("-p").value_or(0)),
                  SimulationOptions(line));
    sim.SetSink([&](const SimEvent& e) {
        terminal.Line(EventLine(e));
        if (!file || !written) return;
        AppendCsvRow(csv, e);
        if (csv.size() < kBlock) return;
        written = file->Write(csv);
        csv.clear();
    });
    sim.Restart();
    sim.Run();
    if (file) {
        // Worded as compile words its output: the text, the file as given and the cause.
        const bool opened = file->IsOpen();
        if (!written || !file->Commit(csv)) {
            UserMessage m = opened ? HexWriteFailedMessage() : HexCannotCreateMessage();
            m.file = *csvName;
            if (file->Error() != 0) m.cause = FileCause(file->Error());
            terminal.Error(m);
            return 2;
        }
    }
    return sim.Stop().Normal() ? 0 : 3;
}

} // namespace

int RunSimulate(const CommandLine& line, Terminal& terminal, const CliContext& context) {
    // The PDF needs the graphics libraries: the printout's own executable makes it, once the
    // run is written out here.
    if (line.Has("--pdf") && !context.print) {
        terminal.ErrorLine(cli_texts::PrintUnavailable());
        return 2;
    }
    RunSource source;
    if (const int failed = LoadSimulatedFile(line.File(), source, terminal)) return failed;
    const int code = RunLoaded(source, line, terminal);
    if (code == 2 || !line.Has("--pdf")) return code;
    terminal.Flush();
    const int printed = context.print(line.args);
    return printed != 0 ? printed : code;
}

} // namespace zunavrex
