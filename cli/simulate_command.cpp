#include "cli/simulate_command.h"

#include "cli/cli.h"

#include "compiler/compile.h"
#include "compiler/compiler_texts.h"
#include "compiler/hex_reader.h"
#include "model/cp1252.h"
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

bool IsHexFile(const std::string& path) {
    if (path.size() < 4) return false;
    std::string ext = path.substr(path.size() - 4);
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return ext == ".hex";
}

// What the run needs, from either kind of file.
struct Loaded {
    ProgramSet programs;
    Compilation compiled;
    std::unique_ptr<HexReadResult> hex;
    std::unique_ptr<ImageOrigins> origins;
    const Image* image = nullptr;
    const StartTable* starts = nullptr;
};

// Each event is written out as it happens, so a run of any length takes the same memory.
int RunLoaded(const Loaded& l, const SimulateArguments& a, std::ostream& out, std::ostream& err) {
    std::optional<ReplacementFile> file;
    if (a.csv) file.emplace(*a.csv);
    bool written = !file || file->IsOpen();
    std::string csv;
    if (file && written) csv = sim_texts::CsvHeader();
    // Rows go to the file a block at a time.
    constexpr std::size_t kBlock = 1 << 16;
    Simulator sim(*l.image, *l.starts, *l.origins, a.program, a.options);
    sim.SetSink([&](const SimEvent& e) {
        TerminalLine(out, EventLine(e));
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
            m.file = *a.csv;
            if (file->Error() != 0) m.cause = FileCause(file->Error());
            err << MessageLine(m) << '\n';
            return 2;
        }
    }
    return sim.Stop().Normal() ? 0 : 3;
}

} // namespace

std::optional<SimulateArguments> ParseSimulateArguments(const std::vector<std::string>& args) {
    SimulateArguments a;
    bool haveFile = false, haveProgram = false, haveUntil = false, haveStack = false,
         haveBlocking = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool valued = arg == "-p" || arg == "--until" || arg == "--stack" || arg == "--csv";
        if (valued && i + 1 >= args.size()) return std::nullopt;
        if (arg == "-p") {
            const auto n = Decimal(args[++i], kProgramCount - 1, 2);
            if (haveProgram || !n) return std::nullopt;
            a.program = static_cast<int>(*n);
            haveProgram = true;
        } else if (arg == "--until") {
            const auto n = Decimal(args[++i], 100000000000000);
            if (haveUntil || !n) return std::nullopt;
            a.options.timeLimitMs = *n;
            haveUntil = true;
        } else if (arg == "--stack") {
            const auto n = Decimal(args[++i], 1000000);
            if (haveStack || !n) return std::nullopt;
            a.options.stackLimit = static_cast<int>(*n);
            haveStack = true;
        } else if (arg == "--csv") {
            if (a.csv || args[i + 1].empty()) return std::nullopt;
            a.csv = args[++i];
        } else if (arg == "--blocking-stepper") {
            if (haveBlocking) return std::nullopt;
            a.options.blockingStepper = true;
            haveBlocking = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            return std::nullopt;
        } else {
            if (haveFile || arg.empty()) return std::nullopt;
            a.file = arg;
            haveFile = true;
        }
    }
    if (!haveFile) return std::nullopt;
    return a;
}

int RunSimulate(const SimulateArguments& a, std::ostream& out, std::ostream& err) {
    Loaded l;
    if (IsHexFile(a.file)) {
        l.hex = std::make_unique<HexReadResult>(ReadHexFile(a.file));
        if (!l.hex->ok) {
            err << MessageLine(l.hex->error) << '\n';
            return 2;
        }
        l.image = &l.hex->image;
        l.starts = &l.hex->starts;
        l.origins = std::make_unique<ImageOrigins>(*l.starts, *l.image);
        return RunLoaded(l, a, out, err);
    }
    const Result loaded = LoadPrograms(l.programs, a.file);
    if (!loaded.ok) {
        err << MessageLine(loaded.errors.front()) << '\n';
        return 2;
    }
    l.compiled =
        CompilePrograms(l.programs, [&err](const std::string& line) { TerminalLine(err, line); });
    if (!l.compiled.ok) return 1;
    l.image = l.compiled.image.get();
    l.starts = &l.compiled.starts;
    l.origins = std::make_unique<ImageOrigins>(*l.starts, *l.image, l.compiled.sources, l.programs);
    return RunLoaded(l, a, out, err);
}

} // namespace zunavrex
