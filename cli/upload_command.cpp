#include "cli/upload_command.h"

#include "cli/settings_file.h"
#include "compiler/compile.h"
#include "compiler/compiler_texts.h"
#include "compiler/hex_file.h"
#include "compiler/image_decoder.h"
#include "model/program_file.h"
#include "model/texts.h"
#include "model/upload.h"
#include "posix/replacement_file.h"
#include "posix/same_file.h"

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

bool IsHexFile(const std::string& path) {
    if (path.size() < 4) return false;
    std::string ext = path.substr(path.size() - 4);
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return ext == ".hex";
}

void Say(std::ostream& err, const UserMessage& m) {
    err << MessageLine(m) << '\n';
}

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
int CopyHexFile(const std::string& input, const std::string& target, std::ostream& err) {
    const DecodeResult decoded = ImportHexFile(input);
    if (!decoded.ok) {
        Say(err, decoded.error);
        return 2;
    }
    std::string bytes;
    int error = 0;
    if (!ReadWhole(input, bytes, error)) {
        UserMessage m = LoadCannotOpenMessage();
        m.file = input;
        m.cause = FileCause(error);
        Say(err, m);
        return 2;
    }
    ReplacementFile file(target);
    const bool opened = file.IsOpen();
    if (!opened || !file.Commit(bytes)) {
        UserMessage m = opened ? HexWriteFailedMessage() : HexCannotCreateMessage();
        m.file = target;
        if (file.Error() != 0) m.cause = FileCause(file.Error());
        Say(err, m);
        return 2;
    }
    return 0;
}

int CompileInto(const UploadArguments& a, const std::string& target, std::ostream& err,
                const CliContext& context) {
    ProgramFileView programs;
    const Result read = ReadProgramFile(a.file, programs);
    if (!read.ok) {
        Say(err, read.errors.front());
        return 2;
    }
    const Report report = [&err](const std::string& line) { TerminalLine(err, line); };
    const Compilation compiled = CompilePrograms(programs, report);
    if (programs.Changed()) {
        UserMessage changed = LoadChangedMessage();
        changed.file = a.file;
        Say(err, changed);
        return 2;
    }
    if (!compiled.ok) return 1;
    const std::string templ = a.templ ? *a.templ : TemplatePath(context.executableDir);
    const Result written = WriteHexFile(target, templ, compiled.starts, *compiled.image);
    for (const UserMessage& m : written.errors) {
        if (!m.file.empty() && m.file == templ && m.caption == NoTemplateMessage().caption)
            Say(err, {cli_texts::CannotOpenTemplate(templ), m.caption, {}, m.cause});
        else
            Say(err, m);
    }
    return written.ok ? 0 : 2;
}

} // namespace

std::optional<UploadArguments> ParseUploadArguments(const std::vector<std::string>& args) {
    UploadArguments a;
    bool haveFile = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::optional<std::string>* slot = nullptr;
        if (arg == "--programmer")
            slot = &a.programmer;
        else if (arg == "--port")
            slot = &a.port;
        else if (arg == "--keep-hex")
            slot = &a.keepHex;
        else if (arg == "-t")
            slot = &a.templ;
        if (slot || arg == "--timeout") {
            if (i + 1 >= args.size()) return std::nullopt;
            const std::string& value = args[++i];
            if (slot) {
                if (*slot) return std::nullopt;
                // A port or a command may be anything but empty; a file needs a name.
                if (value.empty()) return std::nullopt;
                *slot = value;
            } else {
                if (a.timeLimit) return std::nullopt;
                a.timeLimit = Decimal(value, 24 * 3600, 6);
                if (!a.timeLimit || *a.timeLimit == 0) return std::nullopt;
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
    if (a.templ && IsHexFile(a.file)) return std::nullopt;
    return a;
}

int RunUploadCommand(const UploadArguments& a, std::ostream& err, const CliContext& context,
                     const std::string& settingsPath) {
    const std::optional<std::string> settings = ReadSettingsFile(settingsPath);
    const auto setting = [&settings](const char* name) -> std::string {
        if (!settings) return {};
        const std::string_view key(name);
        const std::size_t slash = key.find('/');
        return IniValue(*settings, key.substr(0, slash), key.substr(slash + 1)).value_or("");
    };
    UploadRequest request;
    request.commandLine = a.programmer ? *a.programmer : setting(kProgrammerSetting);
    request.port = a.port ? *a.port : setting(kPortSetting);
    long long seconds = kDefaultTimeLimit;
    if (a.timeLimit)
        seconds = *a.timeLimit;
    else if (const auto set = Decimal(setting(kTimeLimitSetting), 24 * 3600, 6); set && *set > 0)
        seconds = *set;
    request.timeLimit = std::chrono::seconds(seconds);

    // The setting is looked at before anything is compiled or written.
    const PreparedCommand prepared = PrepareCommand(request);
    if (!prepared.ok) {
        Say(err, prepared.error);
        return kUploadCannotRun;
    }

    std::optional<OwnHexFile> own;
    std::string target;
    if (a.keepHex) {
        if (SameFile(*a.keepHex, a.file)) {
            TerminalLine(err, OutputIsInputMessage(*a.keepHex, IsHexFile(a.file)
                                                                   ? InputKind::HexFile
                                                                   : InputKind::ProgramFile)
                                  .text);
            return 2;
        }
        target = *a.keepHex;
    } else {
        own.emplace();
        if (!own->Ok()) {
            UserMessage m = HexCannotCreateMessage();
            m.file = own->Path();
            m.cause = FileCause(own->Error());
            Say(err, m);
            return 2;
        }
        target = own->Path();
    }
    const int made =
        IsHexFile(a.file) ? CopyHexFile(a.file, target, err) : CompileInto(a, target, err, context);
    if (made != 0) return made;

    // A relative name the user gave could read as an option to the tool.
    request.hexPath = target[0] == '/' ? target : "./" + target;
    err.flush();
    UploadResult result;
    {
        InterruptWhileRunning interrupts;
        result = RunUpload(
            request,
            [&err](std::string_view piece) { err.write(piece.data(), piece.size()).flush(); },
            &interrupted, [] { return SerialPortsPresent(); });
    }
    for (const UserMessage& m : result.messages)
        Say(err, m);
    return result.status;
}

} // namespace zunavrex
