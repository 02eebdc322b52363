// Every example set: its source reads whole, it verifies with no error, the analysis finds
// exactly what its description promises, and each of its programs runs to the promised stop.

#include "example_source.h"

#include "analysis/analyse.h"
#include "compiler/compile.h"
#include "compiler/verify.h"
#include "model/cp1252.h"
#include "model/program_file.h"
#include "model/text_form.h"
#include "sim/image_origins.h"
#include "sim/simulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zunavrex::testing {
namespace {

namespace fs = std::filesystem;

// Bare names of the .txt files that start with a digit; other files in the directory are passed
// over. They are sorted because directory_iterator gives no fixed order, and the cast is there
// because isdigit is undefined for negative char values.
std::vector<std::string> ExampleSources() {
    std::vector<std::string> paths;
    for (const auto& entry : fs::directory_iterator(ZUNAVREX_EXAMPLES_DIR))
        if (const std::string name = entry.path().filename().string();
            entry.path().extension() == ".txt" && std::isdigit(static_cast<unsigned char>(name[0])))
            paths.push_back(name);
    std::sort(paths.begin(), paths.end());
    return paths;
}

class ExampleTest : public ::testing::TestWithParam<std::string> {
  protected:
    // Runs before each test, so each one reads its source afresh. A failed read is not reported
    // here: it stays in source_.error, which ReadsWholeWithTitleAndDescription checks.
    void SetUp() override {
        source_ = ReadExampleSource(std::string(ZUNAVREX_EXAMPLES_DIR) + "/" + GetParam());
    }
    ExampleSource source_;
};

TEST(Examples, SixToTen) {
    const auto n = ExampleSources().size();
    EXPECT_GE(n, 6u);
    EXPECT_LE(n, 10u);
}

TEST_P(ExampleTest, ReadsWholeWithTitleAndDescription) {
    EXPECT_EQ(source_.firstLine, "# Zunavrex programmes 1");
    EXPECT_EQ(source_.error, "");
    EXPECT_FALSE(source_.title.empty());
    EXPECT_GT(source_.description.size(), 40u);
    // In English too, for the English interface.
    EXPECT_FALSE(source_.englishTitle.empty());
    EXPECT_NE(source_.englishTitle, source_.title);
    EXPECT_GT(source_.englishDescription.size(), 40u);
    EXPECT_NE(source_.englishDescription, source_.description);
    // A source holding nothing but comments would pass the checks above, so at least one program
    // line is required too.
    int lines = 0;
    for (int p = 0; p < kProgramCount; ++p)
        lines += source_.programs.Count(p);
    EXPECT_GT(lines, 0);
}

TEST_P(ExampleTest, VerifiesWithNoError) {
    const VerifyResult result = Verify(source_.programs);
    EXPECT_EQ(result.ErrorCount, 0);
    EXPECT_EQ(result.lines.back(),
              CatalogText("compiler_texts", "Pas d'erreur dans les programmes"));
}

TEST_P(ExampleTest, AnalysisFindsExactlyWhatTheDescriptionPromises) {
    std::vector<std::string> found;
    // The promises are UTF-8, so the findings are converted first. Comparing whole vectors makes
    // number and order count, and a source with no "# remarque: " line must give no finding at
    // all.
    for (const Finding& f : AnalysePrograms(source_.programs))
        found.push_back(Cp1252ToUtf8(FindingLine(f)));
    EXPECT_EQ(found, source_.findings);
}

TEST_P(ExampleTest, EveryProgramRunsToItsPromisedStop) {
    const Compilation c = CompilePrograms(source_.programs, [](const std::string&) {});
    // Stops the test here on failure, since the image is dereferenced just below.
    ASSERT_TRUE(c.ok);
    const ImageOrigins origins(c.starts, *c.image, c.sources, source_.programs);
    // Keyed by program index from 0, the same number as in "# simulation N: ". Comparing whole
    // maps fails both for a program with lines but no promised stop and for a promise about an
    // empty program.
    std::map<int, std::string> stops;
    for (int p = 0; p < kProgramCount; ++p) {
        if (source_.programs.Count(p) == 0) continue;
        Simulator sim(*c.image, c.starts, origins, p);
        sim.SetRecording(false);
        sim.Run();
        stops[p] = Cp1252ToUtf8(sim.Stop().text);
    }
    EXPECT_EQ(stops, source_.stops);
}

INSTANTIATE_TEST_SUITE_P(Sources, ExampleTest, ::testing::ValuesIn(ExampleSources()),
                         [](const auto& info) {
                             // gtest accepts only letters, digits and underscores in these names,
                             // and they must be unique: "01-a.txt" becomes "01_a", so sources must
                             // not differ only by "-" against "_" or after the first dot.
                             std::string name = info.param.substr(0, info.param.find('.'));
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// Each source is written as `zunavrexc text` writes its programs, comments aside, so that what
// a teacher reads in it is what the text form gives.
TEST_P(ExampleTest, SourceIsTheTextFormOfItsPrograms) {
    std::ifstream in(std::string(ZUNAVREX_EXAMPLES_DIR) + "/" + GetParam());
    std::string line, lines;
    // `lines.empty()` holds only for the first line, so the "# Zunavrex programmes 1" header is
    // kept while later lines starting with "#" are dropped. Blank lines stay and must match as
    // well.
    while (std::getline(in, line))
        if (line.empty() || line[0] != '#' || lines.empty()) lines += line + "\n";
    EXPECT_EQ(lines, WriteTextForm(source_.programs));
}

// The .pgm the build made from each source holds exactly the programs checked above.
TEST_P(ExampleTest, BuiltProgramFileHoldsTheSourcesPrograms) {
    // Removes the 4 characters of ".txt", which ExampleSources guarantees: "01-a.txt" is compared
    // with "01-a.pgm".
    const std::string name = GetParam().substr(0, GetParam().size() - 4);
    ProgramSet built;
    const Result loaded =
        LoadPrograms(built, std::string(ZUNAVREX_BUILT_EXAMPLES_DIR) + "/" + name + ".pgm");
    ASSERT_TRUE(loaded.ok);
    for (int p = 0; p < kProgramCount; ++p)
        EXPECT_EQ(built.Items(p), source_.programs.Items(p)) << "program " << p;
}

} // namespace
} // namespace zunavrex::testing
