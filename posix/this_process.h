#pragma once
// What a program's start asks of the system for itself: where its executable lies, its
// environment, how its heap grows, what a file size limit does to it, and handing the process
// over to another program.

#include <optional>
#include <string>
#include <vector>

namespace zunavrex {

inline constexpr int kStandardOutput = 1;
inline constexpr int kStandardError = 2;

// The folder of the running executable, "." when it cannot be told.
std::string ExecutableDir();
// Sets an environment variable for this process and the programs it starts.
void SetEnvironment(const std::string& name, const std::string& value);
// An environment variable's value; nothing when it is not set.
std::optional<std::string> EnvironmentVariable(const std::string& name);
// For a short run: the heap grows in large steps, takes even large buffers and gives nothing
// back before exit, so that each buffer costs neither a system call nor a flush of the address
// cache. Pages are still only taken as they are touched.
void GrowHeapInLargeSteps();
// A file size limit makes a write fail with an error the program reports, instead of ending
// the process.
void FailWritesPastTheFileSizeLimit();
// Runs `program` with `args` (after its own name) in place of this process; returns only when
// that cannot be done, with the errno.
int BecomeProgram(const std::string& program, const std::vector<std::string>& args);

} // namespace zunavrex
