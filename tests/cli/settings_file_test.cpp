// The settings file's values as zunavrexc reads them: sections, blanks, quotes and escapes as
// QSettings writes them (the editor's own test writes them with QSettings itself).

#include "cli/settings_file.h"

#include <gtest/gtest.h>

namespace zunavrex {
namespace {

// Checks on literal text the two steps from a settings file to a value: IniValue picks a key out
// of its section, and IniUnescaped turns raw text into the value it stands for. A key that is
// absent must give nullopt, not an empty string.
TEST(SettingsFile, FindsTheKeyInItsSection) {
    const std::string text = "[General]\ncommand=general\n\n[upload]\n  command = \"tool {hex}\" "
                             "\r\nport=/dev/ttyUSB0\n[other]\nport=no\n";
    // The same key in [General] comes earlier in the text and must not win; the quotes and the
    // blanks around them go.
    EXPECT_EQ(IniValue(text, "upload", "command"), "tool {hex}");
    EXPECT_EQ(IniValue(text, "upload", "port"), "/dev/ttyUSB0");
    EXPECT_EQ(IniValue(text, "General", "command"), "general");
    EXPECT_EQ(IniValue(text, "upload", "timeout"), std::nullopt);
    EXPECT_EQ(IniValue("", "upload", "port"), std::nullopt);
}

struct UnescapeCase {
    std::string raw;
    std::string value;
};

class UnescapeTest : public ::testing::TestWithParam<UnescapeCase> {};

TEST_P(UnescapeTest, ReadsWhatQSettingsWrote) {
    EXPECT_EQ(IniUnescaped(GetParam().raw), GetParam().value);
}

// Blanks survive only inside quotes. \xe9 names a character, so it comes out as the two UTF-8
// bytes C3 A9.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnescapeTest,
    ::testing::Values(UnescapeCase{"plain", "plain"}, UnescapeCase{"  blanks  ", "blanks"},
                      UnescapeCase{"\" kept \"", " kept "}, UnescapeCase{"\"a;b,c=d\"", "a;b,c=d"},
                      UnescapeCase{R"(say \"hi\" \\ there)", "say \"hi\" \\ there"},
                      UnescapeCase{R"(a\tb\nc)", "a\tb\nc"}, UnescapeCase{R"(\x1b[0m)", "\x1b[0m"},
                      UnescapeCase{R"(\xe9t\xe9)", "\xC3\xA9t\xC3\xA9"}, UnescapeCase{"été", "été"},
                      UnescapeCase{"@@at", "@at"}, UnescapeCase{"", ""}));

} // namespace
} // namespace zunavrex
