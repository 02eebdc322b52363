#include "cli/cli.h"

#include "cli/commands.h"
#include "model/program_file.h"

#include <new>

namespace zunavrex {

bool LoadCommandPrograms(const std::string& path, ProgramSet& programs, Terminal& terminal) {
    const Result loaded = LoadPrograms(programs, path);
    if (!loaded.ok) terminal.Error(loaded.errors.front());
    return loaded.ok;
}

int RunCommand(const CommandLine& line, Terminal& terminal, const CliContext& context) {
    try {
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

int RunCli(const std::vector<std::string>& args, Terminal& terminal, const CliContext& context) {
    const std::optional<CommandLine> line = ParseCommandLine(args, CommandTable());
    if (!line) {
        terminal.ErrorText(cli_texts::Usage());
        return terminal.Finish(2);
    }
    return terminal.Finish(RunCommand(*line, terminal, context));
}

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const CliContext& context) {
    StreamChannel outChannel(out);
    StreamChannel errChannel(err);
    Terminal terminal(outChannel, errChannel);
    return RunCli(args, terminal, context);
}

std::optional<int> RunCompileCommand(const std::vector<std::string>& args,
                                     const CliContext& context,
                                     const std::function<void(std::string_view)>& print) {
    const std::optional<CommandLine> line = ParseCommandLine(args, CommandTable());
    if (!line || line->command->run != RunCompile) return std::nullopt;
    FunctionChannel channel(print);
    Terminal terminal(channel, channel);
    return RunCli(args, terminal, context);
}

} // namespace zunavrex
