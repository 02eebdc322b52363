// An output that is one of its inputs: `zunavrexc compile`, `print` and `import` refuse it,
// whether named as given, through a symbolic or a hard link, or by another path to a name that
// does not exist yet, and write nothing; WriteHexFile refuses its template as the output.

#include "compiler/compile.h"
#include "compiler/hex_file.h"
#include "fault_support.h"
#include "model/program_file.h"

#include <gtest/gtest.h>

namespace zunavrex::faults {
namespace {

// One command line that names an input as its output, with the two parts of the message that vary.
// needsPrint marks the commands that exist only in a build with the printout.
struct SameFileCase {
    const char* name;
    std::vector<std::string> args; // "@" stands for the test's directory
    std::string output;            // the output as given, "@" as above
    const char* what;              // what the message says the output is
    bool needsPrint = false;
};

// Replaces a leading "@" by the directory: with "/tmp/x", "@/p.pgm" becomes "/tmp/x/p.pgm". Words
// such as "compile" or "-o", and an empty string, pass through unchanged.
std::string In(const std::string& dir, const std::string& s) {
    return s.empty() || s[0] != '@' ? s : dir + s.substr(1);
}

// The cases reach the same file by equal text, by a link, or through "sub/..". In
// CompileOverMissingTemplate neither path exists, so there is no inode to compare and the two must
// be recognised from where their names lead.
std::vector<SameFileCase> Cases() {
    return {
        {"CompileOverProgramFile",
         {"compile", "@/p.pgm", "-o", "@/p.pgm"},
         "@/p.pgm",
         "le fichier des programmes"},
        {"CompileThroughLink",
         {"compile", "@/p.pgm", "-o", "@/link.hex"},
         "@/link.hex",
         "le fichier des programmes"},
        {"CompileThroughHardLink",
         {"compile", "@/p.pgm", "-o", "@/hard.pgm"},
         "@/hard.pgm",
         "le fichier des programmes"},
        {"CompileOtherPath",
         {"compile", "@/p.pgm", "-o", "@/sub/../p.pgm"},
         "@/sub/../p.pgm",
         "le fichier des programmes"},
        {"CompileOverTemplate",
         {"compile", "@/p.pgm", "-o", "@/t.hxx", "-t", "@/t.hxx"},
         "@/t.hxx",
         "le modèle"},
        {"CompileOverMissingTemplate",
         {"compile", "@/p.pgm", "-o", "@/sub/../new.hxx", "-t", "@/new.hxx"},
         "@/sub/../new.hxx",
         "le modèle"},
        {"PrintOverProgramFile",
         {"print", "@/p.pgm", "--pdf", "@/p.pgm"},
         "@/p.pgm",
         "le fichier des programmes",
         true},
        {"PrintThroughLink",
         {"print", "@/p.pgm", "--pdf", "@/link.hex"},
         "@/link.hex",
         "le fichier des programmes",
         true},
        {"ImportOverHexFile",
         {"import", "@/in.hex", "-o", "@/in.hex"},
         "@/in.hex",
         "le fichier HEX lu"},
    };
}

class OutputIsInput : public ::testing::TestWithParam<SameFileCase> {};

TEST_P(OutputIsInput, IsRefusedAndNothingIsWritten) {
    const SameFileCase& c = GetParam();
#ifndef ZUNAVREX_PRINTS
    if (c.needsPrint) GTEST_SKIP() << "built without the printout";
#endif
    TempDir dir;
    const ProgramSet set = WaitLines(20);
    // All cases share one set of files. The program file and the template are valid, so a refusal
    // can come only from the choice of output.
    WriteFile(dir.File("p.pgm"), EncodeProgramFile(set));
    WriteFile(dir.File("t.hxx"), ":0400000001020304F2\r\n");
    const Compilation compiled = CompilePrograms(set, [](const std::string&) {});
    // Makes a real HEX file for the import case, which reads it and names it as output.
    ASSERT_TRUE(
        WriteHexFile(dir.File("in.hex"), dir.File("t.hxx"), compiled.starts, *compiled.image).ok);
    fs::create_symlink(dir.File("p.pgm"), dir.File("link.hex"));
    // A hard link needs its file to exist already, and "sub" below must exist for "@/sub/../p.pgm"
    // to resolve.
    fs::create_hard_link(dir.File("p.pgm"), dir.File("hard.pgm"));
    fs::create_directory(dir.File("sub"));
    // Taken once all files and links are in place, so the comparison at the end covers them all.
    const auto before = Snapshot(dir.Path());

    std::vector<std::string> args;
    for (const std::string& a : c.args)
        args.push_back(In(dir.Path(), a));
    const ChildResult child = RunExecutable(ZUNAVREXC_PATH, args);

    ASSERT_TRUE(child.exited);
    EXPECT_EQ(child.status, 2);
    // The whole output is compared, so any further message, or a result printed before the
    // refusal, fails the test.
    EXPECT_EQ(child.output, "Le fichier de sortie '" + In(dir.Path(), c.output) + "' est " +
                                c.what + " : rien n'est écrit\n");
    EXPECT_EQ(Snapshot(dir.Path()), before);
}

INSTANTIATE_TEST_SUITE_P(Commands, OutputIsInput, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<SameFileCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(OutputIsTemplate, WriteHexFileRefusesIt) {
    TempDir dir;
    const std::string templ = dir.File("robot.hxx");
    WriteFile(templ, ":0400000001020304F2\r\n");
    const Compilation compiled = CompilePrograms(WaitLines(4), [](const std::string&) {});
    // Calls the library directly with one path in both places, so the refusal is shown not to
    // depend on checks made by the command line.
    const Result r = WriteHexFile(templ, templ, compiled.starts, *compiled.image);
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(Utf8(r.errors[0].text),
              "Le fichier de sortie '" + templ + "' est le modèle : rien n'est écrit");
    EXPECT_EQ(Utf8(r.errors[0].caption), "Erreur d'ouverture du fichier");
    // The template must still hold its single record; opening it for writing before the check
    // would have emptied it.
    EXPECT_EQ(ReadFile(templ), ":0400000001020304F2\r\n");
}

} // namespace
} // namespace zunavrex::faults
