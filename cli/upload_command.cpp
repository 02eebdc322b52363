#include "cli/upload_command.h"

#include "cli/commands.h"
#include "cli/settings_file.h"
#include "compiler/compiler_texts.h"
#include "compiler/hex_file.h"
#include "compiler/image_decoder.h"
#include "model/texts.h"
#include "posix/replacement_file.h"
#include "upload/upload.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace zunavrex {

namespace {

// Set by SIGINT, SIGTERM and SIGHUP while the tool runs: the tool is in a group of its own,
// so the terminal's Ctrl+C reaches only us, and we end it.
std::atomic<bool> interrupted{false};

extern "C" void Interrupt(int) {
    interrupted.store(true);
}

class InterruptWhileRunning {
  public:
    InterruptWhileRunning() {
        interrupted.store(false);
        struct sigaction action {};
        action.sa_handler = Interrupt;
        sigemptyset(&action.sa_mask);
        for (int i = 0; i < 3; ++i)
            ::sigaction(kSignals[i], &action, &saved_[i]);
    }
    ~InterruptWhileRunning() {
        for (int i = 0; i < 3; ++i)
            ::sigaction(kSignals[i], &saved_[i], nullptr);
    }
    InterruptWhileRunning(const InterruptWhileRunning&) = delete;
    InterruptWhileRunning& operator=(const InterruptWhileRunning&) = delete;

  private:
    static constexpr int kSignals[3] = {SIGINT, SIGTERM, SIGHUP};
    struct sigaction saved_[3]{};
};

// A folder of our own for the HEX file, removed with it.
class OwnHexFile {
  public:
    OwnHexFile() {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern =
            std::string(tmp && tmp[0] == '/' ? tmp : "/tmp") + "/zunavrex-upload-XXXXXX";
        if (::mkdtemp(pattern.data()))
            dir_ = pattern;
        else
            error_ = errno;
    }
    ~OwnHexFile() {
        if (dir_.empty()) return;
        ::unlink(Path().c_str());
        ::rmdir(dir_.c_str());
    }
    OwnHexFile(const OwnHexFile&) = delete;
    OwnHexFile& operator=(const OwnHexFile&) = delete;

    bool Ok() const { return !dir_.empty(); }
    int Error() const { return error_; }
    std::string Path() const { return dir_ + "/programmes.hex"; }

  private:
    std::string dir_;
    int error_ = 0;
};

bool ReadWhole(const std::string& path, std::string& bytes, int& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return false;
    }
    char buffer[65536];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, static_cast<std::size_t>(n));
    error = n < 0 ? errno : 0;
    ::close(fd);
    return n == 0;
}

// The HEX file as given, copied to `target` once it decodes as programs.
int CopyHexFile(const std::string& input, const std::string& target, Terminal& terminal) {
    const DecodeResult decoded = ImportHexFile(input);
    if (!decoded.ok) {
        terminal.Error(decoded.error);
        return 2;
    }
    std::string bytes;
    int error = 0;
    if (!ReadWhole(input, bytes, error)) {
        UserMessage m = LoadCannotOpenMessage();
        m.file = input;
        m.cause = FileCause(error);
        terminal.Error(m);
        return 2;
    }
    ReplacementFile file(target);
    const bool opened = file.IsOpen();
    if (!opened || !file.Commit(bytes)) {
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

    std::optional<OwnHexFile> own;
    std::string target;
    // --keep-hex naming the input is refused before the command runs, as every output is.
    if (const auto keep = line.Text("--keep-hex")) {
        target = *keep;
    } else {
        own.emplace();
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
        InterruptWhileRunning interrupts;
        result = RunUpload(request, lines, &interrupted, [] { return SerialPortsPresent(); });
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
