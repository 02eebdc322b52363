// Running a programming tool: found or not, its output as it comes, its words as given, and
// the time limit and the cancel ending it and everything it started. The serial port checks
// on a pair of pseudo-terminals.

#include "posix/run_program.h"
#include "posix/serial_port.h"
#include "test_lines.h"
#include "upload_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

namespace zunavrex {
namespace {

using namespace test;
using namespace std::chrono_literals;

const std::string kFake = FAKE_PROGRAMMER;

struct FindCase {
    const char* name;
    const char* program; // "DIR/" stands for the test's folder
    ProgramEnd end;
};

class FindProgramTest : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindProgramTest, SaysWhetherItCanRun) {
    TempDir dir;
    WriteAll(dir.File("plain"), "#!/bin/sh\n");
    std::filesystem::create_directory(dir.File("folder"));
    std::string program = GetParam().program;
    if (program.rfind("DIR/", 0) == 0) program = dir.File(program.substr(4));
    EXPECT_EQ(FindProgram(program).end, GetParam().end);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindProgramTest,
    ::testing::Values(FindCase{"on_path", "sh", ProgramEnd::Exited},
                      FindCase{"full_path", "/bin/sh", ProgramEnd::Exited},
                      FindCase{"missing", "zunavrex-no-such-tool", ProgramEnd::NotFound},
                      FindCase{"missing_path", "DIR/nothing", ProgramEnd::NotFound},
                      FindCase{"not_executable", "DIR/plain", ProgramEnd::NotExecutable},
                      FindCase{"folder", "DIR/folder", ProgramEnd::NotExecutable},
                      FindCase{"empty", "", ProgramEnd::NotFound}),
    [](const auto& info) { return std::string(info.param.name); });

ProgramOutcome RunFor(const std::vector<std::string>& words, std::string* output = nullptr,
                      std::chrono::milliseconds limit = 10s,
                      const std::atomic<bool>* cancel = nullptr) {
    RunOptions options;
    options.timeLimit = limit;
    options.cancel = cancel;
    options.grace = 300ms;
    options.output = [output](std::string_view piece) {
        if (output) output->append(piece);
    };
    return RunProgram(words, options);
}

TEST(RunProgram, HandsOnBothOutputsAndTheExitStatus) {
    std::string output;
    const ProgramOutcome end =
        RunFor({"sh", "-c", "echo un; echo deux >&2; read x; echo \"lu:$x\"; exit 3"}, &output);
    EXPECT_EQ(end.end, ProgramEnd::Exited);
    EXPECT_EQ(end.status, 3);
    EXPECT_FALSE(end.Succeeded());
    EXPECT_EQ(output, "un\ndeux\nlu:\n"); // the standard input is empty
}

TEST(RunProgram, PassesEachWordAsItIs) {
    TempDir dir;
    const std::vector<std::string> hostile = {
        "a b", "'q'",  "\"dq\"", "; touch pwned", "$(touch pwned)", "`touch pwned`", "-rf", "*",
        "",    "x\ny", "~"};
    std::vector<std::string> words = {kFake, dir.File(""), "ok"};
    words.insert(words.end(), hostile.begin(), hostile.end());
    const ProgramOutcome end = RunFor(words);
    ASSERT_TRUE(end.Succeeded());
    EXPECT_EQ(RecordedArgs(dir.File("")), hostile);
    EXPECT_FALSE(std::filesystem::exists(dir.File("pwned")));
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST(RunProgram, EndsWhatTheProgramLeftRunning) {
    TempDir dir;
    const ProgramOutcome end = RunFor({"sh", "-c",
                                       "sleep 1000 & echo $! > '" + dir.File("child") +
                                           "'; echo $$ > '" + dir.File("pid") + "'; exit 0"});
    EXPECT_TRUE(end.Succeeded());
    EXPECT_TRUE(RecordedProcessesGone(dir.File("")));
}

struct EndCase {
    const char* name;
    const char* mode;
    bool cancel;
    ProgramEnd end;
};

class RunEndTest : public ::testing::TestWithParam<EndCase> {};

// The cancel comes once the tool has printed and started its child (it records the child
// after printing). A time limit of 500 ms may come first on a loaded machine, so what the tool
// printed is looked for only when it got as far as its child.
TEST_P(RunEndTest, LeavesNoProcessBehind) {
    TempDir dir;
    std::atomic<bool> cancel{false};
    std::atomic<bool> ended{false};
    std::thread canceller;
    if (GetParam().cancel)
        canceller = std::thread([&] {
            while (!ended && !std::filesystem::exists(dir.File("child")))
                std::this_thread::sleep_for(10ms);
            cancel.store(true);
        });
    std::string output;
    const auto started = std::chrono::steady_clock::now();
    const ProgramOutcome end = RunFor({kFake, dir.File(""), GetParam().mode}, &output,
                                      GetParam().cancel ? 30s : 500ms, &cancel);
    ended = true;
    if (canceller.joinable()) canceller.join();
    EXPECT_EQ(end.end, GetParam().end);
    if (GetParam().cancel || std::filesystem::exists(dir.File("child"))) {
        EXPECT_NE(output.find("en attente du robot"), std::string::npos) << output;
    }
    EXPECT_TRUE(RecordedProcessesGone(dir.File("")));
    EXPECT_LT(std::chrono::steady_clock::now() - started, 20s);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunEndTest,
    ::testing::Values(EndCase{"time_out", "hang", false, ProgramEnd::TimedOut},
                      EndCase{"time_out_ignoring_term", "stubborn", false, ProgramEnd::TimedOut},
                      EndCase{"cancel", "hang", true, ProgramEnd::Cancelled},
                      EndCase{"cancel_ignoring_term", "stubborn", true, ProgramEnd::Cancelled}),
    [](const auto& info) { return std::string(info.param.name); });

struct SessionCase {
    const char* name;
    const char* mode;
    bool cancel; // once the tool says it waits, its child being in its own session
    ProgramEnd end;
};

class SessionTest : public ::testing::TestWithParam<SessionCase> {};

// A child that called setsid leaves the tool's group: it is ended all the same, before
// RunProgram returns, whether the tool was cancelled or ended by itself.
TEST_P(SessionTest, AChildInItsOwnSessionIsEnded) {
    TempDir dir;
    std::atomic<bool> cancel{false};
    RunOptions options;
    options.timeLimit = 120s;
    options.cancel = &cancel;
    options.grace = 300ms;
    std::string output;
    options.output = [&](std::string_view piece) {
        output.append(piece);
        if (GetParam().cancel && output.find("en attente du robot") != std::string::npos)
            cancel.store(true);
    };
    const ProgramOutcome end = RunProgram({kFake, dir.File(""), GetParam().mode}, options);
    EXPECT_EQ(end.end, GetParam().end);
    const pid_t child = RecordedPid(dir.File("child"));
    ASSERT_GT(child, 0);
    EXPECT_NE(::getsid(child), ::getsid(0));
    EXPECT_TRUE(ProcessGone(child)) << child;
    EXPECT_TRUE(ProcessGone(RecordedPid(dir.File("pid"))));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SessionTest,
    ::testing::Values(SessionCase{"cancel", "session_hang", true, ProgramEnd::Cancelled},
                      SessionCase{"tool_ends", "session_ok", false, ProgramEnd::Exited}),
    [](const auto& info) { return std::string(info.param.name); });

// The taker of the output failing (memory running out) ends the tool and everything it
// started before the failure goes on.
TEST(RunProgram, AFailingOutputTakerEndsEverything) {
    TempDir dir;
    RunOptions options;
    options.timeLimit = 120s;
    std::string output;
    options.output = [&](std::string_view piece) {
        output.append(piece);
        if (output.find("en attente du robot") != std::string::npos) throw std::bad_alloc();
    };
    EXPECT_THROW(RunProgram({kFake, dir.File(""), "session_hang"}, options), std::bad_alloc);
    EXPECT_TRUE(ProcessGone(RecordedPid(dir.File("child"))));
    EXPECT_TRUE(ProcessGone(RecordedPid(dir.File("pid"))));
}

TEST(RunProgram, AProgramThatCannotBeStartedSaysWhy) {
    TempDir dir;
    WriteAll(dir.File("script"), "#!/zunavrex/no/such/interpreter\n");
    std::filesystem::permissions(dir.File("script"), std::filesystem::perms::owner_all);
    const ProgramOutcome end = RunFor({dir.File("script")});
    EXPECT_EQ(end.end, ProgramEnd::NotExecutable);
    EXPECT_EQ(end.error, ENOENT);
}

// CheckPort as another user would see it: in a child that gave up root, when we are root.
PortState CheckPortAsUser(const std::string& path) {
    if (::geteuid() != 0) return CheckPort(path);
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(99);
        ::_exit(static_cast<int>(CheckPort(path)));
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return static_cast<PortState>(WEXITSTATUS(status));
}

TEST(SerialPort, PresentAbsentAndWithoutPermission) {
    TempDir dir;
    PtyPair pty(dir.File("ttyV0"), dir.File("ttyV1"));
    if (pty.Missing()) GTEST_SKIP() << "socat is needed";
    ASSERT_TRUE(pty.Ok()) << "socat made no pseudo-terminals";
    EXPECT_EQ(CheckPort(dir.File("ttyV0")), PortState::Usable);
    EXPECT_EQ(CheckPort(dir.File("ttyV9")), PortState::Absent);
    WriteAll(dir.File("plain"), "");
    EXPECT_EQ(CheckPort(dir.File("plain")), PortState::Absent);
    ASSERT_EQ(::chmod(pty.Device().c_str(), 0600), 0);
    if (::geteuid() != 0) {
        ASSERT_EQ(::chmod(pty.Device().c_str(), 0), 0);
    }
    EXPECT_EQ(CheckPortAsUser(pty.Device()), PortState::NoPermission);
}

TEST(SerialPort, ListsTheTtysWithADevice) {
    TempDir sys;
    std::filesystem::create_directories(sys.File("null/device")); // a character device in /dev
    std::filesystem::create_directories(sys.File("tty63"));       // a console: no device
    std::filesystem::create_directories(sys.File("zunavrex-none/device")); // nothing in /dev
    EXPECT_EQ(SerialPortsPresent(sys.File("")), std::vector<std::string>{"/dev/null"});
    EXPECT_TRUE(SerialPortsPresent(sys.File("nothing")).empty());
}

} // namespace
} // namespace zunavrex
