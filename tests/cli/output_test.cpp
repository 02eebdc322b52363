// What zunavrexc writes when its outputs fail, run out of memory, or are named after its
// inputs, and how it shows file names and control bytes: the built executable on real files.

#include "cli/cli.h"
#include "compiler/compile.h"
#include "compiler/hex_file.h"
#include "model/program_file.h"
#include "posix/replacement_file.h"
#include "run_zunavrexc.h"
#include "test_lines.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <new>
#include <sstream>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zunavrex {
namespace {

using namespace test;

const std::string kTemplate = ":0400000001020304F2\r\n";

// The names in a folder, sorted, with each file's bytes.
std::vector<std::string> Entries(const std::filesystem::path& folder) {
    std::vector<std::string> entries;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        entries.push_back(
            e.path().filename().string() + "=" +
            (e.is_regular_file() && !e.is_symlink() ? ReadAll(e.path().string()) : std::string()));
    std::sort(entries.begin(), entries.end());
    return entries;
}

class OutputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(SavePrograms(WorkedExample(), dir.File("p.pgm")).ok);
        WriteAll(dir.File("t.hxx"), kTemplate);
        const Compilation compiled = CompilePrograms(WorkedExample(), [](const std::string&) {});
        ASSERT_TRUE(
            WriteHexFile(dir.File("h.hex"), dir.File("t.hxx"), compiled.starts, *compiled.image)
                .ok);
    }

    // "@" at the start of an argument stands for the test's directory.
    std::vector<std::string> In(std::vector<std::string> args) const {
        for (std::string& a : args)
            if (!a.empty() && a[0] == '@') a = dir.Path().string() + a.substr(1);
        return args;
    }

    TempDir dir;
};

// Every command that prints on the standard output: a full disk or a file size limit under
// it is said and exits 2, instead of exit 0 with a part of the text.
TEST_F(OutputTest, AFailedStandardOutputExitsTwo) {
    const std::vector<std::vector<std::string>> commands = {
        {"verify", "@/p.pgm"},
        {"list", "@/p.pgm"},
        {"list", "@/p.pgm", "-p", "0"},
        {"check", "@/p.pgm"},
        {"simulate", "@/p.pgm"},
        {"simulate", "@/h.hex"},
        {"--help"},
        {"--version"},
        {"text", "@/p.pgm"},
        {"diff", "@/p.pgm", "@/q.pgm"},
    };
    ASSERT_TRUE(SavePrograms(ProgramSet{}, dir.File("q.pgm")).ok);
    for (const auto& args : commands) {
        SCOPED_TRACE(::testing::PrintToString(args));
        CliRunOptions full;
        full.stdoutPath = "/dev/full";
        const CliRun r = RunZunavrexc(In(args), full);
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.err, "Impossible d'écrire la sortie : disque plein\n");

        CliRunOptions limited;
        limited.stdoutPath = dir.File("sortie.txt");
        limited.fileSizeLimit = 8;
        const CliRun cut = RunZunavrexc(In(args), limited);
        EXPECT_EQ(cut.code, 2);
        EXPECT_EQ(cut.err, "Impossible d'écrire la sortie : fichier trop grand\n");
    }
    // A long listing fails part way, after its first pieces were written.
    ProgramSet big;
    for (int i = 0; i < 20000; ++i)
        big.Append(i % kProgramCount, Wait(1 + i % 1000));
    ASSERT_TRUE(SavePrograms(big, dir.File("big.pgm")).ok);
    CliRunOptions limited;
    limited.stdoutPath = dir.File("sortie.txt");
    limited.fileSizeLimit = 100000;
    const CliRun cut = RunZunavrexc({"list", dir.File("big.pgm")}, limited);
    EXPECT_EQ(cut.code, 2);
    EXPECT_EQ(cut.err, "Impossible d'écrire la sortie : fichier trop grand\n");

    // The same commands with room for their output still succeed.
    const CliRun whole = RunZunavrexc({"list", dir.File("big.pgm")});
    EXPECT_EQ(whole.code, 0);
    EXPECT_GT(whole.out.size(), 100000u);
}

struct SameFileCase {
    const char* name;
    std::vector<std::string> args; // "@" the test's directory, "FD" /proc/self/fd/N on p.pgm
    std::string output;            // the output as the message names it
    const char* what;              // what the message says it is
    bool bindMount = false;        // @/mnt is the test's directory again, mounted there
};

void PrintTo(const SameFileCase& c, std::ostream* os) {
    *os << c.name;
}

class OutputIsInputTest : public OutputTest, public ::testing::WithParamInterface<SameFileCase> {};

// Every output of every command goes through the one refusal, however it reaches an input.
TEST_P(OutputIsInputTest, IsRefusedAndNothingIsWritten) {
    const SameFileCase& c = GetParam();
    std::filesystem::create_directory(dir.Path() / "x");
    std::filesystem::create_symlink(dir.File("p.pgm"), dir.File("lien.csv"));
    std::filesystem::create_directory_symlink(dir.Path(), dir.File("dossier"));
    const int fd = ::open(dir.File("p.pgm").c_str(), O_RDONLY); // handed on to the child
    ASSERT_GE(fd, 0);
    const std::string fdPath = "/proc/self/fd/" + std::to_string(fd);
    bool mounted = false;
    if (c.bindMount) {
        std::filesystem::create_directory(dir.Path() / "mnt");
        mounted = ::geteuid() == 0 && ::mount(dir.Path().c_str(), dir.File("mnt").c_str(), nullptr,
                                              MS_BIND, nullptr) == 0;
        if (!mounted) {
            ::close(fd);
            GTEST_SKIP() << "a bind mount needs root";
        }
    }
    std::vector<std::string> args = In(c.args);
    for (std::string& a : args)
        if (a == "FD") a = fdPath;
    const std::string output = c.output == "FD" ? fdPath : In({c.output})[0];
    const auto before = Entries(dir.Path());

    const CliRun r = RunZunavrexc(args);
    ::close(fd);
    if (mounted) ::umount2(dir.File("mnt").c_str(), MNT_DETACH);

    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err,
              "Le fichier de sortie '" + output + "' est " + c.what + " : rien n'est écrit\n");
    EXPECT_EQ(Entries(dir.Path()), before);
    EXPECT_EQ(ReadAll(dir.File("p.pgm")), EncodeProgramFile(WorkedExample()));
}

const char* kPrograms = "le fichier des programmes";
const char* kHex = "le fichier HEX lu";
const char* kTemplateFile = "le modèle";

INSTANTIATE_TEST_SUITE_P(
    Commands, OutputIsInputTest,
    ::testing::Values(
        SameFileCase{"SimulateCsvOverProgramFile",
                     {"simulate", "@/p.pgm", "--csv", "@/p.pgm"},
                     "@/p.pgm",
                     kPrograms},
        SameFileCase{
            "SimulateCsvOverHexFile", {"simulate", "@/h.hex", "--csv", "@/h.hex"}, "@/h.hex", kHex},
        SameFileCase{"SimulateCsvThroughLink",
                     {"simulate", "@/p.pgm", "--csv", "@/lien.csv"},
                     "@/lien.csv",
                     kPrograms},
        SameFileCase{"SimulateCsvThroughDotDot",
                     {"simulate", "@/p.pgm", "--csv", "@/x/../p.pgm"},
                     "@/x/../p.pgm",
                     kPrograms},
        SameFileCase{
            "SimulateCsvThroughProcFd", {"simulate", "@/p.pgm", "--csv", "FD"}, "FD", kPrograms},
        SameFileCase{"CompileThroughProcFd", {"compile", "@/p.pgm", "-o", "FD"}, "FD", kPrograms},
        SameFileCase{"PrintThroughProcFd", {"print", "@/p.pgm", "--pdf", "FD"}, "FD", kPrograms},
        SameFileCase{"TextThroughProcFd", {"text", "@/p.pgm", "-o", "FD"}, "FD", kPrograms},
        SameFileCase{
            "ImportThroughDot", {"import", "@/h.hex", "-o", "@/./h.hex"}, "@/./h.hex", kHex},
        SameFileCase{"CompileOverMissingTemplateThroughFolderLink",
                     {"compile", "@/p.pgm", "-o", "@/dossier/neuf.hxx", "-t", "@/neuf.hxx"},
                     "@/dossier/neuf.hxx",
                     kTemplateFile},
        SameFileCase{"SimulateCsvThroughBindMount",
                     {"simulate", "@/p.pgm", "--csv", "@/mnt/p.pgm"},
                     "@/mnt/p.pgm",
                     kPrograms,
                     true},
        SameFileCase{"CompileOverMissingTemplateThroughBindMount",
                     {"compile", "@/p.pgm", "-o", "@/mnt/neuf.hxx", "-t", "@/neuf.hxx"},
                     "@/mnt/neuf.hxx",
                     kTemplateFile,
                     true}),
    [](const auto& info) { return std::string(info.param.name); });

struct NameCase {
    const char* name;
    std::vector<std::string> args; // "@" the test's directory
    std::string err;               // "@" likewise
    bool needsPrint = false;
    bool endedTemplate = false; // the template exists and ends with an end-of-file record
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.name;
}

class FileNameTest : public OutputTest, public ::testing::WithParamInterface<NameCase> {};

const std::string kJapanese = "日本/プログラム→";
const std::string kTitle = "\x1B]0;titre\x07"; // a terminal title escape, ended by BEL

// A file name in a message comes out exactly as given whatever its characters, only its
// control characters shown as escapes, so that none acts on the terminal.
TEST_P(FileNameTest, IsShownAsGivenWithItsControlsEscaped) {
    const NameCase& c = GetParam();
#ifndef ZUNAVREX_PRINTS
    if (c.needsPrint) GTEST_SKIP() << "built without the printout";
#endif
    std::filesystem::create_directory(dir.Path() / "日本");
    std::filesystem::copy_file(dir.File("p.pgm"), dir.File(kJapanese + ".pgm"));
    std::filesystem::create_symlink(dir.File("p.pgm"), dir.File(kTitle + ".hex"));
    if (c.endedTemplate) WriteAll(dir.File(kJapanese + ".hxx"), kTemplate + ":00000001FF\r\n");
    std::string err = c.err;
    for (std::size_t at = err.find("@/"); at != std::string::npos; at = err.find("@/", at + 1))
        err.replace(at, 1, dir.Path().string());
    const CliRun r = RunZunavrexc(In(c.args));
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err, err);
    EXPECT_EQ(r.err.find_first_of("\x1B\x07"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, FileNameTest,
    ::testing::Values(
        NameCase{"PrintCannotCreate",
                 {"print", "@/p.pgm", "--pdf", "@/absent/" + kTitle + ".pdf"},
                 "Impossible de créer le fichier @/absent/\\x1B]0;titre\\x07.pdf : fichier ou "
                 "dossier introuvable\n",
                 true},
        NameCase{"SameFileThroughAControlName",
                 {"compile", "@/p.pgm", "-o", "@/" + kTitle + ".hex"},
                 "Le fichier de sortie '@/\\x1B]0;titre\\x07.hex' est le fichier des programmes "
                 ": rien n'est écrit\n"},
        NameCase{"SameFileOutsideTheCodePage",
                 {"compile", "@/" + kJapanese + ".pgm", "-o", "@/" + kJapanese + ".pgm"},
                 "Le fichier de sortie '@/" + kJapanese +
                     ".pgm' est le fichier des programmes : rien n'est écrit\n"},
        NameCase{"TemplateOutsideTheCodePage",
                 {"compile", "@/p.pgm", "-o", "@/o.hex", "-t", "@/" + kJapanese + ".hxx"},
                 "Impossible d'ouvrir le fichier '@/" + kJapanese +
                     ".hxx' : fichier ou dossier introuvable\n"},
        NameCase{"TemplateInTheCodePage",
                 {"compile", "@/p.pgm", "-o", "@/o.hex", "-t", "@/modèle€.hxx"},
                 "Impossible d'ouvrir le fichier '@/modèle€.hxx' : fichier ou dossier "
                 "introuvable\n"},
        NameCase{"TemplateFaultOutsideTheCodePage",
                 {"compile", "@/p.pgm", "-o", "@/o.hex", "-t", "@/" + kJapanese + ".hxx"},
                 "Le modèle '@/" + kJapanese +
                     ".hxx' contient à la ligne 2 un enregistrement de fin de fichier\n",
                 false,
                 true},
        NameCase{"LoadOutsideTheCodePage",
                 {"list", "@/absent/" + kJapanese + kTitle + ".pgm"},
                 "Impossible d'ouvrir le fichier : @/absent/" + kJapanese +
                     "\\x1B]0;titre\\x07.pgm : fichier ou dossier introuvable\n"},
        NameCase{"CsvWithAC1Control",
                 {"simulate", "@/p.pgm", "--csv",
                  "@/absent/a\xC2\x9B"
                  "b.csv"},
                 "Impossible de créer le fichier demandé : @/absent/a\\xC2\\x9Bb.csv : fichier "
                 "ou dossier introuvable\n"},
        // A raw C1 byte, not part of any UTF-8 character, and a Latin-1 é beside it.
        NameCase{"CsvWithARawC1Byte",
                 {"simulate", "@/p.pgm", "--csv",
                  "@/absent/a\x9B"
                  "1m\xE9\x80.csv"},
                 "Impossible de créer le fichier demandé : @/absent/a\\x9B1m\\xE9\\x80.csv : "
                 "fichier ou dossier introuvable\n"}),
    [](const auto& info) { return std::string(info.param.name); });

const char kOutOfMemory[] = "Impossible de terminer la commande : mémoire insuffisante\n";

// Memory running out inside a command: said in French, exit 2, and the output it had begun
// is not left behind.
TEST(RunCommand, MemoryRunningOutIsSaidAndNothingIsWritten) {
    TempDir dir;
    const std::string output = dir.File("sortie.hex");
    WriteAll(output, "ancien contenu");
    static std::string target;
    target = output;
    const CommandSpec exhausting{
        .name = "epuise",
        .run = [](const CommandLine&, Terminal& terminal, const CliContext&) -> int {
            terminal.Line("avant");
            ReplacementFile file(target);
            file.Write("nouveau");
            throw std::bad_alloc();
        },
        .minFiles = 0,
        .maxFiles = 0};
    const std::vector<CommandSpec> table = {exhausting};
    const std::optional<CommandLine> line = ParseCommandLine({"epuise"}, table);
    ASSERT_TRUE(line);
    std::ostringstream out;
    std::ostringstream err;
    StreamChannel outChannel(out);
    StreamChannel errChannel(err);
    Terminal terminal(outChannel, errChannel);
    EXPECT_EQ(terminal.Finish(RunCommand(*line, terminal, {})), 2);
    EXPECT_EQ(out.str(), "avant\n");
    EXPECT_EQ(err.str(), kOutOfMemory);
    EXPECT_EQ(ReadAll(output), "ancien contenu");
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"sortie.hex"});
}

// A sparse program file of 8 GB whose program 0 claims every record: coherent, and larger
// than the memory the run may take.
void WriteHugeProgramFile(const std::string& path) {
    const std::int64_t records = (std::int64_t{8} << 30) / 64;
    std::string head(8, '\0');
    for (int i = 0; i < 4; ++i)
        head[4 + i] = static_cast<char>((records >> (8 * i)) & 0xFF);
    std::string tail;
    for (int p = 1; p < kProgramCount; ++p)
        tail += std::string(1, static_cast<char>(p)) + std::string(7, '\0');
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::pwrite(fd, head.data(), head.size(), 0), 8);
    ASSERT_EQ(::pwrite(fd, tail.data(), tail.size(), 8 + records * 64),
              static_cast<ssize_t>(tail.size()));
    ::close(fd);
}

// The executable under a memory limit, on files larger than the limit: no abort, a French
// message, exit 2, nothing written.
TEST_F(OutputTest, MemoryLimitEndsInAMessage) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer needs more address space than the limit";
#endif
    WriteHugeProgramFile(dir.File("p.pgm"));
    ASSERT_TRUE(SavePrograms(WorkedExample(), dir.File("petit.pgm")).ok);
    ASSERT_EQ(::truncate(dir.File("h.hex").c_str(), 0), 0);
    ASSERT_EQ(::truncate(dir.File("h.hex").c_str(), 300 << 20), 0);
    const std::vector<std::string> before = dir.Entries();
    struct Case {
        std::vector<std::string> args;
        bool hex = false; // a reader that keeps only what it needs may find the file bad instead
        bool print = false;
    };
    const std::vector<Case> cases = {
        {{"verify", "@/p.pgm"}},
        {{"list", "@/p.pgm"}},
        {{"text", "@/p.pgm"}},
        {{"text", "@/p.pgm", "-o", "@/sortie.txt"}},
        {{"diff", "@/petit.pgm", "@/p.pgm"}},
        {{"check", "@/p.pgm"}},
        {{"compile", "@/p.pgm", "-o", "@/sortie.hex", "-t", "@/t.hxx"}},
        {{"simulate", "@/p.pgm", "--csv", "@/sortie.csv"}},
        {{"print", "@/p.pgm", "--pdf", "@/sortie.pdf"}, false, true},
        {{"import", "@/h.hex", "-o", "@/sortie.pgm"}, true},
        {{"simulate", "@/h.hex", "--csv", "@/sortie.csv"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
#ifndef ZUNAVREX_PRINTS
        if (c.print) continue;
#endif
        CliRunOptions limited;
        limited.memoryLimit = 400 << 20;
        const CliRun r = RunZunavrexc(In(c.args), limited);
        EXPECT_EQ(r.signal, 0);
        EXPECT_EQ(r.code, 2);
        if (!c.hex || r.err.rfind("Fichier HEX non valide", 0) != 0) {
            EXPECT_EQ(r.err, kOutOfMemory);
        }
        EXPECT_EQ(dir.Entries(), before);
    }
}

// A standard output left non-blocking (as some supervisors and shells leave a pipe) that fills
// up: the listing waits for room instead of failing.
TEST_F(OutputTest, ANonBlockingPipeThatFillsUpTakesTheWholeOutput) {
    ProgramSet big;
    for (int i = 0; i < 20000; ++i)
        big.Append(i % kProgramCount, Wait(1 + i % 1000));
    ASSERT_TRUE(SavePrograms(big, dir.File("big.pgm")).ok);
    const std::string expected = RunZunavrexc({"list", dir.File("big.pgm")}).out;
    ASSERT_GT(expected.size(), 200000u); // several times what a pipe holds

    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    ASSERT_EQ(::fcntl(fds[1], F_SETFL, O_NONBLOCK), 0);
    const std::string exe = ZUNAVREXC_PATH;
    const std::string file = dir.File("big.pgm");
    std::vector<char*> argv = {const_cast<char*>(exe.c_str()), const_cast<char*>("list"),
                               const_cast<char*>(file.c_str()), nullptr};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], 1);
        ::close(fds[0]);
        ::alarm(60);
        ::execv(exe.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    // The reader starts once the pipe is full, so that the writer meets a full pipe.
    const int capacity = ::fcntl(fds[0], F_GETPIPE_SZ);
    for (int queued = 0; ::ioctl(fds[0], FIONREAD, &queued) == 0 && queued < capacity;) {
        int ended = 0;
        ASSERT_EQ(::waitpid(pid, &ended, WNOHANG), 0) << "ended before the pipe was full";
        ::usleep(1000);
    }
    std::string got;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        got.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(got.size(), expected.size());
    EXPECT_TRUE(got == expected); // compared whole, printed only by size
}

// In-process, a stream that refuses its bytes is reported the same way.
TEST(RunCliOutput, AStreamThatFailsExitsTwo) {
    TempDir dir;
    ASSERT_TRUE(SavePrograms(WorkedExample(), dir.File("p.pgm")).ok);
    std::ostringstream out;
    std::ostringstream err;
    out.setstate(std::ios::badbit);
    EXPECT_EQ(RunCli({"list", dir.File("p.pgm")}, out, err, {}), 2);
    EXPECT_EQ(err.str(), "Impossible d'écrire la sortie : erreur d'entrée-sortie\n");
}

} // namespace
} // namespace zunavrex
