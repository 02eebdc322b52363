#pragma once
// Sending the compiled programs to the robot through the programming tool the user set: the
// command line split into words with shell-like quoting, {hex} and {port} replaced inside the
// words, the tool run directly with a time limit, and the end explained in French. The HEX
// file itself is written by the caller, who compiled the programs.

#include "model/user_message.h"
#include "posix/run_program.h"
#include "posix/serial_port.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zunavrex {

// Words apart by blanks; 'single quotes' keep everything, "double quotes" keep everything but
// \" and \\, and a backslash outside quotes keeps the next character. Nothing else is special:
// no variables, no patterns, no commands. False when a quote is not closed.
bool SplitCommandLine(const std::string& line, std::vector<std::string>& words);

// Each {hex} and {port} inside each word replaced by the file and the port, in one pass, so
// that what they hold is never read again.
std::vector<std::string> FillPlaceholders(const std::vector<std::string>& words,
                                          const std::string& hexPath, const std::string& port);

// The editor's settings that hold the upload, as QSettings names them: a section and a key.
inline constexpr const char* kProgrammerSetting = "upload/command";
inline constexpr const char* kPortSetting = "upload/port";
inline constexpr const char* kTimeLimitSetting = "upload/timeout"; // seconds
inline constexpr long long kDefaultTimeLimit = 600;

struct UploadRequest {
    std::string commandLine; // as the user set it, UTF-8
    std::string hexPath;     // the file the tool receives
    std::string port;        // may be empty when the command has no {port}
    std::chrono::seconds timeLimit{kDefaultTimeLimit};
};

// The exit statuses zunavrexc gives: the tool succeeded; the setting, the tool or a file
// stops us; the tool failed, timed out or was cancelled.
inline constexpr int kUploadDone = 0;
inline constexpr int kUploadCannotRun = 2;
inline constexpr int kUploadToolFailed = 4;

struct UploadResult {
    int status = kUploadCannotRun;
    ProgramOutcome outcome;            // when the tool was looked for
    std::vector<UserMessage> messages; // what to tell the user, in order
    std::vector<std::string> words;    // the words the tool was started with
};

// The words the tool is started with, or the message that says why there are none.
struct PreparedCommand {
    bool ok = false;
    std::vector<std::string> words;
    UserMessage error;
};
PreparedCommand PrepareCommand(const UploadRequest& request);

// What is said when the tool has ended: the outcome, and for a failure what the tool's output
// and the port tell (no permission: the dialout group; no such device: the ports present,
// from `presentPorts`).
std::vector<UserMessage> ExplainUpload(const UploadRequest& request, const ProgramOutcome& end,
                                       std::string_view toolOutput,
                                       const std::vector<std::string>& presentPorts);

// Prepares, runs and explains. `output` gets the tool's output as it comes.
UploadResult RunUpload(const UploadRequest& request,
                       const std::function<void(std::string_view)>& output,
                       const std::atomic<bool>* cancel,
                       const std::function<std::vector<std::string>()>& presentPorts);

} // namespace zunavrex
