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
#include "sim/floor_path.h"
#include "sim/image_origins.h"
#include "sim/sim_texts.h"
#include "sim/simulator.h"
#include "sim/timeline_export.h"

#include <memory>
#include <optional>

namespace zunavrex {

namespace {

// A CSV written out a block at a time as the run goes, through a safe replacement of the file
// named, which is committed whole at the end or not at all.
class StreamedCsv {
  public:
    StreamedCsv(const std::optional<std::string>& name, const std::string& header) : name_(name) {
        if (!name_) return;
        file_.emplace(*name_);
        written_ = file_->IsOpen();
        if (written_) text_ = header;
    }
    bool On() const { return file_ && written_; }
    std::string& Text() { return text_; }
    // After rows were appended to Text().
    void Flush() {
        if (text_.size() < kBlock) return;
        written_ = file_->Write(text_);
        text_.clear();
    }
    // False, with the failure said, when the file could not be written whole.
    bool Commit(Terminal& terminal) {
        if (!file_) return true;
        // Worded as compile words its output: the text, the file as given and the cause.
        const bool opened = file_->IsOpen();
        if (written_ && file_->Commit(text_)) return true;
        UserMessage m = opened ? HexWriteFailedMessage() : HexCannotCreateMessage();
        m.file = *name_;
        if (file_->Error() != 0) m.cause = FileCause(file_->Error());
        terminal.Error(m);
        return false;
    }

  private:
    static constexpr std::size_t kBlock = 1 << 16;
    std::optional<std::string> name_;
    std::optional<ReplacementFile> file_;
    bool written_ = true;
    std::string text_;
};

// Each event is written out as it happens, so a run of any length takes the same memory; the
// robot on the floor is followed as it goes, its rows written as they are known.
int RunLoaded(const RunSource& l, const CommandLine& line, const RobotGeometry& robot,
              Terminal& terminal) {
    StreamedCsv csv(line.Text("--csv"), std::string(kCsvHeader));
    StreamedCsv floorCsv(line.Text("--floor-csv"), std::string(kFloorCsvHeader));
    const bool floor = line.Has("--floor") || line.Has("--floor-csv");
    FloorPath path(robot, false);
    if (floorCsv.On())
        path.SetRowSink([&floorCsv](std::int64_t t, const FloorPose& pose) {
            if (!floorCsv.On()) return;
            AppendFloorCsvRow(floorCsv.Text(), t, pose);
            floorCsv.Flush();
        });
    Simulator sim(*l.image, *l.starts, *l.origins, static_cast<int>(line.Number("-p").value_or(0)),
                  SimulationOptions(line));
    std::string shown;
    sim.SetSink([&](const SimEvent& e) {
        shown.clear();
        AppendEventLine(shown, e);
        terminal.Line(shown);
        if (floor) path.Add(e);
        if (!csv.On()) return;
        AppendCsvRow(csv.Text(), e);
        csv.Flush();
    });
    sim.Restart();
    sim.Run();
    if (line.Has("--floor")) terminal.Line(FinalPositionLine(path.Last()));
    const bool csvWritten = csv.Commit(terminal);
    const bool floorWritten = floorCsv.Commit(terminal);
    if (!csvWritten || !floorWritten) return 2;
    return sim.Stop().Normal() ? 0 : 3;
}

} // namespace

int RunSimulate(const CommandLine& line, Terminal& terminal, const CliContext& context) {
    // --real-size is a way to print the floor's PDF.
    if (line.Has("--real-size") && !line.Has("--floor-pdf")) {
        terminal.ErrorText(cli_texts::Usage());
        return 2;
    }
    // The robot's build is read only for the floor (a bad --robot is refused all the same).
    const bool floor = line.Has("--floor") || line.Has("--floor-csv") || DrawsFloor(line) ||
                       line.Has("--robot");
    const std::optional<RobotGeometry> robot =
        floor ? SimulationRobot(line, terminal) : std::optional<RobotGeometry>(RobotGeometry{});
    if (!robot) return 2;
    // The PDF and the floor's drawings need the graphics libraries: the printout's own
    // executable makes them, once the run is written out here.
    const bool prints = line.Has("--pdf") || DrawsFloor(line);
    if (prints && !context.print) {
        terminal.ErrorLine(cli_texts::PrintUnavailable());
        return 2;
    }
    if (line.Has("--pdf") && context.printReady)
        if (const int missing = context.printReady(terminal)) return missing;
    RunSource source;
    if (const int failed = LoadSimulatedFile(line.File(), source, terminal)) return failed;
    const int code = RunLoaded(source, line, *robot, terminal);
    if (code == 2 || !prints) return code;
    terminal.Flush();
    const int printed = context.print(line.args);
    return printed != 0 ? printed : code;
}

} // namespace zunavrex
