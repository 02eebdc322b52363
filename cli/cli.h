#pragma once
// zunavrexc: verify, compile, list, print, check and simulate programs from the command line,
// and import them back from a HEX file. Output is UTF-8 with LF line ends. Exit 0 on success, 1
// when the programs hold errors, 2 for bad arguments and file errors; simulate exits 3 when the
// run stopped on an error or a limit.

#include "cli/cli_texts.h"
#include "model/user_message.h"

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace zunavrex {

struct CliContext {
    std::string executableDir; // where the default template robot.hxx lives
    // Runs "print" (which needs the graphics libraries the other commands do without).
    std::function<int(const std::vector<std::string>& args)> print;
};

// A command line taken apart: the command, its file and its options.
struct CliArguments {
    std::string command;
    std::string file;
    std::optional<std::string> output; // -o
    std::optional<std::string> templ;  // -t
    std::optional<std::string> pdf;    // --pdf
    std::optional<int> program;        // -p
};

// Nothing when the arguments do not form one of the commands of the usage. Options are
// accepted anywhere after the command, each at most once.
std::optional<CliArguments> ParseCliArguments(const std::vector<std::string>& args);

// `args` are the arguments after the program name.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const CliContext& context);

// The compile command, when `args` form one, with no stream: its lines (UTF-8, each with its
// line end) go to `print`. Nothing for any other arguments.
std::optional<int> RunCompileCommand(const std::vector<std::string>& args,
                                     const CliContext& context,
                                     const std::function<void(std::string_view)>& print);

// A message as the command line writes it, in UTF-8 without its line end: the text, then the
// file it is about as given and the cause, each after " : ". Control bytes show as escapes.
std::string MessageLine(const UserMessage& message);

// One Windows-1252 line on the terminal, in UTF-8 with its line end: a control byte in it (a
// label may hold any) is shown as an escape instead of acting.
void TerminalLine(std::ostream& out, const std::string& cp1252);

// A decimal number of at most `digits` digits and at most `max`, no sign, no blanks.
std::optional<long long> Decimal(const std::string& s, long long max, std::size_t digits = 15);

} // namespace zunavrex
