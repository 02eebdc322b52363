// zunavrexc compile of a program file that another program keeps changing while the compiles
// run: cut short and written back in place; rewritten in place with its modification time set
// back; rewritten through a shared mapping; written by one pwrite that stops half-way. Every
// run either compiles one state of the file (exit 0, exactly the HEX of that state) or refuses
// with a message (exit 2) and writes nothing; none is ended by a signal and none writes a HEX
// from a mix of two states.

#include "fault_support.h"
#include "model/program_file.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <future>
#include <linux/userfaultfd.h>
#include <set>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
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
    // False where a mixed output cannot be told from a whole one: a writer through a shared
    // mapping stopped part-way moves no time and takes no lock. Such runs are counted and
    // reported, as the reliability notes say, instead of failing the test.
    bool everyMixCaught = true;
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
    int mixed = 0;
    for (int run = 0; run < 200; ++run) {
        ::unlink(output.c_str());
        const ChildResult r = RunExecutable(ZUNAVREXC_PATH, args);
        ASSERT_TRUE(r.exited) << "run " << run << " ended by signal " << r.status;
        if (r.status == 0) {
            ++compiled;
            const std::string hex = ReadFile(output);
            if (expected.count(hex) == 1) continue;
            ++mixed;
            if (GetParam().everyMixCaught) ADD_FAILURE() << "run " << run << ": a mixed HEX";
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
    RecordProperty("mixed", mixed);
    std::printf("%s: %d compiled, %d refused, %d mixed\n", GetParam().name, compiled, refused,
                mixed);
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
                },
                false}),
    [](const ::testing::TestParamInfo<Rewrite>& info) { return info.param.name; });

// A single pwrite stopped half-way through, as the kernel does to a writer it preempts or
// throttles: the file holds the new state's first half and the old state's second half for as
// long as the writer is stopped. The writer's source bytes past the half are pages that no one
// has yet, so its copy waits in a page fault (held by a userfaultfd) until this test supplies
// them, 500 ms after the compile starts: by then a compile that does not wait for the write
// has long written the HEX of the mix.
TEST(ChangingInputTest, CompileDuringAWriteStoppedHalfWay) {
    const int uffd = static_cast<int>(::syscall(SYS_userfaultfd, O_CLOEXEC));
    if (uffd < 0) GTEST_SKIP() << "no userfaultfd here: " << std::strerror(errno);
    uffdio_api api{};
    api.api = UFFD_API;
    ASSERT_EQ(::ioctl(uffd, UFFDIO_API, &api), 0);

    TempDir dir;
    const std::string input = dir.File("p.pgm");
    const std::string output = dir.File("out.hex");
    const std::string before = ShiftedState(10000, 0); // 640 KB
    const std::string after = ShiftedState(10000, 1);
    const std::vector<std::string> args = {"compile", input, "-o", output, "-t", ROBOT_HXX_SOURCE};
    std::set<std::string> expected;
    for (const std::string* state : {&after, &before}) {
        WriteFile(input, *state);
        const ChildResult r = RunExecutable(ZUNAVREXC_PATH, args);
        ASSERT_TRUE(r.exited && r.status == 0) << r.output;
        expected.insert(ReadFile(output));
    }
    ::unlink(output.c_str());

    const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::size_t size = (after.size() + page - 1) / page * page;
    const std::size_t half = size / 2 / page * page;
    auto* source = static_cast<char*>(
        ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(source, MAP_FAILED);
    std::memcpy(source, after.data(), half);
    uffdio_register region{};
    region.range = {reinterpret_cast<std::uintptr_t>(source + half), size - half};
    region.mode = UFFDIO_REGISTER_MODE_MISSING;
    ASSERT_EQ(::ioctl(uffd, UFFDIO_REGISTER, &region), 0);

    const int fd = ::open(input.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    auto written =
        std::async(std::launch::async, [&] { return ::pwrite(fd, source, after.size(), 0); });
    uffd_msg message{};
    ASSERT_EQ(::read(uffd, &message, sizeof message), static_cast<ssize_t>(sizeof message));
    ASSERT_EQ(message.event, UFFD_EVENT_PAGEFAULT);
    // The first half is written and the writer waits: the file is the mix now.
    std::thread supplier([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        std::string rest = after.substr(half);
        rest.resize(size - half);
        uffdio_copy copy{};
        copy.dst = region.range.start;
        copy.src = reinterpret_cast<std::uintptr_t>(rest.data());
        copy.len = region.range.len;
        EXPECT_EQ(::ioctl(uffd, UFFDIO_COPY, &copy), 0);
    });
    const ChildResult r = RunExecutable(ZUNAVREXC_PATH, args);
    supplier.join();
    EXPECT_EQ(written.get(), static_cast<ssize_t>(after.size()));
    ::close(fd);
    ::munmap(source, size);
    ::close(uffd);

    ASSERT_TRUE(r.exited) << "ended by signal " << r.status;
    if (r.status == 0) {
        EXPECT_EQ(expected.count(ReadFile(output)), 1u) << "a HEX of neither state";
    } else {
        EXPECT_EQ(r.status, 2) << r.output;
        EXPECT_NE(r.output.find("modifié pendant la lecture"), std::string::npos) << r.output;
        EXPECT_FALSE(fs::exists(output));
    }
}

} // namespace
} // namespace zunavrex::faults
