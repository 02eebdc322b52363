#pragma once
// zunavrexc upload: compiles a program file (or takes a HEX file as it is once it decodes),
// writes the HEX to a file of its own and runs the programming tool the editor's settings or
// --programmer give, with --port for {port}; the tool's output goes to the standard error.
// Exit 0 when the tool succeeded, 1 when the programs do not compile, 2 when no command is
// set, the tool cannot be run or a file cannot be read or written, 4 when the tool failed,
// timed out or was interrupted.

#include "cli/cli.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zunavrex {

struct UploadArguments {
    std::string file;
    std::optional<std::string> programmer; // --programmer
    std::optional<std::string> port;       // --port
    std::optional<long long> timeLimit;    // --timeout, seconds
    std::optional<std::string> keepHex;    // --keep-hex: the HEX is written there and kept
    std::optional<std::string> templ;      // -t
};

// `args` are the arguments after "upload". Nothing when they do not form the command.
std::optional<UploadArguments> ParseUploadArguments(const std::vector<std::string>& args);

// `settingsPath` is the editor's settings file; one that cannot be read holds nothing.
int RunUploadCommand(const UploadArguments& a, std::ostream& err, const CliContext& context,
                     const std::string& settingsPath);

} // namespace zunavrex
