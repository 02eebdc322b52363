#include "cli/cli.h"

#include "analysis/analyse.h"
#include "cli/simulate_command.h"
#include "cli/settings_file.h"
#include "cli/upload_command.h"
#include "compiler/compile.h"
#include "compiler/compiler_texts.h"
#include "compiler/hex_file.h"
#include "compiler/image_decoder.h"
#include "compiler/verify.h"
#include "model/cp1252.h"
#include "model/program_file.h"
#include "model/texts.h"
#include "model/visible_text.h"
#include "posix/same_file.h"
#include "zunavrex_version.h"

#include <optional>

namespace zunavrex {

namespace {

std::optional<int> ProgramNumber(const std::string& s) {
    const auto n = Decimal(s, kProgramCount - 1, 2);
    if (!n) return std::nullopt;
    return static_cast<int>(*n);
}

void Message(std::ostream& out, const UserMessage& m) {
    out << MessageLine(m) << '\n';
}

bool Load(const std::string& path, ProgramSet& programs, std::ostream& err) {
    const Result loaded = LoadPrograms(programs, path);
    if (!loaded.ok) Message(err, loaded.errors.front());
    return loaded.ok;
}

int RunVerify(const ProgramSet& programs, std::ostream& out) {
    const VerifyResult result = Verify(programs);
    for (const std::string& line : result.lines)
        TerminalLine(out, line);
    return result.ErrorCount == 0 ? 0 : 1;
}

using Print = std::function<void(std::string_view)>;

void PrintLine(const Print& print, const std::string& cp1252) {
    print(Cp1252ToUtf8(EscapedControls(cp1252)) + '\n');
}

void Message(const Print& print, const UserMessage& m) {
    print(MessageLine(m) + '\n');
}

// The program file's records are compiled where they were read, with no ProgramSet.
int RunCompile(const CliArguments& a, const Print& err, const CliContext& context) {
    ProgramFileView programs;
    const Result read = ReadProgramFile(a.file, programs);
    if (!read.ok) {
        Message(err, read.errors.front());
        return 2;
    }
    if (SameFile(*a.output, a.file)) {
        PrintLine(err, OutputIsInputMessage(*a.output, InputKind::ProgramFile).text);
        return 2;
    }
    const Report report = [&err](const std::string& line) { PrintLine(err, line); };
    const Compilation compiled = CompilePrograms(programs, report);
    // A file cut short or written to during the compile gave bytes that may be neither its
    // old content nor its new one: nothing is written from them.
    if (programs.Changed()) {
        UserMessage changed = LoadChangedMessage();
        changed.file = a.file;
        Message(err, changed);
        return 2;
    }
    if (!compiled.ok) return 1;
    const std::string templ = a.templ ? *a.templ : TemplatePath(context.executableDir);
    const Result written = WriteHexFile(*a.output, templ, compiled.starts, *compiled.image);
    for (const UserMessage& m : written.errors) {
        // The template's message names robot.hxx; here it is named as given.
        if (!m.file.empty() && m.file == templ && m.caption == NoTemplateMessage().caption)
            Message(err, {cli_texts::CannotOpenTemplate(templ), m.caption, {}, m.cause});
        else
            Message(err, m);
    }
    return written.ok ? 0 : 2;
}

int RunCheck(const ProgramSet& programs, std::ostream& out) {
    const std::vector<Finding> findings = AnalysePrograms(programs);
    for (const Finding& f : findings)
        TerminalLine(out, FindingLine(f));
    TerminalLine(out, AnalysisSummary(findings));
    return HasError(findings) ? 1 : 0;
}

// Nothing is written unless the whole HEX file decodes.
int RunImport(const CliArguments& a, std::ostream& err) {
    if (SameFile(*a.output, a.file)) {
        TerminalLine(err, OutputIsInputMessage(*a.output, InputKind::HexFile).text);
        return 2;
    }
    const DecodeResult imported = ImportHexFile(a.file);
    if (!imported.ok) {
        Message(err, imported.error);
        return 2;
    }
    const Result saved = SavePrograms(imported.programs, *a.output);
    if (!saved.ok) Message(err, saved.errors.front());
    return saved.ok ? 0 : 2;
}

void ListProgram(const ProgramSet& programs, int p, std::ostream& out) {
    int n = 0;
    for (const item& it : programs.Items(p))
        TerminalLine(out, ListingLine(++n, it));
}

int RunList(const ProgramSet& programs, const CliArguments& a, std::ostream& out) {
    if (a.program) {
        ListProgram(programs, *a.program, out);
        return 0;
    }
    for (int p = 0; p < kProgramCount; ++p) {
        if (programs.Count(p) == 0) continue;
        TerminalLine(out, ProgramTitle(p));
        ListProgram(programs, p, out);
    }
    return 0;
}

} // namespace

std::optional<CliArguments> ParseCliArguments(const std::vector<std::string>& args) {
    if (args.empty()) return std::nullopt;
    CliArguments a;
    a.command = args[0];
    bool haveFile = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::optional<std::string>* slot = nullptr;
        if (arg == "-o")
            slot = &a.output;
        else if (arg == "-t")
            slot = &a.templ;
        else if (arg == "--pdf")
            slot = &a.pdf;
        if (slot || arg == "-p") {
            if (i + 1 >= args.size()) return std::nullopt;
            const std::string& value = args[++i];
            if (slot) {
                if (*slot || value.empty()) return std::nullopt;
                *slot = value;
            } else {
                if (a.program) return std::nullopt;
                a.program = ProgramNumber(value);
                if (!a.program) return std::nullopt;
            }
        } else if (arg.size() > 1 && arg[0] == '-') {
            return std::nullopt;
        } else {
            if (haveFile || arg.empty()) return std::nullopt;
            a.file = arg;
            haveFile = true;
        }
    }
    if (!haveFile) return std::nullopt;
    const bool verify = a.command == "verify";
    const bool compile = a.command == "compile";
    const bool list = a.command == "list";
    const bool print = a.command == "print";
    const bool check = a.command == "check";
    const bool import = a.command == "import";
    if (!verify && !compile && !list && !print && !check && !import) return std::nullopt;
    if (a.output && !compile && !import) return std::nullopt;
    if (a.templ && !compile) return std::nullopt;
    if ((compile || import) && !a.output) return std::nullopt;
    if (a.pdf && !print) return std::nullopt;
    if (print && !a.pdf) return std::nullopt;
    if (a.program && !list && !print) return std::nullopt;
    return a;
}

std::optional<int> RunCompileCommand(const std::vector<std::string>& args,
                                     const CliContext& context, const Print& print) {
    const std::optional<CliArguments> a = ParseCliArguments(args);
    if (!a || a->command != "compile") return std::nullopt;
    return RunCompile(*a, print, context);
}

std::string MessageLine(const UserMessage& m) {
    std::string line = Cp1252ToUtf8(EscapedControls(m.text));
    if (!m.file.empty()) {
        // The name as given, in the bytes the system spells it; only its control bytes are
        // escaped.
        line += " : ";
        for (const char c : m.file) {
            const auto b = static_cast<unsigned char>(c);
            if (b < 0x20 || b == 0x7F)
                line += EscapedControls(std::string(1, c));
            else
                line += c;
        }
    }
    if (!m.cause.empty()) line += " : " + Cp1252ToUtf8(m.cause);
    return line;
}

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const CliContext& context) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        out << CliUsage();
        return 0;
    }
    if (args.size() == 1 && args[0] == "--version") {
        out << "zunavrexc " << kVersion << '\n';
        return 0;
    }
    if (!args.empty() && args[0] == "simulate") {
        const auto s = ParseSimulateArguments({args.begin() + 1, args.end()});
        if (!s) {
            err << CliUsage();
            return 2;
        }
        return RunSimulate(*s, out, err);
    }
    if (!args.empty() && args[0] == "upload") {
        const auto u = ParseUploadArguments({args.begin() + 1, args.end()});
        if (!u) {
            err << CliUsage();
            return 2;
        }
        return RunUploadCommand(*u, err, context, EditorSettingsPath());
    }
    const std::optional<CliArguments> a = ParseCliArguments(args);
    if (!a) {
        err << CliUsage();
        return 2;
    }
    if (a->command == "print") {
        if (!context.print) {
            err << cli_texts::PrintUnavailable() << '\n';
            return 2;
        }
        return context.print(args);
    }
    if (a->command == "import") return RunImport(*a, err);
    if (a->command == "compile")
        return RunCompile(
            *a, [&err](std::string_view text) { err << text; }, context);
    ProgramSet programs;
    if (!Load(a->file, programs, err)) return 2;
    if (a->command == "check") return RunCheck(programs, out);
    if (a->command == "verify") return RunVerify(programs, out);
    return RunList(programs, *a, out);
}

void TerminalLine(std::ostream& out, const std::string& cp1252) {
    out << Cp1252ToUtf8(EscapedControls(cp1252)) << '\n';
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
