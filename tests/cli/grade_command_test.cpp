// zunavrexc grade over a small class made here: the built executable on real files, its text,
// its CSV and its JSON read back, its exit status, and the refusals.

#include "model/program_file.h"
#include "run_process.h"
#include "test_lines.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>

namespace zunavrex {
namespace {

using namespace test;

// The code starts at -1, which no test here expects, so an Outcome that was never filled in cannot
// pass for a real run.
struct Outcome {
    int code = -1;
    std::string out;
    std::string err;
};

// Puts all the lines in program 0 in the order given. The line numbers in the expected messages
// count from 1 in that order, so adding a line to a program shifts them.
ProgramSet Set(std::vector<item> lines) {
    ProgramSet set;
    for (const item& it : lines)
        set.Append(0, it);
    return set;
}

// DC1 + and DC2 +, two seconds, both off, the end.
ProgramSet Reference() {
    return Set({DcStart(1, 1, 1, 1), Wait(2000), Stop(true, true, false), End()});
}

// One CSV row split at its separators; no cell here is quoted.
std::vector<std::string> Cells(const std::string& row) {
    std::vector<std::string> cells;
    std::stringstream in(row);
    for (std::string cell; std::getline(in, cell, ';');)
        cells.push_back(cell);
    // getline gives no last cell when the row ends with a separator: "a;b;" would yield two cells
    // instead of three. The empty cell is added here so that the column count stays right.
    if (!row.empty() && row.back() == ';') cells.emplace_back();
    return cells;
}

// SetUp builds a class folder with one file for each way grading can end: same behaviour, two
// kinds of difference, a program that does not compile and a file that cannot be read. The tests
// run the executable on it through Exec and compare exit status, output and errors. The prefixes
// a- to e- fix the order in which the reports are expected to list the files.
class GradeCommandTest : public ::testing::Test {
  protected:
    TempDir dir;
    std::string classe;

    void SetUp() override {
        // The space in the folder's name and the accents in file names check that paths reach the
        // command and its reports unchanged.
        classe = dir.File("classe 5e");
        std::filesystem::create_directory(classe);
        // Saved beside the class folder and not in it, so grading the folder does not count the
        // reference as a sixth file.
        Save("référence.pgm", Reference());
        // The same behaviour written otherwise: the wait in two, through a sub-program.
        Save("classe 5e/a-autrement.pgm",
             Set({DcStart(1, 1, 1, 1), Call("ATT"), Call("ATT"), Stop(true, true, false), End(),
                  Label("ATT"), Wait(1000), Return()}));
        // Waits 500 ms too long, so it agrees with the reference until t=2000 ms, when the
        // reference stops its motors and this one still drives.
        Save("classe 5e/b-attente.pgm",
             Set({DcStart(1, 1, 1, 1), Wait(2500), Stop(true, true, false), End()}));
        // DC2 runs the other way from the start, so the difference already shows at t=0.
        Save("classe 5e/c-sens.pgm",
             Set({DcStart(1, 1, 1, 0), Wait(2000), Stop(true, true, false), End()}));
        // The file can be read, but its jump goes to a label that no line defines, so it fails
        // only when compiled.
        Save("classe 5e/d-compile.pgm", Set({DcStart(1, 1, 1, 1), Jump("NULLE"), End()}));
        WriteAll(dir.File("classe 5e/e-casse.pgm"), "pas un programme");
        // Has no .pgm ending and must be passed over: the reports count five files, not six.
        WriteAll(dir.File("classe 5e/notes.txt"), "not a pupil's file");
    }

    // The name is relative to dir, so files of the class carry the folder in it. A failed ASSERT
    // leaves only this helper; the test itself goes on.
    void Save(const std::string& name, const ProgramSet& set) {
        ASSERT_TRUE(SavePrograms(set, dir.File(name)).ok);
    }

    // Runs the built executable with its two output streams sent to files in dir, then reads them
    // back. They lie outside the class folder, so they cannot turn up among the graded files.
    Outcome Exec(const std::vector<std::string>& args) {
        Outcome r;
        r.code = RunProcess(ZUNAVREXC_PATH, args, dir.File(".stdout"), dir.File(".stderr"));
        r.out = ReadAll(dir.File(".stdout"));
        r.err = ReadAll(dir.File(".stderr"));
        return r;
    }

    // Gives the path the way the command prints it for a file found in the folder, so it serves
    // both as an argument and in the expected text.
    std::string File(const std::string& name) const { return classe + "/" + name; }
};

TEST_F(GradeCommandTest, TextGivesOneBlockPerFileThenHowManyConform) {
    const Outcome r = Exec({"grade", classe, "--reference", dir.File("référence.pgm")});
    // Status 1 means the grading was done and some file does not conform; 2 is kept for runs that
    // are refused.
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_EQ(r.out,
              File("a-autrement.pgm") + " : 0 erreur, 0 avertissement\n"
              "  programme 0 : conforme\n\n" +
              File("b-attente.pgm") + " : 0 erreur, 0 avertissement\n"
              "  programme 0 : différent : Programme n°0, t=2000 ms : DC1 + dans A (ligne 2), "
              "arrêt dans B (ligne 4)\n\n" +
              File("c-sens.pgm") + " : 0 erreur, 0 avertissement\n"
              "  programme 0 : différent : Programme n°0, t=0 ms : DC2 - dans A (ligne 2), + dans "
              "B (ligne 2)\n\n" +
              File("d-compile.pgm") + " : 0 erreur, 1 avertissement\n"
              "  programme 0 : ne compile pas : Le label <NULLE> n'est pas défini (pgm:0 ligne:2)\n\n" +
              File("e-casse.pgm") + "\n"
              "  programme 0 : illisible : Le contenu du fichier n'est pas cohérent\n\n"
              "1 fichier sur 5 conforme\n");
    // A pupil's file that cannot be read is a result like the others and goes in the report, not
    // on the error output.
    EXPECT_EQ(r.err, "");
}

TEST_F(GradeCommandTest, ExitsZeroOnlyWhenEveryFileConforms) {
    const std::string ref = dir.File("référence.pgm");
    // The reference is also given as a file to grade; it conforms to itself, so both files do.
    EXPECT_EQ(Exec({"grade", File("a-autrement.pgm"), ref, "--reference", ref}).code, 0);
    EXPECT_EQ(Exec({"grade", File("a-autrement.pgm"), File("b-attente.pgm"), "--reference", ref}).code, 1);
    // An unreadable file to grade gives 1, whereas an unreadable reference, tested below, gives 2
    // because nothing can then be compared.
    EXPECT_EQ(Exec({"grade", File("e-casse.pgm"), "--reference", ref}).code, 1);
    // Neither a reference nor expectations, or a wrong option: the usage.
    const Outcome usage = Exec({"grade", classe});
    EXPECT_EQ(usage.code, 2);
    EXPECT_NE(usage.err.find("zunavrexc grade"), std::string::npos);
    EXPECT_EQ(Exec({"grade", classe, "--reference", ref, "-j", "0"}).code, 2);
    // Two formats in one command are refused instead of letting the last one win.
    EXPECT_EQ(Exec({"grade", classe, "--reference", ref, "--format=csv", "--format=json"}).code, 2);
    // A reference that cannot be read.
    const Outcome missing = Exec({"grade", classe, "--reference", dir.File("absente.pgm")});
    EXPECT_EQ(missing.code, 2);
    EXPECT_NE(missing.err.find("absente.pgm"), std::string::npos);
    // The refusal comes before any block is printed, so no partial report is left on the output.
    EXPECT_EQ(missing.out, "");
}

TEST_F(GradeCommandTest, BadExpectationsNameTheirLine) {
    WriteAll(dir.File("attendus.txt"), "# consigne\nprogramme 0 : durée <= 2 s\nprogramme 0 : vite\n");
    const Outcome r = Exec({"grade", classe, "--expect", dir.File("attendus.txt")});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "Erreur dans le fichier des attentes : " + dir.File("attendus.txt") +
                         " : ligne 3 : attendu « durée », « fin », « à », « lignes », « position » ou « sans », "
                         "trouvé « vite »\n");
}

TEST_F(GradeCommandTest, CsvOpensAsColumnsAndReadsBack) {
    const std::string report = dir.File("bilan.csv");
    // The rows are checked by position further down, so the order of the files has to hold with -j
    // 3 as well.
    const Outcome r = Exec({"grade", classe, "--reference", dir.File("référence.pgm"),
                            "--format=csv", "-o", report, "-j", "3"});
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_EQ(r.out, "");
    const std::string csv = ReadAll(report);
    // The UTF-8 byte order mark, by which spreadsheets recognise the encoding of the accents. It
    // takes three bytes, skipped below so that it does not stick to the first header cell.
    ASSERT_TRUE(csv.starts_with("\xEF\xBB\xBF"));
    std::vector<std::vector<std::string>> rows;
    std::stringstream in(csv.substr(3));
    for (std::string row; std::getline(in, row);) {
        // Rows end in CR LF. getline removes the LF only, so the CR is checked and then dropped,
        // or it would become part of the last cell.
        ASSERT_TRUE(row.ends_with("\r")) << row;
        row.pop_back();
        rows.push_back(Cells(row));
    }
    // The header and one row for each of the five files; the loop below relies on this count.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"fichier", "programme", "résultat", "détail",
                                                 "erreurs", "avertissements"}));
    const std::vector<std::pair<std::string, std::string>> want = {
        {"a-autrement.pgm", "conforme"}, {"b-attente.pgm", "différent"},
        {"c-sens.pgm", "différent"},     {"d-compile.pgm", "ne compile pas"},
        {"e-casse.pgm", "illisible"}};
    for (std::size_t k = 0; k < want.size(); ++k) {
        const auto& row = rows[k + 1];
        ASSERT_EQ(row.size(), 6u) << k;
        EXPECT_EQ(row[0], File(want[k].first));
        EXPECT_EQ(row[1], "0");
        EXPECT_EQ(row[2], want[k].second);
        // Index 4 is the unreadable file: its counts are empty cells, not zeros. Index 3, the
        // program that does not compile, has one warning and no error.
        EXPECT_EQ(row[4], k == 4 ? "" : "0");
        EXPECT_EQ(row[5], k == 4 ? "" : k == 3 ? "1" : "0");
    }
    // A conforming file still has its detail cell, left empty, so the columns after it do not
    // move.
    EXPECT_EQ(rows[1][3], "");
    EXPECT_EQ(rows[3][3], "Programme n°0, t=0 ms : DC2 - dans A (ligne 2), + dans B (ligne 2)");
}

TEST_F(GradeCommandTest, JsonReadsBackWithEachExpectation) {
    // Each graded program breaks one of the two: b-attente lasts 2500 ms but has DC2 at + after 1
    // s, while c-sens lasts 2000 ms but has DC2 at -.
    WriteAll(dir.File("attendus.txt"),
             "programme 0 : durée <= 2 s\nprogramme 0 : à 1 s DC2 = +\n");
    const Outcome r = Exec({"grade", File("b-attente.pgm"), File("c-sens.pgm"), File("e-casse.pgm"),
                            "--expect", dir.File("attendus.txt"), "--format=json"});
    EXPECT_EQ(r.code, 1) << r.err;
    Json::Value doc;
    std::istringstream in(r.out);
    Json::CharReaderBuilder builder;
    std::string errors;
    ASSERT_TRUE(Json::parseFromStream(builder, in, &doc, &errors)) << errors << r.out;
    // isNull is also true for a key that is absent, so this accepts either form.
    EXPECT_TRUE(doc["reference"].isNull());
    EXPECT_EQ(doc["expect"].asString(), dir.File("attendus.txt"));
    ASSERT_EQ(doc["files"].size(), 3u);
    const Json::Value& b = doc["files"][0];
    EXPECT_EQ(b["file"].asString(), File("b-attente.pgm"));
    EXPECT_EQ(b["errors"].asInt(), 0);
    EXPECT_EQ(b["warnings"].asInt(), 0);
    const Json::Value& bp = b["programs"][0];
    EXPECT_EQ(bp["program"].asInt(), 0);
    EXPECT_EQ(bp["result"].asString(), "different");
    EXPECT_EQ(bp["detail"].asString(), "durée 2500 ms, attendu au plus 2000 ms");
    ASSERT_EQ(bp["expectations"].size(), 2u);
    EXPECT_EQ(bp["expectations"][0]["text"].asString(), "programme 0 : durée <= 2 s");
    // An expectation that fails still comes with the value measured, so the report can show by how
    // much it was missed.
    EXPECT_FALSE(bp["expectations"][0]["holds"].asBool());
    EXPECT_EQ(bp["expectations"][0]["measured"].asString(), "durée 2500 ms");
    EXPECT_TRUE(bp["expectations"][1]["holds"].asBool());
    const Json::Value& c = doc["files"][1]["programs"][0];
    EXPECT_EQ(c["result"].asString(), "different");
    EXPECT_EQ(c["detail"].asString(), "à 1000 ms DC2 -, attendu +");
    const Json::Value& e = doc["files"][2];
    // As in the CSV, an unreadable file has no counts, which is not the same as zero errors.
    EXPECT_TRUE(e["errors"].isNull());
    EXPECT_TRUE(e["warnings"].isNull());
    // The JSON results are fixed English words, unlike the French words of the text and CSV
    // reports.
    EXPECT_EQ(e["programs"][0]["result"].asString(), "unreadable");
    EXPECT_EQ(doc["summary"]["files"].asInt(), 3);
    EXPECT_EQ(doc["summary"]["conforming"].asInt(), 0);

    const Outcome same = Exec({"grade", File("a-autrement.pgm"), "--reference",
                               dir.File("référence.pgm"), "--format=json", "-p", "0"});
    EXPECT_EQ(same.code, 0);
    std::istringstream in2(same.out);
    // This replaces the content of doc, so b, bp, c and e, which refer into the first document,
    // must not be used from here on.
    ASSERT_TRUE(Json::parseFromStream(builder, in2, &doc, &errors)) << errors;
    EXPECT_EQ(doc["files"][0]["programs"][0]["result"].asString(), "same");
    EXPECT_TRUE(doc["files"][0]["programs"][0]["detail"].isNull());
    EXPECT_EQ(doc["summary"]["conforming"].asInt(), 1);
}

TEST_F(GradeCommandTest, NoOutputOverAnInputEvenInsideAFolder) {
    const std::string ref = dir.File("référence.pgm");
    const std::string before = ReadAll(File("b-attente.pgm"));
    // Two ways to name an input as the output: a file that is an input only because its folder is
    // given, and the reference itself.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"grade", classe, "--reference", ref, "-o", File("b-attente.pgm")},
          std::vector<std::string>{"grade", classe, "--reference", ref, "-o", ref}}) {
        const Outcome r = Exec(args);
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.err.find("rien n'est écrit"), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
    EXPECT_EQ(ReadAll(File("b-attente.pgm")), before);
}

// "position à la fin" with the robot of the editor's settings, then --robot over them, as
// simulate reads them; a bad --robot exits 2 naming it.
TEST_F(GradeCommandTest, FinalPositionFollowsTheRobotsSettingsAndTheOption) {
    // This fixture leaves the environment alone, so the test saves and restores the variable
    // itself. The restore is at its very end, which is why the checks in between are EXPECTs: they
    // do not leave the test.
    std::optional<std::string> savedConfig;
    if (const char* c = std::getenv("XDG_CONFIG_HOME")) savedConfig = c;
    std::filesystem::create_directories(dir.File("config/zunavrex"));
    ::setenv("XDG_CONFIG_HOME", dir.File("config").c_str(), 1);
    // The reference drives ahead 2 s: 200 mm at 100 mm/s, 300 mm at 150 mm/s.
    WriteAll(dir.File("attendus.txt"), "programme 0 : position à la fin = 200 0 ± 1 mm\n");
    // Returns the exit status, a space and the detail cell of the first row after the header. A
    // conforming run therefore reads "0 " with nothing after the space. If the row is too short,
    // at(3) throws and the test fails.
    const auto detail = [&](std::vector<std::string> extra) {
        std::vector<std::string> args = {"grade", dir.File("référence.pgm"), "--expect",
                                         dir.File("attendus.txt"), "--format=csv"};
        args.insert(args.end(), extra.begin(), extra.end());
        const Outcome r = Exec(args);
        const std::string row = r.out.substr(r.out.find('\n') + 1);
        return std::to_string(r.code) + " " + Cells(row.substr(0, row.find('\n'))).at(3);
    };
    EXPECT_EQ(detail({}), "0 ");
    WriteAll(dir.File("config/zunavrex/zunavrex.conf"), "[robot]\nwheelSpeed=150\n");
    // 2 s at 150 mm/s is 300 mm, 100 mm from the expected 200 and so well beyond the tolerance of
    // 1 mm. The distance is written with a decimal comma.
    EXPECT_EQ(detail({}), "1 position à la fin x = 300 mm, y = 0 mm, écart 100,0 mm, attendu 200 0 ± 1 mm");
    // The settings file still says 150; only the option brings the robot back to 200 mm.
    EXPECT_EQ(detail({"--robot", "vitesse=100"}), "0 ");
    const Outcome bad = Exec({"grade", classe, "--expect", dir.File("attendus.txt"), "--robot", "vitesse=0"});
    EXPECT_EQ(bad.code, 2);
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(bad.err, "Valeur incorrecte pour « vitesse » : « 0 » (un nombre de 1 à 10000)\n");
    if (savedConfig)
        ::setenv("XDG_CONFIG_HOME", savedConfig->c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
}

} // namespace
} // namespace zunavrex
