// The one reader of a user's file: a regular file reads whole, in pieces, at an offset and again
// from its start; a FIFO (with no writer: opening never waits), a device, a directory and a
// missing name are refused with their cause; a huge sparse file opens and is read only where
// asked.

#include "posix/input_file.h"
#include "posix/replacement_file.h"
#include "test_lines.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace zunavrex {
namespace {

using namespace test;

std::string Pattern(std::size_t n) {
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n; ++i)
        s[i] = static_cast<char>(i * 7 + i / 251);
    return s;
}

TEST(InputFileTest, ARegularFileReadsWholeInPiecesAtAnOffsetAndAgainFromItsStart) {
    TempDir dir;
    const std::string bytes = Pattern(3 * InputFile::kPiece + 123);
    WriteAll(dir.File("f"), bytes);
    InputFile file(dir.File("f"));
    ASSERT_TRUE(file.IsOpen());
    EXPECT_EQ(file.Error(), 0);
    EXPECT_EQ(file.Size(), bytes.size());

    std::vector<std::size_t> sizes;
    std::string pieces;
    ASSERT_TRUE(file.ReadPieces([&](std::string_view piece) {
        sizes.push_back(piece.size());
        pieces.append(piece);
        return true;
    }));
    EXPECT_EQ(pieces, bytes);
    for (const std::size_t size : sizes)
        EXPECT_LE(size, InputFile::kPiece);

    char at[5];
    ASSERT_TRUE(file.ReadAt(InputFile::kPiece - 2, at, sizeof at));
    EXPECT_EQ(std::string(at, sizeof at), bytes.substr(InputFile::kPiece - 2, sizeof at));
    EXPECT_FALSE(file.ReadAt(bytes.size() - 2, at, sizeof at)) << "past the end";
    EXPECT_EQ(file.Error(), 0) << "the end is no failure";

    ASSERT_TRUE(file.Rewind());
    std::string again;
    ASSERT_TRUE(file.ReadAll(again));
    EXPECT_EQ(again, bytes);

    // A reader that has seen enough stops the reading.
    ASSERT_TRUE(file.Rewind());
    int calls = 0;
    ASSERT_TRUE(file.ReadPieces([&calls](std::string_view) { return ++calls < 2; }));
    EXPECT_EQ(calls, 2);
}

TEST(InputFileTest, AnEmptyFileReadsAsNothing) {
    TempDir dir;
    WriteAll(dir.File("empty"), "");
    InputFile file(dir.File("empty"));
    ASSERT_TRUE(file.IsOpen());
    std::string bytes;
    ASSERT_TRUE(file.ReadAll(bytes));
    EXPECT_EQ(bytes, "");
}

TEST(InputFileTest, WhatIsNoRegularFileIsRefusedWithItsCause) {
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(dir.File("folder"));
    struct Case {
        std::string path;
        int error;
    };
    // The FIFO has no writer: a blocking open would wait here for ever.
    const Case cases[] = {
        {dir.File("fifo"), InputFile::kNotRegularFile},
        {"/dev/null", InputFile::kNotRegularFile},
        {dir.File("folder"), EISDIR},
        {dir.File("missing"), ENOENT},
        {dir.File("missing/below"), ENOENT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        InputFile file(c.path);
        EXPECT_FALSE(file.IsOpen());
        EXPECT_EQ(file.Error(), c.error);
        std::string bytes;
        EXPECT_FALSE(file.ReadAll(bytes));
        EXPECT_EQ(bytes, "");
    }
    static_assert(InputFile::kNotRegularFile == ReplacementFile::kNotRegularFile,
                  "one cause, one text");
}

TEST(InputFileTest, AHugeSparseFileOpensAndIsReadOnlyWhereAsked) {
    TempDir dir;
    constexpr std::uint64_t kSize = std::uint64_t{8} << 30;
    WriteAll(dir.File("sparse"), "head");
    std::error_code error;
    std::filesystem::resize_file(dir.File("sparse"), kSize, error);
    if (error) GTEST_SKIP() << "no 8 GB sparse file here: " << error.message();
    InputFile file(dir.File("sparse"));
    ASSERT_TRUE(file.IsOpen());
    EXPECT_EQ(file.Size(), kSize);
    char bytes[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    ASSERT_TRUE(file.ReadAt(kSize - sizeof bytes, bytes, sizeof bytes));
    EXPECT_EQ(std::string(bytes, sizeof bytes), std::string(8, '\0'));
    char head[4];
    ASSERT_EQ(file.Read(head, sizeof head), 4);
    EXPECT_EQ(std::string(head, 4), "head");
}

} // namespace
} // namespace zunavrex
