#include "cli/command_line.h"

#include <algorithm>

namespace zunavrex {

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

std::optional<long long> CommandLine::Number(std::string_view option) const {
    const auto it = values.find(option);
    if (it == values.end()) return std::nullopt;
    return std::stoll(it->second);
}

InputKind CommandLine::FileKind(std::size_t i) const {
    return command->fileKind ? command->fileKind(files[i]) : InputKind::ProgramFile;
}

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            const std::vector<CommandSpec>& table) {
    if (args.empty()) return std::nullopt;
    const auto entry = std::find_if(table.begin(), table.end(),
                                    [&args](const CommandSpec& c) { return args[0] == c.name; });
    if (entry == table.end()) return std::nullopt;
    CommandLine line;
    line.command = &*entry;
    line.args = args;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (const OptionSpec* option = entry->Option(arg)) {
            if (line.Has(arg)) return std::nullopt;
            std::string value;
            if (option->kind != OptionKind::Flag) {
                if (i + 1 >= args.size()) return std::nullopt;
                value = args[++i];
                if (value.empty()) return std::nullopt;
                if (!option->choices.empty() &&
                    std::find(option->choices.begin(), option->choices.end(), value) ==
                        option->choices.end())
                    return std::nullopt;
                if (option->kind == OptionKind::Number) {
                    const auto n = Decimal(value, option->max, option->digits);
                    if (!n) return std::nullopt;
                    value = std::to_string(*n);
                }
            }
            line.values.emplace(arg, std::move(value));
        } else if (arg.size() > 1 && arg[0] == '-') {
            return std::nullopt;
        } else {
            if (arg.empty() || line.files.size() >= entry->maxFiles) return std::nullopt;
            line.files.push_back(arg);
        }
    }
    if (line.files.size() < entry->minFiles) return std::nullopt;
    for (const OptionSpec& option : entry->options)
        if (option.required && !line.Has(option.name)) return std::nullopt;
    return line;
}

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
