// The programming command: its words as a shell would split them, but nothing run; the
// placeholders filled inside words in one pass; the setting's faults; the failures explained.

#include "model/cp1252.h"
#include "model/texts.h"
#include "upload/upload_texts.h"
#include "upload/upload.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace zunavrex {
namespace {

using Words = std::vector<std::string>;

// A row's words are compared only when ok is true, so the refused rows leave them empty. The name
// becomes the test's suffix, so it has to be unique in its suite and made of letters, digits and
// underscores.
struct SplitCase {
    const char* name;
    std::string line;
    bool ok;
    Words words;
};

class SplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTest, WordsAsAShellSplitsThemWithoutRunningAnything) {
    Words words;
    EXPECT_EQ(SplitCommandLine(GetParam().line, words), GetParam().ok);
    // What a refused line leaves in words is not checked, so callers can rely on the result alone.
    if (GetParam().ok) {
        EXPECT_EQ(words, GetParam().words);
    }
}

// Quotes group and vanish, pieces that touch form one word, and '' still gives an empty word.
// Within double quotes a backslash goes only before a quote or another backslash, so "u\v" keeps
// its own. In unclosed_double the line ends in "a\": the backslash turns the last quote into a
// plain character, and the open one has no end.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitTest,
    ::testing::Values(
        SplitCase{"blanks", "  avrdude\t-c  arduino \n", true, {"avrdude", "-c", "arduino"}},
        SplitCase{"empty", "   ", true, {}},
        SplitCase{"single_quotes", "tool 'a b' 'x\"y' ''", true, {"tool", "a b", "x\"y", ""}},
        SplitCase{"double_quotes",
                  R"(tool "a b" "q\"r" "s\\t" "u\v")",
                  true,
                  {"tool", "a b", "q\"r", "s\\t", "u\\v"}},
        SplitCase{"backslash", R"(tool a\ b \'c)", true, {"tool", "a b", "'c"}},
        SplitCase{"glued", R"(tool -U'flash:w:'"{hex}":i)", true, {"tool", "-Uflash:w:{hex}:i"}},
        SplitCase{
            "shell_words_stay_words",
            "tool ; rm -rf ~ $(id) `id` | cat > f && x",
            true,
            {"tool", ";", "rm", "-rf", "~", "$(id)", "`id`", "|", "cat", ">", "f", "&&", "x"}},
        SplitCase{"unclosed_single", "tool 'a", false, {}},
        SplitCase{"unclosed_double", "tool \"a\\\"", false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The path holds {port} and the port holds {hex}, so a second pass over the result would show at
// once. {hex}{port}{x} becomes the path, then the port, then {x}, an unknown name left as it is.
// Three words go in and three come out, although the values hold blanks and a semicolon.
TEST(FillPlaceholders, ReplacesInsideWordsInOnePass) {
    const Words filled = FillPlaceholders({"-Uflash:w:{hex}:i", "-P{port}", "{hex}{port}{x}"},
                                          "/t/a b;$(id){port}.hex", "-{hex} x");
    EXPECT_EQ(filled, (Words{"-Uflash:w:/t/a b;$(id){port}.hex:i", "-P-{hex} x",
                             "/t/a b;$(id){port}.hex-{hex} x{x}"}));
}

// The error is compared only for rows with ok false; the others leave it empty.
struct PrepareCase {
    const char* name;
    std::string line;
    std::string port;
    bool ok;
    UserMessage error;
};

class PrepareTest : public ::testing::TestWithParam<PrepareCase> {};

TEST_P(PrepareTest, RefusesASettingThatCannotWork) {
    UploadRequest request;
    request.commandLine = GetParam().line;
    // The HEX path is the same in every row, so the rows differ only by the command line and the
    // port.
    request.hexPath = "/tmp/p.hex";
    request.port = GetParam().port;
    const PreparedCommand prepared = PrepareCommand(request);
    EXPECT_EQ(prepared.ok, GetParam().ok);
    if (!GetParam().ok) {
        EXPECT_EQ(prepared.error, GetParam().error);
    }
}

// Each refused row has a single fault, so the message expected does not hang on the order of the
// checks: no_hex has a port, and no_port has both placeholders. An empty port is accepted as long
// as the line does not ask for {port}.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrepareTest,
    ::testing::Values(
        PrepareCase{"ok", "tool -P {port} {hex}", "/dev/ttyUSB0", true, {}},
        PrepareCase{"ok_without_port", "tool {hex}", "", true, {}},
        PrepareCase{"none", "  ", "", false, NoProgrammerMessage()},
        PrepareCase{"quote", "tool '{hex}", "", false, UnclosedQuoteMessage("tool '{hex}")},
        PrepareCase{"no_hex", "tool -P {port}", "x", false, NoHexPlaceholderMessage()},
        PrepareCase{"no_port", "tool -P {port} {hex}", "", false, NoPortMessage()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UploadTexts, NoCommandGivesAnExampleLine) {
    // The message is held in Cp1252 while the literals below are UTF-8; without the conversion the
    // accents would not match.
    const std::string text = Cp1252ToUtf8(NoProgrammerMessage().text);
    EXPECT_NE(text.find("Outils > Préférences ..."), std::string::npos);
    EXPECT_NE(text.find("avrdude -c arduino -p m328p -P {port} -b 115200 -U flash:w:{hex}:i"),
              std::string::npos);
}

// The status is the exit code for Exited and the signal's number for Signalled, as the rows below
// pass it on to the messages.
ProgramOutcome Ended(ProgramEnd end, int status = 0) {
    ProgramOutcome outcome;
    outcome.end = end;
    outcome.status = status;
    outcome.path = "avrdude";
    return outcome;
}

// The messages are compared as a whole list, so one missing, one too many or two swapped fail the
// row.
struct ExplainCase {
    const char* name;
    std::string port;
    ProgramOutcome end;
    std::string output;
    std::vector<UserMessage> said;
};

class ExplainTest : public ::testing::TestWithParam<ExplainCase> {};

TEST_P(ExplainTest, SaysWhatWentWrong) {
    UploadRequest request;
    request.commandLine = "avrdude -P {port} -U flash:w:{hex}:i";
    request.port = GetParam().port;
    // The limit is a number found nowhere else in the rows: timed_out ends with status 15 and
    // expects 42, which shows that the message takes the limit and not the status.
    request.timeLimit = std::chrono::seconds(42);
    EXPECT_EQ(
        ExplainUpload(request, GetParam().end, GetParam().output, {"/dev/ttyACM0", "/dev/ttyS0"}),
        GetParam().said);
}

// Ended sets no error number; this outcome needs one, since the message expected carries it.
ProgramOutcome NotExecutable() {
    ProgramOutcome outcome = Ended(ProgramEnd::NotExecutable);
    outcome.error = EACCES;
    return outcome;
}

// /dev/null is a device that exists, so the rows using it get no hint about the port, save
// permission_in_output, where the hint comes from the tool's own output. The cancelled row names
// an absent port on purpose: after a cancel nothing is said about it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExplainTest,
    ::testing::Values(
        ExplainCase{"done", "/dev/null", Ended(ProgramEnd::Exited), "", {UploadDoneMessage()}},
        ExplainCase{"not_found",
                    "/dev/null",
                    Ended(ProgramEnd::NotFound),
                    "",
                    {ToolNotFoundMessage("avrdude"), ToolInstallMessage()}},
        ExplainCase{"not_executable",
                    "/dev/null",
                    NotExecutable(),
                    "",
                    {ToolCannotStartMessage("avrdude", EACCES)}},
        ExplainCase{"failed_port_fine",
                    "/dev/null",
                    Ended(ProgramEnd::Exited, 1),
                    "not responding",
                    {ToolFailedMessage(1)}},
        ExplainCase{"permission_in_output",
                    "/dev/null",
                    Ended(ProgramEnd::Exited, 1),
                    "ser_open(): can't open device: Permission denied\n",
                    {ToolFailedMessage(1), PortPermissionMessage("/dev/null"), DialoutMessage()}},
        ExplainCase{"port_absent",
                    "/dev/zunavrex-none",
                    Ended(ProgramEnd::Exited, 1),
                    "",
                    {ToolFailedMessage(1), PortAbsentMessage("/dev/zunavrex-none"),
                     PortsPresentMessage("/dev/ttyACM0, /dev/ttyS0")}},
        ExplainCase{"timed_out",
                    "/dev/null",
                    Ended(ProgramEnd::TimedOut, 15),
                    "",
                    {ToolTimedOutMessage(42)}},
        ExplainCase{"signalled",
                    "/dev/null",
                    Ended(ProgramEnd::Signalled, 11),
                    "",
                    {ToolSignalledMessage(11)}},
        ExplainCase{"cancelled",
                    "/dev/zunavrex-none",
                    Ended(ProgramEnd::Cancelled, 15),
                    "",
                    {UploadCancelledMessage()}}),
    [](const auto& info) { return std::string(info.param.name); });

// With no port to propose, the last message says so instead of listing the ports present.
TEST(ExplainUpload, NoPortPresent) {
    UploadRequest request;
    request.commandLine = "tool -P {port} {hex}";
    request.port = "/dev/zunavrex-none";
    EXPECT_EQ(ExplainUpload(request, Ended(ProgramEnd::Exited, 2), "", {}),
              (std::vector<UserMessage>{ToolFailedMessage(2), PortAbsentMessage(request.port),
                                        NoPortPresentMessage()}));
}

} // namespace
} // namespace zunavrex
