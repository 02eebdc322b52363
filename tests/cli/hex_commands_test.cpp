// zunavrexc import and simulate on HEX files, from the outside: every HEX file compile writes is
// read back whatever its template leaves, a failure names the file as given and its cause, and
// a HEX file of any size is read in constant memory.

#include "compiler/hex_file.h"
#include "model/program_file.h"
#include "run_process.h"
#include "test_lines.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zunavrex {
namespace {

using namespace test;

// Only the exit status and the error text are kept; the tests judge the rest by the files the
// command writes.
struct Outcome {
    int code = -1;
    std::string err;
};

class HexCommandsTest : public ::testing::Test {
  protected:
    TempDir dir;

    // Standard output is sent to a file too, which keeps it out of the test's own output, but it
    // is not read back.
    Outcome Exec(const std::vector<std::string>& args) {
        Outcome r;
        r.code = RunProcess(ZUNAVREXC_PATH, args, dir.File(".stdout"), dir.File(".stderr"));
        r.err = ReadAll(dir.File(".stderr"));
        return r;
    }
};

// The name becomes the end of the test's name, where GoogleTest accepts only letters, digits and
// underscores. The text is written to the template file byte for byte, line endings included.
struct TemplateCase {
    const char* name;
    const char* text;
};

class HexCommandsTemplateTest : public HexCommandsTest,
                                public testing::WithParamInterface<TemplateCase> {};

// compile, then import and simulate of what it wrote; the imported programs compile to the
// same file.
TEST_P(HexCommandsTemplateTest, ImportAndSimulateReadWhatCompileWrites) {
    WriteAll(dir.File("t.hxx"), GetParam().text);
    ASSERT_TRUE(SavePrograms(WorkedExample(), dir.File("p.pgm")).ok);
    const Outcome compiled =
        Exec({"compile", dir.File("p.pgm"), "-o", dir.File("p.hex"), "-t", dir.File("t.hxx")});
    // An ASSERT, as each later step reads the file made by the one before it.
    ASSERT_EQ(compiled.code, 0) << compiled.err;
    const Outcome imported = Exec({"import", dir.File("p.hex"), "-o", dir.File("back.pgm")});
    ASSERT_EQ(imported.code, 0) << imported.err;
    const Outcome simulated = Exec({"simulate", dir.File("p.hex")});
    EXPECT_EQ(simulated.code, 0) << simulated.err;
    const Outcome again = Exec(
        {"compile", dir.File("back.pgm"), "-o", dir.File("back.hex"), "-t", dir.File("t.hxx")});
    ASSERT_EQ(again.code, 0) << again.err;
    // The HEX files are compared, not the programs: an imported program may be written differently
    // from the one saved as long as it compiles to the same bytes.
    EXPECT_EQ(ReadAll(dir.File("back.hex")), ReadAll(dir.File("p.hex")));
}

// clang-format off
const TemplateCase kTemplates[] = {
    {"LinearLeftInForce", ":0400000001020304F2\r\n:020000040001F9\r\n"},
    {"SegmentLeftInForce", ":0400000001020304F2\n:020000021000EC\n"},
    {"DataAboveTheMemory", ":020000040001F9\n:0400000001020304F2\n"},
    {"CrAloneLines", ":0400000001020304F2\r:020000040000FA\r"},
    {"CrAloneLastLineInForce", ":0400000001020304F2\r:020000040001F9\r"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, HexCommandsTemplateTest, testing::ValuesIn(kTemplates),
                         [](const auto& info) { return std::string(info.param.name); });

// Each failure to read the HEX file: the message, the file as given and the cause, as the
// program file's failures read; nothing written.
TEST_F(HexCommandsTest, FailuresNameTheFileAndTheCause) {
    const std::string hex = dir.File("p.hex");
    ::mkdir(dir.File("folder.hex").c_str(), 0755);
    ::mkfifo(dir.File("fifo.hex").c_str(), 0644);
    // The end record without its leading colon.
    WriteAll(dir.File("bad.hex"), "00000001FF\r\n");
    // A data record with a correct checksum (01 + 42 is 43, and its complement is BD) but no end
    // record after it, so the missing end is the only fault.
    WriteAll(dir.File("cut.hex"), ":0100000042BD\r\n");
    const std::string open = "Impossible d'ouvrir le fichier demandé : ";
    const std::pair<std::string, std::string> cases[] = {
        {dir.File("absent.hex"),
         open + dir.File("absent.hex") + " : fichier ou dossier introuvable"},
        {dir.File("folder.hex"), open + dir.File("folder.hex") + " : c'est un dossier"},
        {dir.File("fifo.hex"),
         open + dir.File("fifo.hex") + " : ce n'est pas un fichier ordinaire"},
        {dir.File("bad.hex"),
         "Fichier HEX non valide, ligne 1 : elle ne commence pas par ':' : " + dir.File("bad.hex")},
        {dir.File("cut.hex"), "Fichier HEX non valide : l'enregistrement de fin (:00000001FF) "
                              "manque, le fichier est sans doute incomplet : " +
                                  dir.File("cut.hex")},
    };
    // Both commands must give the same message, as neither gets past reading the file. The first
    // also must not leave an output file behind.
    for (const auto& [file, message] : cases) {
        SCOPED_TRACE(file);
        const Outcome imported = Exec({"import", file, "-o", dir.File("out.pgm")});
        EXPECT_EQ(imported.code, 2);
        EXPECT_EQ(imported.err, message + "\n");
        EXPECT_FALSE(std::filesystem::exists(dir.File("out.pgm")));
        const Outcome simulated = Exec({"simulate", file});
        EXPECT_EQ(simulated.code, 2);
        EXPECT_EQ(simulated.err, message + "\n");
    }
    // Root can read a file whatever its mode, so this case would not fail as expected when the
    // tests run as root.
    if (::geteuid() != 0) {
        // Written before the permissions are taken away, since afterwards the test could not open
        // it either.
        WriteAll(dir.File("locked.hex"), ":00000001FF\r\n");
        ::chmod(dir.File("locked.hex").c_str(), 0);
        const Outcome locked = Exec({"import", dir.File("locked.hex"), "-o", dir.File("out.pgm")});
        EXPECT_EQ(locked.err, open + dir.File("locked.hex") + " : permission refusée\n");
    }
}

// A HEX file far larger than the memory it may take: its records below 0x7F00 are passed
// over as they are read.
TEST_F(HexCommandsTest, AHugeHexFileIsReadInConstantMemory) {
    ASSERT_TRUE(SavePrograms(WorkedExample(), dir.File("p.pgm")).ok);
    WriteAll(dir.File("t.hxx"), "");
    ASSERT_EQ(
        Exec({"compile", dir.File("p.pgm"), "-o", dir.File("p.hex"), "-t", dir.File("t.hxx")}).code,
        0);
    // 134,217,728 bytes, against the limit of 48 MB set on the process further down.
    constexpr std::size_t kSize = 128u << 20;
    {
        // The inner block closes the stream at its end, so the whole file is written out before a
        // child process opens it.
        std::ofstream big(dir.File("big.hex"), std::ios::binary);
        std::string block;
        // 16,384 records of 45 bytes make a block of 737,280 bytes; 183 of them pass kSize.
        // Writing one block again and again spares the test from holding the file in memory.
        for (int i = 0; i < 1 << 14; ++i)
            block += ":10000000000102030405060708090A0B0C0D0E0F78\r\n";
        for (std::size_t written = 0; written < kSize; written += block.size())
            big << block;
        // The real programs come last, along with the end record, so a command has to read through
        // all the filler to find them.
        big << ReadAll(dir.File("p.hex"));
    }
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"import", dir.File("big.hex"), "-o", dir.File("big.pgm")},
          std::vector<std::string>{"simulate", dir.File("big.hex")}}) {
        // Started by hand and not through Exec, because wait4 reports the peak memory of this one
        // child, not a figure over all the children run so far.
        const pid_t pid = ::fork();
        if (pid == 0) {
            const int devnull = ::open("/dev/null", O_WRONLY);
            ::dup2(devnull, 1);
            ::dup2(devnull, 2);
            // execv takes pointers to non-const char but does not change the strings. They point
            // into args, which stays alive until the call.
            std::vector<char*> argv{const_cast<char*>(ZUNAVREXC_PATH)};
            for (const std::string& a : args)
                argv.push_back(const_cast<char*>(a.c_str()));
            // execv finds the end of the arguments by this null pointer.
            argv.push_back(nullptr);
            ::execv(ZUNAVREXC_PATH, argv.data());
            ::_exit(127);
        }
        int status = 0;
        rusage usage{};
        ASSERT_EQ(::wait4(pid, &status, 0, &usage), pid);
        // Also catches an executable that could not be started, as the child then exits with 127.
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << args[0];
        // Linux gives ru_maxrss in kilobytes, so this is in megabytes.
        const long peakMb = usage.ru_maxrss / 1024;
        std::cout << "peak memory of " << args[0] << " of a 128 MB HEX file: " << peakMb << " MB\n";
        // A command that loaded the file whole would need at least its 128 MB and fail here.
        EXPECT_LT(peakMb, 48) << args[0];
    }
    ASSERT_EQ(Exec({"import", dir.File("p.hex"), "-o", dir.File("small.pgm")}).code, 0);
    // The filler must add nothing: the import of the huge file equals that of the small one it
    // ends with.
    EXPECT_EQ(ReadAll(dir.File("big.pgm")), ReadAll(dir.File("small.pgm")));
}

} // namespace
} // namespace zunavrex
