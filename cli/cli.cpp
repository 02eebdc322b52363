/*
 * Takes a command line from its arguments to its exit code. RunCli parses the arguments against
 * CommandTable, RunCommand refuses an output that would overwrite an input and then calls the
 * function the table holds for the command, and Terminal::Finish gives the final code. The other
 * functions are steps for those command functions: they load programs or a run source, read the
 * simulation options, and say on the terminal what went wrong before returning a failure, so a
 * caller just has to stop.
 */
#include "cli/cli.h"

#include "cli/commands.h"
#include "cli/settings_file.h"
#include "model/cp1252.h"
#include "model/program_file.h"
#include "model/texts.h"
#include "posix/same_file.h"

#include <new>

namespace zunavrex {

// Says the first error alone; front() needs a failed load to carry at least one.
bool LoadCommandPrograms(const std::string& path, ProgramSet& programs, Terminal& terminal) {
    const Result loaded = LoadWholePrograms(programs, path);
    if (!loaded.ok) terminal.Error(loaded.errors.front());
    return loaded.ok;
}

bool ChangedWhileRead(const ProgramFileView& programs, const std::string& path,
                      Terminal& terminal) {
    if (!programs.Changed()) return false;
    UserMessage changed = LoadChangedMessage();
    changed.file = path;
    terminal.Error(changed);
    return true;
}

// Folds two kinds of failure into one enum: a load that is not ok becomes Unreadable, while
// DoesNotCompile arrives as the value of an ok load, its lines already said through the callback.
RunSourceLoad LoadCommandRunSource(const std::string& path, RunSource& source, Terminal& terminal) {
    const ResultOf<RunSourceLoad> load = LoadRunSource(
        path, source, [&terminal](const std::string& text) { terminal.ErrorLine(text); });
    if (!load.ok) {
        terminal.Error(load.Error());
        return RunSourceLoad::Unreadable;
    }
    return load.value;
}

// The result is an exit code, where 0 means that `source` is loaded and the command can go on.
int LoadSimulatedFile(const std::string& path, RunSource& source, Terminal& terminal) {
    switch (LoadCommandRunSource(path, source, terminal)) {
    case RunSourceLoad::Unreadable:
        return 2;
    case RunSourceLoad::DoesNotCompile:
        return 1;
    case RunSourceLoad::Loaded:
        break;
    }
    return 0;
}

// An option not given leaves the default of SimOptions. The cast keeps the value as long as the
// table's max for --stack fits an int.
SimOptions SimulationOptions(const CommandLine& line) {
    SimOptions options;
    if (const auto until = line.Number("--until")) options.timeLimitMs = *until;
    if (const auto stack = line.Number("--stack")) options.stackLimit = static_cast<int>(*stack);
    options.blockingStepper = line.Has("--blocking-stepper");
    return options;
}

// The settings file gives the geometry first, and --robot is then parsed with that geometry at
// hand. Nothing is returned just when --robot is refused; a settings file that cannot be read
// merely leaves each key without a value.
std::optional<RobotGeometry> SimulationRobot(const CommandLine& line, Terminal& terminal,
                                             const std::string& settingsPath) {
    const std::optional<std::string> settings =
        ReadSettingsFile(settingsPath.empty() ? EditorSettingsPath() : settingsPath);
    RobotGeometry robot = RobotFromSettings([&settings](const char* name) -> std::optional<std::string> {
        if (!settings) return std::nullopt;
        const std::string_view key(name);
        // A name splits at its first slash: "group/key" is looked up as key "key" in section
        // "group".
        const std::size_t slash = key.find('/');
        return IniValue(*settings, key.substr(0, slash), key.substr(slash + 1));
    });
    const std::optional<std::string> given = line.Text("--robot");
    if (!given) return robot;
    // The keys and values are plain ASCII; anything else is named back as it can be.
    const std::string text = Utf8ToCp1252(*given).value_or(std::string(*given));
    std::string error;
    const std::optional<RobotGeometry> parsed = ParseRobotOption(text, robot, error);
    if (!parsed) terminal.ErrorLine(error);
    return parsed;
}

// --floor and --floor-csv do not count here.
bool DrawsFloor(const CommandLine& line) {
    return line.Has("--floor-svg") || line.Has("--floor-pdf");
}

// Compares each given output with each input and stops at the first match. For `compile a.pgm -o
// a.pgm`, the value of -o meets the file a.pgm, the message is said and RunCommand returns 2
// before the command starts.
bool RefuseOutputOverInput(const CommandLine& line, Terminal& terminal) {
    for (const OptionSpec& option : line.command->options) {
        const std::optional<std::string> output =
            option.output ? line.Text(option.name) : std::nullopt;
        if (!output) continue;
        std::vector<std::pair<std::string, InputKind>> inputs;
        for (std::size_t i = 0; i < line.files.size(); ++i)
            inputs.emplace_back(line.files[i], line.FileKind(i));
        for (const OptionSpec& in : line.command->options)
            if (in.input && line.Has(in.name)) inputs.emplace_back(*line.Text(in.name), *in.input);
        for (const auto& [input, kind] : inputs) {
            if (!SameFile(*output, input)) continue;
            // The sentence with its place for the name, which goes in as given.
            terminal.ErrorNaming(OutputIsInputMessage("%1", kind).text, *output);
            return true;
        }
    }
    return false;
}

int RunCommand(const CommandLine& line, Terminal& terminal, const CliContext& context) {
    // The output check allocates too, so it stands inside the try. Exceptions other than bad_alloc
    // go on to the caller.
    try {
        if (RefuseOutputOverInput(line, terminal)) return 2;
        return line.command->run(line, terminal, context);
    } catch (const std::bad_alloc&) {
        // What the command made is gone with its stack; its outputs were never committed.
        terminal.Error(OutOfMemoryMessage());
        return 2;
    }
}

UserMessage OutOfMemoryMessage() {
    return {cli_texts::CommandFailed(), {}, {}, cli_texts::OutOfMemory()};
}

// With no arguments at all `problem` stays empty and the usage is said alone. Both ways out go
// through Finish, whose result is the exit code.
int RunCli(const std::vector<std::string>& args, Terminal& terminal, const CliContext& context) {
    std::string problem;
    const std::optional<CommandLine> line = ParseCommandLine(args, CommandTable(), &problem);
    if (!line) {
        // What is wrong first, then how the commands read.
        if (!problem.empty()) terminal.ErrorText(problem + "\n");
        terminal.ErrorText(cli_texts::Usage());
        return terminal.Finish(2);
    }
    return terminal.Finish(RunCommand(*line, terminal, context));
}

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const CliContext& context) {
    // The channels are declared before the terminal that uses them, so they are destroyed after
    // it.
    StreamChannel outChannel(out);
    StreamChannel errChannel(err);
    Terminal terminal(outChannel, errChannel);
    return RunCli(args, terminal, context);
}

// Parses once to recognise the command, without asking for the problem, so a faulty compile line
// gives nothing and prints nothing. RunCli then parses the same arguments again to run them.
std::optional<int> RunCompileCommand(const std::vector<std::string>& args,
                                     const CliContext& context,
                                     const std::function<void(std::string_view)>& print) {
    const std::optional<CommandLine> line = ParseCommandLine(args, CommandTable());
    if (!line || line->command->run != RunCompile) return std::nullopt;
    // One channel serves as both output and error, so `print` receives the two together.
    FunctionChannel channel(print);
    Terminal terminal(channel, channel);
    return RunCli(args, terminal, context);
}

} // namespace zunavrex
