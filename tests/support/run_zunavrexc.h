#pragma once
// Runs zunavrexc (or its printing companion) for a test, as a user would from a shell: its
// standard output and error captured whole, its exit status, and the machine's limits a test
// may set on it (memory, file size, time), none of which touch the test process.

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace zunavrex::test {

struct CliRun {
    int code = -1;   // the exit status, or -1 when a signal ended the run
    int signal = 0;  // the signal that ended it, 0 when it exited
    std::string out; // its standard output (empty when `stdoutPath` was given)
    std::string err; // its standard error
};

struct CliRunOptions {
#ifdef ZUNAVREXC_PATH
    std::string program = ZUNAVREXC_PATH;
#else
    std::string program;
#endif
    std::string stdoutPath;               // the standard output goes to this file (/dev/full...)
    std::string workDir;                  // where the run starts; the test's own when empty
    rlim_t memoryLimit = RLIM_INFINITY;   // RLIMIT_AS, in bytes
    rlim_t fileSizeLimit = RLIM_INFINITY; // RLIMIT_FSIZE, in bytes, SIGXFSZ ignored
    unsigned alarmSeconds = 60;           // a hang ends in SIGALRM instead of blocking the suite
    // The whole environment of the run ("NAME=value" each) when given; the test's own else.
    std::optional<std::vector<std::string>> environment;
};

inline CliRun RunZunavrexc(const std::vector<std::string>& args,
                           const CliRunOptions& options = {}) {
    CliRun run;
    // Everything the child needs is made before the fork: it only calls system functions.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(options.program.c_str()));
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    if (options.environment) {
        for (const std::string& e : *options.environment)
            envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
    }
    int outPipe[2];
    int errPipe[2];
    if (::pipe2(outPipe, O_CLOEXEC) != 0) return run;
    if (::pipe2(errPipe, O_CLOEXEC) != 0) {
        ::close(outPipe[0]);
        ::close(outPipe[1]);
        return run;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int in = ::open("/dev/null", O_RDONLY);
        ::dup2(in, 0);
        if (!options.stdoutPath.empty()) {
            const int out = ::open(options.stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (out < 0) ::_exit(126);
            ::dup2(out, 1);
        } else {
            ::dup2(outPipe[1], 1);
        }
        ::dup2(errPipe[1], 2);
        if (!options.workDir.empty() && ::chdir(options.workDir.c_str()) != 0) ::_exit(126);
        ::alarm(options.alarmSeconds);
        if (options.memoryLimit != RLIM_INFINITY) {
            const rlimit r{options.memoryLimit, options.memoryLimit};
            if (::setrlimit(RLIMIT_AS, &r) != 0) ::_exit(126);
        }
        if (options.fileSizeLimit != RLIM_INFINITY) {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit r{options.fileSizeLimit, options.fileSizeLimit};
            if (::setrlimit(RLIMIT_FSIZE, &r) != 0) ::_exit(126);
        }
        if (options.environment)
            ::execve(options.program.c_str(), argv.data(), envp.data());
        else
            ::execv(options.program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    if (pid < 0) {
        ::close(outPipe[0]);
        ::close(errPipe[0]);
        return run;
    }
    // Both pipes read as they fill, so that a long output never blocks the child.
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    std::string* sinks[2] = {&run.out, &run.err};
    int open = 2;
    while (open > 0) {
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            char buffer[65536];
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                ::close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    for (const pollfd& f : fds)
        if (f.fd >= 0) ::close(f.fd);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) {
        run.code = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        run.signal = WTERMSIG(status);
    }
    return run;
}

} // namespace zunavrex::test
