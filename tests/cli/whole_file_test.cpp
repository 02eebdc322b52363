// A file of programs is judged before it is held: `diff`, `compare`, `simulate`, `check`,
// `verify`, `list` and `text` refuse an 8 GB sparse file at once in little memory (its block
// counts checked against its size before any record is read), and read a program followed by
// gigabytes of zeros as its programs. Every command tells a text form from the other formats
// the same way, by its first line that is not blank, however many blank lines come first.

#include "model/program_file.h"
#include "model/text_form.h"
#include "run_zunavrexc.h"
#include "test_lines.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <sys/stat.h>

namespace zunavrex {
namespace {

using namespace test;

constexpr std::uint64_t kHuge = std::uint64_t{8} << 30;
// Far below the huge file's size, far above what a command needs for a small program.
constexpr rlim_t kMemoryLimit = rlim_t{96} << 20;

class WholeFileTest : public ::testing::Test {
  protected:
    TempDir dir;

    // `head` then zeros up to 8 GB, taking no room on disk; false where the file system
    // cannot make one.
    bool Sparse(const std::string& name, const std::string& head) {
        WriteAll(dir.File(name), head);
        std::error_code error;
        std::filesystem::resize_file(dir.File(name), kHuge, error);
        return !error;
    }

    // Under the address sanitizer, which needs more address space than the limit, the run is
    // not limited: the answers are checked, not the memory.
    CliRun Limited(const std::vector<std::string>& args) {
        CliRunOptions options;
#if !defined(__SANITIZE_ADDRESS__)
        options.memoryLimit = kMemoryLimit;
#endif
        return RunZunavrexc(args, options);
    }
};

// A first block that claims 2^27 - 1 lines, 8 GB of records, over a file that holds none.
std::string CountedHeader() {
    std::string head(8, '\0');
    const std::uint32_t count = (1u << 27) - 1;
    std::memcpy(&head[4], &count, 4);
    return head;
}

std::vector<std::vector<std::string>> Commands(const std::string& file, const std::string& small) {
    return {{"diff", file, small}, {"diff", small, file}, {"compare", file, small},
            {"simulate", file},    {"check", file},       {"verify", file},
            {"list", file},        {"text", file}};
}

TEST_F(WholeFileTest, AHugeSparseFileIsRefusedAtOnceInLittleMemory) {
    ASSERT_TRUE(SavePrograms(WorkedExample(), dir.File("small.pgm")).ok);
    for (const auto& [name, head] :
         {std::pair<std::string, std::string>{"zeros.pgm", ""}, {"counted.pgm", CountedHeader()}}) {
        if (!Sparse(name, head)) GTEST_SKIP() << "no 8 GB sparse file here";
        for (const std::vector<std::string>& args : Commands(dir.File(name), dir.File("small.pgm"))) {
            SCOPED_TRACE(args[0] + " " + args[1]);
            const CliRun r = Limited(args);
            EXPECT_EQ(r.signal, 0);
            EXPECT_EQ(r.code, 2);
            EXPECT_EQ(r.err, "Le contenu du fichier n'est pas cohérent : " + dir.File(name) + "\n");
            EXPECT_EQ(r.out, "");
        }
    }
}

TEST_F(WholeFileTest, AProgramFollowedByGigabytesOfZerosReadsAsItsPrograms) {
    ASSERT_TRUE(SavePrograms(WorkedExample(), dir.File("small.pgm")).ok);
    if (!Sparse("padded.pgm", ReadAll(dir.File("small.pgm"))))
        GTEST_SKIP() << "no 8 GB sparse file here";
    for (const std::vector<std::string>& args :
         Commands(dir.File("padded.pgm"), dir.File("small.pgm"))) {
        SCOPED_TRACE(args[0] + " " + args[1]);
        std::vector<std::string> same = args;
        for (std::string& a : same)
            if (a == dir.File("padded.pgm")) a = dir.File("small.pgm");
        const CliRun expected = RunZunavrexc(same);
        const CliRun r = Limited(args);
        EXPECT_EQ(r.code, expected.code);
        EXPECT_EQ(r.out, expected.out);
    }
}

TEST_F(WholeFileTest, ATextAfterManyBlankLinesIsATextForEveryCommand) {
    ASSERT_TRUE(SavePrograms(WorkedExample(), dir.File("small.pgm")).ok);
    const std::string text = WriteTextForm(WorkedExample());
    // Past any fixed window a reader might look into first (70,000 lines of up to 3 bytes).
    struct Case {
        const char* name;
        std::string before;
    };
    const Case cases[] = {
        {"lf", std::string(70000, '\n')},
        {"crlf_blanks", [] {
             std::string s;
             for (int i = 0; i < 70000; ++i)
                 s += i % 2 ? " \t\r\n" : "\r\n";
             return s;
         }()},
        {"bom", "\xEF\xBB\xBF" + std::string(70000, '\n')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string late = dir.File(std::string(c.name) + ".txt");
        WriteAll(late, c.before + text);
        const std::string out = dir.File(std::string(c.name) + ".pgm");
        const CliRun imported = Limited({"import", late, "-o", out});
        EXPECT_EQ(imported.code, 0) << imported.err;
        EXPECT_EQ(ReadAll(out), ReadAll(dir.File("small.pgm")));
        EXPECT_EQ(Limited({"diff", late, dir.File("small.pgm")}).code, 0);
        EXPECT_EQ(Limited({"compare", late, dir.File("small.pgm")}).code, 0);
        EXPECT_EQ(Limited({"simulate", late}).out,
                  RunZunavrexc({"simulate", dir.File("small.pgm")}).out);
    }
}

TEST_F(WholeFileTest, AHexFileAfterManyBlankLinesIsAHexFile) {
    ASSERT_TRUE(SavePrograms(WorkedExample(), dir.File("small.pgm")).ok);
    ASSERT_EQ(RunZunavrexc({"compile", dir.File("small.pgm"), "-o", dir.File("small.hex")}).code,
              0);
    WriteAll(dir.File("late.hex"), std::string(70000, '\n') + ReadAll(dir.File("small.hex")));
    const CliRun r = Limited({"import", dir.File("late.hex"), "-o", dir.File("back.pgm")});
    EXPECT_EQ(r.code, 0) << r.err;
    ASSERT_EQ(RunZunavrexc({"import", dir.File("small.hex"), "-o", dir.File("direct.pgm")}).code, 0);
    EXPECT_EQ(ReadAll(dir.File("back.pgm")), ReadAll(dir.File("direct.pgm")));
}

TEST_F(WholeFileTest, AFifoIsRefusedWithoutWaitingForItsWriter) {
    ASSERT_EQ(::mkfifo(dir.File("fifo.txt").c_str(), 0600), 0);
    ASSERT_TRUE(SavePrograms(WorkedExample(), dir.File("small.pgm")).ok);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"import", dir.File("fifo.txt"), "-o", dir.File("x.pgm")},
          {"diff", dir.File("fifo.txt"), dir.File("small.pgm")},
          {"simulate", dir.File("fifo.txt")}}) {
        SCOPED_TRACE(args[0]);
        const CliRun r = RunZunavrexc(args);
        EXPECT_EQ(r.signal, 0) << "waited for a writer";
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.err.find("ce n'est pas un fichier ordinaire"), std::string::npos) << r.err;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.File("x.pgm")));
}

} // namespace
} // namespace zunavrex
