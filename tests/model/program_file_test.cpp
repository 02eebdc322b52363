// The program file in a real temporary directory: round trip, the file's exact bytes, and
// truncated, odd and missing files.

#include "model/cp1252.h"
#include "model/program_file.h"
#include "test_lines.h"

#include <cstring>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zunavrex {
namespace {

using namespace test;

// Saves and loads program files in temporary directories and compares them with bytes put together
// here. The layout is sixteen blocks in order, each a 32-bit index, a 32-bit count and that many
// 64-byte records. MakeSet derives every record from its program and position, so what a reader
// returns can be checked against a set made afresh. Damaged files go through both LoadPrograms,
// which keeps the lines read before the fault, and ReadProgramFile, whose view is then empty. The
// last tests alter the file behind a finished view and ask whether Changed() notices.
const char* const kLoadCaption = "Erreur lors de la lecture";
// Held in UTF-8, so an error's Windows-1252 text has to pass through Cp1252ToUtf8 before it is
// compared with this.
const char* const kIncoherent = "Le contenu du fichier n'est pas cohérent";

// Lowest byte first, made with shifts so that the result depends neither on the machine's byte
// order nor on the encoder under test: 258 gives the bytes 2, 1, 0, 0. The unsigned copy lets
// negative counts go through the same shifts.
std::string Int32(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    return {static_cast<char>(u), static_cast<char>(u >> 8), static_cast<char>(u >> 16),
            static_cast<char>(u >> 24)};
}

// The record itself comes from EncodeItem, so a comparison with these bytes checks where records
// stand in the file, not how one is laid out.
std::string Bytes(const item& it) {
    const ItemBytes b = EncodeItem(it);
    return {reinterpret_cast<const char*>(b.data()), b.size()};
}

// A record with every byte non-zero and distinct per line, reserved bytes and bytes after the
// label's terminator included.
item OddRecord(int seed) {
    ItemBytes b;
    // The sum is cut to a byte: seed 1 starts at 8, and two seeds 256 apart give the same bytes.
    // Callers therefore also set the number, which tells such lines apart.
    for (std::size_t i = 0; i < b.size(); ++i)
        b[i] = static_cast<std::uint8_t>(seed * 7 + i + 1);
    b[25] = 0; // a label terminator with bytes after it
    return DecodeItem(b.data());
}

// `counts[p]` lines in program p; line n of program p has number 100 * p + n.
ProgramSet MakeSet(const std::vector<int>& counts) {
    ProgramSet set;
    for (int p = 0; p < static_cast<int>(counts.size()); ++p)
        for (int n = 1; n <= counts[p]; ++n) {
            // The record depends on its program and position alone, not on how many lines the set
            // has. A set made with smaller counts thus holds the first lines of a larger one,
            // which the truncated-file cases rely on.
            item it = OddRecord(p * 31 + n);
            it.number = 100 * p + n;
            set.Append(p, it);
        }
    return set;
}

class ProgramFileTest : public ::testing::Test {
  protected:
    // Must stay declared before the path, which is initialized from it.
    TempDir dir;
    std::string path = dir.File("programmes.pgm");
};

TEST_F(ProgramFileTest, EmptySetGivesOneHundredTwentyEightBytes) {
    ProgramSet set;
    ASSERT_TRUE(SavePrograms(set, path).ok);
    // A program without lines still writes its index and a zero count: 16 times 8 bytes make the
    // 128.
    std::string expected;
    for (int i = 0; i < 16; ++i)
        expected += Int32(i) + Int32(0);
    EXPECT_EQ(ReadAll(path), expected);

    ProgramSet loaded;
    ASSERT_TRUE(LoadPrograms(loaded, path).ok);
    EXPECT_EQ(loaded.TotalLines(), 0u);
}

TEST_F(ProgramFileTest, RoundTripIsByteForByte) {
    // Empty programs stand between filled ones and the last program has a line, so a block skipped
    // or out of order would show. With the label added below there are seven records, and the file
    // takes 128 + 448 = 576 bytes.
    ProgramSet set = MakeSet({2, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1});
    set.Append(2, Label("D\xE9part"));
    ASSERT_TRUE(SavePrograms(set, path).ok);

    std::string expected;
    for (int p = 0; p < 16; ++p) {
        expected += Int32(p) + Int32(set.Count(p));
        for (const item& it : set.Items(p))
            expected += Bytes(it);
    }
    const std::string file = ReadAll(path);
    EXPECT_EQ(file.size(), 128u + 64u * 7u);
    EXPECT_EQ(file, expected);
    EXPECT_EQ(EncodeProgramFile(set), expected);

    ProgramSet loaded;
    ASSERT_TRUE(LoadPrograms(loaded, path).ok);
    for (int p = 0; p < kProgramCount; ++p)
        EXPECT_EQ(loaded.Items(p), set.Items(p)) << p;
    // Encoding the loaded set again shows that loading lost no byte that the encoder writes.
    EXPECT_EQ(EncodeProgramFile(loaded), file);
}

// In pieces, the same bytes as whole; a piece refused stops the encoding there.
TEST_F(ProgramFileTest, PiecesMakeTheWholeFile) {
    ProgramSet set;
    // A thousand lines go to program 0 and two thousand to program 7, so the records of one
    // program alone, 128000 bytes, do not fit in one piece.
    for (int i = 0; i < 3000; ++i)
        set.Append(i % 3 == 0 ? 0 : 7, test::Wait(static_cast<std::uint32_t>(i)));
    set.Append(15, test::Label("Fin"));
    const std::string whole = EncodeProgramFile(set);
    std::string joined;
    std::size_t pieces = 0;
    EXPECT_TRUE(EncodeProgramFile(set, [&](std::string_view piece) {
        // A piece may go past 64 KiB by 8 bytes, the size of a block's index and count.
        EXPECT_LE(piece.size(), std::size_t{64 * 1024 + 8});
        joined.append(piece);
        ++pieces;
        return true;
    }));
    EXPECT_EQ(joined, whole);
    // Follows from the sizes: 128 + 3001 * 64 = 192192 bytes cannot fit in two pieces of at most
    // 65544.
    EXPECT_GE(pieces, std::size_t{3});

    std::size_t taken = 0;
    // Takes the first piece and refuses the second. A count of exactly 2 shows that the sink is
    // not called again after its refusal, and the false result passes the refusal on to the
    // caller.
    EXPECT_FALSE(EncodeProgramFile(set, [&](std::string_view) { return ++taken < 2; }));
    EXPECT_EQ(taken, 2u);
}

TEST_F(ProgramFileTest, LoadAppendsToWhatIsThere) {
    ASSERT_TRUE(SavePrograms(MakeSet({1, 2}), path).ok);
    ProgramSet set;
    // A line already there before the load. It must stay first, with the file's two lines behind
    // it, and the last of them keeps its number 102.
    set.Append(1, End());
    ASSERT_TRUE(LoadPrograms(set, path).ok);
    EXPECT_EQ(set.Count(0), 1);
    ASSERT_EQ(set.Count(1), 3);
    EXPECT_EQ(set.Items(1)[0], End());
    EXPECT_EQ(set.Items(1)[2].number, 102);
}

TEST_F(ProgramFileTest, SaveReplacesAnExistingFileAndLeavesNoTemporaryFile) {
    // Longer than the 192 bytes to be saved, so any tail of the old content left behind would show
    // in the comparison.
    WriteAll(path, std::string(5000, 'x'));
    const ProgramSet set = MakeSet({1});
    ASSERT_TRUE(SavePrograms(set, path).ok);
    EXPECT_EQ(ReadAll(path), EncodeProgramFile(set));
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"programmes.pgm"});
}

TEST_F(ProgramFileTest, SaveThroughASymbolicLinkReplacesTheFileItPointsTo) {
    WriteAll(dir.File("real.pgm"), "old");
    // The link's target is relative, so it is resolved from the link's own directory and not from
    // the one the test runs in.
    ASSERT_EQ(::symlink("real.pgm", path.c_str()), 0);
    const ProgramSet set = MakeSet({1});
    ASSERT_TRUE(SavePrograms(set, path).ok);
    EXPECT_EQ(ReadAll(dir.File("real.pgm")), EncodeProgramFile(set));
    struct stat st {};
    // lstat looks at the link itself, where stat would follow it. The path must still be a link
    // after the save, not a regular file put in its place.
    ASSERT_EQ(::lstat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
}

TEST_F(ProgramFileTest, SaveUnderTheLongestFileName) {
    // With no byte to spare, a temporary file named by adding something to this name could not be
    // created and the save would fail.
    const std::string name = std::string(251, 'n') + ".pgm"; // 255 bytes, the system's limit
    const ProgramSet set = MakeSet({1});
    ASSERT_TRUE(SavePrograms(set, dir.File(name)).ok);
    EXPECT_EQ(ReadAll(dir.File(name)), EncodeProgramFile(set));
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{name});
}

struct SaveFailure {
    const char* name;
    // A function and not a string, because the table is built before any test runs, while the
    // directory exists only inside the test.
    std::string (*path)(const TempDir&);
};

void PrintTo(const SaveFailure& c, std::ostream* os) {
    *os << c.name;
}

class SaveFailureTest : public ::testing::TestWithParam<SaveFailure> {};

TEST_P(SaveFailureTest, CannotCreate) {
    TempDir dir;
    std::filesystem::create_directory(dir.Path() / "dossier");
    const Result r = SavePrograms(MakeSet({1}), GetParam().path(dir));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(Cp1252ToUtf8(r.errors.front().text), "Impossible de créer le fichier");
    EXPECT_EQ(Cp1252ToUtf8(r.errors.front().caption), "Erreur lors de l'enregistrement");
    // A failed save leaves nothing behind: no missing directory created on the way, and no
    // temporary file beside the target or inside the directory.
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"dossier"});
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path() / "dossier"));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, SaveFailureTest,
    ::testing::Values(SaveFailure{"MissingDirectory",
                                  [](const TempDir& d) { return d.File("absent/programmes.pgm"); }},
                      SaveFailure{"TargetIsADirectory",
                                  [](const TempDir& d) { return d.File("dossier"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A load failure: the message, and what stays.
struct LoadCase {
    const char* name;
    // The bytes are made when the test asks for them; lambdas without captures fit this plain
    // pointer.
    std::string (*file)();   // the file's bytes
    // Null stands for a load that must succeed.
    const char* text;        // UTF-8
    // May be shorter than sixteen; the programs left out are expected to be empty.
    std::vector<int> counts; // lines per program afterwards
};

std::string Blocks(const ProgramSet& set) {
    return EncodeProgramFile(set);
}

void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}

class LoadTest : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LoadTest, Result) {
    TempDir dir;
    const std::string path = dir.File("f.pgm");
    WriteAll(path, GetParam().file());
    ProgramSet set;
    // The set starts empty, so its counts afterwards are just what was read, including the
    // complete lines that a failed load leaves in it.
    const Result r = LoadPrograms(set, path);
    const bool shouldFail = GetParam().text != nullptr;
    EXPECT_EQ(r.ok, !shouldFail);
    if (shouldFail) {
        EXPECT_EQ(Cp1252ToUtf8(r.errors.front().text), GetParam().text);
        EXPECT_EQ(Cp1252ToUtf8(r.errors.front().caption), kLoadCaption);
    }
    std::vector<int> counts;
    for (int p = 0; p < kProgramCount; ++p)
        counts.push_back(set.Count(p));
    std::vector<int> expected = GetParam().counts;
    // Pads the short list with zeros, so that the counts of all sixteen programs are compared.
    expected.resize(kProgramCount, 0);
    EXPECT_EQ(counts, expected);
    // The lines that were read are the file's lines, in order.
    const ProgramSet reference = MakeSet(expected);
    for (int p = 0; p < kProgramCount; ++p)
        EXPECT_EQ(set.Items(p), reference.Items(p)) << p;
}

// The compile command's reader, which keeps the records as the file's bytes, gives the same
// result and message; when it succeeds its lines are the loader's, byte for byte.
TEST_P(LoadTest, FileViewAgrees) {
    TempDir dir;
    const std::string path = dir.File("f.pgm");
    WriteAll(path, GetParam().file());
    ProgramSet set;
    const Result loaded = LoadPrograms(set, path);
    ProgramFileView view;
    const Result read = ReadProgramFile(path, view);
    EXPECT_EQ(read.ok, loaded.ok);
    // The whole error lists are compared, so both readers must give the same messages in the same
    // order.
    EXPECT_EQ(read.errors, loaded.errors);
    for (int p = 0; p < kProgramCount; ++p) {
        const std::vector<item> lines(view.Items(p).begin(), view.Items(p).end());
        // The two readers differ on failure: the set keeps the lines read before the fault, the
        // view has none.
        EXPECT_EQ(lines, loaded.ok ? set.Items(p) : std::vector<item>{}) << p;
        EXPECT_EQ(view.Count(p), static_cast<int>(lines.size()));
    }
}

// Keeps 630 bytes, the last 30 of them from a 64-byte record. That partial record is dropped, so
// program 2 ends with four lines, and program 3 is not reached.
std::string CutInFifthRecordOfProgramTwo() {
    const std::string full = Blocks(MakeSet({2, 3, 6, 1}));
    // Program 0: 8 + 2*64, program 1: 8 + 3*64, program 2: 8 + 4 records + half of the fifth.
    return full.substr(0, 8 + 2 * 64 + 8 + 3 * 64 + 8 + 4 * 64 + 30);
}

// The count and the body are given apart, so the count can contradict what follows. Fifteen empty
// blocks complete the file, which leaves the count as the one odd thing in it.
std::string WithCount(std::int32_t count, const std::string& body) {
    std::string s = Int32(0) + Int32(count) + body;
    for (int i = 1; i < 16; ++i)
        s += Int32(i) + Int32(0);
    return s;
}

// The length kept says where a file ends: 120 bytes are fifteen empty blocks of 8, 8 + 64 + 6
// stops halfway through the second block's count, and 8 + 64 + 2 halfway through its index. An
// empty file fails in the same way, at the first index. A negative count is read as no lines and
// the next block follows at once; INT32_MIN is tried because it cannot be negated in 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Files, LoadTest,
    ::testing::Values(
        LoadCase{"FirstWordIsOne",
                 [] {
                     std::string s = Blocks(ProgramSet{});
                     // The lowest byte of the first index, which must be 0.
                     s[0] = 1;
                     return s;
                 },
                 kIncoherent,
                 {}},
        LoadCase{"SecondIndexWrong",
                 [] {
                     std::string s = Blocks(MakeSet({1}));
                     // Offset 72, just after program 0's only record, is the lowest byte of the
                     // second index. It says 2 where 1 is due, and the line already read stays.
                     s[8 + 64] = 2;
                     return s;
                 },
                 kIncoherent,
                 {1}},
        LoadCase{
            "CutInFifthRecordOfProgramTwo", CutInFifthRecordOfProgramTwo, kIncoherent, {2, 3, 4}},
        LoadCase{"CutInACount",
                 [] { return Blocks(MakeSet({1})).substr(0, 8 + 64 + 6); },
                 kIncoherent,
                 {1}},
        LoadCase{"CutInAnIndex",
                 [] { return Blocks(MakeSet({1})).substr(0, 8 + 64 + 2); },
                 kIncoherent,
                 {1}},
        LoadCase{"Empty", [] { return std::string(); }, kIncoherent, {}},
        LoadCase{"OnlyFifteenBlocks",
                 [] { return Blocks(ProgramSet{}).substr(0, 120); },
                 kIncoherent,
                 {}},
        LoadCase{"HugeCountOverShortBody",
                 [] {
                     ProgramSet one = MakeSet({2});
                     // Skips the 8 bytes of index and count and takes just the two records.
                     std::string body = Blocks(one).substr(8, 128);
                     // The count promises 2147483647 records, about 128 GiB, over a body of two.
                     // Memory set aside from the count alone would be far beyond what the file
                     // holds; the two real lines are read before the end is met.
                     return Int32(0) + Int32(0x7FFFFFFF) + body;
                 },
                 kIncoherent,
                 {2}},
        LoadCase{"ExtraBytesAfterTheLastBlock",
                 [] {
                     // Bytes after the sixteenth block are ignored, and the load succeeds.
                     return Blocks(MakeSet({1, 0, 2})) + std::string(100, '\x07');
                 },
                 nullptr,
                 {1, 0, 2}},
        LoadCase{"NegativeCountMeansNoLines", [] { return WithCount(-5, ""); }, nullptr, {}},
        LoadCase{"MinimumCountMeansNoLines", [] { return WithCount(INT32_MIN, ""); }, nullptr, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoadOpenTest, MissingFileAndDirectoryAreRefused) {
    TempDir dir;
    // The directory is tried too because on Linux opening one for reading can succeed, so the
    // refusal cannot rest on the open call alone.
    for (const std::string& path : {dir.File("absent.pgm"), dir.Path().string()}) {
        ProgramSet set;
        const Result r = LoadPrograms(set, path);
        EXPECT_FALSE(r.ok) << path;
        // This text has no accent, so its Windows-1252 and UTF-8 bytes are the same and it needs
        // no conversion.
        EXPECT_EQ(r.errors.front().text, "Impossible d'ouvrir le fichier");
        EXPECT_EQ(r.errors.front().caption, kLoadCaption);
        ProgramFileView view;
        const Result read = ReadProgramFile(path, view);
        EXPECT_FALSE(read.ok) << path;
        EXPECT_EQ(read.errors.front().text, r.errors.front().text);
        EXPECT_EQ(read.errors.front().caption, kLoadCaption);
    }
}

// A FIFO is refused by its type, without waiting for a writer.
TEST(LoadOpenTest, FifoIsRefusedWithoutBlocking) {
    TempDir dir;
    const std::string path = dir.File("fifo.pgm");
    // No process opens the other end, so a reader that waited for one would hang the test instead
    // of failing it.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    ProgramFileView view;
    const Result read = ReadProgramFile(path, view);
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.errors.front().text, "Impossible d'ouvrir le fichier");
}

// A file past the reader's first read (16 MiB): its later lines are read too, and a file that
// long only by bytes after its last block gives just its blocks.
TEST(FileViewTest, LinesPastTheFirstReadAndBytesAfterTheLastBlock) {
    TempDir dir;
    const std::string path = dir.File("long.pgm");
    constexpr int kLines = 300000; // 19.2 MB of records
    std::string bytes = Int32(0) + Int32(0);
    for (int i = 1; i < 15; ++i)
        bytes += Int32(i) + Int32(0);
    bytes += Int32(15) + Int32(kLines);
    for (int n = 0; n < kLines; ++n) {
        item it = OddRecord(n);
        it.number = n;
        bytes += Bytes(it);
    }
    // The blocks take only 320 bytes. The added 20 MiB alone bring the file past the first read,
    // and the result must be the same as with nothing added.
    for (const std::size_t extra : {std::size_t{0}, std::size_t{20} << 20}) {
        WriteAll(path, Blocks(MakeSet({3})) + std::string(extra, '\x05'));
        ProgramFileView view;
        ASSERT_TRUE(ReadProgramFile(path, view).ok);
        EXPECT_EQ(view.Count(0), 3);
        EXPECT_EQ(view.TotalLines(), 3u);
    }
    WriteAll(path, bytes);
    ProgramFileView view;
    ASSERT_TRUE(ReadProgramFile(path, view).ok);
    ASSERT_EQ(view.Count(15), kLines);
    int n = 0;
    for (const item& it : view.Items(15)) {
        // The expected record is worked out again from the line's position, so a line lost,
        // repeated or misplaced where two reads meet is found at once.
        item expected = OddRecord(n);
        expected.number = n++;
        ASSERT_EQ(it, expected) << n;
    }
    // One byte short, so the last record is incomplete and the whole file is refused.
    WriteAll(path, bytes.substr(0, bytes.size() - 1));
    EXPECT_FALSE(ReadProgramFile(path, view).ok);
    // The view still held the lines of the successful read; a failed read must empty it, not leave
    // the old lines.
    EXPECT_EQ(view.TotalLines(), 0u);
}

// What another program may do to the file after it was read, and whether the view then counts
// as changed: the bytes it holds compared with the file's, and its size and times.
struct Meanwhile {
    const char* name;
    // Runs between two calls of Changed(). It receives the bytes as they were read, so that it can
    // write them again or alter one.
    std::function<void(const std::string& path, const std::string& bytes)> act;
    bool changed;
};

// Returns nothing because the ASSERT macros need a void function; a failed one leaves only this
// helper, not the test that called it.
void InPlace(const std::string& path, const std::function<void(int fd)>& act) {
    // Opened without truncating or creating, so the file stays the same one and only the action
    // alters it.
    const int fd = ::open(path.c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    act(fd);
    ::close(fd);
}

class FileViewChangedTest : public ::testing::TestWithParam<Meanwhile> {};

TEST_P(FileViewChangedTest, ComparesBytesSizeAndTimes) {
    TempDir dir;
    const std::string path = dir.File("p.pgm");
    // 47 records in 3136 bytes, so the offset and the length of 100 used by the cases fall inside
    // the second record.
    const std::string bytes = Blocks(MakeSet({40, 0, 7}));
    WriteAll(path, bytes);
    ProgramFileView view;
    ASSERT_TRUE(ReadProgramFile(path, view).ok);
    // Asked once before anything happens, so that a true answer later can only come from the
    // action.
    EXPECT_FALSE(view.Changed());
    GetParam().act(path, bytes);
    EXPECT_EQ(view.Changed(), GetParam().changed);
    EXPECT_EQ(view.Count(0), 40); // the copy, whatever became of the file
}

INSTANTIATE_TEST_SUITE_P(
    Writers, FileViewChangedTest,
    ::testing::Values(Meanwhile{"Nothing", [](const std::string&, const std::string&) {}, false},
                      Meanwhile{"SameBytesWrittenAgain",
                                [](const std::string& path, const std::string& bytes) {
                                    InPlace(path, [&](int fd) {
                                        // Content and size end up equal, so it is the modification
                                        // time that gives the write away.
                                        ASSERT_EQ(::pwrite(fd, bytes.data(), bytes.size(), 0),
                                                  static_cast<ssize_t>(bytes.size()));
                                    });
                                },
                                true},
                      // As `touch -r` does after a write: the modification time put back.
                      Meanwhile{"OneByteWrittenTimesSetBack",
                                [](const std::string& path, const std::string& bytes) {
                                    struct stat st {};
                                    ASSERT_EQ(::stat(path.c_str(), &st), 0);
                                    // The access time comes first and the modification time
                                    // second, the order futimens expects. Both are taken before
                                    // the write that moves them.
                                    const timespec times[2] = {st.st_atim, st.st_mtim};
                                    InPlace(path, [&](int fd) {
                                        // Flipping one bit ensures that the byte differs, whatever
                                        // its value was.
                                        const char other = static_cast<char>(bytes[100] ^ 1);
                                        ASSERT_EQ(::pwrite(fd, &other, 1, 100), 1);
                                        // Must come after the write, which would otherwise move
                                        // the time again. With the size and the modification time
                                        // as before, the comparison of bytes has to find the
                                        // change.
                                        ASSERT_EQ(::futimens(fd, times), 0);
                                    });
                                },
                                true},
                      // Neither time moves at once.
                      Meanwhile{"OneByteWrittenThroughASharedMapping",
                                [](const std::string& path, const std::string& bytes) {
                                    InPlace(path, [&](int fd) {
                                        void* map =
                                            ::mmap(nullptr, bytes.size(), PROT_READ | PROT_WRITE,
                                                   MAP_SHARED, fd, 0);
                                        // A failed mmap returns MAP_FAILED, which is not a null
                                        // pointer.
                                        ASSERT_NE(map, MAP_FAILED);
                                        // The file's very last byte, in the count of the last
                                        // block, so the comparison has to run to the end and not
                                        // stop at the records.
                                        static_cast<char*>(map)[bytes.size() - 1] ^= 1;
                                        ::munmap(map, bytes.size());
                                    });
                                },
                                true},
                      Meanwhile{"BytesAddedAfterTheLastBlock",
                                [](const std::string& path, const std::string& bytes) {
                                    InPlace(path, [&](int fd) {
                                        // The added byte belongs to no block and alters no line,
                                        // yet the file counts as changed, since its size did.
                                        ASSERT_EQ(
                                            ::pwrite(fd, "x", 1, static_cast<off_t>(bytes.size())),
                                            1);
                                    });
                                },
                                true},
                      Meanwhile{"CutShort",
                                [](const std::string& path, const std::string&) {
                                    ASSERT_EQ(::truncate(path.c_str(), 100), 0);
                                },
                                true},
                      // The file read is no longer the one named, and it is as it was.
                      Meanwhile{"ReplacedByARename",
                                [](const std::string& path, const std::string&) {
                                    // Written beside the target so that the rename stays within
                                    // one file system and replaces the name in one step. The
                                    // answer false shows that Changed() looks at the file that was
                                    // read, not at whatever now has its path.
                                    WriteAll(path + ".new", Blocks(MakeSet({1})));
                                    ASSERT_EQ(::rename((path + ".new").c_str(), path.c_str()), 0);
                                },
                                false},
                      Meanwhile{"GivenAnotherName",
                                [](const std::string& path, const std::string&) {
                                    // A hard link moves the file's change time and its count of
                                    // links, but not its bytes, size or modification time, so the
                                    // change time alone must not count as a change.
                                    ASSERT_EQ(::link(path.c_str(), (path + ".bak").c_str()), 0);
                                },
                                false}),
    [](const ::testing::TestParamInfo<Meanwhile>& info) { return info.param.name; });

} // namespace
} // namespace zunavrex
