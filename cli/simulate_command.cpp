// zunavrexc simulate: runs one program on the virtual robot, from a program file (compiled
// first, as compile does) or from a HEX file (the start table and image read back from its
// records), and prints one line per event; the last line is the stop reason.
// Exit 0 when the program ends normally, 1 when the programs do not compile, 2 for bad
// arguments and file errors, 3 when the run stopped on an error or a limit.

#include "cli/commands.h"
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

// What the run needs, from either kind of file.
struct Loaded {
    ProgramSet programs;
    Compilation compiled;
    std::unique_ptr<HexReadResult> hex;
    std::unique_ptr<ImageOrigins> origins;
    const Image* image = nullptr;
    const StartTable* starts = nullptr;
};

SimOptions Options(const CommandLine& line) {
    SimOptions options;
    if (const auto until = line.Number("--until")) options.timeLimitMs = *until;
    if (const auto stack = line.Number("--stack")) options.stackLimit = static_cast<int>(*stack);
    options.blockingStepper = line.Has("--blocking-stepper");
    return options;
}

// Each event is written out as it happens, so a run of any length takes the same memory.
int RunLoaded(const Loaded& l, const CommandLine& line, Terminal& terminal) {
    const std::optional<std::string> csvName = line.Text("--csv");
    std::optional<ReplacementFile> file;
    if (csvName) file.emplace(*csvName);
    bool written = !file || file->IsOpen();
    std::string csv;
    if (file && written) csv = sim_texts::CsvHeader();
    // Rows go to the file a block at a time.
    constexpr std::size_t kBlock = 1 << 16;
    Simulator sim(*l.image, *l.starts, *l.origins, static_cast<int>(line.Number("-p").value_or(0)),
                  Options(line));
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

int RunSimulate(const CommandLine& line, Terminal& terminal, const CliContext&) {
    Loaded l;
    if (IsHexFileName(line.File())) {
        l.hex = std::make_unique<HexReadResult>(ReadHexFile(line.File()));
        if (!l.hex->ok) {
            terminal.Error(l.hex->error);
            return 2;
        }
        l.image = &l.hex->image;
        l.starts = &l.hex->starts;
        l.origins = std::make_unique<ImageOrigins>(*l.starts, *l.image);
        return RunLoaded(l, line, terminal);
    }
    if (!LoadCommandPrograms(line.File(), l.programs, terminal)) return 2;
    l.compiled = CompilePrograms(
        l.programs, [&terminal](const std::string& text) { terminal.ErrorLine(text); });
    if (!l.compiled.ok) return 1;
    l.image = l.compiled.image.get();
    l.starts = &l.compiled.starts;
    l.origins = std::make_unique<ImageOrigins>(*l.starts, *l.image, l.compiled.sources, l.programs);
    return RunLoaded(l, line, terminal);
}

} // namespace zunavrex
