// The listing in English: what Describe and ListingLine give once the texts are English, that
// these lines paste back to the same program lines, and that what files and other programs read
// (FormatListingLine, ListedLine) keeps its French words. The texts are English from the start
// of this process, since each catalog keeps its texts from their first use.

#include "model/cp1252.h"
#include "model/language.h"
#include "model/listing_text.h"
#include "model/texts.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace zunavrex {
namespace {

struct Case {
    std::string french;  // the French listing line, Windows-1252
    std::string english; // the same line in the English listing
};

TEST(ListingEnglish, TheListingSpeaksEnglishAndPastesBack) {
    const Case cases[] = {
        {"ligne:3 ->Arret : DC1 Pas \xE0 pas", "line:3 ->Stop: DC1 Stepper"},
        {"ligne:3 ->Roue libre : DC2", "line:3 ->Freewheel: DC2"},
        {"ligne:3 ->Pas \xE0 pas : -12 (t=40 ms entre les pas)",
         "line:3 ->Stepper: -12 (t=40 ms between steps)"},
        {"ligne:3 ->Moteur : DC1(+) DC2(-)", "line:3 ->Motor: DC1(+) DC2(-)"},
        {"ligne:3 ->Attente : 2000 (ms)", "line:3 ->Wait: 2000 (ms)"},
        {"ligne:3 ->Appel sous pgm :SOUS", "line:3 ->Call subprogram:SOUS"},
        {"ligne:3 ->Retour de sous pgm", "line:3 ->Return from subprogram"},
        {"ligne:3 ->Saut en :DEBUT", "line:3 ->Jump to:DEBUT"},
        {"ligne:3 ->Passage en mode debug = Off", "line:3 ->Debug mode = Off"},
        {"ligne:3 ->Label: Pas \xE0 pas", "line:3 ->Label: Pas \xE0 pas"},
        {"ligne:3 ->Fin", "line:3 ->End"},
    };
    std::string pasted;
    std::vector<item> lines;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        const std::variant<item, ListingError> read = ReadListingText(c.french, 3);
        ASSERT_TRUE(std::holds_alternative<item>(read));
        const item& it = std::get<item>(read);
        EXPECT_EQ(ListingLine(3, it), c.english);
        EXPECT_EQ(Describe(it), c.english.substr(c.english.find("->") + 2));
        EXPECT_EQ(FormatListingLine(3, it), c.french);
        EXPECT_EQ(FormatDescription(it), c.french.substr(c.french.find("->") + 2));
        EXPECT_EQ(ListedLine(3, it), c.french);
        const ListingLines back = ReadListingLines(Cp1252ToUtf8(c.english), 3);
        ASSERT_TRUE(back.ok);
        ASSERT_EQ(back.lines.size(), 1u);
        EXPECT_EQ(back.lines.front(), it);
        pasted += Cp1252ToUtf8(ListingLine(static_cast<int>(lines.size()) + 1, it)) + "\r\n";
        item numbered = it;
        numbered.number = static_cast<std::int32_t>(lines.size()) + 1;
        lines.push_back(numbered);
    }
    const ListingLines all = ReadListingLines(pasted, 1);
    EXPECT_TRUE(all.skipped.empty());
    EXPECT_EQ(all.lines, lines);
}

// An unknown code's printout text reads back as that code in English as in French.
TEST(ListingEnglish, AnUnknownCodeReadsBack) {
    EXPECT_EQ(UnknownCodeMessage(300), "Internal logic error (unknown code:300)");
    const ListingLines back = ReadListingLines(Cp1252ToUtf8(UnknownCodeMessage(300)), 1);
    ASSERT_EQ(back.lines.size(), 1u);
    EXPECT_EQ(back.lines.front().code, 300);
}

} // namespace
} // namespace zunavrex

int main(int argc, char** argv) {
    zunavrex::SetTextLanguage(zunavrex::Language::English);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
