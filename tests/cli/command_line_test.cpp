// The one argument parser, on a table of its own: what each kind of option takes, how many
// files, and which arguments form no command.

#include "cli/cli.h"

#include <gtest/gtest.h>

namespace zunavrex {
namespace {

int Run(const CommandLine&, Terminal&, const CliContext&) {
    return 0;
}

const std::vector<CommandSpec>& Table() {
    static const std::vector<CommandSpec> table = {
        {.name = "one",
         .options = {{.name = "-o", .required = true, .output = true},
                     {.name = "-n", .kind = OptionKind::Number, .max = 15, .digits = 2},
                     {.name = "--flag", .kind = OptionKind::Flag},
                     {.name = "--format", .choices = {"texte", "json"}}},
         .run = Run},
        {.name = "many", .run = Run, .minFiles = 1, .maxFiles = 3},
        {.name = "none", .run = Run, .minFiles = 0, .maxFiles = 0},
    };
    return table;
}

TEST(CommandLine, TakesEachKindOfOptionAnywhere) {
    const auto line = ParseCommandLine({"one", "-n", "07", "a", "--flag", "-o", "x"}, Table());
    ASSERT_TRUE(line);
    EXPECT_STREQ(line->command->name, "one");
    EXPECT_EQ(line->files, std::vector<std::string>{"a"});
    EXPECT_EQ(line->Text("-o"), "x");
    EXPECT_EQ(line->Number("-n"), 7);
    EXPECT_TRUE(line->Has("--flag"));
    EXPECT_EQ(line->args.size(), 7u);

    const auto chosen = ParseCommandLine({"one", "a", "-o", "x", "--format", "json"}, Table());
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->Text("--format"), "json");

    const auto bare = ParseCommandLine({"one", "-o", "x", "-"}, Table());
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->File(), "-"); // a lone dash is a file name
    EXPECT_FALSE(bare->Has("--flag"));
    EXPECT_FALSE(bare->Number("-n"));
    EXPECT_FALSE(bare->Text("-n"));
}

TEST(CommandLine, CountsFiles) {
    EXPECT_TRUE(ParseCommandLine({"many", "a", "b", "c"}, Table()));
    EXPECT_FALSE(ParseCommandLine({"many", "a", "b", "c", "d"}, Table()));
    EXPECT_FALSE(ParseCommandLine({"many"}, Table()));
    EXPECT_TRUE(ParseCommandLine({"none"}, Table()));
    EXPECT_FALSE(ParseCommandLine({"none", "a"}, Table()));
}

TEST(CommandLine, RefusesWhatFormsNoCommand) {
    const std::vector<std::vector<std::string>> refused = {
        {},
        {"autre", "a"},
        {"one", "a"},                         // -o is required
        {"one", "a", "-o"},                   // its value is missing
        {"one", "a", "-o", ""},               // an empty value
        {"one", "a", "-o", "x", "-o", "y"},   // twice
        {"one", "a", "-o", "x", "-n", "16"},  // over its maximum
        {"one", "a", "-o", "x", "-n", "007"}, // more digits than allowed
        {"one", "a", "-o", "x", "-n", "-1"},  // a sign
        {"one", "a", "-o", "x", "-n", " 1"},  // a blank
        {"one", "a", "-o", "x", "-n", "1", "-n", "1"},
        {"one", "a", "-o", "x", "--flag", "--flag"},
        {"one", "a", "-o", "x", "--other"}, // no option of this command
        {"one", "a", "-o", "x", ""},        // an empty file name
        {"one", "a", "b", "-o", "x"},       // one file too many
        {"one", "-o", "x"},                 // no file
    };
    for (const auto& args : refused)
        EXPECT_FALSE(ParseCommandLine(args, Table())) << ::testing::PrintToString(args);
}

// Every command of zunavrexc: its output options are outputs, and a usage line names it.
TEST(CommandTable, EveryCommandIsInTheUsage) {
    for (const CommandSpec& command : CommandTable()) {
        EXPECT_NE(CliUsage().find(command.name), std::string::npos) << command.name;
        EXPECT_NE(command.run, nullptr) << command.name;
        for (const OptionSpec& option : command.options)
            EXPECT_NE(CliUsage().find(option.name), std::string::npos) << option.name;
    }
}

} // namespace
} // namespace zunavrex
