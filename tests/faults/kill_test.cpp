// `zunavrexc compile` (with an 8 MB template) and `zunavrexc print` ended by SIGKILL or SIGTERM
// at many points of their run: afterwards the output is the earlier file or the whole new one,
// and no temporary file is left beside it or in the temporary folder.

#include "fault_support.h"
#include "model/program_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <sys/prctl.h>
#include <thread>

namespace zunavrex::faults {
namespace {

const std::string kEarlier = "the earlier file\r\n";

// `errors` names the file that takes the child's standard error; empty for /dev/null. With
// `ownGroup` the child leads a process group of its own, which a kill of the group ends whole.
pid_t Start(const std::vector<std::string>& args, const std::string& tmpdir,
            const std::string& errors = {}, bool ownGroup = false) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (ownGroup) ::setpgid(0, 0);
        ::setenv("TMPDIR", tmpdir.c_str(), 1);
        // Qt keeps a per-user runtime folder, made once in the temporary folder when a session
        // gives none; a desktop session gives one, as here.
        ::setenv("XDG_RUNTIME_DIR", (tmpdir + "/../run").c_str(), 1);
        const int devnull = ::open("/dev/null", O_WRONLY);
        ::dup2(devnull, 1);
        if (errors.empty())
            ::dup2(devnull, 2);
        else
            ::dup2(::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
        std::vector<char*> argv{const_cast<char*>(ZUNAVREXC_PATH)};
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(ZUNAVREXC_PATH, argv.data());
        ::_exit(127);
    }
    return pid;
}

int Wait(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

// Makes this process the reaper of the orphans of its children for as long as it lives: a
// child killed alone may leave one of its own (the one that finishes a rename) still at work.
class OrphansComeHere {
  public:
    OrphansComeHere() { ::prctl(PR_SET_CHILD_SUBREAPER, 1); }
    ~OrphansComeHere() { ::prctl(PR_SET_CHILD_SUBREAPER, 0); }
    OrphansComeHere(const OrphansComeHere&) = delete;
    OrphansComeHere& operator=(const OrphansComeHere&) = delete;
};

// Waits for `pid`, then for every other child left (the orphans of its run), so that the files
// are looked at once nothing of the run is at work any more.
int WaitForAll(pid_t pid) {
    const int status = Wait(pid);
    while (::waitpid(-1, nullptr, 0) > 0 || errno == EINTR) {
    }
    return status;
}

std::vector<std::string> Names(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

enum class Command { Compile, Print };

// A PDF holds the time it was made, so two runs differ; a whole one starts with its header
// and ends with its trailer.
bool WholeNewFile(Command command, const std::string& bytes, const std::string& fresh) {
    if (command == Command::Compile) return bytes == fresh;
    const auto end = bytes.find_last_not_of("\r\n");
    return bytes.rfind("%PDF-", 0) == 0 && end != std::string::npos && end >= 4 &&
           bytes.compare(end - 4, 5, "%%EOF") == 0;
}

using KillCase = std::tuple<Command, int>;

class Killed : public ::testing::TestWithParam<KillCase> {};

TEST_P(Killed, LeavesTheEarlierOrTheNewFileWholeAndNothingElse) {
    const auto [command, sig] = GetParam();
#ifndef ZUNAVREX_PRINTS
    if (command == Command::Print) GTEST_SKIP() << "built without the printout";
#endif
    TempDir dir;
    const std::string tmpdir = dir.File("tmp");
    fs::create_directory(tmpdir);
    ::mkdir(dir.File("run").c_str(), 0700);
    WriteFile(dir.File("input.pgm"), EncodeProgramFile(WaitLines(2000)));
    std::string templ;
    for (int i = 0; i < 400000; ++i)
        templ += ":0400000001020304F2\r\n";
    WriteFile(dir.File("big.hxx"), templ);
    const std::vector<std::string> args =
        command == Command::Compile
            ? std::vector<std::string>{"compile", dir.File("input.pgm"), "-o", dir.File("out"),
                                       "-t",      dir.File("big.hxx")}
            : std::vector<std::string>{"print", dir.File("input.pgm"), "--pdf", dir.File("out")};

    // One whole run gives the new content and the time the run takes.
    const auto start = std::chrono::steady_clock::now();
    const std::string errors = dir.File("run/errors.txt");
    const int whole = Wait(Start(args, tmpdir, errors));
    const auto duration = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(WIFEXITED(whole) && WEXITSTATUS(whole) == 0)
        << "status " << whole << ": " << ReadFile(errors);
    fs::remove(errors);
    const std::string fresh = ReadFile(dir.File("out"));
    ASSERT_TRUE(WholeNewFile(command, fresh, fresh));

    const int points = command == Command::Compile ? 40 : 20;
    int earlier = 0;
    int replaced = 0;
    const OrphansComeHere reaper;
    for (int k = 0; k < points; ++k) {
        WriteFile(dir.File("out"), kEarlier);
        const pid_t pid = Start(args, tmpdir);
        std::this_thread::sleep_for(duration * k / (points - 1));
        ::kill(pid, sig);
        WaitForAll(pid);
        const std::string now = ReadFile(dir.File("out"));
        if (now == kEarlier)
            ++earlier;
        else if (WholeNewFile(command, now, fresh))
            ++replaced;
        else
            ADD_FAILURE() << "point " << k << ": a mixed or cut file of " << now.size() << " bytes";
        EXPECT_EQ(Names(dir.Path()),
                  (std::vector<std::string>{"big.hxx", "input.pgm", "out", "run", "tmp"}))
            << "point " << k;
        EXPECT_EQ(Names(tmpdir), std::vector<std::string>{}) << "point " << k;
    }
    std::cout << "whole run " << std::chrono::duration<double, std::milli>(duration).count()
              << " ms; earlier file " << earlier << ", new file " << replaced << " of " << points
              << '\n';
}

INSTANTIATE_TEST_SUITE_P(Runs, Killed,
                         ::testing::Combine(::testing::Values(Command::Compile, Command::Print),
                                            ::testing::Values(SIGKILL, SIGTERM)),
                         [](const ::testing::TestParamInfo<KillCase>& info) {
                             return std::string(std::get<0>(info.param) == Command::Compile
                                                    ? "Compile"
                                                    : "Print") +
                                    "_" + sigabbrev_np(std::get<1>(info.param));
                         });

// SIGKILL of the whole process group, as `timeout -s KILL`, systemd and container runtimes
// send it, at many points of compiles over an existing output: the child that finishes the
// rename is killed too, so a kill between the link and the rename leaves a ".out.XXXXXX" copy;
// the next compile to the same output removes it. Afterwards the output is always the earlier
// file or the whole new one.
TEST(GroupKilled, NextWriteRemovesTheCopyLeftBetweenLinkAndRename) {
    TempDir dir;
    const std::string tmpdir = dir.File("tmp");
    fs::create_directory(tmpdir);
    ::mkdir(dir.File("run").c_str(), 0700);
    WriteFile(dir.File("input.pgm"), EncodeProgramFile(WaitLines(2000)));
    std::string templ;
    for (int i = 0; i < 100000; ++i)
        templ += ":0400000001020304F2\r\n";
    WriteFile(dir.File("big.hxx"), templ);
    const std::vector<std::string> args = {"compile", dir.File("input.pgm"), "-o", dir.File("out"),
                                           "-t",      dir.File("big.hxx")};
    const auto start = std::chrono::steady_clock::now();
    const int whole = Wait(Start(args, tmpdir));
    const auto duration = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(WIFEXITED(whole) && WEXITSTATUS(whole) == 0);
    const std::string fresh = ReadFile(dir.File("out"));
    const std::vector<std::string> expected = {"big.hxx", "input.pgm", "out", "run", "tmp"};

    // 200 points, or as many as 20 s of killing allow (at least 20) where the run is slow, as
    // under a sanitizer on a loaded machine: the window is hit at some points either way, and
    // every point checks the same.
    const OrphansComeHere reaper;
    constexpr int kPoints = 200;
    constexpr int kFewest = 20;
    const auto budget = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int left = 0;
    int points = 0;
    for (int k = 0; k < kPoints && (k < kFewest || std::chrono::steady_clock::now() < budget);
         ++k, ++points) {
        WriteFile(dir.File("out"), kEarlier);
        const pid_t pid = Start(args, tmpdir, {}, true);
        // Around the end of the run, where the link and the rename are.
        std::this_thread::sleep_for(duration * (50 + k % 60) / 100);
        ::kill(-pid, SIGKILL);
        // The group's other member, the child that finishes the rename, may end after its
        // parent; the next write below takes the copy only from a writer that is gone.
        WaitForAll(pid);
        const std::string now = ReadFile(dir.File("out"));
        EXPECT_TRUE(now == kEarlier || now == fresh) << "point " << k;
        if (Names(dir.Path()) != expected) {
            ++left;
            // The next write to the same output takes the copy away.
            ASSERT_EQ(Wait(Start(args, tmpdir)), 0);
            EXPECT_EQ(Names(dir.Path()), expected) << "point " << k;
        }
        EXPECT_EQ(Names(tmpdir), std::vector<std::string>{}) << "point " << k;
    }
    std::cout << "group kills " << points << ": copies left by the kill " << left
              << ", all removed by the next write\n";
    RecordProperty("left", left);
}

} // namespace
} // namespace zunavrex::faults
