#pragma once
// The command line's one argument parser, driven by a table of commands (command_table.cpp):
// each command names its options, how many files it takes, and the function that runs it.
// Options are accepted anywhere after the command, each at most once; an argument that starts
// with '-' and is no option of the command, an empty file name or option value, a number out of
// range, a value that is none of an option's choices, a missing value, too many or too few files,
// or a required option left out, and the arguments form no command.

#include "model/texts.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zunavrex {

class Terminal;
struct CliContext;
struct CommandLine;

enum class OptionKind {
    Text,   // a value, not empty
    Number, // a decimal value from 0 to `max`, of at most `digits` digits, no sign, no blanks
    Flag,   // no value
};

struct OptionSpec {
    const char* name; // as typed: "-o", "--until"
    OptionKind kind = OptionKind::Text;
    bool required = false;
    long long max = 0;
    std::size_t digits = 15;
    // The value names a file the command writes: it is refused when it is one of the inputs.
    bool output = false;
    // The value names a file the command reads, of this kind.
    std::optional<InputKind> input = std::nullopt;
    // For a Text option: the only values it takes; empty, any value.
    std::vector<std::string_view> choices = {};
};

using CommandFunction = int (*)(const CommandLine& line, Terminal& terminal,
                                const CliContext& context);

struct CommandSpec {
    const char* name; // the first argument: "compile", "--help"
    std::vector<OptionSpec> options = {};
    CommandFunction run = nullptr;
    std::size_t minFiles = 1;
    std::size_t maxFiles = 1;
    // What the files are, for the refusal of an output that is one of them.
    InputKind (*fileKind)(const std::string& file) = nullptr; // nullptr: program files

    const OptionSpec* Option(std::string_view name) const;
};

// A command line taken apart.
struct CommandLine {
    const CommandSpec* command = nullptr;
    std::vector<std::string> args; // as given, the command first
    std::vector<std::string> files;
    std::map<std::string, std::string, std::less<>> values; // option name to value ("" for flags)

    const std::string& File() const { return files.front(); }
    bool Has(std::string_view option) const { return values.find(option) != values.end(); }
    std::optional<std::string> Text(std::string_view option) const;
    // The value of a Number option; nothing when it was not given.
    std::optional<long long> Number(std::string_view option) const;
    // What file `files[i]` is to the same-file refusal.
    InputKind FileKind(std::size_t i) const;
};

// Nothing when `args` (after the program name) form no command of `table`, with what is wrong
// in `problem` (Windows-1252; empty for no arguments at all) when it is given; the line found
// points into `table`, which must outlive it.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            const std::vector<CommandSpec>& table,
                                            std::string* problem = nullptr);

// The name of `names` nearest to `given` when a slip of one or two letters away ("chek" for
// "check"), else "".
std::string NearestName(std::string_view given, const std::vector<std::string_view>& names);

// A decimal number of at most `digits` digits and at most `max`, no sign, no blanks.
std::optional<long long> Decimal(const std::string& s, long long max, std::size_t digits = 15);

} // namespace zunavrex
