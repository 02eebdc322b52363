// A file mapped into memory: it reads as the file, counts as changed when another program cuts
// it short or writes to it in place (not when it is replaced by a rename), and a page cut off
// reads as zeros instead of ending the process. The program file's view, which maps the file,
// shows the same, and reads the file instead when no mapping can be made, and then compares it
// with the copy.

#include "model/program_file.h"
#include "posix/mapped_file.h"
#include "test_lines.h"

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zunavrex {
namespace {

using namespace test;

constexpr std::size_t kPage = 4096;

struct OpenFile {
    int fd;
    explicit OpenFile(const std::string& path) : fd(::open(path.c_str(), O_RDONLY)) {}
    ~OpenFile() { ::close(fd); }
};

std::uint8_t ByteAt(const MappedFile& file, std::size_t at) {
    return *static_cast<const volatile std::uint8_t*>(file.Data() + at);
}

TEST(MappedFileTest, CutShortReadsZerosThereAndCountsAsChanged) {
    TempDir dir;
    const std::string path = dir.File("f");
    WriteAll(path, std::string(3 * kPage, 'A'));
    MappedFile file;
    {
        const OpenFile open(path);
        ASSERT_TRUE(file.Map(open.fd));
    }
    ASSERT_EQ(file.Size(), 3 * kPage);
    EXPECT_EQ(ByteAt(file, 2 * kPage + 5), 'A');
    EXPECT_FALSE(file.Changed());

    ASSERT_EQ(::truncate(path.c_str(), 10), 0);
    EXPECT_EQ(ByteAt(file, 3), 'A');
    EXPECT_EQ(ByteAt(file, kPage + 1), 0);
    EXPECT_EQ(ByteAt(file, 3 * kPage - 1), 0);
    EXPECT_TRUE(file.Changed());
}

TEST(MappedFileTest, ChangedByAWriteInPlaceNotByAReplacement) {
    TempDir dir;
    const std::string path = dir.File("f");
    const std::string other = dir.File("g");
    struct Case {
        const char* what;
        void (*change)(const std::string& path, const std::string& other);
        bool changed;
        char firstByte;
    };
    const Case cases[] = {
        {"left alone", [](const std::string&, const std::string&) {}, false, 'A'},
        {"written in place, same size",
         [](const std::string& p, const std::string&) {
             const int fd = ::open(p.c_str(), O_WRONLY);
             ASSERT_EQ(::pwrite(fd, "B", 1, 0), 1);
             ::close(fd);
         },
         true, 'B'},
        {"grown",
         [](const std::string& p, const std::string&) {
             const int fd = ::open(p.c_str(), O_WRONLY | O_APPEND);
             ASSERT_EQ(::write(fd, "C", 1), 1);
             ::close(fd);
         },
         true, 'A'},
        {"written in place, modification time set back",
         [](const std::string& p, const std::string&) {
             const int fd = ::open(p.c_str(), O_WRONLY);
             struct stat st {};
             ASSERT_EQ(::fstat(fd, &st), 0);
             ASSERT_EQ(::pwrite(fd, "E", 1, 0), 1);
             const timespec times[2] = {st.st_atim, st.st_mtim};
             ASSERT_EQ(::futimens(fd, times), 0);
             ::close(fd);
         },
         true, 'E'},
        {"replaced by a rename",
         [](const std::string& p, const std::string& o) {
             WriteAll(o, std::string(kPage, 'D'));
             ASSERT_EQ(std::rename(o.c_str(), p.c_str()), 0);
         },
         false, 'A'},
    };
    for (const Case& c : cases) {
        WriteAll(path, std::string(kPage, 'A'));
        MappedFile file;
        {
            const OpenFile open(path);
            ASSERT_TRUE(file.Map(open.fd)) << c.what;
        }
        c.change(path, other);
        EXPECT_EQ(file.Changed(), c.changed) << c.what;
        EXPECT_EQ(ByteAt(file, 0), c.firstByte) << c.what;
    }
}

// A write through a shared mapping changes no time at once: only the bytes tell it. Any one
// byte changed anywhere changes the digest.
TEST(MappedFileTest, DigestTellsAWriteThroughASharedMapping) {
    TempDir dir;
    const std::string path = dir.File("f");
    const std::size_t size = 2 * kPage + 5;
    WriteAll(path, std::string(size, 'A'));
    const OpenFile open(path);
    MappedFile file;
    ASSERT_TRUE(file.Map(open.fd));
    const std::uint64_t before = file.Digest(size);
    EXPECT_EQ(file.Digest(size), before);
    EXPECT_EQ(file.Digest(size + 100), before); // no further than the file

    const int writable = ::open(path.c_str(), O_RDWR);
    auto* shared =
        static_cast<char*>(::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, writable, 0));
    ASSERT_NE(shared, MAP_FAILED);
    for (const std::size_t at : {std::size_t{0}, std::size_t{31}, kPage + 7, size - 1}) {
        for (const char value : {'B', '\0', static_cast<char>('A' ^ 0x80)}) {
            shared[at] = value;
            EXPECT_NE(file.Digest(size), before) << at << " " << int(value);
            shared[at] = 'A';
        }
    }
    EXPECT_EQ(file.Digest(size), before); // the same bytes back
    ::munmap(shared, size);
    ::close(writable);
}

TEST(MappedFileTest, EmptyFileIsNotMapped) {
    TempDir dir;
    const std::string path = dir.File("empty");
    WriteAll(path, "");
    const OpenFile open(path);
    MappedFile file;
    EXPECT_FALSE(file.Map(open.fd));
    EXPECT_FALSE(file.Changed());
}

// The handler takes only faults in a mapping of its own: any other SIGBUS still ends the
// process as it would without it (or through the handler that was there before, such as a
// sanitizer's).
TEST(MappedFileDeathTest, OtherBusErrorsStillEndTheProcess) {
    TempDir dir;
    const std::string path = dir.File("f");
    WriteAll(path, "x");
    const OpenFile open(path);
    MappedFile file;
    ASSERT_TRUE(file.Map(open.fd));
    EXPECT_DEATH(::raise(SIGBUS), "");
}

// A program file with `lines` lines in program 0, every one a wait of 1 ms.
std::string WaitLines(int lines) {
    ProgramSet set;
    item wait;
    wait.code = acWait;
    wait.delay = 1;
    for (int n = 0; n < lines; ++n)
        set.Append(0, wait);
    return EncodeProgramFile(set);
}

int WaitCount(const ProgramFileView& view) {
    int waits = 0;
    for (const item& it : view.Items(0))
        waits += it.code == acWait ? 1 : 0;
    return waits;
}

TEST(FileViewMappingTest, FileCutShortAfterReadingIsChangedNotACrash) {
    TempDir dir;
    const std::string path = dir.File("p.pgm");
    WriteAll(path, WaitLines(2000)); // 128 KB of records
    ProgramFileView view;
    ASSERT_TRUE(ReadProgramFile(path, view).ok);
    EXPECT_FALSE(view.Changed());
    ASSERT_EQ(::truncate(path.c_str(), 100), 0);
    EXPECT_LT(WaitCount(view), 2000); // the lines cut off read as zeros
    EXPECT_TRUE(view.Changed());
}

// With every mapping guard taken the file is read into memory instead, with the same lines.
TEST(FileViewMappingTest, ReadWhenNoMappingCanBeMade) {
    TempDir dir;
    const std::string path = dir.File("p.pgm");
    WriteAll(path, WaitLines(300));
    std::vector<MappedFile> held;
    {
        const OpenFile open(path);
        for (;;) {
            MappedFile m;
            if (!m.Map(open.fd)) break;
            held.push_back(std::move(m));
            ASSERT_LT(held.size(), 1000u);
        }
    }
    ASSERT_FALSE(held.empty());
    ProgramFileView view;
    ASSERT_TRUE(ReadProgramFile(path, view).ok);
    EXPECT_EQ(WaitCount(view), 300);
    ASSERT_EQ(::truncate(path.c_str(), 100), 0);
    EXPECT_EQ(WaitCount(view), 300); // a copy, whatever becomes of the file
    EXPECT_TRUE(view.Changed());     // which no longer holds it
}

} // namespace
} // namespace zunavrex
