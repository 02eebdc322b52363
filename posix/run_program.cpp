#include "posix/run_program.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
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

std::chrono::milliseconds Until(Clock::time_point t) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(t - Clock::now());
    return left.count() < 0 ? std::chrono::milliseconds(0) : left;
}

class Pipe {
  public:
    // A pipe, or a pair of connected sockets (what is written to one end is read at the other).
    explicit Pipe(bool socket = false) {
        int fds[2];
        if (socket ? ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) == 0
                   : ::pipe2(fds, O_CLOEXEC) == 0) {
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
    // The write end is someone else's to close from now on.
    void ReleaseWrite() { write_ = -1; }

  private:
    int read_ = -1;
    int write_ = -1;
};

// What the keeper tells the runner, in one write each.
struct KeeperNote {
    int kind;  // one of the three below
    int value; // the program's process id, errno, or its wait status
};
constexpr int kStarted = 1;
constexpr int kNotStarted = 2;
constexpr int kEnded = 3;

// What the runner tells the keeper: end the program's processes gently, or now. The pipe
// closing (the runner ended or failed) means now as well.
constexpr char kTerminate = 'T';
constexpr char kKill = 'K';

// The keeper is a child of the runner that starts the program and holds every process it
// starts: as a child subreaper, it becomes the parent of each one whose own parent ends, so
// that one that started a session of its own (setsid) leaves neither the program's group nor
// our reach. When the program ends, when told to, or when the runner goes, it ends them all,
// reaps them, reports the program's status and exits.
//
// It runs in a copy of a process that may have other threads, so it calls nothing but the
// system: no allocation, no lock, no library state.
class Keeper {
  public:
    Keeper(const char* path, char* const* argv, int output, int control, int notes)
        : path_(path), argv_(argv), output_(output), control_(control), notes_(notes) {}

    [[noreturn]] void Run() {
        ::prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0);
        // The runner decides when the program ends; signals meant for it leave us be.
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        for (const int s : {SIGINT, SIGQUIT, SIGHUP, SIGTERM, SIGPIPE, SIGTSTP})
            ::sigaction(s, &ignore, nullptr);
        struct sigaction wake {};
        wake.sa_handler = Wake;
        ::sigaction(SIGCHLD, &wake, nullptr);
        sigset_t childOnly;
        sigemptyset(&childOnly);
        sigaddset(&childOnly, SIGCHLD);
        sigset_t waiting;
        ::sigprocmask(SIG_BLOCK, &childOnly, &waiting);
        sigdelset(&waiting, SIGCHLD);

        if (!Start()) ::_exit(0);
        for (;;) {
            siginfo_t info{};
            if (::waitid(P_PID, static_cast<id_t>(program_), &info, WEXITED | WNOHANG | WNOWAIT) ==
                    0 &&
                info.si_pid == program_)
                break;
            pollfd told{control_, POLLIN, 0};
            if (::ppoll(&told, 1, nullptr, &waiting) <= 0) continue;
            char order = 0;
            const ssize_t n = ::read(control_, &order, 1);
            if (n < 0 && errno == EINTR) continue;
            if (n == 1 && order == kTerminate) {
                Signal(SIGTERM);
                continue;
            }
            break;
        }
        EndAll();
        Tell(kEnded, status_);
        ::_exit(0);
    }

  private:
    static void Wake(int) {}

    // Starts the program in a group of its own, its output into the pipe and its input
    // empty; false once the runner is told why it could not be.
    bool Start() {
        int failed[2];
        if (::pipe2(failed, O_CLOEXEC) != 0) {
            Tell(kNotStarted, errno);
            return false;
        }
        const pid_t pid = ::fork();
        if (pid < 0) {
            Tell(kNotStarted, errno);
            return false;
        }
        if (pid == 0) {
            ::close(failed[0]);
            ::setpgid(0, 0);
            struct sigaction standard {};
            standard.sa_handler = SIG_DFL;
            for (int s = 1; s < NSIG; ++s)
                if (s != SIGKILL && s != SIGSTOP) ::sigaction(s, &standard, nullptr);
            sigset_t none;
            sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            const int input = ::open("/dev/null", O_RDONLY);
            if (input >= 0 && input != STDIN_FILENO) {
                ::dup2(input, STDIN_FILENO);
                ::close(input);
            }
            ::dup2(output_, STDOUT_FILENO);
            ::dup2(output_, STDERR_FILENO);
            ::execve(path_, argv_, environ);
            const int error = errno;
            ssize_t ignored = ::write(failed[1], &error, sizeof error);
            (void)ignored;
            ::_exit(127);
        }
        ::setpgid(pid, pid);
        program_ = pid;
        ::close(failed[1]);
        ::close(output_);
        int error = 0;
        ssize_t n;
        while ((n = ::read(failed[0], &error, sizeof error)) < 0 && errno == EINTR) {
        }
        ::close(failed[0]);
        if (n == static_cast<ssize_t>(sizeof error)) {
            int status = 0;
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
            Tell(kNotStarted, error);
            return false;
        }
        Tell(kStarted, pid);
        return true;
    }

    void Tell(int kind, int value) const {
        const KeeperNote note{kind, value};
        ssize_t ignored = ::write(notes_, &note, sizeof note);
        (void)ignored;
    }

    // `sig` to the program's group while its leader is not reaped (its number cannot be
    // given to another group until then), and to every process below us.
    void Signal(int sig) const {
        if (!programReaped_) ::kill(-program_, sig);
        pid_t stack[kMaxProcesses];
        std::size_t count = Children(::getpid(), stack, 0);
        while (count > 0) {
            const pid_t pid = stack[--count];
            ::kill(pid, sig);
            count = Children(pid, stack, count);
        }
    }

    // Kills everything below us until nothing is left, reaping the program last seen.
    void EndAll() {
        // Without the children lists (a kernel without them, no /proc) only the program's group
        // can be reached: it is ended and the program reaped; what left the group is not waited
        // for, as it could not be ended.
        char path[64];
        Append(Append(Append(Append(Append(path, "/proc/"), ::getpid()), "/task/"), ::getpid()),
               "/children");
        const int lists = ::open(path, O_RDONLY | O_CLOEXEC);
        if (lists >= 0) ::close(lists);
        for (;;) {
            Signal(SIGKILL);
            if (lists < 0 && programReaped_) {
                int status = 0;
                while (::waitpid(-1, &status, WNOHANG) > 0) {
                }
                return;
            }
            int status = 0;
            const pid_t reaped = ::waitpid(lists < 0 ? program_ : -1, &status, 0);
            if (reaped < 0 && errno == EINTR) continue;
            if (reaped < 0) return; // no child left
            if (reaped == program_) {
                programReaped_ = true;
                status_ = status;
            }
        }
    }

    // The children of `pid`, pushed on `stack` from `count` on, read from each of its
    // threads' children lists; gives the new count.
    static std::size_t Children(pid_t pid, pid_t* stack, std::size_t count) {
        char path[64];
        char* end = Append(Append(path, "/proc/"), pid);
        Append(end, "/task");
        const int tasks = ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (tasks < 0) return count;
        alignas(8) char entries[4096];
        long got;
        while ((got = ::syscall(SYS_getdents64, tasks, entries, sizeof entries)) > 0) {
            for (long at = 0; at < got;) {
                const auto* entry = reinterpret_cast<const Dirent64*>(entries + at);
                at += entry->reclen;
                if (entry->name[0] < '0' || entry->name[0] > '9') continue;
                char file[96];
                Append(Append(Append(Append(file, path), "/"), entry->name), "/children");
                count = ReadPids(file, stack, count);
            }
        }
        ::close(tasks);
        return count;
    }

    static std::size_t ReadPids(const char* file, pid_t* stack, std::size_t count) {
        const int fd = ::open(file, O_RDONLY | O_CLOEXEC);
        if (fd < 0) return count;
        char text[4096];
        long value = -1;
        ssize_t n;
        while ((n = ::read(fd, text, sizeof text)) > 0) {
            for (ssize_t i = 0; i < n; ++i) {
                if (text[i] >= '0' && text[i] <= '9') {
                    value = (value < 0 ? 0 : value * 10) + (text[i] - '0');
                } else if (value >= 0) {
                    if (count < kMaxProcesses) stack[count++] = static_cast<pid_t>(value);
                    value = -1;
                }
            }
        }
        if (value >= 0 && count < kMaxProcesses) stack[count++] = static_cast<pid_t>(value);
        ::close(fd);
        return count;
    }

    static char* Append(char* at, const char* text) {
        while (*text)
            *at++ = *text++;
        *at = '\0';
        return at;
    }
    static char* Append(char* at, pid_t pid) {
        char digits[16];
        int n = 0;
        do {
            digits[n++] = static_cast<char>('0' + pid % 10);
            pid /= 10;
        } while (pid > 0);
        while (n > 0)
            *at++ = digits[--n];
        *at = '\0';
        return at;
    }

    struct Dirent64 {
        unsigned long long ino;
        long long off;
        unsigned short reclen;
        unsigned char type;
        char name[1];
    };

    static constexpr std::size_t kMaxProcesses = 4096;

    const char* path_;
    char* const* argv_;
    int output_;
    int control_;
    int notes_;
    pid_t program_ = 0;
    bool programReaped_ = false;
    int status_ = 0;
};

// The keeper as the runner holds it: told to end everything and waited for, however the run
// ends (an exception from the output's taker included).
class KeeperHandle {
  public:
    KeeperHandle(pid_t pid, int control) : pid_(pid), control_(control) {}
    ~KeeperHandle() { Finish(); }
    KeeperHandle(const KeeperHandle&) = delete;
    KeeperHandle& operator=(const KeeperHandle&) = delete;

    // Sent on a socket, without SIGPIPE: the keeper may have ended already.
    void Order(char order) const {
        if (control_ < 0) return;
        ssize_t ignored = ::send(control_, &order, 1, MSG_NOSIGNAL);
        (void)ignored;
    }
    // Closing the orders' pipe ends what is left; the keeper then exits.
    void Finish() {
        if (control_ >= 0) ::close(control_);
        control_ = -1;
        if (pid_ <= 0) return;
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = 0;
    }

  private:
    pid_t pid_;
    int control_;
};

// Hands on what the output holds and takes the keeper's notes, waiting at most `wait`.
struct Watch {
    Pipe& output;
    Pipe& notes;
    const RunOptions& options;
    std::optional<KeeperNote> ended;
    bool keeperGone = false;

    void Step(std::chrono::milliseconds wait) {
        pollfd fds[2] = {{output.ReadEnd(), POLLIN, 0}, {notes.ReadEnd(), POLLIN, 0}};
        const int ready = ::poll(fds, 2, static_cast<int>(wait.count()));
        if (ready <= 0) return; // nothing yet, or a signal: the caller looks at its flags
        if (fds[1].revents != 0) TakeNote();
        if (fds[0].revents != 0) ReadOutput();
    }
    void ReadOutput() {
        char buffer[4096];
        const ssize_t n = ::read(output.ReadEnd(), buffer, sizeof buffer);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
        if (n <= 0) {
            output.CloseRead();
            return;
        }
        if (options.output) options.output(std::string_view(buffer, static_cast<std::size_t>(n)));
    }
    void TakeNote() {
        KeeperNote note{};
        const ssize_t n = ::read(notes.ReadEnd(), &note, sizeof note);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
        if (n != static_cast<ssize_t>(sizeof note)) {
            notes.CloseRead();
            keeperGone = true;
            return;
        }
        if (note.kind == kEnded) ended = note;
    }
    bool Over() const { return ended.has_value() || keeperGone; }
};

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

    Pipe output;
    Pipe control(true);
    Pipe notes;
    if (!output.Ok() || !control.Ok() || !notes.Ok())
        return Missing(ProgramEnd::NotExecutable, errno, outcome.path);
    std::vector<char*> argv;
    for (const std::string& w : words)
        argv.push_back(const_cast<char*>(w.c_str()));
    argv.push_back(nullptr);

    const pid_t keeper = ::fork();
    if (keeper < 0) return Missing(ProgramEnd::NotExecutable, errno, outcome.path);
    if (keeper == 0) {
        ::close(output.ReadEnd());
        ::close(control.WriteEnd());
        ::close(notes.ReadEnd());
        Keeper(outcome.path.c_str(), argv.data(), output.WriteEnd(), control.ReadEnd(),
               notes.WriteEnd())
            .Run();
    }
    output.CloseWrite();
    control.CloseRead();
    notes.CloseWrite();
    // The handle closes the orders' pipe from now on.
    KeeperHandle handle(keeper, control.WriteEnd());
    control.ReleaseWrite();

    KeeperNote first{};
    ssize_t n;
    while ((n = ::read(notes.ReadEnd(), &first, sizeof first)) < 0 && errno == EINTR) {
    }
    if (n != static_cast<ssize_t>(sizeof first) || first.kind != kStarted) {
        handle.Finish();
        return Missing(ProgramEnd::NotExecutable,
                       n == static_cast<ssize_t>(sizeof first) ? first.value : EIO, outcome.path);
    }

    Watch watch{output, notes, options, std::nullopt};
    const auto deadline = Clock::now() + options.timeLimit;
    const auto step = std::chrono::milliseconds(100);
    ProgramEnd ending = ProgramEnd::Exited;
    while (!watch.Over()) {
        if (options.cancel && options.cancel->load()) {
            ending = ProgramEnd::Cancelled;
            break;
        }
        const auto left = Until(deadline);
        if (left.count() == 0) {
            ending = ProgramEnd::TimedOut;
            break;
        }
        watch.Step(std::min(step, left));
    }
    if (ending != ProgramEnd::Exited) {
        handle.Order(kTerminate);
        const auto killAt = Clock::now() + options.grace;
        while (!watch.Over() && Until(killAt).count() > 0)
            watch.Step(std::min(step, Until(killAt)));
        if (!watch.Over()) handle.Order(kKill);
    }
    // Whatever the program left running ends with it; the keeper reports once all is gone.
    while (!watch.Over())
        watch.Step(step);
    handle.Finish();
    // The rest of the output, unless something outside our reach holds the pipe open.
    const auto drainUntil = Clock::now() + std::chrono::seconds(1);
    while (output.ReadEnd() >= 0 && Until(drainUntil).count() > 0) {
        pollfd fd{output.ReadEnd(), POLLIN, 0};
        if (::poll(&fd, 1, static_cast<int>(Until(drainUntil).count())) > 0) watch.ReadOutput();
    }

    const int status = watch.ended ? watch.ended->value : 0;
    outcome.end = ending;
    if (!watch.ended) {
        // The keeper itself was ended from outside.
        outcome.end = ProgramEnd::Signalled;
        outcome.status = SIGKILL;
    } else if (ending == ProgramEnd::Exited) {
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
