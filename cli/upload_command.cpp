#include "cli/upload_command.h"

#include "cli/commands.h"
#include "cli/settings_file.h"
#include "compiler/compiler_texts.h"
#include "compiler/hex_file.h"
#include "compiler/image_decoder.h"
#include "model/texts.h"
#include "posix/input_file.h"
#include "posix/interruption.h"
#include "posix/own_folder.h"
#include "posix/replacement_file.h"
#include "upload/upload.h"

#include <optional>

namespace zunavrex {

namespace {

// The HEX file as given, copied to `target` once it decodes as programs. It is opened once and
// read a piece at a time, each piece decoded and copied, so that the copy holds the very bytes
// decoded and a file of any size takes the same memory.
int CopyHexFile(const std::string& input, const std::string& target, Terminal& terminal) {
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
        terminal.Error(decoded.error);
        return 2;
    }
    if (!writing || !file.Commit()) {
        UserMessage m = opened ? HexWriteFailedMessage() : HexCannotCreateMessage();
        m.file = target;
        if (file.Error() != 0) m.cause = FileCause(file.Error());
        terminal.Error(m);
        return 2;
    }
    return 0;
}

} // namespace

int RunUploadWithSettings(const CommandLine& line, Terminal& terminal, const CliContext& context,
                          const std::string& settingsPath) {
    const std::optional<std::string> settings = ReadSettingsFile(settingsPath);
    const auto setting = [&settings](const char* name) -> std::string {
        if (!settings) return {};
        const std::string_view key(name);
        const std::size_t slash = key.find('/');
        return IniValue(*settings, key.substr(0, slash), key.substr(slash + 1)).value_or("");
    };
    UploadRequest request;
    request.commandLine = line.Text("--programmer").value_or(setting(kProgrammerSetting));
    request.port = line.Text("--port").value_or(setting(kPortSetting));
    long long seconds = kDefaultTimeLimit;
    if (const auto given = line.Number("--timeout")) {
        if (*given == 0) {
            terminal.ErrorText(cli_texts::TimeoutZero() + "\n");
            terminal.ErrorText(cli_texts::Usage());
            return 2;
        }
        seconds = *given;
    } else if (const auto set = Decimal(setting(kTimeLimitSetting), 24 * 3600, 6);
               set && *set > 0) {
        seconds = *set;
    }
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
    const int made = IsHexFileName(line.File()) ? CopyHexFile(line.File(), target, terminal)
                                                : CompileToHexFile(line.File(), line.Text("-t"),
                                                                   target, terminal, context);
    if (made != 0) return made;

    // A relative name the user gave could read as an option to the tool.
    request.hexPath = target[0] == '/' ? target : "./" + target;
    terminal.Flush();
    // The tool's output, a line at a time as it comes, its control characters escaped.
    std::string partial;
    const auto lines = [&terminal, &partial](std::string_view piece) {
        for (const char c : piece) {
            if (c == '\n' || c == '\r') {
                if (!partial.empty() || c == '\n') terminal.ErrorUtf8Line(partial);
                partial.clear();
            } else {
                partial += c;
            }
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
    if (!partial.empty()) terminal.ErrorUtf8Line(partial);
    for (const UserMessage& m : result.messages)
        terminal.Error(m);
    return result.status;
}

int RunUploadCommand(const CommandLine& line, Terminal& terminal, const CliContext& context) {
    return RunUploadWithSettings(line, terminal, context, EditorSettingsPath());
}

} // namespace zunavrex
