// A private folder in the temporary folder: made with mode 0700 and locked while it exists,
// removed when asked and by SIGTERM; a later one removes the empty folders of that shape that
// no live process holds, and leaves the others.

#include "posix/pending_files.h"
#include "posix/private_folder.h"
#include "test_lines.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zunavrex {
namespace {

namespace fs = std::filesystem;

// TMPDIR set to `dir` for the test's lifetime.
class Tmpdir {
  public:
    explicit Tmpdir(const std::string& dir) {
        // Copied before setenv, which may invalidate the pointer that getenv returned.
        if (const char* before = std::getenv("TMPDIR")) previous_ = before;
        ::setenv("TMPDIR", dir.c_str(), 1);
    }
    // An empty previous_ stands for no earlier value, so the variable is removed. Declared after
    // the TempDir and before the PrivateFolder, this object outlives the folder and goes before
    // the directory.
    ~Tmpdir() {
        if (previous_.empty())
            ::unsetenv("TMPDIR");
        else
            ::setenv("TMPDIR", previous_.c_str(), 1);
    }

  private:
    std::string previous_;
};

// Directory iteration has no defined order; sorting lets the result be compared with a fixed list.
std::vector<std::string> Names(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(PrivateFolderTest, MadeLockedAndRemoved) {
    test::TempDir dir;
    const Tmpdir tmp(dir.Path().string());
    PrivateFolder folder("run-");
    ASSERT_TRUE(folder.Made());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(folder.Path().rfind(dir.File("run-"), 0), 0u);
    struct stat st {};
    ASSERT_EQ(::stat(folder.Path().c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // flock locks belong to the open file description, so a second open conflicts even within one
    // process; LOCK_NB makes it fail instead of hanging.
    const int other = ::open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY);
    EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0);
    ::close(other);
    folder.Remove();
    EXPECT_TRUE(fs::is_empty(dir.Path()));
    folder.Remove(); // once only
}

// Only run-Left01 may go. Each other name misses one condition: Held01 is locked, Full01 has a
// file in it, toolong1 has eight characters after the prefix instead of six, and the last has
// another prefix.
TEST(PrivateFolderTest, LeftoversNoOneHoldsAreRemoved) {
    test::TempDir dir;
    const Tmpdir tmp(dir.Path().string());
    for (const char* name :
         {"run-Left01", "run-Held01", "run-Full01", "run-toolong1", "other-abcdef"})
        ASSERT_TRUE(fs::create_directory(dir.File(name)));
    test::WriteAll(dir.File("run-Full01/x"), "x");
    const int held = ::open((dir.File("run-Held01")).c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    {
        // The inner scope destroys the new folder before the listing, while `held` still keeps its
        // lock.
        PrivateFolder folder("run-");
        ASSERT_TRUE(folder.Made());
    }
    EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"other-abcdef", "run-Full01",
                                                           "run-Held01", "run-toolong1"}));
    ::close(held);
}

// Runs in a forked child because the signal must end a process. No destructor runs there, so only
// the signal handling can remove the folder, and _exit keeps the child from deleting the parent's
// TempDir.
TEST(PrivateFolderTest, SigtermRemovesIt) {
    test::TempDir dir;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("TMPDIR", dir.Path().c_str(), 1);
        // Called before the folder is made, so the signals are already handled once it exists.
        UnlinkPendingFilesOnSignals();
        PrivateFolder folder("run-");
        // Exit status 3 means no folder was made, 4 that the child outlived SIGTERM.
        if (!folder.Made()) ::_exit(3);
        ::raise(SIGTERM);
        ::_exit(4);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // The child must still die of SIGTERM after the removal; a normal exit, even with status 0,
    // fails here.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    EXPECT_TRUE(fs::is_empty(dir.Path()));
}

} // namespace
} // namespace zunavrex
