#pragma once
// Failure injection helpers: a temporary directory, a snapshot of everything in it, and runs in
// a child process, where a file size limit, an alarm that ends a hang, or a peak memory
// measurement touch nothing of the test process.

#include "model/cp1252.h"
#include "model/item.h"
#include "model/program_set.h"
#include "run_zunavrexc.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace zunavrex::faults {

namespace fs = std::filesystem;

class TempDir {
  public:
    // In TMPDIR (/tmp without it), or in `base`.
    explicit TempDir(const char* base = nullptr) {
        if (!base) base = std::getenv("TMPDIR");
        std::string pattern =
            std::string(base && *base ? base : "/tmp") + "/zunavrex-faults-XXXXXX";
        if (!::mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    ASSERT_TRUE(out.good()) << path;
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Every entry under `root` with what it is: a file's bytes, a link's target, or its kind.
inline std::map<std::string, std::string> Snapshot(const std::string& root) {
    std::map<std::string, std::string> entries;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
         ++it) {
        const std::string name = fs::relative(it->path(), root).string();
        const fs::file_status st = it->symlink_status();
        if (fs::is_symlink(st))
            entries[name] = "link to " + fs::read_symlink(it->path()).string();
        else if (fs::is_regular_file(st))
            entries[name] = "file " + ReadFile(it->path().string());
        else if (fs::is_directory(st))
            entries[name] = "directory";
        else
            entries[name] = "other";
    }
    return entries;
}

struct ChildLimits {
    rlim_t fileSize = RLIM_INFINITY; // RLIMIT_FSIZE, with SIGXFSZ ignored so writes fail
    unsigned alarmSeconds = 30;      // a hang ends in SIGALRM instead of blocking the suite
};

inline void ApplyLimits(const ChildLimits& limits) {
    ::alarm(limits.alarmSeconds);
    if (limits.fileSize != RLIM_INFINITY) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit r{limits.fileSize, limits.fileSize};
        if (::setrlimit(RLIMIT_FSIZE, &r) != 0) ::_exit(120);
    }
}

struct ChildResult {
    bool exited = false; // false when a signal ended it
    int status = -1;     // exit status, or the signal
    std::string output;  // what the child wrote to its pipe (the body's result, or stderr)
};

inline ChildResult Collect(pid_t pid, int readEnd) {
    ChildResult r;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(readEnd, buffer, sizeof buffer)) > 0)
        r.output.append(buffer, n);
    ::close(readEnd);
    int status = 0;
    ::waitpid(pid, &status, 0);
    r.exited = WIFEXITED(status);
    r.status = r.exited ? WEXITSTATUS(status) : WTERMSIG(status);
    return r;
}

// Runs `body` in a forked child under `limits`; its returned text comes back as output.
inline ChildResult RunInChild(const std::function<std::string()>& body, ChildLimits limits = {}) {
    int fds[2];
    if (::pipe(fds) != 0) std::abort();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        ApplyLimits(limits);
        const std::string text = body();
        std::size_t done = 0;
        while (done < text.size()) {
            const ssize_t n = ::write(fds[1], text.data() + done, text.size() - done);
            if (n <= 0) ::_exit(121);
            done += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    return Collect(pid, fds[0]);
}

// Runs an executable under `limits`; its stderr comes back as output, its stdout is dropped.
inline ChildResult RunExecutable(const std::string& path, const std::vector<std::string>& args,
                                 ChildLimits limits = {}) {
    test::CliRunOptions options;
    options.program = path;
    options.stdoutPath = "/dev/null";
    options.fileSizeLimit = limits.fileSize;
    options.alarmSeconds = limits.alarmSeconds;
    const test::CliRun run = test::RunZunavrexc(args, options);
    ChildResult r;
    r.exited = run.signal == 0 && run.code >= 0;
    r.status = r.exited ? run.code : run.signal;
    r.output = run.err;
    return r;
}

inline std::string Utf8(const std::string& cp1252) {
    return Cp1252ToUtf8(cp1252);
}

// A program set of `lines` lines, big enough that its files outgrow a small size limit.
inline ProgramSet WaitLines(int lines) {
    ProgramSet set;
    for (int i = 0; i < lines; ++i) {
        item it;
        it.code = acWait;
        it.number = i + 1;
        it.delay = static_cast<std::uint32_t>(1 + i % 32767);
        set.Append(i % kProgramCount, it);
    }
    for (int p = 0; p < kProgramCount; ++p) {
        item end;
        end.code = acEnd;
        set.Append(p, end);
    }
    return set;
}

} // namespace zunavrex::faults
