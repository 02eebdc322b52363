/*
 * Turns raw arguments into a CommandLine, checked against a table of commands. ParseCommandLine
 * finds the command by the first argument, sorts the rest into options and files, and stops at the
 * first problem, which it words with cli_texts and, for an unknown name, a suggestion from
 * NearestName. Option values are kept as text under their names, and Text and Number read them
 * back later. The CommandLine points into the table, so the table must outlive it unchanged.
 */
#include "cli/command_line.h"

#include "cli/cli_texts.h"
#include "model/listing_text.h"
#include "model/visible_text.h"

#include <algorithm>

namespace zunavrex {

// Compares the whole argument, so nothing is split at "=": --format=json matches just when the
// table has an option of that full name.
const OptionSpec* CommandSpec::Option(std::string_view name) const {
    const auto it = std::find_if(options.begin(), options.end(),
                                 [name](const OptionSpec& o) { return name == o.name; });
    return it == options.end() ? nullptr : &*it;
}

std::optional<std::string> CommandLine::Text(std::string_view option) const {
    const auto it = values.find(option);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

// std::stoll throws on text that is not a number, so this is for options of kind Number, whose
// values parsing has already reduced to plain digits.
std::optional<long long> CommandLine::Number(std::string_view option) const {
    const auto it = values.find(option);
    if (it == values.end()) return std::nullopt;
    return std::stoll(it->second);
}

// A command without its own fileKind function takes its files to be program files.
InputKind CommandLine::FileKind(std::size_t i) const {
    return command->fileKind ? command->fileKind(files[i]) : InputKind::ProgramFile;
}

namespace {

// An argument as a message shows it: Windows-1252, controls escaped, cut when long.
std::string Shown(const std::string& arg) {
    constexpr std::size_t kShown = 60;
    std::string shown = EscapedControls(ShownUtf8(arg.substr(0, kShown)));
    if (arg.size() > kShown) shown += "...";
    return shown;
}

// Counts the insertions, deletions and replacements that turn `a` into `b`, keeping one row of the
// table. "chek" to "check" is 1; two swapped letters, as in "lsit" for "list", cost 2.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // The old row[j] is saved before it is overwritten, since the next column needs it as
            // its diagonal.
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

} // namespace

// Returns the closest name at most two edits away, or an empty string. On a tie the earlier name
// stays.
std::string NearestName(std::string_view given, const std::vector<std::string_view>& names) {
    constexpr std::size_t kSlip = 2;
    std::string_view best;
    std::size_t distance = kSlip + 1;
    for (const std::string_view name : names) {
        const std::size_t d = EditDistance(given, name);
        // The distance must also be less than the name's length, or a short name would match
        // nearly anything: "-xy" is 2 edits from "-p" and is not matched to it, while "-q", at 1,
        // is.
        if (d < distance && d < name.size()) {
            best = name;
            distance = d;
        }
    }
    return std::string(best);
}

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            const std::vector<CommandSpec>& table,
                                            std::string* problem) {
    std::string ignored;
    // `why` refers to a real string even when the caller passes no `problem`, so the code below
    // can write to it unconditionally.
    std::string& why = problem ? *problem : ignored;
    why.clear();
    const auto refuse = [&why](std::string text) {
        why = std::move(text);
        return std::nullopt;
    };
    // The problem stays empty here: no arguments is a request for the usage, not a mistake to
    // name.
    if (args.empty()) return std::nullopt;
    const auto entry = std::find_if(table.begin(), table.end(),
                                    [&args](const CommandSpec& c) { return args[0] == c.name; });
    if (entry == table.end()) {
        std::vector<std::string_view> names;
        for (const CommandSpec& c : table)
            names.emplace_back(c.name);
        return refuse(cli_texts::UnknownCommand(Shown(args[0]), NearestName(args[0], names)));
    }
    const std::string command = entry->name;
    CommandLine line;
    line.command = &*entry;
    line.args = args;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (const OptionSpec* option = entry->Option(arg)) {
            if (line.Has(arg)) return refuse(cli_texts::OptionTwice(arg));
            std::string value;
            if (option->kind != OptionKind::Flag) {
                if (i + 1 >= args.size()) return refuse(cli_texts::OptionNeedsValue(arg));
                // The next argument is the value even if it starts with "-", and the ++i keeps it
                // from being read again as an option or a file.
                value = args[++i];
                if (value.empty()) return refuse(cli_texts::OptionNeedsValue(arg));
                if (!option->choices.empty() &&
                    std::find(option->choices.begin(), option->choices.end(), value) ==
                        option->choices.end())
                    return refuse(cli_texts::OptionChoice(arg, Shown(value)));
                if (option->kind == OptionKind::Number) {
                    const auto n = Decimal(value, option->max, option->digits);
                    if (!n) return refuse(cli_texts::OptionNumber(arg, option->max, Shown(value)));
                    // Stores the number in its shortest form, "007" as "7".
                    value = std::to_string(*n);
                }
            }
            // A flag is stored too, with an empty value, so that its presence can be found.
            line.values.emplace(arg, std::move(value));
        } else if (arg.size() > 1 && arg[0] == '-') {
            std::vector<std::string_view> names;
            for (const OptionSpec& o : entry->options)
                names.emplace_back(o.name);
            return refuse(cli_texts::UnknownOption(Shown(arg), command, NearestName(arg, names)));
        } else {
            if (arg.empty()) return refuse(cli_texts::EmptyFileName());
            if (line.files.size() >= entry->maxFiles)
                return refuse(cli_texts::TooManyFiles(command, Shown(arg)));
            line.files.push_back(arg);
        }
    }
    // Checked once all arguments are read, because files and options may come in any order.
    if (line.files.size() < entry->minFiles) return refuse(cli_texts::FileMissing(command));
    for (const OptionSpec& option : entry->options)
        if (option.required && !line.Has(option.name))
            return refuse(cli_texts::OptionMissing(command, option.name));
    return line;
}

// Accepts digits alone, so signs and spaces are refused, and leading zeros count towards `digits`.
// Any 18 digits fit a long long, so a limit of 18 or less keeps `n` from overflowing before it is
// compared with `max`.
std::optional<long long> Decimal(const std::string& s, long long max, std::size_t digits) {
    if (s.empty() || s.size() > digits) return std::nullopt;
    long long n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    if (n > max) return std::nullopt;
    return n;
}

} // namespace zunavrex
