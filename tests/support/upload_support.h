#pragma once
// What the upload tests share: the fake programming tool's records, whether a process is
// still there, and a pair of pseudo-terminals made by socat to stand for a serial port.

#include "run_process.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace zunavrex::test {

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The arguments the fake tool recorded, each ended by a NUL.
inline std::vector<std::string> RecordedArgs(const std::string& record) {
    std::vector<std::string> args;
    const std::string text = ReadText(record + "/args");
    std::size_t start = 0;
    for (std::size_t nul; (nul = text.find('\0', start)) != std::string::npos; start = nul + 1)
        args.push_back(text.substr(start, nul - start));
    return args;
}

inline pid_t RecordedPid(const std::string& file) {
    try {
        return static_cast<pid_t>(std::stol(ReadText(file)));
    } catch (...) {
        return 0;
    }
}

// Gone, or a zombie nobody has reaped yet: it runs nothing either way.
inline bool ProcessGone(pid_t pid) {
    if (pid <= 0) return true;
    if (::kill(pid, 0) != 0) return true;
    const std::string stat = ReadText("/proc/" + std::to_string(pid) + "/stat");
    const std::size_t paren = stat.rfind(')');
    return paren == std::string::npos || stat.substr(paren + 2, 1) == "Z";
}

// The fake tool and the child it left, once the run is over: waits for them to end, since a
// killed process may take a while to go on a loaded machine; false only when one still runs
// after a minute.
inline bool RecordedProcessesGone(const std::string& record) {
    const pid_t tool = RecordedPid(record + "/pid");
    const pid_t child = RecordedPid(record + "/child");
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!(ProcessGone(tool) && ProcessGone(child))) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// Two linked pseudo-terminals, `first` and `second` (symbolic links to /dev/pts/N), for as
// long as the object lives; Missing() when socat is not installed, Ok() once both links are
// there (false when socat ended without making them, or had not after a minute).
class PtyPair {
  public:
    PtyPair(const std::string& first, const std::string& second) : first_(first) {
        const std::optional<std::string> socat = FindOnPath("socat");
        missing_ = !socat;
        if (!socat) return;
        const std::string a = "pty,raw,echo=0,link=" + first;
        const std::string b = "pty,raw,echo=0,link=" + second;
        std::vector<char*> argv{const_cast<char*>(socat->c_str()), const_cast<char*>(a.c_str()),
                                const_cast<char*>(b.c_str()), nullptr};
        if (posix_spawn(&pid_, socat->c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
            pid_ = 0;
            return;
        }
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (std::chrono::steady_clock::now() < giveUp) {
            struct stat st {};
            if (::stat(first.c_str(), &st) == 0 && ::stat(second.c_str(), &st) == 0) {
                ok_ = true;
                return;
            }
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = 0; // ended without the links
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    ~PtyPair() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    bool Missing() const { return missing_; }
    bool Ok() const { return ok_; }
    // The device the first link names.
    std::string Device() const {
        char target[256] = {};
        const ssize_t n = ::readlink(first_.c_str(), target, sizeof target - 1);
        return n > 0 ? std::string(target, static_cast<std::size_t>(n)) : std::string();
    }

  private:
    std::string first_;
    pid_t pid_ = 0;
    bool missing_ = false;
    bool ok_ = false;
};

} // namespace zunavrex::test
