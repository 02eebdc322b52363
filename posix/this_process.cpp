/*
 * Wraps the system calls by which a process adjusts itself or is replaced. The environment, heap
 * and signal settings hold for the whole process, so they belong before other threads start.
 */
#include "posix/this_process.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <malloc.h>
#include <unistd.h>

namespace zunavrex {

std::string ExecutableDir() {
    std::string path(4096, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size() - 1);
    // readlink adds no terminating null, so its count sets the string's length.
    if (n <= 0) return ".";
    path.resize(static_cast<std::size_t>(n));
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

void SetEnvironment(const std::string& name, const std::string& value) {
    ::setenv(name.c_str(), value.c_str(), 1);
}

std::optional<std::string> EnvironmentVariable(const std::string& name) {
    const char* value = ::getenv(name.c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

void GrowHeapInLargeSteps() {
    ::mallopt(M_MMAP_THRESHOLD, 64 << 20);
    ::mallopt(M_TOP_PAD, 4 << 20);
    ::mallopt(M_TRIM_THRESHOLD, 64 << 20);
}

void FailWritesPastTheFileSizeLimit() {
    // With SIGXFSZ ignored, such a write returns EFBIG.
    std::signal(SIGXFSZ, SIG_IGN);
}

int BecomeProgram(const std::string& program, const std::vector<std::string>& args) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    // execv finds the end of the arguments by this null; the pointers before it borrow from
    // `program` and `args`.
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    return errno;
}

} // namespace zunavrex
