// The Windows-1252 codec, both ways.

#include "model/cp1252.h"
#include "model/visible_text.h"

#include <gtest/gtest.h>

namespace zunavrex {
namespace {

TEST(Cp1252Test, SampleCharacters) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"abc 0-9 ~\x7F", "abc 0-9 ~\x7F"},
        {"\x80", "€"},
        {"\x8A\x8C\x8E\x9A\x9C\x9E\x9F", "ŠŒŽšœžŸ"},
        {"\x85\x91\x92\x93\x94\x96\x97\x99", "…‘’“”–—™"},
        {"\xA0", "\xC2\xA0"},
        {"\xB0\xE0\xE9\xE8\xE7\xFF", "°àéèçÿ"},
        {"\xC0\xC9", "ÀÉ"},
        // The five unassigned bytes map to the C1 control characters of the same value.
        {"\x81", "\xC2\x81"},
        {"\x8D", "\xC2\x8D"},
        {"\x8F", "\xC2\x8F"},
        {"\x90", "\xC2\x90"},
        {"\x9D", "\xC2\x9D"},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& [cp1252, utf8] : cases) {
        EXPECT_EQ(Cp1252ToUtf8(cp1252), utf8);
        const auto back = Utf8ToCp1252(utf8);
        ASSERT_TRUE(back.has_value()) << utf8;
        EXPECT_EQ(*back, cp1252);
    }
}

TEST(Cp1252Test, EveryByteRoundTrips) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const std::string utf8 = Cp1252ToUtf8(all);
    const auto back = Utf8ToCp1252(utf8);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, all);
}

TEST(Cp1252Test, CharactersOutsideTheCodePageAreRefused) {
    const char* const cases[] = {
        "\xC2\x80", // U+0080: 0x80 is the euro sign, not this control character
        "\xC2\x9F", // U+009F
        "\xC4\x80", // U+0100
        "a\xC5\x81"
        "b",                // U+0141
        "\xE6\x97\xA5",     // U+65E5
        "\xE2\x82\xAD",     // U+20AD, next to the euro sign
        "\xF0\x9F\x98\x80", // U+1F600
        "\xEF\xBF\xBD",     // U+FFFD
    };
    for (const char* text : cases)
        EXPECT_FALSE(Utf8ToCp1252(text).has_value()) << text;
}

TEST(Cp1252Test, MalformedUtf8IsRefused) {
    const std::string cases[] = {
        "\x80",     // lone continuation byte
        "a\xA9",    // continuation without a lead
        "\xC3",     // cut short at the end
        "\xE2\x82", // cut short at the end
        "\xC3"
        "a",                    // lead followed by an ordinary byte
        "\xE2\x28\xAC",         // bad second byte
        "\xC0\xA9",             // overlong form of U+0029
        "\xC1\xBF",             // overlong form of U+007F
        "\xE0\x80\xA9",         // overlong three-byte form
        "\xF0\x80\x80\xA9",     // overlong four-byte form
        "\xFF",                 // never valid
        "\xFE",                 // never valid
        "\xF8\x88\x80\x80\x80", // five-byte form
        "\xED\xA0\x80",         // a surrogate
        "\xF4\x90\x80\x80",     // beyond U+10FFFF
    };
    for (const std::string& text : cases)
        EXPECT_FALSE(Utf8ToCp1252(text).has_value()) << ::testing::PrintToString(text);
}

// The one-pass writer the terminal uses gives the bytes of the two steps it replaces, for every
// byte at every place of a line (inside or after a run of eight printable bytes), appended
// after what the buffer already holds.
TEST(Cp1252Test, EscapedUtf8IsEscapedControlsInUtf8) {
    for (int b = 0; b < 256; ++b) {
        for (std::size_t length = 1; length <= 20; ++length) {
            for (std::size_t at = 0; at < length; ++at) {
                std::string line(length, 'a' + static_cast<char>(at % 26));
                line[at] = static_cast<char>(b);
                std::string out = "held ";
                AppendEscapedUtf8(out, line);
                ASSERT_EQ(out, "held " + Cp1252ToUtf8(EscapedControls(line)))
                    << "byte " << b << " at " << at << " of " << length;
            }
        }
    }
    std::string all;
    for (int b = 255; b >= 0; --b)
        all += static_cast<char>(b);
    std::string out;
    AppendEscapedUtf8(out, all);
    EXPECT_EQ(out, Cp1252ToUtf8(EscapedControls(all)));
    out.clear();
    AppendEscapedUtf8(out, "");
    EXPECT_EQ(out, "");
}

} // namespace
} // namespace zunavrex
