// zunavrexc in the environment's language: English messages for a table of failures under
// LANGUAGE=en, the same bytes as today under every French environment (a French locale,
// LANG=C, no locale at all, a language without a translation), and outputs that are the same
// files whatever the language.

#include "model/program_file.h"
#include "run_zunavrexc.h"
#include "test_lines.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zunavrex {
namespace {

using namespace test;

// Each test passes its own language variables to Run and compares exit status, texts or written
// files between environments. Bad and Worked give the two usual inputs, one that fails and one
// that succeeds, in the test's own folder.
class LanguageTest : public ::testing::Test {
  protected:
    TempDir dir;

    // The environment is taken by value because HOME is added to it. HOME is the test's own
    // folder, so files in the user's real home have no part in the result.
    CliRun Run(const std::vector<std::string>& args, std::vector<std::string> environment) {
        CliRunOptions options;
        environment.push_back("HOME=" + dir.Path().string());
        options.environment = environment;
        return RunZunavrexc(args, options);
    }

    // One byte that can be opened and read but is not a program, so the failure concerns the
    // content and not the access.
    std::string Bad() {
        const std::string path = dir.File("bad.pgm");
        WriteAll(path, "x");
        return path;
    }

    // Every call writes the same programs to the same path, so calling it twice in one test is
    // harmless.
    std::string Worked() {
        const std::string path = dir.File("worked.pgm");
        EXPECT_TRUE(SavePrograms(WorkedExample(), path).ok);
        return path;
    }
};

const std::vector<std::string> kEnglish = {"LANGUAGE=en"};

TEST_F(LanguageTest, EnglishMessagesForATableOfFailures) {
    const std::string missing = dir.File("missing.pgm");
    const std::string bad = Bad();
    const std::string expectations = dir.File("attentes.txt");
    // The literal is split after \xA9 because the e that follows is a hexadecimal digit and would
    // be taken into the escape.
    WriteAll(expectations, "programme 1 : dur\xC3\xA9" "e <= zz\n");
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string err; // the whole standard error, or its start when it ends in "..."
    };
    // Messages that end with a path or a cause are given whole. Those followed by the long usage
    // text are cut with "...", so that a new command does not change the table.
    const Case cases[] = {
        {{}, 2, "Usage:\n  zunavrexc verify FILE.pgm... [--format=text|--format=json]..."},
        {{"frobnicate"}, 2, "unknown command « frobnicate »\nUsage:\n..."},
        {{"verify", missing}, 2, "Cannot open the file: " + missing + ": no such file or folder\n"},
        {{"verify", bad}, 2, "The file's content is not coherent: " + bad + "\n"},
        {{"compile", bad, "-o", bad},
         2,
         "The output file '" + bad + "' is the program file: nothing is written\n"},
        {{"list", dir.Path().string()},
         2,
         "Cannot open the file: " + dir.Path().string() + ": it is a folder\n"},
        {{"grade", bad, "--expect", expectations},
         2,
         "Error in the expectations file: " + expectations +
             ": line 1: expected a time in ms or in s, found « zz »\n"},
    };
    for (const Case& c : cases) {
        const CliRun run = Run(c.args, kEnglish);
        const std::string shown = c.args.empty() ? "(no arguments)" : c.args.front();
        EXPECT_EQ(run.code, c.code) << shown;
        // The three dots are a mark of the table, not text of the command: they are taken off, and
        // only as many characters of the real output are compared.
        if (c.err.ends_with("...")) {
            const std::string start = c.err.substr(0, c.err.size() - 3);
            EXPECT_EQ(run.err.substr(0, start.size()), start) << shown;
        } else {
            EXPECT_EQ(run.err, c.err) << shown;
        }
    }
    // --help speaks English too, on the standard output.
    const CliRun help = Run({"--help"}, kEnglish);
    EXPECT_EQ(help.code, 0);
    EXPECT_TRUE(help.out.starts_with("Usage:\n  zunavrexc verify FILE.pgm")) << help.out;
    EXPECT_NE(help.out.find("N: program number, from 0 to 15.\n"), std::string::npos);
    // One line for each of the French text's: every command and note is there, in English
    // ("FILE", not "FICHIER").
    const CliRun french = Run({"--help"}, {"LANG=C"});
    // Counting line ends finds a line missing from the translation without tying the test to the
    // wording.
    EXPECT_EQ(std::count(help.out.begin(), help.out.end(), '\n'),
              std::count(french.out.begin(), french.out.end(), '\n'));
    EXPECT_EQ(help.out.find("FICHIER"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("  zunavrexc grade FILE|FOLDER..."), std::string::npos);
}

// Every French environment gives today's bytes: the same as with no locale at all, and the
// French texts themselves.
TEST_F(LanguageTest, FrenchEnvironmentsGiveTodaysBytes) {
    const std::string missing = dir.File("missing.pgm");
    const std::string bad = Bad();
    const std::vector<std::vector<std::string>> runs = {
        {},
        {"frobnicate"},
        {"verify", missing},
        {"verify", bad},
        {"compile", bad, "-o", bad},
        {"--help"},
        {"verify", Worked()},
        {"list", Worked()},
    };
    // Two entries have an English LANG and must still give French, because LC_ALL and LANGUAGE
    // come before LANG. The German ones fall back to French, as there is no translation for them.
    const std::vector<std::vector<std::string>> french = {
        {"LANG=C"},
        {"LANG=POSIX", "LC_ALL=C"},
        {"LANG=fr_FR.UTF-8"},
        {"LC_ALL=fr_FR.UTF-8", "LANG=en_US.UTF-8"},
        {"LANGUAGE=fr", "LANG=en_US.UTF-8"},
        {"LANG=de_DE.UTF-8"},
        {"LANGUAGE=de:it", "LANG=de_DE.UTF-8"},
    };
    for (const std::vector<std::string>& args : runs) {
        // Run once per command as the yardstick for the seven environments: eight commands make 64
        // runs in all.
        const CliRun none = Run(args, {});
        for (const std::vector<std::string>& environment : french) {
            const CliRun run = Run(args, environment);
            EXPECT_EQ(run.code, none.code) << environment.front();
            EXPECT_EQ(run.out, none.out) << environment.front();
            EXPECT_EQ(run.err, none.err) << environment.front();
        }
    }
    // The loop would also pass if every environment gave English, so the French wording itself is
    // checked here.
    EXPECT_EQ(Run({"verify", missing}, {}).err, "Impossible d'ouvrir le fichier : " + missing +
                                                    " : fichier ou dossier introuvable\n");
    EXPECT_TRUE(Run({}, {}).err.starts_with("Usage :\n  zunavrexc verify FICHIER.pgm"));
}

// The files a command writes, and JSON, are the same in English as in French.
TEST_F(LanguageTest, OutputsDoNotChangeWithTheLanguage) {
    const std::string worked = Worked();
    const std::string templ = dir.File("robot.hxx");
    WriteAll(templ, ":0400000001020304F2\n");
    for (const std::vector<std::string>& environment :
         std::vector<std::vector<std::string>>{{"LANG=C"}, kEnglish}) {
        // The variable's name, LANG or LANGUAGE, becomes the file name, so the second round does
        // not write over the files of the first.
        const std::string tag = environment.front().substr(0, environment.front().find('='));
        const std::string hex = dir.File(tag + ".hex");
        const std::string text = dir.File(tag + ".txt");
        const std::string pgm = dir.File(tag + ".pgm");
        EXPECT_EQ(Run({"compile", worked, "-o", hex, "-t", templ}, environment).code, 0);
        EXPECT_EQ(Run({"text", worked, "-o", text}, environment).code, 0);
        // Reads the text file written just above, so words that changed with the language there
        // would show up here too.
        EXPECT_EQ(Run({"import", text, "-o", pgm}, environment).code, 0);
    }
    EXPECT_EQ(ReadAll(dir.File("LANG.hex")), ReadAll(dir.File("LANGUAGE.hex")));
    EXPECT_EQ(ReadAll(dir.File("LANG.txt")), ReadAll(dir.File("LANGUAGE.txt")));
    EXPECT_EQ(ReadAll(dir.File("LANG.pgm")), ReadAll(dir.File("LANGUAGE.pgm")));
    // Going through text and back gives the saved program file again, byte for byte.
    EXPECT_EQ(ReadAll(dir.File("LANG.pgm")), ReadAll(worked));
    const std::string bad = Bad();
    const CliRun frenchJson = Run({"verify", "--format=json", bad, worked}, {"LANG=C"});
    const CliRun englishJson = Run({"verify", "--format=json", bad, worked}, kEnglish);
    // The JSON keeps its French messages under an English environment, so a program reading it
    // does not depend on the user's language.
    EXPECT_EQ(englishJson.out, frenchJson.out);
    EXPECT_EQ(englishJson.code, frenchJson.code);
    // The search stops before the accented letter, so it holds whether the JSON writes it as it is
    // or as an escape.
    EXPECT_NE(frenchJson.out.find("Le contenu du fichier n'est pas coh"), std::string::npos);
}

} // namespace
} // namespace zunavrex
