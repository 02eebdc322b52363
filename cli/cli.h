#pragma once
// zunavrexc: verify, compile, list, print, check and simulate programs from the command line,
// and import them back from a HEX file. Output is UTF-8 with LF line ends. Exit 0 on success, 1
// when the programs hold errors, 2 for bad arguments and file errors; simulate exits 3 when the
// run stopped on an error or a limit.

#include "cli/cli_texts.h"
#include "cli/command_line.h"
#include "cli/terminal.h"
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
    // Whether `print` can start its companion: 0, else 2 once the reason is said. Looked at
    // before any work, so that a missing companion is said at once.
    std::function<int(Terminal& terminal)> printReady;
};

// Every command of zunavrexc, with its options (command_table.cpp).
const std::vector<CommandSpec>& CommandTable();

// True, with the message said, when an output of `line` is one of its inputs (its files, or a
// file an option reads): nothing may be written then.
bool RefuseOutputOverInput(const CommandLine& line, Terminal& terminal);

// Runs the command `line` names, once no output of it is one of its inputs. Memory running out ends
// it with OutOfMemoryMessage and 2.
int RunCommand(const CommandLine& line, Terminal& terminal, const CliContext& context);
// The command could not be carried out, for want of memory.
UserMessage OutOfMemoryMessage();

// `args` are the arguments after the program name. Everything the command says goes through
// `terminal`; its streams are written out and checked at the end.
int RunCli(const std::vector<std::string>& args, Terminal& terminal, const CliContext& context);
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const CliContext& context);

// The compile command, when `args` form one, with its lines (UTF-8, each with its line end)
// going to `print`. Nothing for any other arguments.
std::optional<int> RunCompileCommand(const std::vector<std::string>& args,
                                     const CliContext& context,
                                     const std::function<void(std::string_view)>& print);

} // namespace zunavrex
