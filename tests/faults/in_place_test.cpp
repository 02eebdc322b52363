// Files written in place, in folders that do not let their entries be replaced, on a disk too
// full for the new content: the write fails with "disque plein" and the earlier file is whole.
// A sticky folder where the user may write the file but not replace it gets it written in
// place. In-place writes need no temporary folder. Leftover temporary files of a killed writer
// are removed by the next write to the same target, those of a live writer are not.

#include "fault_support.h"
#include "model/program_file.h"
#include "posix/replacement_file.h"

#include <gtest/gtest.h>

#include <linux/fs.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/mount.h>

namespace zunavrex::faults {
namespace {

using Method = ReplacementFile::Method;
using Staging = ReplacementFile::Staging;

bool SetFlag(const std::string& dir, int flag) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    int flags = 0;
    bool set = false;
    if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
        flags |= flag;
        set = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    if (fd >= 0) ::close(fd);
    return set;
}

void ClearFlags(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    int flags = 0;
    ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    ::close(fd);
}

// Fills the file system under `dir` until no byte more can be written.
void FillDisk(const std::string& dir) {
    const int fd = ::open((dir + "/filler").c_str(), O_WRONLY | O_CREAT, 0600);
    const std::string block(4096, 'f');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    while (::write(fd, "f", 1) > 0) {
    }
    ::close(fd);
}

// Runs `body` in a child with a mount namespace of its own, where `dir` is a small file system
// of its own (tmpfs, 1 MB); the result is the body's text, or "skip: ..." where that cannot be.
ChildResult OnSmallDisk(const std::string& dir, const std::function<std::string()>& body) {
    return RunInChild([&]() -> std::string {
        if (::unshare(CLONE_NEWNS) != 0) return "skip: no mount namespace (not root)";
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return "skip: mounts cannot be made private";
        if (::mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=1m") != 0)
            return "skip: no tmpfs can be mounted";
        return body();
    });
}

struct FullDiskCase {
    const char* name;
    int flag; // of the target's folder
};

class FullDiskInPlace : public ::testing::TestWithParam<FullDiskCase> {};

TEST_P(FullDiskInPlace, FailsBeforeTheEarlierFileIsTouched) {
    TempDir dir;
    const ChildResult r = OnSmallDisk(dir.Path(), [&]() -> std::string {
        const std::string folder = dir.File("folder");
        const std::string target = folder + "/out.pgm";
        ::mkdir(folder.c_str(), 0755);
        const std::string earlier(200000, 'e');
        WriteFile(target, earlier);
        if (!SetFlag(folder, GetParam().flag)) return "skip: no such folder flag here";
        FillDisk(dir.Path());
        // No temporary folder is needed either.
        ::setenv("TMPDIR", "/nonexistent", 1);
        std::string result;
        {
            ReplacementFile file(target);
            if (!file.IsOpen()) result = "not open, error " + std::to_string(file.Error());
            if (file.HowReplaced() != Method::InPlace) result += " not in place";
            if (file.Commit(std::string(600000, 'n'))) result += " committed";
            if (file.Error() != ENOSPC) result += " error " + std::to_string(file.Error());
        }
        if (ReadFile(target) != earlier) result += " earlier file changed";
        // The same content once there is room for it.
        ::unlink((dir.Path() + "/filler").c_str());
        {
            ReplacementFile file(target);
            if (!file.Commit(std::string(600000, 'n'))) result += " not written with room";
        }
        if (ReadFile(target) != std::string(600000, 'n')) result += " wrong content";
        ClearFlags(folder);
        return result.empty() ? "ok" : result;
    });
    if (r.output.rfind("skip:", 0) == 0) GTEST_SKIP() << r.output;
    EXPECT_TRUE(r.exited && r.status == 0);
    EXPECT_EQ(r.output, "ok");
}

INSTANTIATE_TEST_SUITE_P(Folders, FullDiskInPlace,
                         ::testing::Values(FullDiskCase{"AppendOnly", FS_APPEND_FL},
                                           FullDiskCase{"Immutable", FS_IMMUTABLE_FL}),
                         [](const ::testing::TestParamInfo<FullDiskCase>& info) {
                             return info.param.name;
                         });

// The commands on a full disk, in an append-only folder: the message names the output and the
// cause, and the earlier output is whole.
TEST(FullDiskInPlaceCommands, CompileAndImportLeaveTheEarlierOutput) {
    TempDir dir;
    const std::string input = dir.File("input.pgm");
    WriteFile(input, EncodeProgramFile(WaitLines(3000)));
    const std::string hex = dir.File("input.hex");
    ASSERT_EQ(
        RunExecutable(ZUNAVREXC_PATH, {"compile", input, "-o", hex, "-t", ROBOT_HXX_SOURCE}).status,
        0);
    const std::string disk = dir.File("disk");
    ::mkdir(disk.c_str(), 0755);
    const ChildResult r = OnSmallDisk(disk, [&]() -> std::string {
        const std::string folder = disk + "/folder";
        ::mkdir(folder.c_str(), 0755);
        const std::string outHex = folder + "/out.hex";
        const std::string outPgm = folder + "/out.pgm";
        WriteFile(outHex, "earlier hex\r\n");
        WriteFile(outPgm, "earlier programs");
        if (!SetFlag(folder, FS_APPEND_FL)) return "skip: no append-only folders here";
        FillDisk(disk);
        std::string result;
        const ChildResult compiled =
            RunExecutable(ZUNAVREXC_PATH, {"compile", input, "-o", outHex, "-t", ROBOT_HXX_SOURCE});
        const ChildResult imported = RunExecutable(ZUNAVREXC_PATH, {"import", hex, "-o", outPgm});
        for (const auto& [what, run, out] :
             {std::tuple{"compile", compiled, outHex}, std::tuple{"import", imported, outPgm}}) {
            if (!run.exited || run.status != 2)
                result += std::string(what) + " status " + std::to_string(run.status) + "; ";
            if (run.output.find(out) == std::string::npos ||
                run.output.find("disque plein") == std::string::npos)
                result += std::string(what) + " said: " + run.output + "; ";
        }
        if (ReadFile(outHex) != "earlier hex\r\n") result += "hex changed; ";
        if (ReadFile(outPgm) != "earlier programs") result += "programs changed; ";
        ClearFlags(folder);
        return result.empty() ? "ok" : result;
    });
    if (r.output.rfind("skip:", 0) == 0) GTEST_SKIP() << r.output;
    EXPECT_EQ(r.output, "ok");
}

// A folder like /tmp: anyone may add entries, only their owner may replace them. Another user
// who may write the file gets it written in place instead of "permission refusée".
TEST(StickyFolder, FileOfAnotherOwnerIsWrittenInPlace) {
    if (::geteuid() != 0) GTEST_SKIP() << "taking another user's identity needs root";
    // Under /tmp, which every user may enter, since TMPDIR may be in a folder others cannot.
    TempDir dir("/tmp");
    ::chmod(dir.Path().c_str(), 0755);
    const std::string folder = dir.File("shared");
    ::mkdir(folder.c_str(), 0755);
    ::chmod(folder.c_str(), 01777);
    const std::string target = folder + "/out.pgm";
    WriteFile(target, std::string(5000, 'e'));
    ::chmod(target.c_str(), 0666);
    struct stat before {};
    ASSERT_EQ(::stat(target.c_str(), &before), 0);
    const ChildResult r = RunInChild([&]() -> std::string {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) return "no other user";
        ReplacementFile file(target);
        if (file.HowReplaced() != Method::InPlace) return "not in place";
        return file.Commit("new content") ? "ok" : "error " + std::to_string(file.Error());
    });
    EXPECT_EQ(r.output, "ok");
    EXPECT_EQ(ReadFile(target), "new content");
    struct stat after {};
    ASSERT_EQ(::stat(target.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_uid, 0u);
    EXPECT_EQ(Snapshot(folder).size(), 1u);
}

// A writer killed with its named temporary file in place leaves it; the next replacement of the
// same target removes it, but not the one a live writer holds, nor names of other shapes.
TEST(Leftovers, NextWriteRemovesThoseNoLiveWriterHolds) {
    for (Staging staging : {Staging::Unnamed, Staging::Named}) {
        TempDir dir;
        const std::string target = dir.File("out.pgm");
        WriteFile(target, "earlier");
        // A live writer's file, and names that are not a temporary file of this target.
        ReplacementFile live(target, Staging::Named);
        ASSERT_TRUE(live.Write("live"));
        WriteFile(dir.File(".out.pgm.abc"), "other");
        WriteFile(dir.File(".out.pgm.abcdefg"), "other");
        WriteFile(dir.File(".in.pgm.abcdef"), "other");
        const std::size_t before = Snapshot(dir.Path()).size();
        const ChildResult killed = RunInChild([&]() -> std::string {
            ReplacementFile file(target, Staging::Named);
            file.Write("never renamed");
            ::raise(SIGKILL);
            return "still running";
        });
        ASSERT_FALSE(killed.exited);
        ASSERT_EQ(Snapshot(dir.Path()).size(), before + 1); // the leftover
        const std::size_t entries = Snapshot(dir.Path()).size();

        ReplacementFile file(target, staging);
        ASSERT_TRUE(file.Commit("new"));
        const auto after = Snapshot(dir.Path());
        EXPECT_EQ(after.size(), entries - 1);
        EXPECT_EQ(after.at("out.pgm"), "file new");
        EXPECT_EQ(ReadFile(live.ContentPath()), "live");
        EXPECT_TRUE(live.Commit());
        EXPECT_EQ(ReadFile(target), "live");
    }
}

// The lock that tells a live writer's file lasts as long as the writer.
TEST(Leftovers, TemporaryFileIsLockedWhileItsWriterLives) {
    TempDir dir;
    const std::string target = dir.File("out.pgm");
    WriteFile(target, "earlier");
    ReplacementFile file(target, Staging::Named);
    const int other = ::open(file.ContentPath().c_str(), O_RDONLY);
    ASSERT_GE(other, 0);
    EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0);
    ::close(other);
}

#ifdef ZUNAVREX_PRINTS
// The printout to a full disk: the message names the PDF and the cause, and the earlier PDF is
// whole.
TEST(FullDiskPrint, NamesTheFileAndTheCause) {
    TempDir dir;
    const std::string input = dir.File("input.pgm");
    WriteFile(input, EncodeProgramFile(WaitLines(3000)));
    const std::string disk = dir.File("disk");
    ::mkdir(disk.c_str(), 0755);
    const ChildResult r = OnSmallDisk(disk, [&]() -> std::string {
        const std::string pdf = disk + "/out.pdf";
        WriteFile(pdf, "earlier pdf");
        FillDisk(disk);
        const ChildResult printed = RunExecutable(ZUNAVREXC_PATH, {"print", input, "--pdf", pdf});
        std::string result;
        if (!printed.exited || printed.status != 2)
            result += "status " + std::to_string(printed.status) + "; ";
        if (printed.output.find(pdf) == std::string::npos ||
            printed.output.find("disque plein") == std::string::npos)
            result += "said: " + printed.output + "; ";
        if (ReadFile(pdf) != "earlier pdf") result += "pdf changed; ";
        return result.empty() ? "ok" : result;
    });
    if (r.output.rfind("skip:", 0) == 0) GTEST_SKIP() << r.output;
    EXPECT_EQ(r.output, "ok");
}
#endif

} // namespace
} // namespace zunavrex::faults
