// The text form on the command line: `text`, `import` of a text, `diff`, and `git diff` through
// `zunavrexc text` as a textconv driver, all run as the built executable on real files.

#include "model/program_file.h"
#include "model/text_form.h"
#include "run_process.h"
#include "test_lines.h"

#include <gtest/gtest.h>

namespace zunavrex {
namespace {

using namespace test;

struct Outcome {
    int code = -1;
    std::string out;
    std::string err;
};

class TextCommandTest : public ::testing::Test {
  protected:
    TempDir dir;

    Outcome Exec(const std::string& program, const std::vector<std::string>& args) {
        Outcome r;
        r.code = RunProcess(program, args, dir.File(".stdout"), dir.File(".stderr"));
        r.out = ReadAll(dir.File(".stdout"));
        r.err = ReadAll(dir.File(".stderr"));
        return r;
    }
    Outcome Z(const std::vector<std::string>& args) { return Exec(ZUNAVREXC_PATH, args); }

    std::string Save(const std::string& name, const ProgramSet& set) {
        const std::string path = dir.File(name);
        EXPECT_TRUE(SavePrograms(set, path).ok);
        return path;
    }
    std::string Write(const std::string& name, const std::string& bytes) {
        WriteAll(dir.File(name), bytes);
        return dir.File(name);
    }
};

ProgramSet Numbered(ProgramSet set) {
    ProgramSet out;
    for (int p = 0; p < kProgramCount; ++p) {
        std::int32_t n = 0;
        for (item it : set.Items(p)) {
            it.number = ++n;
            out.Append(p, it);
        }
    }
    return out;
}

const char* const kWorkedText = "# Zunavrex programmes 1\n"
                                "\n"
                                "Programme n°0\n"
                                "Moteur : DC1(+) DC2(-)\n"
                                "Attente : 1000 (ms)\n"
                                "Arret : DC1 DC2\n"
                                "Fin\n";

TEST_F(TextCommandTest, TextToStandardOutputOrIntoAFile) {
    const std::string pgm = Save("a.pgm", Numbered(WorkedExample()));
    const Outcome out = Z({"text", pgm});
    EXPECT_EQ(out.code, 0);
    EXPECT_EQ(out.out, kWorkedText);
    EXPECT_EQ(out.err, "");

    const Outcome file = Z({"text", "-o", dir.File("a.txt"), pgm});
    EXPECT_EQ(file.code, 0);
    EXPECT_EQ(file.out, "");
    EXPECT_EQ(ReadAll(dir.File("a.txt")), kWorkedText);

    const Outcome same = Z({"text", pgm, "-o", pgm});
    EXPECT_EQ(same.code, 2);
    EXPECT_NE(same.err.find("rien n'est écrit"), std::string::npos);

    const Outcome missing = Z({"text", dir.File("none.pgm")});
    EXPECT_EQ(missing.code, 2);
    EXPECT_EQ(missing.err, "Impossible d'ouvrir le fichier : " + dir.File("none.pgm") +
                               " : fichier ou dossier introuvable\n");
    EXPECT_EQ(Z({"text"}).code, 2);
    EXPECT_EQ(Z({"text", pgm, "-p", "1"}).code, 2);
}

TEST_F(TextCommandTest, ImportRecognisesATextByItsContent) {
    // Any records at all, back byte for byte through text and import.
    ProgramSet odd = Numbered(WorkedExample());
    item strange = Label("A\x1B");
    strange.labelText[5] = 'z';
    strange.reserved62[1] = 7;
    strange.number = -3;
    odd.Append(9, strange);
    odd.Append(9, Line(300));
    const std::string pgm = Save("odd.pgm", odd);
    ASSERT_EQ(Z({"text", pgm, "-o", dir.File("odd.data")}).code, 0);
    const Outcome imported = Z({"import", dir.File("odd.data"), "-o", dir.File("back.pgm")});
    EXPECT_EQ(imported.code, 0) << imported.err;
    EXPECT_EQ(ReadAll(dir.File("back.pgm")), ReadAll(pgm));

    // The listing of `list` reads too.
    const Outcome listed = Z({"list", pgm});
    const std::string list = Write("list.out", listed.out);
    EXPECT_EQ(Z({"import", list, "-o", dir.File("from-list.pgm")}).code, 0);

    // A bad line: its message, and nothing written.
    const std::string bad = Write("bad.txt", "Programme n°0\nFin\n\nMoteur DC1\n");
    const Outcome refused = Z({"import", bad, "-o", dir.File("never.pgm")});
    EXPECT_EQ(refused.code, 2);
    EXPECT_EQ(refused.err, "ligne 4 : action inconnue « Moteur DC1 » : " + bad + "\n");
    EXPECT_FALSE(std::filesystem::exists(dir.File("never.pgm")));

    const std::string good = Write("good.txt", "Programme n°0\nFin\n");
    const Outcome same = Z({"import", good, "-o", good});
    EXPECT_EQ(same.code, 2);
    EXPECT_EQ(same.err, "Le fichier de sortie '" + good + "' est le texte lu : rien n'est écrit\n");
    EXPECT_EQ(ReadAll(good), "Programme n°0\nFin\n");

    // A HEX file still goes to the HEX import.
    const std::string hex = Write("x.hex", ":00000001FF\n");
    EXPECT_EQ(Z({"import", hex, "-o", dir.File("never.pgm")}).code, 2);
    EXPECT_FALSE(std::filesystem::exists(dir.File("never.pgm")));
}

TEST_F(TextCommandTest, DiffShowsTheChangedLinesOfEachProgram) {
    ProgramSet a = Numbered(WorkedExample());
    a.Append(4, Label("X"));
    ProgramSet b = a;
    b.ReplaceItem(0, 1, Wait(500));
    const std::string pa = Save("a.pgm", a);
    const std::string pb = Save("b.pgm", b);

    const Outcome changed = Z({"diff", pa, pb});
    EXPECT_EQ(changed.code, 1);
    EXPECT_EQ(changed.out, "Programme n°0\n"
                           "@@ -1,4 +1,4 @@\n"
                           " ligne:1 ->Moteur : DC1(+) DC2(-)\n"
                           "-ligne:2 ->Attente : 1000 (ms)\n"
                           "+ligne:2 ->Attente : 500 (ms)\n"
                           " ligne:3 ->Arret : DC1 DC2\n"
                           " ligne:4 ->Fin\n");
    EXPECT_EQ(Z({"diff", pa, pb, "-p", "4"}).code, 0);
    EXPECT_EQ(Z({"diff", pa, pa}).code, 0);
    EXPECT_EQ(Z({"diff", pa, pa}).out, "");

    // A text form against its program file: the same programs.
    ASSERT_EQ(Z({"text", pa, "-o", dir.File("a.txt")}).code, 0);
    EXPECT_EQ(Z({"diff", dir.File("a.txt"), pa}).code, 0);

    // Only hidden bytes differ: the annotations show them.
    ProgramSet c = a;
    item hidden = Wait(1000);
    hidden.number = 2;
    hidden.reserved15 = 4;
    c.ReplaceItem(0, 1, hidden);
    c.DeleteItem(0, 1);
    c.InsertItem(0, 1, hidden);
    const Outcome annotated = Z({"diff", pa, Save("c.pgm", c)});
    EXPECT_EQ(annotated.code, 1);
    EXPECT_NE(annotated.out.find("-ligne:2 ->Attente : 1000 (ms)\n"
                                 "+ligne:2 ->Attente : 1000 (ms) {octet15=4}\n"),
              std::string::npos)
        << annotated.out;

    // A line inserted far from the others: context lines and a hunk of its own.
    ProgramSet longA;
    for (int i = 0; i < 40; ++i)
        longA.Append(1, Wait(static_cast<std::uint32_t>(i + 1)));
    longA = Numbered(longA);
    ProgramSet longB = longA;
    longB.DeleteItem(1, 5);
    longB.InsertItem(1, 30, Return());
    const Outcome hunks = Z({"diff", Save("la.pgm", longA), Save("lb.pgm", longB)});
    EXPECT_EQ(hunks.code, 1);
    EXPECT_NE(hunks.out.find("@@ -3,7 +3,6 @@\n ligne:3 ->Attente : 3 (ms)\n"), std::string::npos)
        << hunks.out;
    EXPECT_NE(hunks.out.find("-ligne:6 ->Attente : 6 (ms)\n ligne:6 ->Attente : 7 (ms)\n"),
              std::string::npos)
        << hunks.out;
    EXPECT_NE(hunks.out.find("+ligne:31 ->Retour de sous pgm\n"), std::string::npos) << hunks.out;

    const std::string badText = Write("bad.txt", "Programme n°0\nMoteur DC1\n");
    const Outcome error = Z({"diff", pa, badText});
    EXPECT_EQ(error.code, 2);
    EXPECT_EQ(error.err, "ligne 2 : action inconnue « Moteur DC1 » : " + badText + "\n");
    EXPECT_EQ(Z({"diff", pa}).code, 2);
    EXPECT_EQ(Z({"diff", pa, pb, "-o", "x"}).code, 2);
}

// `text` between single quotes for the shell, which git runs a textconv command through.
std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

TEST_F(TextCommandTest, GitDiffShowsProgramChangesThroughTheTextconvDriver) {
    const auto git = FindOnPath("git");
    if (!git) GTEST_SKIP() << "git is not installed";
    const std::string repo = dir.File("repo");
    std::filesystem::create_directory(repo);
    const auto Git = [&](std::vector<std::string> args) {
        args.insert(args.begin(),
                    {"-C", repo, "-c", "user.name=Test", "-c", "user.email=test@example.invalid",
                     "-c", "commit.gpgsign=false"});
        return Exec(*git, args);
    };
    ASSERT_EQ(Git({"init", "-q"}).code, 0);
    WriteAll(repo + "/.gitattributes", "*.pgm diff=zunavrex\n");
    ASSERT_EQ(Git({"config", "diff.zunavrex.textconv", ShellQuoted(ZUNAVREXC_PATH) + " text"}).code,
              0);
    ProgramSet set = Numbered(WorkedExample());
    ASSERT_TRUE(SavePrograms(set, repo + "/robot.pgm").ok);
    ASSERT_EQ(Git({"add", "."}).code, 0);
    ASSERT_EQ(Git({"commit", "-q", "-m", "first"}).code, 0);
    set.ReplaceItem(0, 1, Wait(500));
    ASSERT_TRUE(SavePrograms(set, repo + "/robot.pgm").ok);

    const Outcome diff = Git({"diff", "--no-color"});
    EXPECT_EQ(diff.code, 0) << diff.err;
    EXPECT_NE(diff.out.find("-Attente : 1000 (ms)\n+Attente : 500 (ms)\n"), std::string::npos)
        << diff.out;
    ASSERT_EQ(Git({"commit", "-q", "-a", "-m", "second"}).code, 0);
    const Outcome log = Git({"log", "-p", "--no-color"});
    EXPECT_NE(log.out.find("+Attente : 500 (ms)\n"), std::string::npos) << log.out;
}

} // namespace
} // namespace zunavrex
