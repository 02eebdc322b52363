#include "posix/run_program.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace zunavrex {

namespace {

using Clock = std::chrono::steady_clock;

// A regular file we may execute: 0, else the errno that says why not.
int ExecutableError(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return errno;
    if (!S_ISREG(st.st_mode)) return EACCES;
    if (::access(path.c_str(), X_OK) != 0) return errno;
    return 0;
}

ProgramOutcome Found(const std::string& path) {
    ProgramOutcome found;
    found.end = ProgramEnd::Exited;
    found.path = path;
    return found;
}

ProgramOutcome Missing(ProgramEnd end, int error, const std::string& path) {
    ProgramOutcome missing;
    missing.end = end;
    missing.error = error;
    missing.path = path;
    return missing;
}

class Pipe {
  public:
    Pipe() {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) == 0) {
            read_ = fds[0];
            write_ = fds[1];
        }
    }
    ~Pipe() {
        CloseRead();
        CloseWrite();
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    bool Ok() const { return read_ >= 0; }
    int ReadEnd() const { return read_; }
    int WriteEnd() const { return write_; }
    void CloseRead() {
        if (read_ >= 0) ::close(read_);
        read_ = -1;
    }
    void CloseWrite() {
        if (write_ >= 0) ::close(write_);
        write_ = -1;
    }

  private:
    int read_ = -1;
    int write_ = -1;
};

// Hands on what the pipe holds, waiting at most `wait`; false once every writer has closed it.
bool ReadOutput(Pipe& pipe, std::chrono::milliseconds wait, const RunOptions& options) {
    if (pipe.ReadEnd() < 0) {
        ::usleep(static_cast<useconds_t>(wait.count() * 1000));
        return false;
    }
    pollfd fd{pipe.ReadEnd(), POLLIN, 0};
    const int ready = ::poll(&fd, 1, static_cast<int>(wait.count()));
    if (ready <= 0) return true; // nothing yet, or a signal: the caller looks at its flags
    char buffer[4096];
    const ssize_t n = ::read(pipe.ReadEnd(), buffer, sizeof buffer);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return true;
    if (n <= 0) {
        pipe.CloseRead();
        return false;
    }
    if (options.output) options.output(std::string_view(buffer, static_cast<std::size_t>(n)));
    return true;
}

// Whether the program has ended, without reaping it: while it is a zombie its process id, and
// so its group's, cannot be given to another process.
bool HasEnded(pid_t pid) {
    siginfo_t info{};
    if (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0)
        return errno != EINTR;
    return info.si_pid == pid;
}

std::chrono::milliseconds Until(Clock::time_point t) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(t - Clock::now());
    return left.count() < 0 ? std::chrono::milliseconds(0) : left;
}

} // namespace

ProgramOutcome FindProgram(const std::string& name) {
    if (name.empty()) return Missing(ProgramEnd::NotFound, ENOENT, name);
    if (name.find('/') != std::string::npos) {
        const int error = ExecutableError(name);
        if (error == 0) return Found(name);
        return Missing(error == ENOENT || error == ENOTDIR ? ProgramEnd::NotFound
                                                           : ProgramEnd::NotExecutable,
                       error, name);
    }
    const char* pathVariable = std::getenv("PATH");
    const std::string dirs = pathVariable ? pathVariable : "/usr/local/bin:/usr/bin:/bin";
    int lastError = ENOENT;
    std::string lastPath = name;
    std::size_t start = 0;
    while (start <= dirs.size()) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        const std::string dir = dirs.substr(start, end - start);
        const std::string candidate = (dir.empty() ? std::string(".") : dir) + "/" + name;
        const int error = ExecutableError(candidate);
        if (error == 0) return Found(candidate);
        if (error != ENOENT && error != ENOTDIR) {
            lastError = error;
            lastPath = candidate;
        }
        start = end + 1;
    }
    return Missing(lastError == ENOENT ? ProgramEnd::NotFound : ProgramEnd::NotExecutable,
                   lastError, lastPath);
}

ProgramOutcome RunProgram(const std::vector<std::string>& words, const RunOptions& options) {
    if (words.empty()) return Missing(ProgramEnd::NotFound, ENOENT, {});
    ProgramOutcome outcome = FindProgram(words[0]);
    if (outcome.end != ProgramEnd::Exited) return outcome;

    Pipe pipe;
    if (!pipe.Ok()) return Missing(ProgramEnd::NotExecutable, errno, outcome.path);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipe.WriteEnd(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipe.WriteEnd(), STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK |
                                              POSIX_SPAWN_SETSIGDEF);
    posix_spawnattr_setpgroup(&attributes, 0);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    // Signals we ignore (a full disk, a closed pipe) would stay ignored in the program.
    sigset_t defaults;
    sigfillset(&defaults);
    sigdelset(&defaults, SIGKILL);
    sigdelset(&defaults, SIGSTOP);
    posix_spawnattr_setsigdefault(&attributes, &defaults);

    std::vector<char*> argv;
    for (const std::string& w : words)
        argv.push_back(const_cast<char*>(w.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned =
        ::posix_spawn(&pid, outcome.path.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    pipe.CloseWrite();
    if (spawned != 0) return Missing(ProgramEnd::NotExecutable, spawned, outcome.path);

    const auto deadline = Clock::now() + options.timeLimit;
    const auto step = std::chrono::milliseconds(100);
    ProgramEnd ending = ProgramEnd::Exited;
    while (!HasEnded(pid)) {
        if (options.cancel && options.cancel->load()) {
            ending = ProgramEnd::Cancelled;
            break;
        }
        const auto left = Until(deadline);
        if (left.count() == 0) {
            ending = ProgramEnd::TimedOut;
            break;
        }
        ReadOutput(pipe, std::min(step, left), options);
    }
    if (ending != ProgramEnd::Exited) {
        ::kill(-pid, SIGTERM);
        const auto killAt = Clock::now() + options.grace;
        while (!HasEnded(pid) && Until(killAt).count() > 0)
            ReadOutput(pipe, std::min(step, Until(killAt)), options);
    }
    // Whatever the program left running in its group ends with it.
    ::kill(-pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // The rest of the output, unless something outside the group holds the pipe open.
    const auto drainUntil = Clock::now() + std::chrono::seconds(1);
    while (pipe.ReadEnd() >= 0 && Until(drainUntil).count() > 0)
        ReadOutput(pipe, Until(drainUntil), options);

    outcome.end = ending;
    if (ending == ProgramEnd::Exited) {
        if (WIFEXITED(status)) {
            outcome.status = WEXITSTATUS(status);
        } else {
            outcome.end = ProgramEnd::Signalled;
            outcome.status = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        }
    } else {
        outcome.status = WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status);
    }
    return outcome;
}

} // namespace zunavrex
