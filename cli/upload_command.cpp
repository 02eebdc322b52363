#include "cli/upload_command.h"

#include "analysis/analyse.h"
#include "cli/commands.h"
#include "cli/settings_file.h"
#include "compiler/compile.h"
#include "compiler/compiler_texts.h"
#include "compiler/hex_file.h"
#include "compiler/image_decoder.h"
#include "model/fill_text.h"
#include "model/program_file.h"
#include "model/texts.h"
#include "posix/input_file.h"
#include "posix/interruption.h"
#include "posix/own_folder.h"
#include "posix/replacement_file.h"
#include "upload/upload.h"

#include <optional>

namespace zunavrex {

namespace {

// The length of `text` without the last character when that one is a UTF-8 character cut short.
std::size_t CompleteUtf8Prefix(const std::string& text) {
    const std::size_t size = text.size();
    for (std::size_t back = 1; back <= 3 && back <= size; ++back) {
        const auto b = static_cast<unsigned char>(text[size - back]);
        if ((b & 0xC0) == 0x80) continue; // a continuation byte: look further back
        const std::size_t length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        return length > back ? size - back : size;
    }
    return size;
}

// Programs that hold an error are not sent unless the user insists: the findings as check
// gives them, on the standard error, then why nothing is sent; 1. Else 0.
int RefuseErrors(const ProgramSet& programs, bool force, Terminal& terminal) {
    if (force) return 0;
    const std::vector<Finding> findings = AnalysePrograms(programs);
    if (!HasError(findings)) return 0;
    for (const Finding& f : findings)
        terminal.ErrorLine(FindingLine(f));
    terminal.ErrorLine(AnalysisSummary(findings));
    terminal.ErrorLine(cli_texts::UploadRefused());
    return 1;
}

// The HEX file as given, copied to `target` once it decodes as programs. It is opened once and
// read a piece at a time, each piece decoded and copied, so that the copy holds the very bytes
// decoded and a file of any size takes the same memory.
int CopyHexFile(const std::string& input, const std::string& target, bool force,
                Terminal& terminal) {
    InputFile in(input);
    if (!in.IsOpen()) {
        UserMessage m = HexCannotOpenMessage();
        m.file = input;
        m.cause = FileCause(in.Error());
        terminal.Error(m);
        return 2;
    }
    ReplacementFile file(target);
    const bool opened = file.IsOpen();
    // A failed write stops the copy, not the decoding: a file that is no HEX is said first.
    bool writing = opened;
    const DecodeResult decoded = ImportHexFile(in, input, [&](std::string_view piece) {
        if (writing && !file.Write(piece)) writing = false;
        return true;
    });
    if (!decoded.ok) {
        terminal.Error(decoded.Error());
        return 2;
    }
    // Nothing is written when the programs are refused: the copy is never committed.
    if (const int refused = RefuseErrors(decoded.value, force, terminal)) return refused;
    if (!writing || !file.Commit()) {
        UserMessage m = opened ? HexWriteFailedMessage() : HexCannotCreateMessage();
        m.file = target;
        if (file.Error() != 0) m.cause = FileCause(file.Error());
        terminal.Error(m);
        return 2;
    }
    return 0;
}

// The program file compiled into `target`, once its programs are found to hold no error (or
// --force is given); programs that do not compile are said so by the compile.
int CompileChecked(const std::string& input, const std::optional<std::string>& templ,
                   const std::string& target, bool force, Terminal& terminal,
                   const CliContext& context) {
    if (!force) {
        ProgramSet checked;
        const Result loaded = LoadPrograms(checked, input);
        if (!loaded.ok) {
            terminal.Error(loaded.errors.front());
            return 2;
        }
        if (const Compilation compiled = CompilePrograms(checked, [](const std::string&) {});
            compiled.ok)
            if (const int refused = RefuseErrors(checked, false, terminal)) return refused;
    }
    return CompileToHexFile(input, templ, target, terminal, context);
}

} // namespace

int RunUploadWithSettings(const CommandLine& line, Terminal& terminal, const CliContext& context,
                          const std::string& settingsPath) {
    const std::optional<std::string> settings = ReadSettingsFile(settingsPath);
    // A setting the editor would read otherwise stops the run, naming its line; only those the
    // options leave to the settings are read.
    bool unreadable = false;
    const auto setting = [&](const char* name) -> std::string {
        if (!settings || unreadable) return {};
        const IniSetting found = ReadIniSetting(*settings, name);
        if (found.refusal.empty()) return found.value;
        terminal.ErrorNaming(
            FillText(cli_texts::SettingUnreadable(), {"%1", name, std::to_string(found.line)}),
            settingsPath, found.refusal);
        unreadable = true;
        return {};
    };
    UploadRequest request;
    const auto given = [&](const char* option, const char* name) {
        const std::optional<std::string> text = line.Text(option);
        return text ? *text : setting(name);
    };
    request.commandLine = given("--programmer", kProgrammerSetting);
    request.port = given("--port", kPortSetting);
    long long seconds = kDefaultTimeLimit;
    if (const auto number = line.Number("--timeout")) {
        if (*number == 0) {
            terminal.ErrorText(cli_texts::TimeoutZero() + "\n");
            terminal.ErrorText(cli_texts::Usage());
            return 2;
        }
        seconds = *number;
    } else if (const auto set = SettingSeconds(setting(kTimeLimitSetting))) {
        seconds = *set;
    }
    if (unreadable) return kUploadCannotRun;
    request.timeLimit = std::chrono::seconds(seconds);

    // The setting is looked at before anything is compiled or written.
    const PreparedCommand prepared = PrepareCommand(request);
    if (!prepared.ok) {
        terminal.Error(prepared.error);
        return kUploadCannotRun;
    }

    // A folder of our own for the HEX file, removed with it.
    std::optional<OwnFolder> own;
    std::string target;
    // --keep-hex naming the input is refused before the command runs, as every output is.
    if (const auto keep = line.Text("--keep-hex")) {
        target = *keep;
    } else {
        own.emplace("zunavrex-upload-", "programmes.hex");
        if (!own->Ok()) {
            UserMessage m = HexCannotCreateMessage();
            m.file = own->Path();
            m.cause = FileCause(own->Error());
            terminal.Error(m);
            return 2;
        }
        target = own->Path();
    }
    const bool force = line.Has("--force");
    const int made =
        IsHexFileName(line.File())
            ? CopyHexFile(line.File(), target, force, terminal)
            : CompileChecked(line.File(), line.Text("-t"), target, force, terminal, context);
    if (made != 0) return made;

    // A relative name the user gave could read as an option to the tool.
    request.hexPath = target[0] == '/' ? target : "./" + target;
    terminal.Flush();
    // The tool's output, a line at a time as it comes, its control characters escaped. A line
    // longer than kLongLine goes out in pieces, each cut before a character that is not whole,
    // so that a tool printing without line ends costs no more memory than one piece.
    constexpr std::size_t kLongLine = 4096;
    std::string partial;
    bool lineBegun = false; // a piece of the line is already out
    const auto lines = [&terminal, &partial, &lineBegun](std::string_view piece) {
        for (const char c : piece) {
            if (c == '\n' || c == '\r') {
                if (!partial.empty() || lineBegun || c == '\n') terminal.ErrorUtf8Line(partial);
                partial.clear();
                lineBegun = false;
                continue;
            }
            partial += c;
            if (partial.size() < kLongLine) continue;
            const std::size_t cut = CompleteUtf8Prefix(partial);
            terminal.ErrorUtf8Text(std::string_view(partial).substr(0, cut));
            partial.erase(0, cut);
            lineBegun = true;
        }
    };
    UploadResult result;
    {
        // SIGINT, SIGTERM and SIGHUP while the tool runs: the tool is in a group of its own,
        // so the terminal's Ctrl+C reaches only us, and we end it.
        const InterruptionWhileAlive interruption;
        result =
            RunUpload(request, lines, interruption.Flag(), [] { return SerialPortsPresent(); });
    }
    if (!partial.empty() || lineBegun) terminal.ErrorUtf8Line(partial);
    for (const UserMessage& m : result.messages)
        terminal.Error(m);
    return result.status;
}

int RunUploadCommand(const CommandLine& line, Terminal& terminal, const CliContext& context) {
    return RunUploadWithSettings(line, terminal, context, EditorSettingsPath());
}

} // namespace zunavrex
