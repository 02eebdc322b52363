// Replacing a file: through an unnamed file and through a named one, over an earlier file and
// into a new name, written directly or by another writer through ContentPath; what the user set
// on the earlier file is kept; a folder that refuses replacing its entries gets the file written
// in place; a signal removes the named temporary file. Nothing is ever left beside the target
// or in the temporary folder.

#include "fault_support.h"
#include "posix/pending_files.h"
#include "posix/replacement_file.h"

#include <gtest/gtest.h>

#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/xattr.h>

namespace zunavrex::faults {
namespace {

using Staging = ReplacementFile::Staging;
using Method = ReplacementFile::Method;

// The new content is 100001 bytes and ends in "nnn" and a line break, so a cut or incomplete write
// shows in the comparisons below.
const std::string kEarlier = "the earlier content\n";
const std::string kNew = std::string(100000, 'n') + "\n";

// Builds the snapshot expected of a folder that holds one file: its name mapped to "file " and its
// bytes. Comparing whole maps makes an extra entry fail the test just as changed bytes do.
std::map<std::string, std::string> Only(const std::string& name, const std::string& bytes) {
    return {{name, "file " + bytes}};
}

// Runs the test's writes with TMPDIR pointing to a folder of its own, to see that nothing
// is left in it.
class ScratchTmpdir {
  public:
    // The old value is copied into a string before setenv replaces it, since a pointer from getenv
    // may not outlive that call.
    ScratchTmpdir() : previous_(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "") {
        ::setenv("TMPDIR", dir_.Path().c_str(), 1);
    }
    ~ScratchTmpdir() {
        // An unset and an empty TMPDIR are both kept as an empty string, so both end up unset
        // here.
        if (previous_.empty())
            ::unsetenv("TMPDIR");
        else
            ::setenv("TMPDIR", previous_.c_str(), 1);
    }
    bool Empty() const { return fs::is_empty(dir_.Path()); }

  private:
    TempDir dir_; // made before TMPDIR changes, so it lies in the usual temporary folder
    std::string previous_;
};

// One way of replacing a file, with the method the class must report for it as soon as it has
// opened, before anything is written.
struct ReplaceCase {
    const char* name;
    Staging staging;
    bool earlierFile;
    bool throughContentPath; // written by another writer that opens the content by name
    Method expected;
};

class Replace : public ::testing::TestWithParam<ReplaceCase> {};

// Checks the target only after the ReplacementFile has been destroyed, so that whatever its
// destructor does to temporary files is part of what the snapshot sees.
TEST_P(Replace, GivesTheWholeNewFileAndLeavesNothingElse) {
    const ReplaceCase c = GetParam();
    TempDir dir;
    ScratchTmpdir tmp;
    const std::string target = dir.File("out.bin");
    if (c.earlierFile) {
        // The mode 0640 differs from the 0666 less umask of a new file under the usual masks, so
        // the last check can tell a kept mode from a default one.
        WriteFile(target, kEarlier);
        ::chmod(target.c_str(), 0640);
    }
    {
        ReplacementFile file(target, c.staging);
        ASSERT_TRUE(file.IsOpen()) << file.Error();
        EXPECT_EQ(file.HowReplaced(), c.expected);
        if (c.throughContentPath) {
            // The stream is closed before its state is checked, because bytes still in its buffer
            // could fail to be written as late as the close. It must also have finished before
            // Commit puts the content in place.
            std::ofstream other(file.ContentPath(), std::ios::binary | std::ios::trunc);
            other << kNew;
            other.close();
            ASSERT_TRUE(other.good());
            // Reads back through the ReplacementFile what the other writer put there: the last 4
            // of 100001 bytes are "nnn" and a line break.
            EXPECT_EQ(file.Tail(4), kNew.substr(kNew.size() - 4));
            EXPECT_TRUE(file.Commit());
        } else {
            // This form of Commit takes the bytes itself, where the branch above commits content
            // that is already in the file.
            EXPECT_TRUE(file.Commit(kNew));
        }
        EXPECT_EQ(file.Error(), 0);
    }
    EXPECT_EQ(Snapshot(dir.Path()), Only("out.bin", kNew));
    EXPECT_TRUE(tmp.Empty());
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    // umask can be read only by setting it, so it is set to 0 and put back at once. With a mask of
    // 022 a new file is expected to have 0666 & ~022 = 0644, while one that replaced an earlier
    // file keeps 0640.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(st.st_mode & 07777, c.earlierFile ? 0640u : 0666u & ~mask);
}

INSTANTIATE_TEST_SUITE_P(
    Stagings, Replace,
    ::testing::Values(
        ReplaceCase{"UnnamedOverEarlier", Staging::Unnamed, true, false, Method::UnnamedFile},
        ReplaceCase{"UnnamedNewName", Staging::Unnamed, false, false, Method::UnnamedFile},
        ReplaceCase{"UnnamedByName", Staging::Unnamed, true, true, Method::UnnamedFile},
        ReplaceCase{"NamedOverEarlier", Staging::Named, true, false, Method::NamedFile},
        ReplaceCase{"NamedNewName", Staging::Named, false, false, Method::NamedFile},
        ReplaceCase{"NamedByName", Staging::Named, false, true, Method::NamedFile}),
    [](const ::testing::TestParamInfo<ReplaceCase>& info) { return info.param.name; });

// An abandoned replacement leaves the earlier file and nothing beside it.
TEST(ReplaceAbandoned, LeavesTheEarlierFile) {
    for (Staging staging : {Staging::Unnamed, Staging::Named}) {
        TempDir dir;
        WriteFile(dir.File("out.bin"), kEarlier);
        {
            // The content is written but Commit is never called, so the end of this scope abandons
            // the replacement.
            ReplacementFile file(dir.File("out.bin"), staging);
            ASSERT_TRUE(file.Write(kNew));
        }
        EXPECT_EQ(Snapshot(dir.Path()), Only("out.bin", kEarlier));
    }
}

// Asks for the size first, with no buffer, then reads the value. A missing attribute, or one whose
// size changed between the two calls, gives "(none)"; an attribute that exists but is empty gives
// an empty string.
std::string Attribute(const std::string& path, const char* name) {
    const ssize_t size = ::getxattr(path.c_str(), name, nullptr, 0);
    if (size < 0) return "(none)";
    std::string value(static_cast<std::size_t>(size), '\0');
    return ::getxattr(path.c_str(), name, value.data(), value.size()) == size ? value : "(none)";
}

class KeepAttributes : public ::testing::TestWithParam<Staging> {};

TEST_P(KeepAttributes, OwnerGroupModeExtendedAttributesAndAcl) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving a file another group needs root";
    TempDir dir;
    const std::string target = dir.File("kept.pgm");
    WriteFile(target, kEarlier);
    ASSERT_EQ(::chown(target.c_str(), 0, 4242), 0);
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    // The length 4 leaves out the terminating zero, so the value read back later equals "kept"
    // exactly.
    if (::setxattr(target.c_str(), "user.zunavrex.note", "kept", 4, 0) != 0)
        GTEST_SKIP() << "no user extended attributes here";
    // When setfacl is missing or refuses, the test goes on without the ACL checks instead of being
    // skipped.
    const bool acl =
        std::system(("setfacl -m u:4243:rw '" + target + "' 2>/dev/null").c_str()) == 0;
    // Taken after setfacl, because an ACL with a named user changes the group bits that stat
    // shows: they become the ACL's mask. Here r for the group joined with rw for the user gives
    // rw, so 0640 turns into 0660. The mode is therefore compared with this state and not with
    // 0640.
    struct stat before {};
    ASSERT_EQ(::stat(target.c_str(), &before), 0);
    const std::string aclBefore = Attribute(target, "system.posix_acl_access");

    ReplacementFile file(target, GetParam());
    ASSERT_TRUE(file.Commit(kNew));

    struct stat after {};
    ASSERT_EQ(::stat(target.c_str(), &after), 0);
    // A write in place would keep all the attributes without any effort, so the checks below mean
    // something only if the name now leads to a new inode.
    EXPECT_NE(after.st_ino, before.st_ino) << "replaced in place";
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, 4242u);
    EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);
    EXPECT_EQ(Attribute(target, "user.zunavrex.note"), "kept");
    if (acl) {
        EXPECT_NE(aclBefore, "(none)");
        // Compares the raw attribute value, so all entries of the ACL must match, not just the
        // added user.
        EXPECT_EQ(Attribute(target, "system.posix_acl_access"), aclBefore);
    }
    EXPECT_EQ(ReadFile(target), kNew);
}

INSTANTIATE_TEST_SUITE_P(Stagings, KeepAttributes,
                         ::testing::Values(Staging::Unnamed, Staging::Named),
                         [](const ::testing::TestParamInfo<Staging>& info) {
                             return info.param == Staging::Unnamed ? "Unnamed" : "Named";
                         });

// A folder whose entries cannot be replaced, also by root: immutable or append-only.
class FolderFlag {
  public:
    // Reads the folder's flags and adds the wanted one to them. Set() is true only if both calls
    // succeeded, which lets tests skip where the file system or the user's rights do not allow the
    // flag.
    FolderFlag(const std::string& dir, int flag) : dir_(dir) {
        const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= flag;
            set_ = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        if (fd >= 0) ::close(fd);
    }
    // Declare a FolderFlag after its TempDir: it is then destroyed first and clears the flags, so
    // the folder's entries can be removed again.
    ~FolderFlag() {
        if (!set_) return;
        const int fd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        ::close(fd);
    }
    bool Set() const { return set_; }

  private:
    std::string dir_;
    bool set_ = false;
};

struct FolderCase {
    const char* name;
    int flag;
    Staging staging;
};

class FolderRefusesReplacing : public ::testing::TestWithParam<FolderCase> {};

TEST_P(FolderRefusesReplacing, WritableFileIsWrittenInPlace) {
    const FolderCase c = GetParam();
    TempDir dir;
    ScratchTmpdir tmp;
    const std::string target = dir.File("in_place.pgm");
    // Written in place, 100001 bytes over 300000 would leave 199999 old ones at the end unless the
    // file is also cut to its new length.
    WriteFile(target, std::string(300000, 'e')); // longer than the new content
    struct stat before {};
    ASSERT_EQ(::stat(target.c_str(), &before), 0);
    // The flag comes after the file is made, since an immutable folder accepts no new entries.
    FolderFlag flag(dir.Path(), c.flag);
    if (!flag.Set()) GTEST_SKIP() << "this file system has no such folder flag (or not root)";

    ReplacementFile file(target, c.staging);
    ASSERT_TRUE(file.IsOpen()) << file.Error();
    EXPECT_EQ(file.HowReplaced(), Method::InPlace);
    EXPECT_TRUE(file.Commit(kNew)) << file.Error();

    struct stat after {};
    ASSERT_EQ(::stat(target.c_str(), &after), 0);
    // The same inode shows that the file itself was rewritten and no other file took its name.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(Snapshot(dir.Path()), Only("in_place.pgm", kNew));
    EXPECT_TRUE(tmp.Empty());
}

// With no earlier file to write into, there is no way round the folder's refusal. Commit is called
// without asking IsOpen first, so it must report failure by itself and leave the cause, EPERM, in
// Error().
TEST(ImmutableFolder, NewNameFailsAndCreatesNothing) {
    for (Staging staging : {Staging::Unnamed, Staging::Named}) {
        TempDir dir;
        FolderFlag flag(dir.Path(), FS_IMMUTABLE_FL);
        if (!flag.Set()) GTEST_SKIP() << "this file system has no immutable folders (or not root)";
        ReplacementFile file(dir.File("new.pgm"), staging);
        EXPECT_FALSE(file.Commit(kNew));
        EXPECT_EQ(file.Error(), EPERM);
        EXPECT_TRUE(fs::is_empty(dir.Path()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Flags, FolderRefusesReplacing,
    ::testing::Values(FolderCase{"ImmutableUnnamed", FS_IMMUTABLE_FL, Staging::Unnamed},
                      FolderCase{"ImmutableNamed", FS_IMMUTABLE_FL, Staging::Named},
                      FolderCase{"AppendOnlyUnnamed", FS_APPEND_FL, Staging::Unnamed},
                      FolderCase{"AppendOnlyNamed", FS_APPEND_FL, Staging::Named}),
    [](const ::testing::TestParamInfo<FolderCase>& info) { return info.param.name; });

class EndingSignal : public ::testing::TestWithParam<int> {};

TEST_P(EndingSignal, RemovesTheNamedTemporaryFile) {
    TempDir dir;
    WriteFile(dir.File("out.bin"), kEarlier);
    const int sig = GetParam();
    // The signal has to end a whole process, so this runs in a child. The clean-up is installed
    // before the temporary file exists, and Write without Commit leaves that file pending when the
    // signal arrives.
    const ChildResult child = RunInChild([&] {
        UnlinkPendingFilesOnSignals();
        ReplacementFile file(dir.File("out.bin"), Staging::Named);
        file.Write(kNew);
        std::raise(sig);
        return std::string("still running");
    });
    // The text returned after raise would make the child exit normally. The process must instead
    // die of the signal itself, as status shows, so a handler that merely cleaned up and called
    // exit would fail here.
    EXPECT_FALSE(child.exited) << child.output;
    EXPECT_EQ(child.status, sig);
    EXPECT_EQ(Snapshot(dir.Path()), Only("out.bin", kEarlier));
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingSignal, ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // Gives the name without its prefix, such as "INT" for SIGINT, which
                             // is valid in a test name.
                             return std::string(sigabbrev_np(info.param));
                         });

} // namespace
} // namespace zunavrex::faults
