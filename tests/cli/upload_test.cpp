// zunavrexc upload from the outside, with the fake programming tool: the HEX it receives is the
// compile's, every word reaches it as given, and each failure gives its exit status and its
// French explanation, leaving no process and no file of ours behind.

#include "model/program_file.h"
#include "run_process.h"
#include "run_zunavrexc.h"
#include "test_lines.h"
#include "upload_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace zunavrex {
namespace {

using namespace test;

const std::string kFake = FAKE_PROGRAMMER;

// The code starts at -1, which is no exit status, so an outcome never filled in cannot pass for a
// success. err holds the whole of standard error, and several tests compare it exactly.
struct Outcome {
    int code = -1;
    std::string err;
};

// Each test gets a fresh folder, and the runs it makes find their settings and temporary files
// inside it through two environment variables. The fake tool writes what it saw into the record
// folder, and the tests read their evidence there, so the exit status is never the only proof.
class UploadTest : public ::testing::Test {
  protected:
    // It must stay declared before record and tmp: members are initialised in declaration order,
    // and both of those call dir.File.
    TempDir dir;
    std::string record = dir.File("rec");
    std::string tmp = dir.File("tmp");

    void SetUp() override {
        std::filesystem::create_directories(record);
        std::filesystem::create_directories(tmp);
        std::filesystem::create_directories(dir.File("config/zunavrex"));
        // Keeps the settings of whoever runs the tests out of the result: only a zunavrex.conf
        // that a test writes under config/zunavrex counts.
        Set("XDG_CONFIG_HOME", dir.File("config"));
        // A temporary folder that starts empty and serves this test alone, so that anything found
        // in it afterwards was left by the run.
        Set("TMPDIR", tmp);
    }
    // The environment as it was, for the next test in this process: undone last first, so a
    // variable set twice gets its first value back.
    void TearDown() override {
        // APortWithoutPermissionIsExplained, for one, sets TMPDIR after SetUp did: the list then
        // holds the original value and later the test's tmp, and walking it backwards puts back
        // tmp, then the original.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            const auto& [name, value] = *it;
            // No value means that the variable did not exist, which is not the same as an empty
            // one, so it is removed rather than set to "".
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }

    // Runs zunavrexc to its end. The two output files lie in dir and not in tmp, so they do not
    // disturb NothingLeftInTmp; their names are the same for every call, which is why the text is
    // read into the outcome at once.
    Outcome Exec(const std::vector<std::string>& args) {
        Outcome r;
        r.code = RunProcess(ZUNAVREXC_PATH, args, dir.File(".stdout"), dir.File(".stderr"));
        r.err = ReadAll(dir.File(".stderr"));
        return r;
    }

    // Writes to a.pgm each time, so a second call in a test replaces the first file and gives the
    // same path. The check is an EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    std::string Programs(const ProgramSet& set = WorkedExample()) {
        const std::string path = dir.File("a.pgm");
        EXPECT_TRUE(SavePrograms(set, path).ok);
        return path;
    }

    // The single quotes keep a path with blanks in one word once zunavrexc splits the command, and
    // {port} and {hex} are left for it to fill in. The order fixes what the tests look up in the
    // recorded arguments: 0 is -P, 1 the port, 2 -U and 3 the HEX path.
    std::string Command(const std::string& mode) const {
        return "'" + kFake + "' '" + record + "' " + mode + " -P {port} -U {hex}";
    }

    // Leaves compiled.hex in the test's folder as well as returning its content:
    // AHexFileIsSentAsItIs uploads that file afterwards.
    std::string CompiledHex() {
        const std::string out = dir.File("compiled.hex");
        EXPECT_EQ(Exec({"compile", Programs(), "-o", out}).code, 0);
        return ReadAll(out);
    }

    // Tells only that some run since the record folder was last emptied started the tool. A test
    // that asks it after an earlier successful run must empty the folder first.
    bool ToolRan() const { return std::filesystem::exists(record + "/pid"); }
    bool NothingLeftInTmp() const { return std::filesystem::is_empty(tmp); }

    // Sets an environment variable for this test alone.
    void Set(const std::string& name, const std::string& value) {
        // The old value is copied into a string before setenv is called, since the pointer getenv
        // gives may no longer be valid after the variable changes.
        const char* old = std::getenv(name.c_str());
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        ::setenv(name.c_str(), value.c_str(), 1);
    }

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(UploadTest, TheToolReceivesTheCompiledHex) {
    const std::string expected = CompiledHex();
    const Outcome r =
        Exec({"upload", Programs(), "--programmer", Command("ok"), "--port", "/dev/null"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(ReadAll(record + "/received.hex"), expected);
    const std::vector<std::string> args = RecordedArgs(record);
    ASSERT_EQ(args.size(), 4u);
    EXPECT_EQ(args[0], "-P");
    EXPECT_EQ(args[1], "/dev/null");
    EXPECT_EQ(args[2], "-U");
    // rfind from position 0 compares the beginning only. The slash makes sure the file is inside
    // tmp, not beside it under a name that starts alike.
    EXPECT_EQ(args[3].rfind(tmp + "/", 0), 0u) << args[3];
    // The first line is the tool's own, passed on as it came; the second is added by zunavrexc.
    // Comparing the whole text makes any additional message a failure.
    EXPECT_EQ(r.err, "Programmation terminée\nLes programmes ont été envoyés au robot\n");
    EXPECT_TRUE(NothingLeftInTmp());
    EXPECT_TRUE(RecordedProcessesGone(record));
    // A second opinion from a reader of Intel HEX that is not ours. Where srec_cat is not
    // installed this part is left out and the rest of the test still counts.
    if (const auto srec = FindOnPath("srec_cat")) {
        EXPECT_EQ(
            RunProcess(*srec,
                       {record + "/received.hex", "-intel", "-o", dir.File("x.bin"), "-binary"},
                       dir.File(".srec_out"), dir.File(".srec_err")),
            0)
            << ReadAll(dir.File(".srec_err"));
    }
}

// A HEX file far larger than the memory it may take is decoded and copied a piece at a time:
// the tool receives every byte of it.
TEST_F(UploadTest, AHugeHexFileIsSentInConstantMemory) {
    const std::string compiled = CompiledHex();
    constexpr std::size_t kSize = 128u << 20;
    {
        std::ofstream big(dir.File("big.hex"), std::ios::binary);
        std::string block;
        // Each line is 45 bytes, so a block is 16,384 x 45 = 737,280 bytes. Every record gives the
        // same 16 bytes at address 0, with a correct checksum, so the file grows while the memory
        // image it describes does not.
        for (int i = 0; i < 1 << 14; ++i)
            block += ":10000000000102030405060708090A0B0C0D0E0F78\r\n";
        // 182 blocks fall just short of 128 MB (134,184,960 of 134,217,728 bytes), so 183 are
        // written and the file is slightly larger than kSize.
        for (std::size_t written = 0; written < kSize; written += block.size())
            big << block;
        // The real programs come last because the end-of-file record closes an Intel HEX file:
        // filler written after it would not count as data.
        big << compiled;
    }
    const std::vector<std::string> args = {"upload", dir.File("big.hex"), "--programmer",
                                           Command("ok"), "--port", "/dev/null"};
    // Forked here rather than run through Exec because wait4 gives the resource usage of this very
    // child. If execv fails, _exit(127) leaves without running the test program's own exit
    // handlers, and the parent's check of the status fails.
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int devnull = ::open("/dev/null", O_WRONLY);
        ::dup2(devnull, 1);
        ::dup2(devnull, 2);
        // The pointers refer to the strings of args, which outlive the call. The casts are needed
        // because execv takes char* although it does not change the words.
        std::vector<char*> argv{const_cast<char*>(ZUNAVREXC_PATH)};
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(ZUNAVREXC_PATH, argv.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    ASSERT_EQ(::wait4(pid, &status, 0, &usage), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Linux gives ru_maxrss in kilobytes, hence one division for megabytes.
    const long peakMb = usage.ru_maxrss / 1024;
    std::cout << "peak memory of upload of a 128 MB HEX file: " << peakMb << " MB\n";
    // Well under the 128 MB of the file, so a run that held the file whole, even once, would
    // exceed it.
    EXPECT_LT(peakMb, 48);
    // Compared a piece at a time, so that the test holds neither file whole.
    std::ifstream sent(dir.File("big.hex"), std::ios::binary);
    std::ifstream received(record + "/received.hex", std::ios::binary);
    std::string a(1 << 20, '\0'), b(1 << 20, '\0');
    std::size_t total = 0;
    // The last, short read puts both streams at their end and stops the loop. Comparing the two
    // counts on each turn catches a received file that is cut short or too long.
    while (sent && received) {
        sent.read(a.data(), static_cast<std::streamsize>(a.size()));
        received.read(b.data(), static_cast<std::streamsize>(b.size()));
        ASSERT_EQ(sent.gcount(), received.gcount());
        ASSERT_TRUE(std::equal(a.begin(), a.begin() + sent.gcount(), b.begin())) << total;
        total += static_cast<std::size_t>(sent.gcount());
    }
    // Also catches a file that could not be opened: the loop would then not run at all, and no
    // comparison in it would have failed.
    EXPECT_EQ(total, std::filesystem::file_size(dir.File("big.hex")));
    EXPECT_TRUE(NothingLeftInTmp());
}

TEST_F(UploadTest, AHexFileIsSentAsItIs) {
    const std::string expected = CompiledHex();
    EXPECT_EQ(Exec({"upload", dir.File("compiled.hex"), "--programmer", Command("ok"), "--port",
                    "/dev/null"})
                  .code,
              0);
    EXPECT_EQ(ReadAll(record + "/received.hex"), expected);

    // A lone end-of-file record: well-formed HEX without a single byte of data, so there are no
    // programs to send and the run stops with status 2.
    WriteAll(dir.File("bad.hex"), ":00000001FF\r\n");
    const Outcome bad =
        Exec({"upload", dir.File("bad.hex"), "--programmer", Command("ok"), "--port", "x"});
    EXPECT_EQ(bad.code, 2);
    EXPECT_TRUE(NothingLeftInTmp());
}

TEST_F(UploadTest, KeepHexLeavesTheFileTheToolReceived) {
    // A blank, an accent, a semicolon and a command substitution in one file name: it must reach
    // the tool as a single argument, unchanged.
    const std::string kept = dir.File("gardé ;$(touch pwned).hex");
    EXPECT_EQ(Exec({"upload", Programs(), "--programmer", Command("ok"), "--port", "p",
                    "--keep-hex", kept})
                  .code,
              0);
    EXPECT_EQ(RecordedArgs(record).at(3), kept);
    EXPECT_EQ(ReadAll(kept), ReadAll(record + "/received.hex"));
    EXPECT_FALSE(std::filesystem::exists(dir.File("pwned")));
    // Keeping the HEX under the name of the program file itself would overwrite the user's
    // programs, so it is refused with status 2.
    EXPECT_EQ(Exec({"upload", Programs(), "--programmer", Command("ok"), "--port", "p",
                    "--keep-hex", dir.File("a.pgm")})
                  .code,
              2);
    EXPECT_EQ(ReadAll(dir.File("a.pgm")), ReadAll(Programs()));
}

class HostilePortTest : public UploadTest, public ::testing::WithParamInterface<const char*> {};

// The port is data that goes into a command. Each value would split into words or start a second
// command if a shell read it; the test expects the tool to get it whole and the touch not to
// happen.
TEST_P(HostilePortTest, IsOneWordAndRunsNothing) {
    const std::string port = GetParam();
    const std::string pwned = dir.File("pwned");
    // Puts an absolute path in place of the five letters, so that a touch would create its file
    // exactly where the test looks. Each value must contain PWNED: without it, replace would
    // throw.
    const std::string hostile = std::string(port).replace(port.find("PWNED"), 5, pwned);
    const Outcome r =
        Exec({"upload", Programs(), "--programmer", Command("ok"), "--port", hostile});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(RecordedArgs(record).at(1), hostile);
    EXPECT_FALSE(std::filesystem::exists(pwned));
}

// The values cover blanks, both kinds of closing quote, both forms of substitution, a leading
// dash, a pipe and a backslash. The one with {hex} shows that a placeholder inside the port's own
// text is not filled in.
INSTANTIATE_TEST_SUITE_P(Ports, HostilePortTest,
                         ::testing::Values("a b; touch PWNED", "'; touch PWNED; '",
                                           "\"; touch PWNED; \"", "$(touch PWNED)", "`touch PWNED`",
                                           "-oProxyCommand=touch PWNED", "| touch PWNED",
                                           "{hex} > PWNED", "\\ ; touch PWNED"));

// One way for an upload to fail. In the table, status 2 goes with a run refused before the tool
// started, and 4 with a tool that ran and did not succeed.
struct FailureCase {
    const char* name;
    // FAKE(mode) stands for the fake tool in that mode, DIR/ for the test's folder, which a
    // command quotes as a user would for a path that may hold blanks
    std::string command;
    // Given after --programmer, in this order. A word that begins with DIR/ is turned into a path
    // in the test's folder.
    std::vector<std::string> options;
    int code;
    // Pieces that must each appear somewhere in standard error; their order and what stands
    // between them are not checked.
    std::vector<std::string> said;
    bool toolRuns;
    // A time limit of 1 s may end the tool before it printed or even recorded itself, on a
    // loaded machine: what it printed is looked for when it got as far as its child (which it
    // records after printing), and whether it ran is not asked.
    bool timeLimited = false;
};

class UploadFailureTest : public UploadTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(UploadFailureTest, GivesItsStatusAndItsExplanation) {
    const FailureCase& c = GetParam();
    // Used by the not_executable case: the file exists and looks like a script, but it is created
    // without the execute permission.
    WriteAll(dir.File("plain"), "#!/bin/sh\n");
    std::string command = c.command;
    // For "FAKE(fail)" the closing bracket is at 9, so 4 characters are taken from position 5:
    // "fail". Anything after the bracket is dropped, since Command adds the port and HEX words
    // itself.
    if (command.rfind("FAKE(", 0) == 0) command = Command(command.substr(5, command.find(')') - 5));
    // Only the first DIR/ is replaced, so a command in the table can name one such path.
    const auto pos = command.find("DIR/");
    if (pos != std::string::npos) command.replace(pos, 4, dir.File(""));
    std::vector<std::string> args = {"upload", Programs()};
    // An empty command leaves the option out altogether. With no settings file in the test's
    // folder, zunavrexc then has no command from anywhere, which is the no_command case.
    if (!command.empty()) args.insert(args.end(), {"--programmer", command});
    for (std::string option : c.options) {
        if (option.rfind("DIR/", 0) == 0) option = dir.File(option.substr(4));
        args.push_back(option);
    }
    const Outcome r = Exec(args);
    EXPECT_EQ(r.code, c.code) << r.err;
    for (const std::string& s : c.said)
        EXPECT_NE(r.err.find(s), std::string::npos) << s << "\nin:\n" << r.err;
    if (!c.timeLimited) {
        EXPECT_EQ(ToolRan(), c.toolRuns);
    } else if (std::filesystem::exists(record + "/child")) {
        EXPECT_NE(r.err.find("en attente du robot\n"), std::string::npos) << r.err;
    }
    EXPECT_TRUE(RecordedProcessesGone(record));
    EXPECT_TRUE(NothingLeftInTmp());
}

// The cases without --port either use a command without {port} or fail because of it. bad_timeout
// lacks a port too, yet must answer with the usage text: the options are judged before the
// command's needs.
INSTANTIATE_TEST_SUITE_P(
    Cases, UploadFailureTest,
    ::testing::Values(
        FailureCase{"no_command",
                    "",
                    {"--port", "/dev/null"},
                    2,
                    {"Aucune commande de programmation n'est réglée",
                     "avrdude -c arduino -p m328p -P {port} -b 115200 -U flash:w:{hex}:i"},
                    false},
        FailureCase{"missing_tool",
                    "zunavrex-no-such-tool -U {hex}",
                    {},
                    2,
                    {"Outil de programmation introuvable : zunavrex-no-such-tool\n",
                     "c'est un paquet Debian : sudo apt install"},
                    false},
        FailureCase{"not_executable",
                    "'DIR/plain' -U {hex}",
                    {},
                    2,
                    {"Impossible de lancer l'outil de programmation : ", "permission refusée"},
                    false},
        FailureCase{"failed",
                    "FAKE(fail)",
                    {"--port", "/dev/null"},
                    4,
                    {"programmer is not responding\n",
                     "L'outil de programmation a échoué (code de sortie 3)\n"},
                    true},
        FailureCase{"permission_denied",
                    "FAKE(denied)",
                    {"--port", "/dev/null"},
                    4,
                    {"Le port série ne peut pas être ouvert faute de permission : /dev/null\n",
                     "groupe dialout : sudo adduser $USER dialout"},
                    true},
        FailureCase{"port_absent",
                    "FAKE(fail)",
                    {"--port", "DIR/ttyNONE"},
                    4,
                    {"Le port série n'est pas un périphérique présent : ", "ttyNONE\n",
                     "Ports série présents"},
                    true},
        FailureCase{"timed_out",
                    "FAKE(hang)",
                    {"--port", "/dev/null", "--timeout", "1"},
                    4,
                    {"L'outil de programmation n'a pas fini en 1 s"},
                    true,
                    true},
        FailureCase{"timed_out_ignoring_term",
                    "FAKE(stubborn)",
                    {"--port", "/dev/null", "--timeout", "1"},
                    4,
                    {"n'a pas fini en 1 s"},
                    true,
                    true},
        FailureCase{"no_port",
                    "FAKE(ok)",
                    {},
                    2,
                    {"contient {port} mais aucun port série n'est indiqué"},
                    false},
        FailureCase{"unclosed_quote", "tool '{hex}", {}, 2, {"guillemet non fermé"}, false},
        FailureCase{"bad_timeout", "FAKE(ok)", {"--timeout", "0"}, 2, {"Usage :"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UploadTest, TheToolsC1ControlsAreEscaped) {
    const Outcome r =
        Exec({"upload", Programs(), "--programmer", Command("c1"), "--port", "/dev/null"});
    EXPECT_EQ(r.code, 0);
    // A raw 0x9B byte and its UTF-8 form C2 9B both stand for a control that some terminals obey,
    // as in "clear the screen" here, so both are shown as text. The é, also two bytes, goes
    // through untouched, which shows that not every byte above 0x7F is escaped.
    EXPECT_EQ(r.err, "a\\x9B[2Jb\nc\\xC2\\x9Bd\né\nLes programmes ont été envoyés au robot\n");
}

// 96 MB without a line end under a 64 MB address-space limit: the line goes out in pieces,
// whole, and the run ends well.
TEST_F(UploadTest, OutputWithoutLineEndsIsPassedOnInBoundedMemory) {
    CliRunOptions options;
#if !defined(__SANITIZE_ADDRESS__) // which needs more address space than the limit
    // Below the 96 MB line the tool prints, so collecting the line before passing it on would run
    // out of address space.
    options.memoryLimit = 64u << 20;
#endif
    const CliRun r = RunZunavrexc(
        {"upload", Programs(), "--programmer", Command("flood"), "--port", "/dev/null"}, options);
    EXPECT_EQ(r.code, 0) << r.err.substr(0, 200);
    const std::string end = "€\nLes programmes ont été envoyés au robot\n";
    // An ASSERT, because the substr below throws if the text is shorter than 96 MB.
    ASSERT_EQ(r.err.size(), (96u << 20) + end.size());
    // The first byte that is not an x sits at exactly 96 MB, which proves in one search that none
    // was lost, added or altered. The three-byte € that follows must come through whole too.
    EXPECT_EQ(r.err.find_first_not_of('x'), 96u << 20);
    EXPECT_EQ(r.err.substr(96u << 20), end);
    EXPECT_TRUE(RecordedProcessesGone(record));
}

// --timeout ends the tool's child in a session of its own too. The time limit is doubled
// until the tool had the time to start that child before it ran out.
TEST_F(UploadTest, ATimeOutEndsAChildInItsOwnSession) {
    // At most seven runs, with limits of 1, 2, 4 and so on up to 64 s. A quick machine leaves at
    // the first, and a loaded one gets the longer limits it needs.
    for (int seconds = 1; seconds <= 64; seconds *= 2) {
        // Emptied before each run, so that a process number found afterwards belongs to this run
        // and not to the one before.
        std::filesystem::remove_all(record);
        std::filesystem::create_directories(record);
        const Outcome r = Exec({"upload", Programs(), "--programmer", Command("session_hang"),
                                "--port", "/dev/null", "--timeout", std::to_string(seconds)});
        EXPECT_EQ(r.code, 4) << r.err;
        const pid_t child = RecordedPid(record + "/child");
        // Zero means that no child was recorded: the limit ran out too early to prove anything, so
        // the next run gets twice the time.
        if (child == 0) continue;
        EXPECT_NE(r.err.find("n'a pas fini en " + std::to_string(seconds) + " s"),
                  std::string::npos)
            << r.err;
        // The child left the tool's session and process group, so a signal sent to that group does
        // not reach it. Its own number is therefore checked apart from the tool's.
        EXPECT_TRUE(ProcessGone(child));
        EXPECT_TRUE(ProcessGone(RecordedPid(record + "/pid")));
        return;
    }
    ADD_FAILURE() << "the tool never started its child";
}

// Programme 0 runs on into programme 1 without "Fin du programme": it compiles, and check
// finds an error.
ProgramSet EndForgotten() {
    ProgramSet set;
    set.Append(0, DcStart(1, 1, 0, 0));
    set.Append(0, Wait(1000));
    set.Append(0, Stop(true, false, false));
    set.Append(1, DcStart(0, 0, 1, 0));
    set.Append(1, Wait(1000));
    set.Append(1, Stop(false, true, false));
    set.Append(1, End());
    return set;
}

struct ErrorCase {
    const char* name;
    bool hex;   // the compiled HEX is given instead of the program file
    bool force; // --force
};

class UploadErrorTest : public UploadTest, public ::testing::WithParamInterface<ErrorCase> {};

// The same programs go in as a program file and as HEX, and the same finding, down to the line
// number, is expected of both: what is judged is the programs, not the format they came in.
TEST_P(UploadErrorTest, ProgramsWithAnErrorAreSentOnlyWhenForced) {
    std::string input = Programs(EndForgotten());
    if (GetParam().hex) {
        input = dir.File("oubli.hex");
        // The compile must succeed although the programs hold an error: only upload refuses them,
        // and without that the HEX cases would have no input.
        ASSERT_EQ(Exec({"compile", Programs(EndForgotten()), "-o", input}).code, 0);
    }
    // --keep-hex is given in every case so that a refused run can be seen to write no HEX file
    // even where one was asked for.
    std::vector<std::string> args = {"upload", input,       "--programmer", Command("ok"),
                                     "--port", "/dev/null", "--keep-hex",   dir.File("kept.hex")};
    if (GetParam().force) args.push_back("--force");
    const Outcome r = Exec(args);
    const std::string finding = "erreur : Le programme 0 peut aller au-delà de sa dernière ligne "
                                "sans \"Fin du programme\" : il continue dans le programme 1 "
                                "(pgm:0 ligne:3)\n";
    // With --force the finding is not even printed: the text is exactly that of an ordinary
    // upload.
    if (GetParam().force) {
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_TRUE(ToolRan());
        EXPECT_EQ(r.err, "Programmation terminée\nLes programmes ont été envoyés au robot\n");
        return;
    }
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, finding + "1 erreur, 0 avertissement, 0 information\n"
                               "Les programmes contiennent des erreurs : ils ne sont pas envoyés "
                               "(--force les envoie quand même)\n");
    EXPECT_FALSE(ToolRan());
    EXPECT_FALSE(std::filesystem::exists(dir.File("kept.hex")));
    EXPECT_TRUE(NothingLeftInTmp());
}

INSTANTIATE_TEST_SUITE_P(Cases, UploadErrorTest,
                         ::testing::Values(ErrorCase{"program_file", false, false},
                                           ErrorCase{"program_file_forced", false, true},
                                           ErrorCase{"hex_file", true, false},
                                           ErrorCase{"hex_file_forced", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UploadTest, ACommandWithoutTheHexFileIsRefused) {
    // The command has no {port} either, so leaving out --port is not an error of its own and the
    // refusal can only concern {hex}.
    const Outcome r = Exec({"upload", Programs(), "--programmer", kFake + " " + record + " ok"});
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("ne contient pas {hex}"), std::string::npos);
    EXPECT_FALSE(ToolRan());
}

TEST_F(UploadTest, ProgramsThatDoNotCompileRunNoTool) {
    ProgramSet set;
    // The set holds no programme of that name, so the compile fails. The status is 1, the one for
    // errors in the programs, not the 2 of a wrong command or setting.
    set.Append(0, Call("nulle part"));
    const Outcome r =
        Exec({"upload", Programs(set), "--programmer", Command("ok"), "--port", "/dev/null"});
    EXPECT_EQ(r.code, 1);
    EXPECT_FALSE(ToolRan());
    EXPECT_TRUE(NothingLeftInTmp());
}

TEST_F(UploadTest, TheSettingsFileGivesTheCommandAndTheOptionsOverrideIt) {
    WriteAll(dir.File("config/zunavrex/zunavrex.conf"),
             "[General]\nrecentFiles=@Invalid()\n\n[upload]\ncommand=\"" + Command("ok") +
                 "\"\nport=/dev/set\ntimeout=30\n");
    EXPECT_EQ(Exec({"upload", Programs()}).code, 0);
    EXPECT_EQ(RecordedArgs(record).at(1), "/dev/set");
    EXPECT_EQ(Exec({"upload", Programs(), "--port", "/dev/given"}).code, 0);
    EXPECT_EQ(RecordedArgs(record).at(1), "/dev/given");
    // The file's command works, as the two runs above show, so status 2 proves that the option
    // replaced it.
    EXPECT_EQ(Exec({"upload", Programs(), "--programmer", "zunavrex-no-such-tool {hex}"}).code, 2);
}

// A hand-edited settings file: the key given last counts, as in the editor; a value QSettings
// would read as a list stops the run, naming its line, unless the option stands for it.
TEST_F(UploadTest, AHandEditedSettingsFileIsReadAsTheEditorReadsIt) {
    const std::string settings = dir.File("config/zunavrex/zunavrex.conf");
    // Had the first command counted, the run would end with status 2 for a missing tool. The text
    // after the semicolon must not become part of the port.
    WriteAll(settings, "[upload]\ncommand=zunavrex-no-such-tool {hex}\nport=/dev/first ; old\n"
                       "command=\"" +
                           Command("ok") + "\"\nport=/dev/last ; new\n");
    EXPECT_EQ(Exec({"upload", Programs()}).code, 0);
    EXPECT_EQ(RecordedArgs(record).at(1), "/dev/last");

    // The run above left its traces, and ToolRan would take them for those of the refused run.
    std::filesystem::remove_all(record);
    std::filesystem::create_directories(record);
    WriteAll(settings,
             "[upload]\n\nport=/dev/ttyUSB0,/dev/ttyUSB1\ncommand=\"" + Command("ok") + "\"\n");
    const Outcome refused = Exec({"upload", Programs()});
    EXPECT_EQ(refused.code, 2);
    EXPECT_EQ(refused.err, "Le réglage upload/port de la ligne 3 de " + settings +
                               " ne se lit pas comme l'éditeur le lit : une virgule hors des "
                               "guillemets en fait une liste\n");
    EXPECT_FALSE(ToolRan());
    EXPECT_EQ(Exec({"upload", Programs(), "--port", "/dev/given"}).code, 0);
    EXPECT_EQ(RecordedArgs(record).at(1), "/dev/given");
}

TEST_F(UploadTest, APortPresentFailsWithoutBeingCalledAbsent) {
    PtyPair pty(dir.File("ttyV0"), dir.File("ttyV1"));
    if (pty.Missing()) GTEST_SKIP() << "socat is needed";
    ASSERT_TRUE(pty.Ok()) << "socat made no pseudo-terminals";
    const Outcome r =
        Exec({"upload", Programs(), "--programmer", Command("fail"), "--port", dir.File("ttyV0")});
    EXPECT_EQ(r.code, 4);
    // This one word excludes both the message that the port is not a device present and the list
    // of ports present that follows it.
    EXPECT_EQ(r.err.find("présent"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("permission"), std::string::npos) << r.err;
}

// Our own look at the port after a failure: a device we may not open is the dialout group's
// matter. As root every device opens, so the run is made as another user then. That user must
// reach and read all the run uses, whatever the umask and wherever the build and the temporary
// folder are (a home of mode 0700, say): the executable with its template, the fake tool, the
// programs, the port and the folders written to are put in a folder of the test's own under
// /tmp, which every user may enter, and opened to all.
TEST_F(UploadTest, APortWithoutPermissionIsExplained) {
    namespace fs = std::filesystem;
    std::string program = ZUNAVREXC_PATH;
    std::string fake = kFake;
    std::string programs = Programs();
    std::string recordHere = record;
    // Declared before the pseudo-terminals below, so that it is destroyed after them: the folder
    // goes only once nothing uses the links in it.
    std::optional<TempDir> open;
    const bool asOther = ::geteuid() == 0;
    if (asOther) {
        open.emplace("/tmp");
        // Mode 0755: the other user may enter, read and run, but not write.
        const fs::perms readable = fs::perms::owner_all | fs::perms::group_read |
                                   fs::perms::group_exec | fs::perms::others_read |
                                   fs::perms::others_exec;
        const auto Copy = [&](const std::string& from, const std::string& to) {
            fs::copy_file(from, to);
            fs::permissions(to, readable);
            return to;
        };
        fs::permissions(open->Path(), readable);
        fs::create_directory(open->File("bin"));
        fs::permissions(open->File("bin"), readable);
        program = Copy(program, open->File("bin/zunavrexc"));
        Copy((fs::path(ZUNAVREXC_PATH).parent_path() / "robot.hxx").string(),
             open->File("bin/robot.hxx"));
        fake = Copy(fake, open->File("bin/fake_programmer"));
        programs = Copy(programs, open->File("a.pgm"));
        recordHere = open->File("rec");
        for (const std::string& d : {recordHere, open->File("tmp")}) {
            fs::create_directory(d);
            // Set after creation because the umask limits the mode create_directory gives. The
            // other user must create files in both folders: the tool's record in one, temporary
            // files in the other.
            fs::permissions(d, fs::perms::all);
        }
        Set("TMPDIR", open->File("tmp"));
    }
    const std::string port = (open ? open->Path() : dir.Path()).string() + "/ttyV0";
    // The second name is the first with its last character changed, so ttyV0 gives ttyV1 in the
    // same folder.
    PtyPair pty(port, port.substr(0, port.size() - 1) + "1");
    if (pty.Missing()) GTEST_SKIP() << "socat is needed";
    ASSERT_TRUE(pty.Ok()) << "socat made no pseudo-terminals";
    // Built by hand because Command uses the tool and record folder of the fixture, which the
    // other user may be unable to reach.
    const std::string command = "'" + fake + "' '" + recordHere + "' fail -P {port} -U {hex}";
    std::vector<std::string> args = {"upload", programs, "--programmer", command, "--port", port};
    if (asOther) {
        const std::optional<std::string> setpriv = FindOnPath("setpriv");
        if (!setpriv) GTEST_SKIP() << "setpriv is needed to run as another user";
        ASSERT_EQ(::chmod(pty.Device().c_str(), 0600), 0);
        // setpriv's options come first, then the program it is to run and that program's own
        // arguments. --clear-groups matters: a supplementary group kept from root could still open
        // the port. program must be inserted here, before the next line gives it another value.
        args.insert(args.begin(), {"--reuid=65534", "--regid=65534", "--clear-groups", program});
        program = *setpriv;
    } else {
        // Without root the run is made as the device's owner, so the mode must take away the
        // owner's access too.
        ASSERT_EQ(::chmod(pty.Device().c_str(), 0), 0);
    }
    Outcome r;
    r.code = RunProcess(program, args, dir.File(".stdout"), dir.File(".stderr"));
    r.err = ReadAll(dir.File(".stderr"));
    EXPECT_EQ(r.code, 4) << r.err;
    // Shows that the explanation follows a run of the tool that failed, and not a refusal to start
    // it.
    EXPECT_TRUE(fs::exists(recordHere + "/pid")) << "the tool did not run:\n" << r.err;
    EXPECT_NE(
        r.err.find("Le port série ne peut pas être ouvert faute de permission : " + port + "\n"),
        std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("sudo adduser $USER dialout"), std::string::npos) << r.err;
}

TEST_F(UploadTest, AnInterruptEndsTheToolAndItsChildren) {
    const std::string programs = Programs();
    const std::string command = Command("hang");
    std::vector<char*> argv;
    const std::vector<std::string> args = {ZUNAVREXC_PATH, "upload", programs,   "--programmer",
                                           command,        "--port", "/dev/null"};
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string errPath = dir.File(".stderr");
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = 0;
    // Spawned rather than run through Exec, which waits for the end: the test must go on and send
    // its signal while the upload is under way.
    ASSERT_EQ(posix_spawn(&pid, ZUNAVREXC_PATH, &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    // The interrupt comes once the tool has printed and started its child, which it records
    // after printing.
    int status = 0;
    pid_t ended = 0;
    // Ends in one of two ways: the child file appears and ended is still 0, or the run stopped
    // early and ended is its number. The second would leave nothing to interrupt, hence the check
    // that follows.
    while (!std::filesystem::exists(record + "/child") &&
           (ended = ::waitpid(pid, &status, WNOHANG)) == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(ended, 0) << "ended before its tool started its child: " << ReadAll(errPath);
    ::kill(pid, SIGTERM);
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // A normal exit, not a death by signal: zunavrexc catches SIGTERM, and so can end its tool and
    // remove its files before it leaves with status 4.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 4);
    EXPECT_NE(ReadAll(errPath).find("en attente du robot\n"), std::string::npos)
        << ReadAll(errPath);
    EXPECT_NE(ReadAll(errPath).find("Envoi annulé"), std::string::npos) << ReadAll(errPath);
    EXPECT_TRUE(RecordedProcessesGone(record));
    EXPECT_TRUE(NothingLeftInTmp());
}

} // namespace
} // namespace zunavrex
