// zunavrexc check and verify over several files: the built executable on real files, its JSON
// parsed back, its compiler-style lines and its exit status with a file that cannot be read.

#include "model/program_file.h"
#include "run_process.h"
#include "test_lines.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <filesystem>
#include <memory>
#include <sstream>

namespace zunavrex {
namespace {

using namespace test;

// Runs the built zunavrexc executable on program files saved in a temporary folder and compares
// its exit status, standard output and standard error with exact expectations. Small builder
// functions give program sets whose findings are known in advance. The fixture saves them, runs
// the command with its streams sent to files, reads those back and, for JSON, parses the text
// strictly. Across the tests the exit status follows the worst file: 0 when no file has an error,
// 1 when one does, and 2 when a file cannot be read or the arguments are refused.
struct Outcome {
    // Starts at a value none of the tests expect, so a result that was not filled in cannot pass
    // for a real exit status.
    int code = -1;
    std::string out;
    std::string err;
};

// Runs into program 1 (an error on 0:2); program 1 holds a label with a bell and an accent
// that nothing uses (information on 1:1).
ProgramSet WithAnError() {
    // Program 0 has no End after its two lines, so the error falls on its last line, 2. In the
    // label the byte E9 is é in code page 1252; the reports show it converted to UTF-8.
    ProgramSet set;
    set.Append(0, DcStart(1, 1, 0, 0));
    set.Append(0, Wait(100));
    set.Append(1, Label("Seul\x07\xE9"));
    set.Append(1, End());
    return set;
}

// Program 1 is a library of sub-programs program 0 calls: sound, with one warning.
ProgramSet Library() {
    // The warning must not change the exit status: check over this set is expected to return 0.
    ProgramSet set;
    set.Append(0, Call("F"));
    set.Append(0, End());
    set.Append(1, Label("F"));
    set.Append(1, Wait(10));
    set.Append(1, Return());
    return set;
}

ProgramSet UndefinedCall() {
    ProgramSet set;
    set.Append(0, Call("Nulle"));
    set.Append(0, End());
    return set;
}

// The whole text finding for program 0 of WithAnError, severity first and place last. Programs
// count from 0 and lines from 1, so the Wait on the second line is "pgm:0 ligne:2".
const char* const kPast = "erreur : Le programme 0 peut aller au-delà de sa dernière ligne sans "
                          "\"Fin du programme\" : il continue dans le programme 1 (pgm:0 ligne:2)";
// The doubled backslash makes this the four printed characters \x07, not the bell itself: text
// output escapes the control byte, while é is written as it is.
const char* const kUnused = "information : Le label <Seul\\x07é> est défini mais jamais utilisé "
                            "(pgm:1 ligne:1)";

// GoogleTest builds a new fixture object for each test, so each one starts with its own TempDir
// and must save the files it uses.
class CheckCommandTest : public ::testing::Test {
  protected:
    TempDir dir;

    // Both streams go to files inside the temporary folder. They are read before they are removed,
    // and removed so that the next run starts without them.
    Outcome Exec(const std::vector<std::string>& args) {
        Outcome r;
        r.code = RunProcess(ZUNAVREXC_PATH, args, dir.File(".stdout"), dir.File(".stderr"));
        r.out = ReadAll(dir.File(".stdout"));
        r.err = ReadAll(dir.File(".stderr"));
        std::filesystem::remove(dir.File(".stdout"));
        std::filesystem::remove(dir.File(".stderr"));
        return r;
    }

    // Uses EXPECT rather than ASSERT because a GoogleTest ASSERT returns from the function without
    // a value, which does not compile in one that returns a string. After a failed save the path
    // is still returned, and the test goes on to fail further down.
    std::string Save(const std::string& name, const ProgramSet& set) {
        const std::string path = dir.File(name);
        EXPECT_TRUE(SavePrograms(set, path).ok);
        return path;
    }

    // Parses with stricter rules than the JsonCpp defaults, so output that a lenient reader would
    // let through fails here. On failure the parser's errors and the whole text are shown.
    static Json::Value Parse(const std::string& text) {
        Json::CharReaderBuilder builder;
        // The root has to be an array or an object, not a bare value.
        builder["strictRoot"] = true;
        builder["rejectDupKeys"] = true;
        // Anything after the root value is an error, so a stray message mixed into the standard
        // output is caught.
        builder["failIfExtra"] = true;
        // newCharReader hands over ownership of the reader, hence the unique_ptr.
        const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        Json::Value root;
        std::string errors;
        EXPECT_TRUE(reader->parse(text.data(), text.data() + text.size(), &root, &errors))
            << errors << "\n"
            << text;
        return root;
    }
};

// The unreadable file stands between the two good ones to show that the run goes on after it. It
// leaves no trace in the standard output, yet it decides the exit status: 2 wins over the 1 that
// the errors of faux.pgm would give alone.
TEST_F(CheckCommandTest, SeveralFilesEachLinePrefixedAndAnUnreadableOneAmongThem) {
    const std::string good = Save("bon.pgm", WorkedExample());
    const std::string missing = dir.File("absent.pgm");
    const std::string bad = Save("faux.pgm", WithAnError());
    const Outcome r = Exec({"check", good, missing, bad});
    EXPECT_EQ(r.code, 2);
    // Files come out in the order given. A file without findings has one line and no tally, while
    // a file with findings ends with its count line, and every line carries the file's path.
    EXPECT_EQ(r.out, good + " : Aucune remarque sur le comportement des programmes\n" + bad +
                         " : " + kPast + "\n" + bad + " : " + kUnused + "\n" + bad +
                         " : 1 erreur, 0 avertissement, 1 information\n");
    // Only the path is looked for here: the standard error has to name the file that failed and
    // must not mention one that was read.
    EXPECT_NE(r.err.find(missing), std::string::npos);
    EXPECT_EQ(r.err.find(good), std::string::npos);

    // The file with the error comes first, so the full report on the second one proves that an
    // error does not stop the run.
    const Outcome v = Exec({"verify", Save("indefini.pgm", UndefinedCall()), good});
    EXPECT_EQ(v.code, 1);
    EXPECT_EQ(
        v.out,
        dir.File("indefini.pgm") + " : Début de la vérification\n" + dir.File("indefini.pgm") +
            " : Le label <Nulle> n'est pas défini (pgm:0 ligne:1)\n" + dir.File("indefini.pgm") +
            " : 1 erreur trouvée\n" + good + " : Début de la vérification\n" + good +
            " : Vérification des labels : OK\n" + good + " : Vérification finale : OK\n" + good +
            " : Pas d'erreur dans les programmes\n");
}

// One table for both commands, with the faulty file placed first in some cases and last in others,
// so the status cannot depend on the order of the files or on the output format.
TEST_F(CheckCommandTest, ExitStatusOverTheFiles) {
    const std::string good = Save("bon.pgm", WorkedExample());
    const std::string bad = Save("faux.pgm", WithAnError());
    const std::string library = Save("bibliotheque.pgm", Library());
    const std::string undefined = Save("indefini.pgm", UndefinedCall());
    const std::string missing = dir.File("absent.pgm");
    struct Case {
        std::vector<std::string> args;
        int code;
    };
    // The same file can count differently for each command. bad makes check return 1, but verify
    // returns 0 for it because running past the end of a program is not among the things verify
    // reports. An unreadable file gives 2 even beside a file with errors, as in check with bad and
    // missing.
    const Case cases[] = {
        {{"check", good}, 0},
        {{"check", library}, 0},
        {{"check", good, library, "--format=json"}, 0},
        {{"check", good, bad}, 1},
        {{"check", "--format=gcc", bad, good}, 1},
        {{"check", missing, good}, 2},
        {{"check", bad, missing, "--format=json"}, 2},
        {{"verify", good, bad}, 0},
        {{"verify", good, undefined}, 1},
        {{"verify", undefined, missing, "--format=json"}, 2},
        {{"verify", missing}, 2},
    };
    // Both of the first two arguments are printed on failure, so every case needs at least two.
    for (const Case& c : cases)
        EXPECT_EQ(Exec(c.args).code, c.code) << c.args[0] << " " << c.args[1];
}

// With several jobs the files are read and judged at the same time, but the standard output,
// the standard error (their messages in between) and the exit status are those of one job, over
// sets of files that mix sound ones, errors, and files that cannot be read (absent, a folder,
// cut short, not a program file), many more files than jobs, and fewer.
TEST_F(CheckCommandTest, SeveralJobsWriteWhatOneJobWrites) {
    const std::string good = Save("bon.pgm", WorkedExample());
    const std::string bad = Save("faux.pgm", WithAnError());
    const std::string library = Save("bibliotheque.pgm", Library());
    const std::string undefined = Save("indefini.pgm", UndefinedCall());
    const std::string missing = dir.File("absent.pgm");
    const std::string folder = dir.File("dossier.pgm");
    // A folder whose name ends like a program file: it exists, but cannot be read as one.
    std::filesystem::create_directory(folder);
    const std::string whole = ReadAll(bad);
    const std::string cut = dir.File("coupe.pgm");
    // Drops the last 10 bytes of a file that was valid, so it starts like a program file and ends
    // too early.
    WriteAll(cut, whole.substr(0, whole.size() - 10));
    const std::string text = dir.File("texte.pgm");
    WriteAll(text, "pas un programme\n");
    std::vector<std::string> many;
    // The eight files repeat in a cycle, so each appears five times: k = 0, 8, 16, 24 and 32 all
    // give good. Forty files are more than the 16 jobs used below, so jobs have to take several
    // files each.
    for (int k = 0; k < 40; ++k)
        many.push_back(std::vector<std::string>{good, bad, library, undefined, missing,
                                                folder, cut, text}[k % 8]);
    const std::vector<std::vector<std::string>> sets = {
        {good},
        {missing},
        {good, bad},
        {missing, folder, cut, text},
        {bad, missing, good, cut, library, undefined, folder, text},
        many,
    };
    // The loop variable is a std::string, not a const char*, so the comparison with "verify" below
    // compares the text and not two pointers.
    for (const std::string command : {"check", "verify"}) {
        for (const std::string format : {"", "--format=text", "--format=json", "--format=gcc"}) {
            // verify does not accept the gcc format, so that pair would only compare two usage
            // errors.
            if (command == "verify" && format == "--format=gcc") continue;
            for (const std::vector<std::string>& files : sets) {
                std::vector<std::string> args = {command};
                // An empty format stands for no option at all. Passing it on would hand the
                // program an empty argument instead.
                if (!format.empty()) args.push_back(format);
                args.insert(args.end(), files.begin(), files.end());
                std::vector<std::string> one = args;
                // Here -j goes straight after the command, while the runs below put it after the
                // files, so both positions are exercised.
                one.insert(one.begin() + 1, {"-j", "1"});
                const Outcome expected = Exec(one);
                // The empty entry leaves -j out and so tests the default number of jobs. It is
                // also why the trace below looks at jobs[1] only when the list is not empty.
                for (const std::vector<std::string>& jobs :
                     std::vector<std::vector<std::string>>{{"-j", "3"}, {"-j", "16"}, {}}) {
                    std::vector<std::string> several = args;
                    several.insert(several.end(), jobs.begin(), jobs.end());
                    // Adds the command, format, file count and jobs to any failure message, which
                    // would otherwise not tell which of the nested cases went wrong.
                    SCOPED_TRACE(command + " " + format + " " + std::to_string(files.size()) +
                                 " files, " + (jobs.empty() ? "default jobs" : jobs[1]));
                    const Outcome r = Exec(several);
                    // The three results must match byte for byte, so messages written in order of
                    // completion rather than in the order of the files would fail.
                    EXPECT_EQ(r.code, expected.code);
                    EXPECT_EQ(r.out, expected.out);
                    EXPECT_EQ(r.err, expected.err);
                }
            }
        }
    }
    // The exit status of one job, which the other cases hold the rest to.
    EXPECT_EQ(Exec({"check", "-j", "1", good, library}).code, 0);
    // Fixed values are needed next to the comparisons above, which would also pass if one job and
    // several jobs were wrong in the same way.
    EXPECT_EQ(Exec({"check", "-j", "1", good, bad}).code, 1);
    EXPECT_EQ(Exec({"check", "-j", "1", bad, missing}).code, 2);
}

// Covers zero, a negative number, a word, an empty value and a number that is too large. The
// refusal comes before any output: good would otherwise give its usual line on the standard
// output.
TEST_F(CheckCommandTest, JobsAreAPositiveNumber) {
    const std::string good = Save("bon.pgm", WorkedExample());
    for (const std::string jobs : {"0", "-1", "deux", "", "99999"}) {
        SCOPED_TRACE(jobs);
        const Outcome r = Exec({"check", "-j", jobs, good});
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err, "");
    }
}

// One array entry per file, in the order of the arguments, including the file that could not be
// read.
TEST_F(CheckCommandTest, CheckAsJsonParsesBack) {
    const std::string good = Save("bon.pgm", WorkedExample());
    const std::string bad = Save("faux.pgm", WithAnError());
    const std::string missing = dir.File("absent.pgm");
    const Outcome r = Exec({"check", "--format=json", good, bad, missing});
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find(missing), std::string::npos); // said on the terminal too
    EXPECT_EQ(r.err.find(good), std::string::npos);
    const Json::Value root = Parse(r.out);
    ASSERT_TRUE(root.isArray());
    // ASSERT stops the test here, since the checks below index the three entries.
    ASSERT_EQ(root.size(), 3u);

    EXPECT_EQ(root[0]["file"].asString(), good);
    // Reading an absent key of a const Json::Value gives null, so this holds whether the key is
    // written as null or left out.
    EXPECT_TRUE(root[0]["error"].isNull());
    EXPECT_TRUE(root[0]["findings"].isArray());
    EXPECT_EQ(root[0]["findings"].size(), 0u);

    const Json::Value& findings = root[1]["findings"];
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_EQ(findings[0]["program"].asInt(), 0);
    EXPECT_EQ(findings[0]["line"].asInt(), 2);
    EXPECT_EQ(findings[0]["severity"].asString(), "erreur");
    // The place is not repeated in the message, as it is in the text form: program and line have
    // fields of their own.
    EXPECT_EQ(findings[0]["message"].asString(),
              "Le programme 0 peut aller au-delà de sa dernière ligne sans \"Fin du programme\" : "
              "il continue dans le programme 1");
    EXPECT_EQ(findings[1]["program"].asInt(), 1);
    EXPECT_EQ(findings[1]["line"].asInt(), 1);
    EXPECT_EQ(findings[1]["severity"].asString(), "information");
    // After parsing, the label holds the real bell byte, unlike in the text output, where it is
    // spelled out as \x07.
    EXPECT_EQ(findings[1]["message"].asString(),
              "Le label <Seul\x07é> est défini mais jamais utilisé");
    EXPECT_NE(r.out.find("\\u0007"), std::string::npos); // the bell escaped, not written

    EXPECT_EQ(root[2]["file"].asString(), missing);
    ASSERT_TRUE(root[2]["error"].isString());
    EXPECT_NE(root[2]["error"].asString().find(missing), std::string::npos);
    EXPECT_EQ(root[2]["findings"].size(), 0u);
}

// For verify, every line of the report becomes a finding, including the opening line and the
// closing tally, so one error gives three entries.
TEST_F(CheckCommandTest, VerifyAsJsonParsesBack) {
    const std::string undefined = Save("indefini.pgm", UndefinedCall());
    const std::string missing = dir.File("absent.pgm");
    const Outcome r = Exec({"verify", undefined, missing, "--format=json"});
    EXPECT_EQ(r.code, 2);
    const Json::Value root = Parse(r.out);
    ASSERT_EQ(root.size(), 2u);
    EXPECT_EQ(root[0]["errors"].asInt(), 1);
    const Json::Value& lines = root[0]["findings"];
    ASSERT_EQ(lines.size(), 3u);
    // A line that concerns no place has null for program and line, not 0, because 0 is a real
    // program number.
    EXPECT_TRUE(lines[0]["program"].isNull());
    EXPECT_TRUE(lines[0]["line"].isNull());
    EXPECT_EQ(lines[0]["severity"].asString(), "information");
    EXPECT_EQ(lines[0]["message"].asString(), "Début de la vérification");
    EXPECT_EQ(lines[1]["program"].asInt(), 0);
    EXPECT_EQ(lines[1]["line"].asInt(), 1);
    EXPECT_EQ(lines[1]["severity"].asString(), "erreur");
    // Unlike the messages of check, those of verify keep the place in their text as well as in the
    // fields.
    EXPECT_EQ(lines[1]["message"].asString(), "Le label <Nulle> n'est pas défini (pgm:0 ligne:1)");
    EXPECT_EQ(lines[2]["message"].asString(), "1 erreur trouvée");
    EXPECT_TRUE(root[1]["error"].isString());
    // The count is null for a file that could not be read, so a reader cannot take it for a file
    // with 0 errors.
    EXPECT_TRUE(root[1]["errors"].isNull());
}

// A file name may hold any byte: the JSON stays valid UTF-8, its quote and tab escaped and a
// byte that is not UTF-8 replaced.
TEST_F(CheckCommandTest, JsonFromAnyFileName) {
    const std::string odd = Save("a\"b\tc\xFF.pgm", WorkedExample());
    const Outcome r = Exec({"check", "--format=json", odd});
    EXPECT_EQ(r.code, 0);
    const Json::Value root = Parse(r.out);
    ASSERT_EQ(root.size(), 1u);
    // The three bytes EF BF BD are the UTF-8 form of the replacement character U+FFFD, which
    // stands for the single byte FF.
    EXPECT_EQ(root[0]["file"].asString(), dir.File("a\"b\tc\xEF\xBF\xBD.pgm"));
}

// The fields are file, program, line, severity and message, so the program number sits where a
// compiler puts the line and the line where it puts the column. The file without findings adds
// nothing, and there is no closing tally.
TEST_F(CheckCommandTest, GccLinesOnePerFinding) {
    const std::string bad = Save("faux.pgm", WithAnError());
    const std::string good = Save("bon.pgm", WorkedExample());
    const Outcome r = Exec({"check", "--format=gcc", bad, good});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, bad +
                         ":0:2: erreur: Le programme 0 peut aller au-delà de sa dernière ligne "
                         "sans \"Fin du programme\" : il continue dans le programme 1\n" +
                         bad +
                         ":1:1: information: Le label <Seul\\x07é> est défini mais jamais "
                         "utilisé\n");
    EXPECT_EQ(r.err, "");
}

// Every output names a file so that its readers find that file and no other: in text a name that
// would hold the line's first " : " is quoted, in the gcc form a colon before a digit is escaped,
// everywhere bytes that are not UTF-8 are escaped (and given whole in JSON's "file_hex").
TEST_F(CheckCommandTest, FileNamesAreWrittenSoTheirReadersFindThem) {
    // The folder's own path is put before each name, because the expected texts are built on full
    // paths.
    const std::string base = dir.File("");
    const std::string good = Save("bon.pgm", WorkedExample());
    struct Case {
        const char* name;
        std::string text; // as the text lines of several files name it
        std::string gcc;  // as the first field of a gcc line
        bool hex;         // "file_hex" given in JSON
    };
    // Only a colon directly before a digit is escaped: ":9:9: erreur" becomes "\x3A9\x3A9:
    // erreur", and "a:b.pgm" stays as it is. "fin :" has to be quoted because the separator after
    // it would form an earlier " : ". Inside quotes, a quote gets a backslash. A backslash in the
    // name is doubled, so a literal \x41 cannot be read as an escape. The bell is escaped in text
    // but needs no "file_hex", since it is valid UTF-8.
    const Case cases[] = {
        {"faux.pgm", base + "faux.pgm", base + "faux.pgm", false},
        {"été.pgm", base + "été.pgm", base + "été.pgm", false},
        {"a:b.pgm", base + "a:b.pgm", base + "a:b.pgm", false},
        {"x.pgm:9:9: erreur: faux.pgm", base + "x.pgm:9:9: erreur: faux.pgm",
         base + "x.pgm\\x3A9\\x3A9: erreur: faux.pgm", false},
        {"a : erreur : b.pgm", "\"" + base + "a : erreur : b.pgm\"", base + "a : erreur : b.pgm",
         false},
        {"fin :", "\"" + base + "fin :\"", base + "fin :", false},
        {"q\" : \".pgm", "\"" + base + "q\\\" : \\\".pgm\"", base + "q\" : \".pgm", false},
        {"\xE9t\xE9.pgm", base + "\\xE9t\\xE9.pgm", base + "\\xE9t\\xE9.pgm", true},
        {"\xC3(.pgm", base + "\\xC3(.pgm", base + "\\xC3(.pgm", true},
        {"back\\x41.pgm", base + "back\\\\x41.pgm", base + "back\\\\x41.pgm", false},
        {"bell\a.pgm", base + "bell\\x07.pgm", base + "bell\\x07.pgm", false},
    };
    const std::string gccTail = ":0:2: erreur: Le programme 0 peut aller au-delà de sa dernière "
                                "ligne sans \"Fin du programme\" : il continue dans le programme 1\n";
    for (const Case& c : cases) {
        const std::string path = Save(c.name, WithAnError());
        const Outcome gcc = Exec({"check", "--format=gcc", path});
        // Takes the first line with its newline. Without a newline, find returns npos, adding 1
        // wraps to 0, and the empty string fails the comparison.
        EXPECT_EQ(gcc.out.substr(0, gcc.out.find('\n') + 1), c.gcc + gccTail) << c.name;

        // The second file is there because the text lines name their file only when several are
        // given.
        const Outcome text = Exec({"check", path, good});
        EXPECT_EQ(text.out.substr(0, text.out.find('\n') + 1), c.text + " : " + kPast + "\n")
            << c.name;

        const Outcome json = Exec({"check", "--format=json", path});
        const Json::Value root = Parse(json.out);
        ASSERT_EQ(root.size(), 1u) << c.name;
        EXPECT_EQ(root[0].isMember("file_hex"), c.hex) << c.name;
        if (c.hex) {
            std::string bytes;
            const std::string hex = root[0]["file_hex"].asString();
            // Turns each pair of digits into one byte, so "E9" gives 233, the byte E9. The result
            // must be the path exactly as passed, bytes that are not UTF-8 included.
            for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
                bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
            EXPECT_EQ(bytes, path) << c.name;
        } else {
            EXPECT_EQ(root[0]["file"].asString(), path) << c.name;
        }

        // A message names the file as the text lines do.
        std::filesystem::remove(path);
        // The same path is run again once its file is gone, so the error message must apply the
        // same quoting and escaping as the findings did.
        const Outcome missing = Exec({"check", path});
        EXPECT_EQ(missing.err, "Impossible d'ouvrir le fichier : " + c.text +
                                   " : fichier ou dossier introuvable\n")
            << c.name;
    }
}

} // namespace
} // namespace zunavrex
