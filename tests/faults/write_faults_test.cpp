// Saving a program file, writing a HEX file and `zunavrexc compile` when the write cannot
// complete: each ends in its French error and leaves the directory exactly as it was (the
// earlier file byte for byte, no temporary file left), and a failed save keeps Modified.
//
// A write that fails part way is a child process whose file size limit (RLIMIT_FSIZE, with
// SIGXFSZ ignored) is far below the file's size. /dev/full is tried as a target too, but the
// writers replace a file through a temporary file in the target's directory, so a device is
// never written into: it is refused before anything is written, which is what is checked.

#include "compiler/compile.h"
#include "compiler/hex_file.h"
#include "fault_support.h"
#include "model/program_file.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zunavrex::faults {
namespace {

// Save and Hex call the library functions in a forked child; Command runs the zunavrexc
// executable.
enum class Writer { Save, Hex, Command };
enum class Fault { PartWay, MissingDirectory, TargetIsDirectory, DevFull, LinkToDevFull };

const char* const kSaveCaption = "Erreur lors de l'enregistrement";
const char* const kOpenCaption = "Erreur d'ouverture du fichier";
const std::string kEarlier = "the earlier file\r\n";

// What a writer reported: success, the messages as "text | caption" in UTF-8, and Modified.
struct Outcome {
    // modified has a meaning only for Writer::Save; the other writers leave it false.
    bool ok = false;
    std::vector<std::string> messages;
    bool modified = false;
};

// Turns an outcome into text, the form in which a child can hand it to the parent. The first line
// holds two digits, ok and modified, and each message follows on its own line: a failed save that
// kept Modified starts with "01". A message must not contain a line break, or Decode would read it
// as two.
std::string Encode(const Outcome& o) {
    std::string s = std::string(o.ok ? "1" : "0") + (o.modified ? "1" : "0") + "\n";
    for (const std::string& m : o.messages)
        s += m + "\n";
    return s;
}

// Reverses Encode. If the first line is not exactly two characters long, as when the child ended
// without output, both flags stay false and the outcome counts as a failure.
Outcome Decode(const ChildResult& child) {
    Outcome o;
    std::istringstream in(child.output);
    std::string line;
    std::getline(in, line);
    o.ok = line.size() == 2 && line[0] == '1';
    o.modified = line.size() == 2 && line[1] == '1';
    while (std::getline(in, line))
        o.messages.push_back(line);
    return o;
}

// Holds the folder, programs and compiled result that the tests of this file share, and runs a
// chosen writer on them. set_ must stay declared before compiled_, because members are initialised
// in that order and the compilation reads set_.
class Files {
  public:
    explicit Files(int lines)
        : set_(WaitLines(lines)), compiled_(CompilePrograms(set_, [](const std::string&) {})) {
        WriteFile(dir_.File("input.pgm"), EncodeProgramFile(set_));
        WriteFile(dir_.File("robot.hxx"), ":0400000001020304F2\r\n");
    }

    const TempDir& Dir() const { return dir_; }
    // To be checked before a Hex write, which dereferences the compiled image.
    bool Compiled() const { return compiled_.ok; }

    // Runs one writer in a child process and reports what it said.
    Outcome Write(Writer writer, const std::string& target, const std::string& templ,
                  ChildLimits limits) const {
        // The command's printed lines become the messages as they are, so they carry no " |
        // caption" part.
        if (writer == Writer::Command) {
            const ChildResult child = RunExecutable(
                ZUNAVREXC_PATH, {"compile", dir_.File("input.pgm"), "-o", target, "-t", templ},
                limits);
            EXPECT_TRUE(child.exited) << "zunavrexc ended by signal " << child.status;
            Outcome o;
            // A command ended by a signal counts as failed, and the expectation above reports the
            // signal.
            o.ok = child.exited && child.status == 0;
            if (child.exited) {
                // A refused or failed compile must end with status 2; any other nonzero status is
                // an error of its own.
                EXPECT_TRUE(child.status == 0 || child.status == 2) << child.status;
            }
            std::istringstream in(child.output);
            for (std::string line; std::getline(in, line);)
                o.messages.push_back(line);
            return o;
        }
        // The limits apply to the child alone, so the test process can still write its files.
        // Changes the child makes to its memory do not reach the parent, which is why the outcome
        // travels back as text.
        const ChildResult child = RunInChild(
            [&] {
                Outcome o;
                if (writer == Writer::Save) {
                    EditorState state;
                    state.Modified = true;
                    const Result r = SavePrograms(set_, target);
                    if (r.ok) state.Modified = false; // as the window does after a save
                    o.ok = r.ok;
                    // A save reports its first error, while the HEX branch below passes on all of
                    // them, which the test with two faults relies on.
                    if (!r.ok)
                        o.messages.push_back(
                            Utf8(r.errors.front().text + " | " + r.errors.front().caption));
                    o.modified = state.Modified;
                } else {
                    const Result r =
                        WriteHexFile(target, templ, compiled_.starts, *compiled_.image);
                    o.ok = r.ok;
                    for (const UserMessage& m : r.errors)
                        o.messages.push_back(Utf8(m.text + " | " + m.caption));
                }
                return Encode(o);
            },
            limits);
        // Fails the test if the child crashed or exited with an error, so that an outcome decoded
        // from its missing output is not taken for an ordinary refusal.
        EXPECT_TRUE(child.exited && child.status == 0)
            << "child ended with " << (child.exited ? "status " : "signal ") << child.status;
        return Decode(child);
    }

  private:
    TempDir dir_;
    ProgramSet set_;
    Compilation compiled_;
};

// Gives the message without the path and cause that the command adds. A write that starts and then
// fails has its own text, and the four other faults share the one for a file that could not be
// created. For Hex the caption changes with the text as well.
std::string Expected(Writer writer, bool partWay) {
    switch (writer) {
    case Writer::Save:
        return partWay ? std::string("Impossible d'écrire le fichier en entier | ") + kSaveCaption
                       : std::string("Impossible de créer le fichier | ") + kSaveCaption;
    case Writer::Hex:
        return partWay ? "Impossible d'écrire le fichier demandé en entier | Erreur d'écriture "
                         "du fichier"
                       : std::string("Impossible de créer le fichier demandé | ") + kOpenCaption;
    case Writer::Command:
        return partWay ? "Impossible d'écrire le fichier demandé en entier"
                       : "Impossible de créer le fichier demandé";
    }
    // Reached only for a value outside the enumeration.
    return {};
}

// The names go into test names, which may hold only letters, digits and underscores; together they
// give, for example, "SavePrograms_DevFull".
const char* Name(Writer w) {
    return w == Writer::Save ? "SavePrograms" : w == Writer::Hex ? "WriteHexFile" : "zunavrexc";
}

const char* Name(Fault f) {
    switch (f) {
    case Fault::PartWay:
        return "WriteFailsPartWay";
    case Fault::MissingDirectory:
        return "DirectoryMissing";
    case Fault::TargetIsDirectory:
        return "TargetIsDirectory";
    case Fault::DevFull:
        return "DevFull";
    case Fault::LinkToDevFull:
        return "LinkToDevFull";
    }
    return "";
}

using WriteCase = std::tuple<Writer, Fault>;

class WriteFault : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WriteFault, EndsInItsMessageAndLeavesEveryFileAsItWas) {
    const auto [writer, fault] = GetParam();
    // 2000 lines: a 129 KB program file and a 17 KB HEX file, both far above the 4 KB limit.
    Files files(2000);
    // Checked first, because without a compiled image the HEX writer would have nothing to write.
    ASSERT_TRUE(files.Compiled());
    const TempDir& dir = files.Dir();
    std::string target = dir.File("target.out");
    ChildLimits limits;
    switch (fault) {
    case Fault::PartWay:
        // The parent writes the earlier file, without any limit; only the child that tries to
        // replace it is held to 4096 bytes.
        WriteFile(target, kEarlier);
        limits.fileSize = 4096;
        break;
    case Fault::MissingDirectory:
        // The folder "missing" is never created, so the target's directory does not exist.
        target = dir.File("missing/target.out");
        break;
    case Fault::TargetIsDirectory:
        fs::create_directory(target);
        // The file inside lets the snapshot show that the directory kept its content and not
        // merely its name.
        WriteFile(target + "/inside", kEarlier);
        break;
    case Fault::DevFull:
        // This target lies outside the test's folder, so the snapshot cannot see it; the checks on
        // /dev at the end take its place.
        target = "/dev/full";
        break;
    case Fault::LinkToDevFull:
        // The link itself lies in the test's folder and its target in /dev, so this case is
        // covered by the snapshot and by the checks on /dev.
        fs::create_symlink("/dev/full", target);
        break;
    }
    // Must follow the switch, so that what each case sets up belongs to the expected state.
    const auto before = Snapshot(dir.Path());

    const Outcome outcome = files.Write(writer, target, dir.File("robot.hxx"), limits);

    EXPECT_FALSE(outcome.ok);
    // The command line names the file as given and the cause.
    const char* cause = fault == Fault::PartWay             ? "fichier trop grand"
                        : fault == Fault::MissingDirectory  ? "fichier ou dossier introuvable"
                        : fault == Fault::TargetIsDirectory ? "c'est un dossier"
                                                            : "ce n'est pas un fichier ordinaire";
    // For the target /dev/full this gives " : /dev/full : ce n'est pas un fichier ordinaire". The
    // library's messages carry no path or cause.
    const std::string suffix =
        writer == Writer::Command ? " : " + target + " : " + cause : std::string();
    // Comparing whole lists also rules out a second message.
    EXPECT_EQ(outcome.messages,
              std::vector<std::string>{Expected(writer, fault == Fault::PartWay) + suffix});
    if (writer == Writer::Save) {
        EXPECT_TRUE(outcome.modified) << "a failed save cleared Modified";
    }
    EXPECT_EQ(Snapshot(dir.Path()), before);
    if (fault == Fault::PartWay) {
        EXPECT_EQ(ReadFile(target), kEarlier);
    }
    // Root could replace an entry of /dev, so these cases check that /dev/full is still a
    // character device and that no entry's name starts with ".full.". rfind with position 0 can
    // match only at the start and then returns 0.
    if (fault == Fault::DevFull || fault == Fault::LinkToDevFull) {
        struct stat st {};
        ASSERT_EQ(::stat("/dev/full", &st), 0);
        EXPECT_TRUE(S_ISCHR(st.st_mode)) << "/dev/full was replaced";
        for (const auto& entry : fs::directory_iterator("/dev"))
            EXPECT_NE(entry.path().filename().string().rfind(".full.", 0), 0u)
                << "temporary file left in /dev: " << entry.path();
    }
}

// Combines three writers with five faults into fifteen tests.
INSTANTIATE_TEST_SUITE_P(
    Writers, WriteFault,
    ::testing::Combine(::testing::Values(Writer::Save, Writer::Hex, Writer::Command),
                       ::testing::Values(Fault::PartWay, Fault::MissingDirectory,
                                         Fault::TargetIsDirectory, Fault::DevFull,
                                         Fault::LinkToDevFull)),
    [](const ::testing::TestParamInfo<WriteCase>& info) {
        return std::string(Name(std::get<0>(info.param))) + "_" + Name(std::get<1>(info.param));
    });

// The same writes succeed without a fault, so the failures above come from the fault alone.
class WriteWithoutFault : public ::testing::TestWithParam<Writer> {};

TEST_P(WriteWithoutFault, ReplacesTheEarlierFile) {
    Files files(2000);
    const std::string target = files.Dir().File("target.out");
    WriteFile(target, kEarlier);
    // Default limits and the same 2000 lines as in the failing case, so the file size limit is the
    // only difference.
    const Outcome outcome = files.Write(GetParam(), target, files.Dir().File("robot.hxx"), {});
    EXPECT_TRUE(outcome.ok);
    EXPECT_TRUE(outcome.messages.empty());
    // The result must exceed 4096 bytes; otherwise the part-way case would never reach its limit
    // and would prove nothing.
    EXPECT_GT(ReadFile(target).size(), 4096u);
    if (GetParam() == Writer::Save) {
        // The other half of the Modified check: a successful save does clear it.
        EXPECT_FALSE(outcome.modified);
    }
}

INSTANTIATE_TEST_SUITE_P(Writers, WriteWithoutFault,
                         ::testing::Values(Writer::Save, Writer::Hex, Writer::Command),
                         [](const ::testing::TestParamInfo<Writer>& info) {
                             return std::string(Name(info.param));
                         });

// A template that cannot be read, also by root (whom permissions do not stop): a directory,
// a dangling link, a FIFO (which must not block the compile), or no file at all.
enum class Template { Directory, DanglingLink, Fifo, Missing };

const char* Name(Template t) {
    switch (t) {
    case Template::Directory:
        return "TemplateIsDirectory";
    case Template::DanglingLink:
        return "TemplateIsDanglingLink";
    case Template::Fifo:
        return "TemplateIsFifo";
    case Template::Missing:
        return "TemplateMissing";
    }
    return "";
}

using TemplateCase = std::tuple<Writer, Template>;

class TemplateFault : public ::testing::TestWithParam<TemplateCase> {};

TEST_P(TemplateFault, EndsInItsMessageAndLeavesTheEarlierOutput) {
    const auto [writer, kind] = GetParam();
    // Twenty lines are enough here, since the writer must give up before any output is put in
    // place.
    Files files(20);
    const TempDir& dir = files.Dir();
    // The name differs from robot.hxx on purpose of the checks below: the library's message says
    // robot.hxx whatever path it was given, while the command's message gives this path.
    const std::string templ = dir.File("broken.hxx");
    switch (kind) {
    case Template::Directory:
        fs::create_directory(templ);
        break;
    case Template::DanglingLink:
        fs::create_symlink(dir.File("nowhere.hxx"), templ);
        break;
    case Template::Fifo:
        // No process ever opens the other end, so an ordinary blocking open for reading would wait
        // forever and the test would hang.
        ASSERT_EQ(::mkfifo(templ.c_str(), 0600), 0);
        break;
    case Template::Missing:
        // Nothing is created, so the path simply leads nowhere.
        break;
    }
    const std::string target = dir.File("out.hex");
    WriteFile(target, kEarlier);
    const auto before = Snapshot(dir.Path());

    const Outcome outcome = files.Write(writer, target, templ, {});

    EXPECT_FALSE(outcome.ok);
    const std::string message = "Impossible d'ouvrir le fichier 'robot.hxx'";
    // The command line names the template given, with the cause.
    const char* cause = kind == Template::Directory ? "c'est un dossier"
                        : kind == Template::Fifo    ? "ce n'est pas un fichier ordinaire"
                                                    : "fichier ou dossier introuvable";
    // A dangling link and a missing file give the same cause, because opening either fails for
    // want of a file. The directory and the FIFO exist and are refused for their kind.
    EXPECT_EQ(outcome.messages, std::vector<std::string>{writer == Writer::Command
                                                             ? "Impossible d'ouvrir le fichier '" +
                                                                   templ + "' : " + cause
                                                             : message + " | " + kOpenCaption});
    // The broken template is part of the snapshot too, so it must survive along with the earlier
    // output.
    EXPECT_EQ(Snapshot(dir.Path()), before);
}

// Writer::Save is left out because SavePrograms takes no template.
INSTANTIATE_TEST_SUITE_P(Writers, TemplateFault,
                         ::testing::Combine(::testing::Values(Writer::Hex, Writer::Command),
                                            ::testing::Values(Template::Directory,
                                                              Template::DanglingLink,
                                                              Template::Fifo, Template::Missing)),
                         [](const ::testing::TestParamInfo<TemplateCase>& info) {
                             return std::string(Name(std::get<0>(info.param))) + "_" +
                                    Name(std::get<1>(info.param));
                         });

class TemplateAndTargetFault : public ::testing::TestWithParam<Writer> {};

// Both paths fail at once. The writer must not stop at the first problem: it reports the template,
// then the target, in that order, so the user learns of both in one run.
TEST_P(TemplateAndTargetFault, ReportsBothInOrder) {
    Files files(20);
    const TempDir& dir = files.Dir();
    const auto before = Snapshot(dir.Path());
    const Outcome outcome =
        files.Write(GetParam(), dir.File("missing/out.hex"), dir.File("missing.hxx"), {});
    EXPECT_FALSE(outcome.ok);
    // The library's messages end in the same caption for both faults, whereas the command puts the
    // path and the cause there.
    const std::string suffix =
        GetParam() == Writer::Command ? "" : std::string(" | ") + kOpenCaption;
    const bool command = GetParam() == Writer::Command;
    const std::string missing = " : fichier ou dossier introuvable";
    EXPECT_EQ(
        outcome.messages,
        (std::vector<std::string>{
            command ? "Impossible d'ouvrir le fichier '" + dir.File("missing.hxx") + "'" + missing
                    : "Impossible d'ouvrir le fichier 'robot.hxx'" + suffix,
            command ? "Impossible de créer le fichier demandé : " + dir.File("missing/out.hex") +
                          missing
                    : "Impossible de créer le fichier demandé" + suffix}));
    // The folder "missing" must not have been created on the way to the target.
    EXPECT_EQ(Snapshot(dir.Path()), before);
}

INSTANTIATE_TEST_SUITE_P(Writers, TemplateAndTargetFault,
                         ::testing::Values(Writer::Hex, Writer::Command),
                         [](const ::testing::TestParamInfo<Writer>& info) {
                             return std::string(Name(info.param));
                         });

} // namespace
} // namespace zunavrex::faults
