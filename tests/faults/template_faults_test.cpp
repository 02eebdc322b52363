// Templates that would spoil the HEX file: an end-of-file record, or data where the start
// table and the image go (0x7F00 to 0xFFFF, with the address extension in force applied).
// Both WriteHexFile and `zunavrexc compile` refuse them, naming the template and its line, and
// write nothing; the other templates are copied as they are. A template of 128 MB is copied
// in constant memory.

#include "compiler/compile.h"
#include "compiler/hex_file.h"
#include "fault_support.h"
#include "model/program_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sys/resource.h>
#include <sys/statvfs.h>

namespace zunavrex::faults {
namespace {

const std::string kEarlier = "the earlier file\r\n";
// A valid record that puts four bytes at address 0, far below 0x7F00. Its bytes add up to 4 + 1 +
// 2 + 3 + 4 = 14, or 0x0E, and the checksum F2 brings the sum to 0x100.
const std::string kData = ":0400000001020304F2\r\n";

// faultLine counts from 1. endOfFile chooses between the two messages and has no meaning when
// faultLine is 0.
struct TemplateCase {
    const char* name;
    std::string text;
    int faultLine; // 0: accepted
    bool endOfFile;
};

// The limits are tested to the byte. Sixteen bytes at 0x7EF0 end at 0x7EFF and are accepted, while
// sixteen at 0x7EF8 end at 0x7F07 and are refused. Two bytes at 0xFFFE reach exactly 0xFFFF. An
// end-of-file record is refused even when its checksum is wrong, but a line without a colon or
// with fewer bytes than it declares does not count as a record.
std::vector<TemplateCase> Cases() {
    return {
        {"EndOfFileRecord", kData + ":00000001FF\r\n" + kData, 2, true},
        {"EndOfFileLowerCase", ":00000001ff\n", 1, true},
        {"EndOfFileWithoutLineBreak", kData + kData + ":00000001FF", 3, true},
        {"EndOfFileBadChecksum", ":0000000100\r\n", 1, true},
        {"DataAtStartTable", ":107F000000007FFF7FFF7FFF7FFF7FFF7FFF7FFFFF\r\n", 1, false},
        {"DataRunningIntoStartTable", ":107EF800000102030405060708090A0B0C0D0E0F00\r\n", 1, false},
        {"DataInImage", kData + ":02FFFE00AABB9C\r\n", 2, false},
        {"DataEndingBelowStartTable", ":107EF000000102030405060708090A0B0C0D0E0F00\r\n", 0, false},
        {"LinearExtensionMovesDataAway",
         ":020000040001F9\r\n:108000000102030405060708090A0B0C0D0E0F1068\r\n", 0, false},
        {"LinearExtensionBackToZero",
         ":020000040001F9\r\n:020000040000FA\r\n:108000000102030405060708090A0B0C0D0E0F1068\r\n", 3,
         false},
        {"SegmentExtensionMovesDataAway",
         ":020000021000EC\r\n:108000000102030405060708090A0B0C0D0E0F1068\r\n", 0, false},
        {"SegmentExtensionIntoStartTable", ":0200000207F0F5\r\n:0100000001FE\r\n", 2, false},
        {"NotARecordBecauseCut", ":00000001\r\n:107F0000\r\n", 0, false},
        {"NotARecordBecauseNoColon", "00000001FF\r\n", 0, false},
        {"StartAddressRecord", ":0400000500008000F7\r\n", 0, false},
        {"Robot", ReadFile(ROBOT_HXX_SOURCE), 0, false},
    };
}

class TemplateRefused : public ::testing::TestWithParam<TemplateCase> {};

TEST_P(TemplateRefused, NamesTheTemplateAndItsLineAndWritesNothing) {
    const TemplateCase& c = GetParam();
    TempDir dir;
    // The space and the accent check that the path reaches the command as one argument and comes
    // back unchanged in the message.
    const std::string templ = dir.File("mon modèle.hxx");
    WriteFile(templ, c.text);
    const ProgramSet set = WaitLines(40);
    WriteFile(dir.File("input.pgm"), EncodeProgramFile(set));
    const std::string out = dir.File("out.hex");
    const std::string cliOut = dir.File("cli.hex");
    // Both outputs already exist, so a refusal that had first emptied or replaced one of them
    // would show.
    WriteFile(out, kEarlier);
    WriteFile(cliOut, kEarlier);

    const Compilation compiled = CompilePrograms(set, [](const std::string&) {});
    ASSERT_TRUE(compiled.ok);
    const Result r = WriteHexFile(out, templ, compiled.starts, *compiled.image);
    const ChildResult child = RunExecutable(
        ZUNAVREXC_PATH, {"compile", dir.File("input.pgm"), "-o", cliOut, "-t", templ});
    ASSERT_TRUE(child.exited);

    if (c.faultLine == 0) {
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(child.status, 0) << child.output;
        const std::string written = ReadFile(out);
        // The expected beginning is what CopyTemplate makes of the text, not the raw text. What
        // follows it is checked by comparing the library's file with the command's.
        EXPECT_EQ(written.substr(0, CopyTemplate(c.text).size()), CopyTemplate(c.text));
        EXPECT_EQ(ReadFile(cliOut), written);
        return;
    }
    const std::string message =
        "Le modèle '" + templ + "' contient à la ligne " + std::to_string(c.faultLine) + " " +
        (c.endOfFile ? "un enregistrement de fin de fichier"
                     : "des données entre 0x7F00 et 0xFFFF, où vont la table des programmes et "
                       "l'image");
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(Utf8(r.errors[0].text), message);
    EXPECT_EQ(Utf8(r.errors[0].caption), "Erreur dans le modèle");
    EXPECT_EQ(child.status, 2);
    EXPECT_EQ(child.output, message + "\n");
    EXPECT_EQ(ReadFile(out), kEarlier);
    EXPECT_EQ(ReadFile(cliOut), kEarlier);
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.Path()))
        ++entries;
    // The four entries are the template, input.pgm, out.hex and cli.hex.
    EXPECT_EQ(entries, 4u) << "a temporary file was left";
}

INSTANTIATE_TEST_SUITE_P(Templates, TemplateRefused, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<TemplateCase>& info) {
                             return std::string(info.param.name);
                         });

// A large template goes through in pieces: the compile's peak memory does not grow with it.
TEST(LargeTemplate, CopiedInConstantMemory) {
    // This is 134217728 bytes. The room needed is twice that and 16 MB more, 272 MB in all.
    constexpr std::size_t kSize = 128u << 20;
    // The template, the HEX file that holds it and a margin.
    constexpr std::uintmax_t kRoom = 2 * kSize + (16u << 20);
    // In memory where a memory file system has the room, so that the test does not write
    // 256 MB to a disk; a container's /dev/shm is often 64 MB.
    struct statvfs shm {};
    // The block count is widened before the multiplication so that the product cannot overflow a
    // narrower type. With blocks of 4096 bytes, 69632 free ones make 272 MB.
    const bool inMemory = ::access("/dev/shm", W_OK) == 0 && ::statvfs("/dev/shm", &shm) == 0 &&
                          std::uintmax_t{shm.f_bavail} * shm.f_frsize >= kRoom;
    // The value is copied before setenv can invalidate the pointer; afterwards tmp serves only to
    // tell whether the variable was set.
    const char* tmp = std::getenv("TMPDIR");
    const std::string previous = tmp ? tmp : "";
    if (inMemory) ::setenv("TMPDIR", "/dev/shm", 1);
    // The folder is made while TMPDIR points to memory. The variable is put back right after, so
    // the command started below inherits the usual environment.
    TempDir dir;
    if (inMemory) {
        if (tmp)
            ::setenv("TMPDIR", previous.c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }
    const std::uintmax_t available = fs::space(dir.Path()).available;
    if (available < kRoom)
        GTEST_SKIP() << "only " << (available >> 20) << " MB free in " << dir.Path()
                     << ", where 272 MB are needed";
    {
        std::ofstream big(dir.File("big.hxx"), std::ios::binary);
        // A block is 16384 records of 21 bytes, 344064 bytes. The loop stops at the first multiple
        // that reaches kSize: 391 blocks, 134529024 bytes.
        std::string block;
        for (int i = 0; i < 1 << 14; ++i)
            block += kData;
        for (std::size_t written = 0; written < kSize; written += block.size())
            big << block;
        // Closing flushes the last bytes, so the check after it also catches a disk that filled up
        // at the end.
        big.close();
        ASSERT_TRUE(big) << "the template could not be written whole in " << dir.Path();
    }
    ASSERT_GE(fs::file_size(dir.File("big.hxx")), kSize);
    WriteFile(dir.File("input.pgm"), EncodeProgramFile(WaitLines(40)));

    // The child is started by hand because wait4 returns the resource usage of exactly this
    // process. If execl fails, the child leaves with 127 through _exit, without running the test
    // program's own exit steps.
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int devnull = ::open("/dev/null", O_WRONLY);
        ::dup2(devnull, 1);
        ::dup2(devnull, 2);
        ::execl(ZUNAVREXC_PATH, ZUNAVREXC_PATH, "compile", dir.File("input.pgm").c_str(), "-o",
                dir.File("out.hex").c_str(), "-t", dir.File("big.hxx").c_str(), nullptr);
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    ASSERT_EQ(::wait4(pid, &status, 0, &usage), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The HEX file must exceed the template's nominal size, so low memory use cannot come from
    // dropping part of the template.
    EXPECT_GT(fs::file_size(dir.File("out.hex")), kSize);
    // Linux gives ru_maxrss in kilobytes. The figure is kept across exec, so memory the test
    // itself held at the fork can count too; the template was written in small blocks rather than
    // built as one string.
    const long peakMb = usage.ru_maxrss / 1024;
    std::cout << "peak memory of a compile with a 128 MB template: " << peakMb << " MB\n";
    // The limit of 48 MB lies well below the template's 128 MB, so reading it whole into memory
    // fails the test.
    EXPECT_LT(peakMb, 48);
}

} // namespace
} // namespace zunavrex::faults
