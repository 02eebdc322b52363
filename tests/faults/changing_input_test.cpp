// zunavrexc compile of a program file that another program keeps cutting short and writing back
// in place while the compiles run: every run either compiles the whole file (exit 0, exactly
// the HEX of the whole file) or refuses with a message (exit 2) and writes nothing; none is
// ended by a signal (the file is mapped, so a page cut off would raise SIGBUS) and none writes
// a HEX from a mix of the two states.

#include "fault_support.h"
#include "model/program_file.h"

#include <atomic>
#include <chrono>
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

} // namespace
} // namespace zunavrex::faults
