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

// These tests check that programs keep their content between the binary program file, the text
// form and the listing, and that comparisons show just what changed. The fixture runs an
// executable, sends its two streams to files in a temporary folder and reads them back into an
// Outcome. GitRepo uses the same path to run git in an isolated repository, where git in turn
// starts the text command as its converter. Most sets go through Numbered first, because a line
// whose number differs from its position is written with an extra annotation.
struct Outcome {
    int code = -1;
    std::string out;
    std::string err;
};

class TextCommandTest : public ::testing::Test {
  protected:
    TempDir dir;

    // Both streams go through two fixed file names in dir. They are read back before returning, so
    // the next call can reuse the names.
    Outcome Exec(const std::string& program, const std::vector<std::string>& args) {
        Outcome r;
        r.code = RunProcess(program, args, dir.File(".stdout"), dir.File(".stderr"));
        r.out = ReadAll(dir.File(".stdout"));
        r.err = ReadAll(dir.File(".stderr"));
        return r;
    }
    Outcome Z(const std::vector<std::string>& args) { return Exec(ZUNAVREXC_PATH, args); }

  public:
    // Public because GitRepo is not derived from the fixture and cannot reach the protected Exec.
    Outcome Run(const std::string& program, const std::vector<std::string>& args) {
        return Exec(program, args);
    }

  protected:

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

// Rebuilds the set with each program's lines numbered from 1, as a text form read back would
// number them. Items are copied, so the caller's set keeps its own numbers.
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

// No line carries a {numero=...} annotation, which holds only while the set it is compared with
// has been through Numbered.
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

    // The option comes before the file here and after it in the next call; both orders are
    // accepted.
    const Outcome file = Z({"text", "-o", dir.File("a.txt"), pgm});
    EXPECT_EQ(file.code, 0);
    EXPECT_EQ(file.out, "");
    EXPECT_EQ(ReadAll(dir.File("a.txt")), kWorkedText);

    // Writing over the program being read is refused with code 2 before the file is touched, and
    // the message says so.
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
    // This record holds what the plain action text cannot show: a control byte in the label, a
    // byte beyond the end of the two-character label, a reserved byte and a negative number.
    // Losing any of them would break the byte comparison below.
    item strange = Label("A\x1B");
    strange.labelText[5] = 'z';
    strange.reserved62[1] = 7;
    strange.number = -3;
    odd.Append(9, strange);
    odd.Append(9, Line(300));
    const std::string pgm = Save("odd.pgm", odd);
    // The name odd.data says nothing about the format, so import has to recognise the text by what
    // it contains.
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
    // The exit code alone would not prove that the input survived, so its content is read again.
    EXPECT_EQ(ReadAll(good), "Programme n°0\nFin\n");

    // A HEX file still goes to the HEX import.
    const std::string hex = Write("x.hex", ":00000001FF\n");
    EXPECT_EQ(Z({"import", hex, "-o", dir.File("never.pgm")}).code, 2);
    EXPECT_FALSE(std::filesystem::exists(dir.File("never.pgm")));
}

TEST_F(TextCommandTest, DiffShowsTheChangedLinesOfEachProgram) {
    ProgramSet a = Numbered(WorkedExample());
    // Program 4 is the same on both sides. It must not appear in the full comparison, and
    // comparing it alone must give code 0.
    a.Append(4, Label("X"));
    ProgramSet b = a;
    b.ReplaceItem(0, 1, Wait(500));
    const std::string pa = Save("a.pgm", a);
    const std::string pb = Save("b.pgm", b);

    // The codes follow the usual diff convention: 0 for no difference, 1 for differences and 2 for
    // an error.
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
    // Same action and same number as the line it replaces, so the plain text of both is identical.
    // Only the annotation of byte 15 tells them apart, and the unchanged side gets none.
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
    // Nothing can be escaped inside single quotes, so each quote closes the string, adds an
    // escaped quote and opens it again: it's becomes 'it'\''s'.
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// A git repository in the test's folder, git reading no settings of the user's or the machine's.
class GitRepo {
  public:
    // Keeps a reference to the fixture, which must outlive this object. The environment settings
    // apply to the whole test process, from which git inherits them, and they are not restored
    // afterwards.
    GitRepo(TextCommandTest& test, const std::string& git, const std::string& repo)
        : test_(test), git_(git), repo_(repo) {
        // Creates the repository folder as well when needed. The home folder sits inside it but
        // stays empty, and git does not track empty folders, so `add .` leaves it out.
        std::filesystem::create_directories(repo + "/.home");
        ::setenv("HOME", (repo + "/.home").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (repo + "/.home").c_str(), 1);
        ::setenv("GIT_CONFIG_GLOBAL", "/dev/null", 1);
        ::setenv("GIT_CONFIG_NOSYSTEM", "1", 1);
        ::setenv("GIT_PAGER", "cat", 1);
    }
    // Taken by value because the global options are put in front. Git accepts -C and -c only
    // before the subcommand, so they cannot be appended.
    Outcome operator()(std::vector<std::string> args) const {
        args.insert(args.begin(),
                    {"-C", repo_, "-c", "user.name=Test", "-c", "user.email=test@example.invalid",
                     "-c", "commit.gpgsign=false", "-c", "core.hooksPath=/dev/null"});
        return test_.Run(git_, args);
    }

  private:
    TextCommandTest& test_;
    std::string git_;
    std::string repo_;
};

TEST_F(TextCommandTest, GitDiffShowsProgramChangesThroughTheTextconvDriver) {
    const auto git = FindOnPath("git");
    if (!git) GTEST_SKIP() << "git is not installed";
    const std::string repo = dir.File("repo");
    std::filesystem::create_directory(repo);
    const GitRepo Git(*this, *git, repo);
    ASSERT_EQ(Git({"init", "-q"}).code, 0);
    // Ties the files to a driver name only. The command behind that name is set in the
    // configuration just below, and git needs both before the first diff.
    WriteAll(repo + "/.gitattributes", "*.pgm diff=zunavrex\n");
    // Git hands this string to a shell and adds the path of the file to convert at its end, so the
    // path of the executable must be quoted and `text` must come last.
    ASSERT_EQ(Git({"config", "diff.zunavrex.textconv", ShellQuoted(ZUNAVREXC_PATH) + " text"}).code,
              0);
    ProgramSet set = Numbered(WorkedExample());
    ASSERT_TRUE(SavePrograms(set, repo + "/robot.pgm").ok);
    ASSERT_EQ(Git({"add", "."}).code, 0);
    ASSERT_EQ(Git({"commit", "-q", "-m", "first"}).code, 0);
    set.ReplaceItem(0, 1, Wait(500));
    ASSERT_TRUE(SavePrograms(set, repo + "/robot.pgm").ok);

    const Outcome diff = Git({"diff", "--no-color"});
    // Without --exit-code, git diff gives 0 even when there are changes, so the code shows only
    // that the conversion worked.
    EXPECT_EQ(diff.code, 0) << diff.err;
    // The plain text form is used here, so the match also requires that the replaced line still
    // has the number of its place; otherwise a {numero=...} would follow the text.
    EXPECT_NE(diff.out.find("-Attente : 1000 (ms)\n+Attente : 500 (ms)\n"), std::string::npos)
        << diff.out;
    ASSERT_EQ(Git({"commit", "-q", "-a", "-m", "second"}).code, 0);
    const Outcome log = Git({"log", "-p", "--no-color"});
    EXPECT_NE(log.out.find("+Attente : 500 (ms)\n"), std::string::npos) << log.out;
}

// `list` then `import`: every line's action and label come back, whatever the label holds; a
// label the plain line would not give back is quoted, every other line is listed as before.
TEST_F(TextCommandTest, ImportOfListOutputGivesTheSameRecords) {
    struct Case {
        const char* label;
        const char* listed; // the label's part of the listed line
    };
    // A label is quoted when its plain form would be read back as something else: a valid
    // annotation at its end, a trailing blank, a control byte or a quote at its start. "a {b" is
    // no annotation and stays plain, as does a leading blank. A backslash in an unquoted label is
    // an ordinary character, so a\x41 comes back as those five characters and not as aA.
    const Case cases[] = {
        {"DEBUT", "DEBUT"},
        {"a{b}", "a{b}"},
        {"a {b", "a {b"},
        {"a\\x41", "a\\x41"},
        {"", ""},
        {"a {code=300}", "\"a {code=300}\""},
        {"a {numero=5}", "\"a {numero=5}\""},
        {"x {octet15=3, pas=2}", "\"x {octet15=3, pas=2}\""},
        {"a\x1B[31m", "\"a\\x1B[31m\""},
        {"a\tb", "\"a\\x09b\""},
        {"a\x81", "\"a\\x81\""},
        {"a ", "\"a \""},
        {" a", " a"},
        {"\"a\"", "\"\\\"a\\\"\""},
        {"\xE9t\xE9", "\xC3\xA9t\xC3\xA9"},
    };
    for (const Case& c : cases) {
        ProgramSet set;
        set.Append(2, Label(c.label));
        set.Append(2, Call(c.label));
        set.Append(2, Jump(c.label));
        set.Append(2, End());
        // The numbers have to match the positions, or the listing would carry annotations and the
        // imported file would differ in its number fields.
        set = Numbered(set);
        const Outcome listed = Z({"list", Save("l.pgm", set)});
        ASSERT_EQ(listed.code, 0) << c.label;
        // A std::string, since the expected text below is built with + and two character pointers
        // cannot be added.
        const std::string label = c.listed;
        EXPECT_EQ(listed.out, "Programme n°2\n"
                              "ligne:1 ->Label: " + label + "\n"
                              "ligne:2 ->Appel sous pgm :" + label + "\n"
                              "ligne:3 ->Saut en :" + label + "\n"
                              "ligne:4 ->Fin\n")
            << c.label;
        const Outcome imported =
            Z({"import", Write("l.txt", listed.out), "-o", dir.File("back.pgm")});
        ASSERT_EQ(imported.code, 0) << c.label << imported.err;
        // Comparing whole files covers every field of the records, not just the action and the
        // label.
        EXPECT_EQ(ReadAll(dir.File("back.pgm")), ReadAll(dir.File("l.pgm"))) << c.label;
    }
    // The empty label's line as the listing has always written it, its blank trimmed or not.
    const std::string empty = Write("e.txt", "Programme n°0\nligne:8 ->Label: \nLabel:\n");
    ASSERT_EQ(Z({"import", empty, "-o", dir.File("e.pgm")}).code, 0);
    ProgramSet read;
    ASSERT_TRUE(LoadPrograms(read, dir.File("e.pgm")).ok);
    ASSERT_EQ(read.Count(0), 2u);
    // The expected record is numbered 1 although the listing says ligne:8: on import the position
    // decides and the written number is dropped.
    EXPECT_EQ(read.Items(0)[0], Numbered([] {
                  ProgramSet s;
                  s.Append(0, Label(""));
                  return s;
              }())
                                    .Items(0)[0]);
    EXPECT_EQ(read.Items(0)[1].code, acLabel);
    EXPECT_EQ(LabelView(read.Items(0)[1]), "");
}

// What a line's `number` does to a comparison: the editor keeps a line's number when lines
// before it come or go, a text form read back numbers its lines by position, so a number that
// only follows its position is no change unless --numeros asks for the numbers.
TEST_F(TextCommandTest, DiffIgnoresTheLinesNumbersUnlessAsked) {
    // Twelve waits of 10 to 120 ms, all different, so each line in the expected output can be
    // traced to its origin.
    ProgramSet base;
    for (int i = 0; i < 12; ++i)
        base.Append(0, Wait(static_cast<std::uint32_t>(10 * (i + 1))));
    base = Numbered(base);
    // As the editor leaves it after the first line was deleted: numbers 2 to 12.
    ProgramSet edited = base;
    edited.DeleteItem(0, 0);
    // The same program read back from text: numbered 1 to 11.
    const ProgramSet reread = Numbered(edited);
    ProgramSet inserted = base;
    // Index 6 puts the new line at position 7, and the waits from 70 ms on move down by one.
    inserted.InsertItem(0, 6, Return());
    const ProgramSet insertedReread = Numbered(inserted);
    ProgramSet hidden = edited;
    item odd = hidden.Items(0)[4];
    odd.reserved15 = 9;
    hidden.ReplaceItem(0, 4, odd);

    struct Case {
        const char* what;
        // Both point to the sets declared above, which must outlive the table.
        const ProgramSet* a;
        const ProgramSet* b;
        bool numbers;
        int code;
        // Left empty and not compared when numbers is set; there only the code and the agreement
        // between the two file forms are checked.
        std::string out;
    };
    const std::string title = "Programme n°0\n";
    const Case cases[] = {
        {"renumbered only", &edited, &reread, false, 0, ""},
        {"one line inserted, the later ones renumbered", &base, &insertedReread, false, 1,
         title + "@@ -4,6 +4,7 @@\n"
                 " ligne:4 ->Attente : 40 (ms)\n"
                 " ligne:5 ->Attente : 50 (ms)\n"
                 " ligne:6 ->Attente : 60 (ms)\n"
                 "+ligne:7 ->Retour de sous pgm\n"
                 " ligne:8 ->Attente : 70 (ms)\n"
                 " ligne:9 ->Attente : 80 (ms)\n"
                 " ligne:10 ->Attente : 90 (ms)\n"},
        {"one line deleted", &base, &reread, false, 1,
         title + "@@ -1,4 +1,3 @@\n"
                 "-ligne:1 ->Attente : 10 (ms)\n"
                 " ligne:1 ->Attente : 20 (ms)\n"
                 " ligne:2 ->Attente : 30 (ms)\n"
                 " ligne:3 ->Attente : 40 (ms)\n"},
        {"hidden bytes: annotated, without the number", &reread, &hidden, false, 1,
         title + "@@ -2,7 +2,7 @@\n"
                 " ligne:2 ->Attente : 30 (ms)\n"
                 " ligne:3 ->Attente : 40 (ms)\n"
                 " ligne:4 ->Attente : 50 (ms)\n"
                 "-ligne:5 ->Attente : 60 (ms)\n"
                 "+ligne:5 ->Attente : 60 (ms) {octet15=9}\n"
                 " ligne:6 ->Attente : 70 (ms)\n"
                 " ligne:7 ->Attente : 80 (ms)\n"
                 " ligne:8 ->Attente : 90 (ms)\n"},
        {"--numeros: renumbered lines shown", &edited, &reread, true, 1, ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"diff", Save("a.pgm", *c.a), Save("b.pgm", *c.b)};
        if (c.numbers) args.push_back("--numeros");
        const Outcome got = Z(args);
        EXPECT_EQ(got.code, c.code) << c.what << got.err;
        if (!c.numbers) {
            EXPECT_EQ(got.out, c.out) << c.what;
        }
        // The text forms compare as their program files do.
        ASSERT_EQ(Z({"text", dir.File("a.pgm"), "-o", dir.File("a.txt")}).code, 0);
        ASSERT_EQ(Z({"text", dir.File("b.pgm"), "-o", dir.File("b.txt")}).code, 0);
        // Only the two paths are replaced, so --numeros stays in place for the case that uses it.
        // The output names no files, which lets it be compared as a whole.
        args[1] = dir.File("a.txt");
        args[2] = dir.File("b.txt");
        const Outcome text = Z(args);
        EXPECT_EQ(text.code, c.code) << c.what;
        EXPECT_EQ(text.out, got.out) << c.what;
    }
    // Asked for, the numbers show on every renumbered line, as before.
    const Outcome numbered = Z({"diff", Save("a.pgm", edited), Save("b.pgm", reread), "--numeros"});
    // The edited program still has number 2 on its first line, while the reread one has 1. The
    // text is equal, so the annotation is the whole difference.
    EXPECT_NE(numbered.out.find("-ligne:1 ->Attente : 20 (ms) {numero=2}\n"
                                "+ligne:1 ->Attente : 20 (ms) {numero=1}\n"),
              std::string::npos)
        << numbered.out;
    // Giving the option twice is an argument error with code 2, not a comparison with code 1.
    EXPECT_EQ(Z({"diff", dir.File("a.pgm"), dir.File("b.pgm"), "--numeros", "--numeros"}).code, 2);
}

TEST_F(TextCommandTest, TheComparingViewLeavesTheNumbersOutAndNamesAnUnreadableFile) {
    ProgramSet set = Numbered(WorkedExample());
    // The remaining lines keep numbers 2 to 4 at positions 1 to 3, so the lossless form has to
    // annotate each one.
    set.DeleteItem(0, 0);
    // After the deletion, index 1 is the Arret line. It then differs from the plain form by both
    // its number and a hidden byte, which shows that the view drops one and keeps the other.
    item hidden = set.Items(0)[1];
    hidden.reserved15 = 3;
    set.ReplaceItem(0, 1, hidden);
    const std::string pgm = Save("a.pgm", set);
    // The lossless form keeps the numbers; the view keeps all else.
    EXPECT_EQ(Z({"text", pgm}).out, "# Zunavrex programmes 1\n\nProgramme n°0\n"
                                    "Attente : 1000 (ms) {numero=2}\n"
                                    "Arret : DC1 DC2 {numero=3, octet15=3}\n"
                                    "Fin {numero=4}\n");
    const Outcome view = Z({"text", pgm, "--sans-numeros"});
    EXPECT_EQ(view.code, 0);
    EXPECT_EQ(view.out, "# Zunavrex programmes 1\n\nProgramme n°0\n"
                        "Attente : 1000 (ms)\n"
                        "Arret : DC1 DC2 {octet15=3}\n"
                        "Fin\n");
    ASSERT_EQ(Z({"text", pgm, "--sans-numeros", "-o", dir.File("view.txt")}).code, 0);
    EXPECT_EQ(ReadAll(dir.File("view.txt")), view.out);

    // A file that is no program file: one line in the view, an error otherwise.
    struct Case {
        const char* what;
        std::string path;
        std::string note;
    };
    // The files are written while the table is built. Netpbm images share the .pgm extension, so
    // the name alone cannot tell them from programs.
    const Case cases[] = {
        {"a Netpbm image", Write("image.pgm", "P5\n2 2\n255\n\x01\x02\x03\x04"),
         "fichier illisible : Le contenu du fichier n'est pas cohérent\n"},
        {"a file cut short", Write("cut.pgm", ReadAll(pgm).substr(0, 100)),
         "fichier illisible : Le contenu du fichier n'est pas cohérent\n"},
        {"no such file", dir.File("none.pgm"),
         "fichier illisible : Impossible d'ouvrir le fichier : fichier ou dossier introuvable\n"},
        {"a folder", dir.File(""),
         "fichier illisible : Impossible d'ouvrir le fichier : c'est un dossier\n"},
    };
    for (const Case& c : cases) {
        const Outcome note = Z({"text", "--sans-numeros", c.path});
        // Success is needed here because git gives up the whole diff or log when its converter
        // fails. The note on standard output takes the place of the content.
        EXPECT_EQ(note.code, 0) << c.what;
        EXPECT_EQ(note.out, c.note) << c.what;
        EXPECT_EQ(note.err, "") << c.what;
        const Outcome plain = Z({"text", c.path});
        EXPECT_EQ(plain.code, 2) << c.what;
        EXPECT_EQ(plain.out, "") << c.what;
        // With an output file the same option reports the failure, so a note never ends up in a
        // file that looks like a converted program.
        EXPECT_EQ(Z({"text", "--sans-numeros", c.path, "-o", dir.File("never.txt")}).code, 2)
            << c.what;
        EXPECT_FALSE(std::filesystem::exists(dir.File("never.txt"))) << c.what;
    }
}

// The driver as the manual page sets it up, through git itself: one deleted line in the
// editor's way is one line of `git diff`, and an unreadable file is one line of `git log -p`.
TEST_F(TextCommandTest, GitShowsOneChangedLineAndGoesPastAnUnreadableFile) {
    const auto git = FindOnPath("git");
    if (!git) GTEST_SKIP() << "git is not installed";
    // The blanks and accents check that the repository path reaches git as one argument,
    // unchanged.
    const std::string repo = dir.File("dépôt des élèves");
    std::filesystem::create_directory(repo);
    const GitRepo Git(*this, *git, repo);
    ASSERT_EQ(Git({"init", "-q"}).code, 0);
    WriteAll(repo + "/.gitattributes", "*.pgm diff=zunavrex\n");
    ASSERT_EQ(Git({"config", "diff.zunavrex.textconv",
                   ShellQuoted(ZUNAVREXC_PATH) + " text --sans-numeros"})
                  .code,
              0);
    ProgramSet set;
    for (int i = 0; i < 30; ++i)
        set.Append(0, Wait(static_cast<std::uint32_t>(i + 1)));
    set = Numbered(set);
    ASSERT_TRUE(SavePrograms(set, repo + "/robot.pgm").ok);
    // Matches the *.pgm pattern, so git sends this image through the driver too.
    WriteAll(repo + "/photo.pgm", "P5\n1 1\n255\n\x7F");
    ASSERT_EQ(Git({"add", "."}).code, 0);
    ASSERT_EQ(Git({"commit", "-q", "-m", "first"}).code, 0);
    set.DeleteItem(0, 2); // the editor keeps the later lines' numbers
    ASSERT_TRUE(SavePrograms(set, repo + "/robot.pgm").ok);
    WriteAll(repo + "/photo.pgm", "P5\n1 1\n255\n\x80");

    // Limited to the program, since the image has changed as well.
    const Outcome diff = Git({"diff", "--no-color", "--", "robot.pgm"});
    EXPECT_EQ(diff.code, 0) << diff.err;
    // The lines before the first hunk hold blob identifiers, which depend on the stored bytes, so
    // the comparison starts at the hunk.
    const std::size_t hunk = diff.out.find("@@");
    ASSERT_NE(hunk, std::string::npos) << diff.out;
    EXPECT_EQ(diff.out.substr(hunk), "@@ -3,7 +3,6 @@\n"
                                     " Programme n°0\n"
                                     " Attente : 1 (ms)\n"
                                     " Attente : 2 (ms)\n"
                                     "-Attente : 3 (ms)\n"
                                     " Attente : 4 (ms)\n"
                                     " Attente : 5 (ms)\n"
                                     " Attente : 6 (ms)\n")
        << diff.out;
    ASSERT_EQ(Git({"commit", "-q", "-a", "-m", "second"}).code, 0);
    const Outcome log = Git({"log", "-p", "--no-color"});
    EXPECT_EQ(log.code, 0) << log.err;
    // Both commits are shown, the image's change as its note.
    EXPECT_NE(log.out.find("-Attente : 3 (ms)\n"), std::string::npos) << log.out;
    // In the second commit both versions of the image turn into the same note, which leaves
    // nothing to show. This added line therefore comes from the first commit, where the file is
    // new.
    EXPECT_NE(log.out.find("+fichier illisible : Le contenu du fichier n'est pas cohérent\n"),
              std::string::npos)
        << log.out;
    // Git prints the newest commit first and indents messages by four spaces. Finding the older
    // message shows that the log went on past the changed image.
    EXPECT_NE(log.out.find("    first\n"), std::string::npos) << log.out;
}

// Two long programs that differ everywhere, in one hunk: each changed line shows whether its
// text is among the other side's changes (the look-up is a hash, so this stays linear).
TEST_F(TextCommandTest, DiffOfLongProgramsThatDifferEverywhere) {
    constexpr int kLines = 20000;
    ProgramSet a, b;
    for (int i = 0; i < kLines; ++i) {
        a.Append(0, Wait(static_cast<std::uint32_t>(i)));
        // The waits run backwards from 19999, and only those at multiples of 1000 are added to B:
        // 19999, 18999 and so on down to 999. Those indexes are all even, so each of the 20 waits
        // has the hidden byte set.
        item w = Wait(static_cast<std::uint32_t>(kLines - 1 - i));
        if (i % 2 == 0) w.reserved15 = 1;
        b.Append(0, Stepper(i % 100, i % 200));
        if (i % 1000 == 0) b.Append(0, w);
    }
    const Outcome got = Z({"diff", Save("a.pgm", Numbered(a)), Save("b.pgm", Numbered(b))});
    EXPECT_EQ(got.code, 1);
    std::size_t lines = 0, annotated = 0;
    for (std::size_t at = 0; (at = got.out.find('\n', at)) != std::string::npos; ++at)
        ++lines;
    for (std::size_t at = 0; (at = got.out.find("(ms) {octet15=1}", at)) != std::string::npos;
         ++at)
        ++annotated;
    // One title and one hunk header, then 20000 lines removed, 20000 steppers added and 20 waits
    // added. A second hunk or a line matched as common would change the total.
    EXPECT_EQ(lines, 2u + kLines + kLines + kLines / 1000);
    // The waits of B whose twin A removes, and those twins (A's have no hidden byte).
    EXPECT_EQ(annotated, kLines / 1000);
    EXPECT_NE(got.out.find("-ligne:20000 ->Attente : 19999 (ms)\n"), std::string::npos);
    EXPECT_NE(got.out.find("+ligne:1 ->Pas à pas : 0 (t=0 ms entre les pas)\n"), std::string::npos);
}

} // namespace
} // namespace zunavrex
