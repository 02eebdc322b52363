// zunavrexc's reading of a hand-edited settings file against QSettings itself: for each text,
// the value zunavrexc reads is the one QSettings gives the editor, or zunavrexc refuses it,
// naming the line, where QSettings would not read one text.

#include "cli/settings_file.h"
#include "test_lines.h"

#include <QSettings>
#include <QString>

#include <gtest/gtest.h>

namespace zunavrex {
namespace {

using namespace test;

struct QtCase {
    const char* name;
    std::string text;
    // Group and key joined by a slash, handed as it is to both readers. The cases are filled in by
    // position, so one that sets refusedAt must spell out the key too, even when it is the
    // default.
    const char* key = "upload/command";
    int refusedAt = 0; // the line named when zunavrexc refuses, 0 when it reads the value
};

// Googletest calls this to show a parameter, so a failure gives the case's name instead of the raw
// bytes of the struct.
void PrintTo(const QtCase& c, std::ostream* os) {
    *os << c.name;
}

class SettingsAsQtTest : public ::testing::TestWithParam<QtCase> {};

TEST_P(SettingsAsQtTest, ReadsWhatTheEditorReadsOrNamesTheLine) {
    TempDir dir;
    const std::string path = dir.File("zunavrex.conf");
    WriteAll(path, GetParam().text);
    // The explicit format makes Qt parse the file as INI text on every platform, rather than use
    // the platform's native settings store.
    QSettings settings(QString::fromStdString(path), QSettings::IniFormat);
    const QVariant qt = settings.value(QString::fromUtf8(GetParam().key));
    const IniSetting ours = ReadIniSetting(GetParam().text, GetParam().key);
    // A refusal still reports the key as found, which keeps it apart from a missing setting. Qt's
    // value is not compared here, since the two are meant to differ.
    if (GetParam().refusedAt != 0) {
        EXPECT_TRUE(ours.found);
        EXPECT_FALSE(ours.refusal.empty());
        EXPECT_EQ(ours.line, GetParam().refusedAt);
        return;
    }
    EXPECT_EQ(ours.refusal, "");
    // Compared apart from the value, because a missing key and an empty one both turn into an
    // empty string: "absent" and "empty" differ only here.
    EXPECT_EQ(ours.found, settings.contains(QString::fromUtf8(GetParam().key)));
    EXPECT_EQ(ours.value, qt.toString().toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsAsQtTest,
    ::testing::Values(
        QtCase{"plain", "[upload]\ncommand=tool {hex}\n"},
        QtCase{"key_twice", "[upload]\ncommand=first {hex}\ncommand=last {hex}\n"},
        QtCase{"section_twice", "[upload]\ncommand=a\n[other]\nx=1\n[upload]\ncommand=b\n"},
        // QSettings reads these according to what the editor looked up before: refused.
        QtCase{"general_group_first", "[General]\nupload\\command=g\n[upload]\ncommand=u\n",
               "upload/command", 2},
        QtCase{"general_group_last", "[upload]\ncommand=u\n[General]\nupload\\command=g\n",
               "upload/command", 4},
        QtCase{"general_group_only", "[general]\nupload\\command=g {hex}\n", "upload/command", 2},
        QtCase{"before_any_section", "upload\\command=top\n[other]\n", "upload/command", 1},
        // A first look-up reads "[upload\a]" alone, which sorts after "[upload]": refused.
        QtCase{"subgroup_hides_the_section", "[upload]\ncommand=u\n[upload\\a]\nx=1\n",
               "upload/command", 2},
        QtCase{"unquoted_comma", "[upload]\nport=p\ncommand=tool a,b {hex}\n", "upload/command", 3},
        QtCase{"trailing_comma", "[upload]\ncommand=tool {hex},\n", "upload/command", 2},
        QtCase{"quoted_comma", "[upload]\ncommand=\"tool a,b {hex}\"\n"},
        QtCase{"semicolon_comment", "[upload]\ncommand=tool {hex} ; old: other {hex}\n"},
        QtCase{"semicolon_quoted", "[upload]\ncommand=\"tool a;b {hex}\"\n"},
        QtCase{"semicolon_line", "[upload]\n;command=x\ncommand=y\n"},
        QtCase{"hash_is_no_comment", "[upload]\ncommand=y\n#command=x\n"},
        QtCase{"percent_group", "[uplo%61d]\ncommand=p {hex}\n"},
        QtCase{"percent_u_group", "[%U0075pload]\ncommand=p {hex}\n"},
        QtCase{"percent_key", "[upload]\ncomm%61nd=k {hex}\n"},
        QtCase{"percent_cut_short", "[upload%6]\ncommand=k\n[upload]\ncommand=u\n"},
        QtCase{"at_string", "[upload]\ncommand=@String(tool {hex})\n"},
        QtCase{"at_at", "[upload]\ncommand=@@tool {hex}\n"},
        QtCase{"at_plain", "[upload]\ncommand=@tool {hex}\n"},
        QtCase{"at_invalid", "[upload]\ncommand=@Invalid()\n"},
        QtCase{"at_byte_array", "[upload]\n\ncommand=@ByteArray(tool {hex})\n", "upload/command",
               3},
        QtCase{"at_variant", "[upload]\ncommand=@Variant(\\0\\0\\0\\n)\n", "upload/command", 2},
        QtCase{"unknown_escape", "[upload]\ncommand=to\\ol \"a\\qb\" {hex}\n"},
        QtCase{"hex_escape", "[upload]\ncommand=\\x74ool \\x00e9 \\x0041 {hex}\n"},
        QtCase{"octal_escape", "[upload]\ncommand=\\164ool {hex}\n"},
        QtCase{"quotes_across_lines", "[upload]\ncommand=\"tool\n{hex}\"\nport=p\n"},
        QtCase{"continued_line", "[upload]\ncommand=tool \\\n{hex}\n"},
        QtCase{"blanks", "[upload]\n  command  =   tool {hex}  \t\n"},
        QtCase{"quoted_blanks", "[upload]\ncommand=\"  tool {hex}  \"  \n"},
        QtCase{"byte_order_mark", "\xEF\xBB\xBF[upload]\ncommand=bom {hex}\n"},
        QtCase{"crlf", "[upload]\r\ncommand=tool {hex}\r\nport=p\r\n"},
        QtCase{"cr_alone", "[upload]\rcommand=tool {hex}\rport=p\r"},
        QtCase{"no_equals", "[upload]\ncommand\ncommand=x\n"},
        QtCase{"other_case", "[upload]\nCommand=x\n"},
        QtCase{"section_unclosed", "[upload\ncommand=x\n"},
        QtCase{"section_blanks", "[ upload ]\ncommand=x\n"},
        QtCase{"accents", "[upload]\ncommand=outil-été {hex} ‰\n"},
        QtCase{"not_utf8", "[upload]\ncommand=\xE9t\xE9\n", "upload/command", 2},
        QtCase{"empty", "[upload]\ncommand=\n"}, QtCase{"absent", "[other]\ncommand=x\n"},
        QtCase{"timeout", "[upload]\ntimeout=30\ntimeout= 45 \n", "upload/timeout"},
        QtCase{"port_semicolon", "[upload]\nport=/dev/ttyUSB0;x\n", "upload/port"}),
    [](const auto& info) { return std::string(info.param.name); });

// The time limit's text as the editor reads it: QString::toInt, used when above zero.
TEST(SettingsAsQt, TheTimeLimitIsReadAsTheEditorReadsIt) {
    // 2147483647 is the largest int and is accepted; one more makes toInt fail, so SettingSeconds
    // must give nothing although its long long could hold the number.
    for (const char* text : {"30", " 30", "30 ", "\t30\r", "+30", "-5", "0", "030", "1e3", "0x10",
                             "2147483647", "2147483648", "100000", "99999999999", " ", "",
                             "3 0", "30s", "++3", "+"}) {
        // toInt returns 0 on failure, so only this flag tells a bad text from a real "0".
        bool ok = false;
        const int qt = QString::fromUtf8(text).toInt(&ok);
        const std::optional<long long> ours = SettingSeconds(text);
        // "0" and "-5" convert without error but are not above zero, so they belong with the texts
        // that are not numbers.
        if (ok && qt > 0) {
            // The brackets make blanks and the empty text visible in a failure message.
            EXPECT_EQ(ours, qt) << '[' << text << ']';
        } else {
            EXPECT_EQ(ours, std::nullopt) << '[' << text << ']';
        }
    }
}

} // namespace
} // namespace zunavrex
