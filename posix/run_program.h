#pragma once
// Runs another program directly, never through a shell: its own process group, below a keeper
// process that is a child subreaper (PR_SET_CHILD_SUBREAPER), so that a cancel, a time-out,
// the program's own end or a failure of the caller ends it and every process it started, one
// that left its group or started a session of its own (setsid) included; its standard output
// and error merged and handed over as they come; its standard input empty.

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zunavrex {

enum class ProgramEnd {
    Exited,        // `status` is its exit status
    Signalled,     // `status` is the signal that ended it
    TimedOut,      // ended by us once the time limit passed
    Cancelled,     // ended by us on request
    NotFound,      // no such program (`error` is errno)
    NotExecutable, // found but cannot be run (`error` is errno)
};

struct ProgramOutcome {
    ProgramEnd end = ProgramEnd::NotFound;
    int status = 0;
    int error = 0;
    std::string path; // the program as found on PATH, or as given

    bool Succeeded() const { return end == ProgramEnd::Exited && status == 0; }
};

struct RunOptions {
    std::chrono::milliseconds timeLimit{std::chrono::minutes(10)};
    // Called with each piece of output as it arrives, on the thread that runs the program.
    std::function<void(std::string_view)> output;
    // Ends the run when it becomes true; it is read several times a second, and may be set
    // from a signal handler or another thread.
    const std::atomic<bool>* cancel = nullptr;
    // How long the group has after SIGTERM before it is killed.
    std::chrono::milliseconds grace{std::chrono::seconds(2)};
};

// The executable that `name` names: itself when it holds a '/', else the first match on PATH.
// NotFound or NotExecutable with errno when there is none that can be run.
ProgramOutcome FindProgram(const std::string& name);

// `words[0]` is the program, found as FindProgram does; the other words are its arguments,
// each passed as it is. Returns once the program and every process it started have ended, also
// when `output` throws (the exception then goes on).
ProgramOutcome RunProgram(const std::vector<std::string>& words, const RunOptions& options);

} // namespace zunavrex
