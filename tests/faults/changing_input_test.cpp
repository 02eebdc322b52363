// zunavrexc compile of a program file that another program keeps changing while the compiles
// run: cut short and written back in place; rewritten in place with its modification time set
// back; rewritten through a shared mapping. Every run either compiles one state of the file
// (exit 0, exactly the HEX of that state) or refuses with a message (exit 2) and writes
// nothing; none is ended by a signal (the file is mapped, so a page cut off would raise SIGBUS)
// and none writes a HEX from a mix of two states.

#include "fault_support.h"
#include "model/program_file.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <set>
#include <sys/mman.h>
#include <sys/stat.h>
#include <thread>

namespace zunavrex::faults {
namespace {

TEST(ChangingInputTest, CompileOfAFileCutShortAndRewrittenMeanwhile) {
    TempDir dir;
    const std::string input = dir.File("p.pgm");
    const std::string output = dir.File("out.hex");
    const std::string whole = EncodeProgramFile(WaitLines(10000)); // 640 KB
    WriteFile(input, whole);
    const std::vector<std::string> args = {"compile", input, "-o", output, "-t", ROBOT_HXX_SOURCE};
    const ChildResult first = RunExecutable(ZUNAVREXC_PATH, args);
    ASSERT_TRUE(first.exited && first.status == 0) << first.output;
    const std::string expected = ReadFile(output);

    std::atomic<bool> stop{false};
    std::thread changer([&] {
        const int fd = ::open(input.c_str(), O_WRONLY);
        while (!stop.load()) {
            ::ftruncate(fd, 4096);
            ::pwrite(fd, whole.data(), whole.size(), 0);
            // Whole for a while, so that some compiles start on the whole file.
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        ::close(fd);
    });
    int compiled = 0;
    int changed = 0;
    int refused = 0;
    for (int run = 0; run < 150; ++run) {
        ::unlink(output.c_str());
        const ChildResult r = RunExecutable(ZUNAVREXC_PATH, args);
        ASSERT_TRUE(r.exited) << "run " << run << " ended by signal " << r.status;
        if (r.status == 0) {
            ++compiled;
            EXPECT_EQ(ReadFile(output), expected) << "run " << run;
            continue;
        }
        ++refused;
        EXPECT_EQ(r.status, 2) << r.output;
        const bool seenChanged = r.output.find("modifié pendant la lecture") != std::string::npos;
        changed += seenChanged ? 1 : 0;
        EXPECT_TRUE(seenChanged || r.output.find("n'est pas cohérent") != std::string::npos)
            << r.output;
        EXPECT_FALSE(fs::exists(output)) << "run " << run;
    }
    stop = true;
    changer.join();
    RecordProperty("compiled", compiled);
    RecordProperty("refused", refused);
    RecordProperty("changed", changed);
}

// The same lines with their delays moved by `shift`: a file of the same size and shape, another
// HEX for each shift.
std::string ShiftedState(int lines, int shift) {
    ProgramSet set = WaitLines(lines);
    ProgramSet other;
    for (int p = 0; p < kProgramCount; ++p)
        for (item it : set.Items(p)) {
            if (it.code == acWait) it.delay = (it.delay + shift - 1) % 32767 + 1;
            other.Append(p, it);
        }
    return EncodeProgramFile(other);
}

// Writes `state` over the whole file by its own means.
using Writer = std::function<void(const std::string& state)>;

struct Rewrite {
    const char* name;
    // Makes the writer for the open file `fd`, whose times are `st`'s.
    std::function<Writer(int fd, const struct stat& st, std::size_t size)> make;
};

class RewrittenMeanwhile : public ::testing::TestWithParam<Rewrite> {};

TEST_P(RewrittenMeanwhile, CompilesOneStateOrRefuses) {
    TempDir dir;
    const std::string input = dir.File("p.pgm");
    const std::string output = dir.File("out.hex");
    // States that never come back soon, so that a compile cannot start and end on the same
    // bytes with others in between: each one is a state of the file the output may be.
    constexpr int kStates = 32;
    std::vector<std::string> states;
    for (int k = 0; k < kStates; ++k)
        states.push_back(ShiftedState(10000, k)); // 640 KB
    const std::vector<std::string> args = {"compile", input, "-o", output, "-t", ROBOT_HXX_SOURCE};
    std::set<std::string> expected;
    for (const std::string& state : states) {
        WriteFile(input, state);
        const ChildResult r = RunExecutable(ZUNAVREXC_PATH, args);
        ASSERT_TRUE(r.exited && r.status == 0) << r.output;
        expected.insert(ReadFile(output));
    }
    ASSERT_EQ(expected.size(), states.size());

    const int fd = ::open(input.c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    struct stat st {};
    ASSERT_EQ(::fstat(fd, &st), 0);
    const Writer write = GetParam().make(fd, st, states[0].size());
    std::atomic<bool> stop{false};
    std::thread changer([&] {
        for (int k = 0; !stop.load(); k = (k + 1) % kStates) {
            write(states[k]);
            // Still for a while, so that some compiles start and end on one state.
            std::this_thread::sleep_for(std::chrono::microseconds(2500));
        }
    });
    int compiled = 0;
    int refused = 0;
    for (int run = 0; run < 200; ++run) {
        ::unlink(output.c_str());
        const ChildResult r = RunExecutable(ZUNAVREXC_PATH, args);
        ASSERT_TRUE(r.exited) << "run " << run << " ended by signal " << r.status;
        if (r.status == 0) {
            ++compiled;
            const std::string hex = ReadFile(output);
            EXPECT_TRUE(expected.count(hex) == 1) << "run " << run;
            continue;
        }
        ++refused;
        EXPECT_EQ(r.status, 2) << r.output;
        EXPECT_NE(r.output.find("modifié pendant la lecture"), std::string::npos) << r.output;
        EXPECT_FALSE(fs::exists(output)) << "run " << run;
    }
    stop = true;
    changer.join();
    ::close(fd);
    RecordProperty("compiled", compiled);
    RecordProperty("refused", refused);
    std::printf("%s: %d compiled, %d refused\n", GetParam().name, compiled, refused);
}

INSTANTIATE_TEST_SUITE_P(
    Writers, RewrittenMeanwhile,
    ::testing::Values(
        // As `touch -r` or `rsync --inplace -t` do: the modification time put back each time.
        Rewrite{"InPlaceTimeSetBack",
                [](int fd, const struct stat& st, std::size_t) -> Writer {
                    const timespec times[2] = {st.st_atim, st.st_mtim};
                    return [fd, times](const std::string& state) {
                        ASSERT_EQ(::pwrite(fd, state.data(), state.size(), 0),
                                  static_cast<ssize_t>(state.size()));
                        ASSERT_EQ(::futimens(fd, times), 0);
                    };
                }},
        // A write through a shared mapping changes neither time at once.
        Rewrite{"SharedMapping",
                [](int fd, const struct stat&, std::size_t size) -> Writer {
                    void* map = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
                    EXPECT_NE(map, MAP_FAILED);
                    // Left mapped until the test process ends, as the writer may still run.
                    return [map](const std::string& state) {
                        std::memcpy(map, state.data(), state.size());
                    };
                }}),
    [](const ::testing::TestParamInfo<Rewrite>& info) { return info.param.name; });

} // namespace
} // namespace zunavrex::faults
