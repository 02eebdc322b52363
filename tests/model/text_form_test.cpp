// The listing text read back to its line, the text form's annotations, and the text form as a
// file: every record goes to text and back to the same bytes; bad texts give their message.

#include "model/cp1252.h"
#include "model/listing_text.h"
#include "model/program_file.h"
#include "model/text_form.h"
#include "model/texts.h"
#include "posix/input_file.h"
#include "test_lines.h"

#include <gtest/gtest.h>
#include <random>

namespace zunavrex {
namespace {

using namespace test;

// Works on its own copy of the record, so the one passed in keeps its number. The record builders
// used below leave the number at 0, and the tests wrap them in this when the number matters.
item Numbered(item it, std::int32_t number) {
    it.number = number;
    return it;
}

// Any 64 bytes, with codes and fields drawn so that every action and every oddity is met.
item RandomRecord(std::mt19937& rng) {
    // The draws come from the caller's generator, and each test seeds it with a constant, so a
    // failing record turns up again at the same step of the next run. Adding or removing a call to
    // rng() here changes the records that come after it in all the tests that use this function.
    ItemBytes b{};
    for (auto& byte : b)
        byte = static_cast<std::uint8_t>(rng());
    std::uniform_int_distribution<int> pick(0, 15);
    const int kind = pick(rng);
    // Eleven of the sixteen values of kind pick a code from this table. The other five, 11 to 15,
    // leave the four random bytes in place, so the code is then nearly always one that the program
    // does not know.
    static constexpr std::int32_t kCodes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 255};
    if (kind < 11) Put32(&b[0], static_cast<std::uint32_t>(kCodes[kind]));
    // Mostly records as the editor makes them, so that plain texts are met as often as odd ones.
    if (pick(rng) < 8) {
        // Clears about three in four of the bytes from 8 on. The first eight hold the code and the
        // number and are left alone here. The bytes that survive are what the text must carry as
        // annotations or in its own words.
        for (std::size_t i = 8; i < kItemBytes; ++i)
            if (rng() % 4 != 0) b[i] = 0;
        // Reduces these bytes to 0 or 1, the values a plain yes or no can take. Without the mask,
        // a surviving byte such as 0x37 would turn nearly every one of these records into an odd
        // one.
        for (const std::size_t flag : {10, 11, 12, 13, 14, 61})
            b[flag] &= 1;
        // Numbers of 1 to 3 fall inside the range 0 to 4 that the round-trip test passes as the
        // expected number, so both a matching and a differing number are met often.
        if (pick(rng) < 8) Put32(&b[4], 1 + rng() % 3);
        // Labels of printable characters, blanks and quotes and braces among them.
        const std::size_t length = rng() % 42;
        // The backslash and the quote are here because a quoted label has to escape them. The last
        // two characters are bytes above 0x7F, which also exercises the accented half of
        // Windows-1252.
        static constexpr char kChars[] = "ab Z09_-{}\"\\\xE0\xE9";
        // Writes the whole field and not just the label, so nothing random is left behind the
        // text: a length of 3 gives three characters and then zeros. The longest length drawn is
        // 41, the most a label can have. The minus one keeps the literal's closing zero out of the
        // draw.
        for (std::size_t i = 0; i < kLabelField; ++i)
            b[kLabelOffset + i] =
                i < length ? static_cast<std::uint8_t>(kChars[rng() % (sizeof kChars - 1)]) : 0;
    }
    return DecodeItem(b.data());
}

// The strict round trip: the same number goes to the writer and to the reader, because a text
// names a record's number only where it differs from the expected one. Comparing the encoded bytes
// also covers fields that the action's own words do not show.
TEST(ListingTextTest, EveryRecordReadsBackFromItsText) {
    std::mt19937 rng(23);
    for (int i = 0; i < 200000; ++i) {
        const item it = RandomRecord(rng);
        const std::int32_t number = static_cast<std::int32_t>(rng() % 5);
        const std::string text = ListingText(it, number);
        const auto read = ReadListingText(text, number);
        ASSERT_TRUE(std::holds_alternative<item>(read)) << Cp1252ToUtf8(text);
        ASSERT_EQ(EncodeItem(std::get<item>(read)), EncodeItem(it)) << Cp1252ToUtf8(text);
        // Never a trailing blank, and the same after the listing's prefix.
        ASSERT_TRUE(text.empty() || (text.back() != ' ' && text.back() != '\t'));
        // The 12 in the prefix must have no influence: the record read has to equal the original,
        // whose number comes from the annotation or from the number argument, not from the prefix.
        const auto prefixed = ReadListingText("ligne:12 ->" + text, number);
        ASSERT_TRUE(std::holds_alternative<item>(prefixed));
        ASSERT_EQ(std::get<item>(prefixed), it);
    }
}

// A label that itself looks like the text form's quoting or annotations needs it.
bool LooksAnnotated(std::string_view label) {
    // A quote counts only as the first character, where it would open a quoted label, while a
    // brace counts anywhere. That is wider than strictly needed: "a {b}" reads back as a plain
    // label, yet it is left out as well.
    return label.starts_with('"') || label.find('{') != std::string_view::npos;
}

// A description says less than the full text, with no annotations for odd bytes. The test
// therefore cannot ask for equal records, only that the record read back is described by the same
// listing line.
TEST(ListingTextTest, EveryDescriptionReadsBackToALineWithThatDescription) {
    std::mt19937 rng(22);
    int checked = 0;
    for (int i = 0; i < 200000; ++i) {
        const item it = RandomRecord(rng);
        // Unknown codes are kept whatever their label holds. For known codes the label is checked
        // even when the action does not display one, which drops a few harmless records but keeps
        // the condition simple.
        if (IsKnownCode(it.code) && LooksAnnotated(LabelView(it))) continue;
        for (const std::string& text : {Describe(it), ListingLine(7, it)}) {
            const auto read = ReadListingText(text, 1);
            ASSERT_TRUE(std::holds_alternative<item>(read)) << Cp1252ToUtf8(text);
            ASSERT_EQ(ListingLine(7, std::get<item>(read)), ListingLine(7, it))
                << Cp1252ToUtf8(text);
        }
        ++checked;
    }
    // Guards the skip above: if it began to drop most of the records, the loop would still pass
    // while checking little. At least 120001 of the 200000 must get through.
    EXPECT_GT(checked, 120000);
}

// The expected record is compared byte for byte, so a case has to set each field that its text
// implies, hidden ones included.
struct GoodText {
    const char* text; // UTF-8
    item line;
};

// Takes a plain function pointer, so the lambdas given to it cannot capture anything. The change
// is made on a copy, which can then stand directly in a table of cases.
item Odd(item it, void (*change)(item&)) {
    change(it);
    return it;
}

TEST(ListingTextTest, HandWrittenTextsGiveTheirRecords) {
    item unterminated = Label("");
    // Overwrites each byte of the field, so no zero ends the label. A text with 41 characters must
    // read to exactly this record, with its last character in the last byte.
    unterminated.labelText.fill('A');
    const GoodText cases[] = {
        {"Moteur : DC1(+)", DcStart(1, 1, 0, 0)},
        {"ligne:3 ->Moteur : DC1(+) DC2(-)", DcStart(1, 1, 1, 0)},
        {"  Attente : 1000 (ms)   ", Wait(1000)},
        {"Attente : 4294967295 (ms)", Wait(4294967295u)},
        {"Pas à pas : -128 (t=255 ms entre les pas)", Stepper(-128, 255)},
        {"Arret :", Stop(false, false, false)},
        {"Arret : DC2 Pas à pas", Stop(false, true, true)},
        {"Roue libre : DC1 DC2 Pas à pas", Freewheel(true, true, true)},
        {"Label: DEBUT", Label("DEBUT")},
        {"Label:  DEBUT ", Label(" DEBUT ")},
        {"Label: \" DEBUT \"", Label(" DEBUT ")},
        {"Label: \"\"", Label("")},
        {"Label: ", Label("")},
        {"Appel sous pgm :SOUS", Call("SOUS")},
        {"Saut en :a b", Jump("a b")},
        {"Saut en :\"x\\\"y\\\\\"", Jump("x\"y\\")},
        {"Label: AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", unterminated},
        {"Retour de sous pgm", Return()},
        {"Passage en mode debug = On", Debug(true)},
        {"Passage en mode debug = Off", Debug(false)},
        {"Fin", End()},
        {"Fin {numero=7}", Numbered(End(), 7)},
        {"Fin {numero = -7 , octet62=1}",
         Odd(Numbered(End(), -7), [](item& it) { it.reserved62[0] = 1; })},
        {"Label: a {b} {numero=1}", Numbered(Label("a {b}"), 1)},
        {"Label: a {b}", Label("a {b}")},
        {"Label: \"A\\x1B\" {champ=\"A\\x1B\\x00Z\"}",
         Odd(Label("A\x1B"), [](item& it) { it.labelText[3] = 'Z'; })},
        {"{code=300}", Odd(Line(300), [](item&) {})},
        {"ligne:4 ->", Line(kUnshownCode)},
        {"Erreur de logique interne (Code inconnu:-5)", Line(-5)},
        {"Arret : DC1 {dc1=2, delai=9}", Odd(Stop(true, false, false),
                                             [](item& it) {
                                                 // The word DC1 can only say that the motor is named,
                                                 // not that its byte holds 2, so the annotation has
                                                 // to override what the word set. The delay is not
                                                 // part of a stop's words at all and comes from the
                                                 // annotation alone.
                                                 it.dc1 = 2;
                                                 it.delay = 9;
                                             })},
    };
    for (const GoodText& c : cases) {
        // The reader takes Windows-1252 while the table is in UTF-8. The result is dereferenced
        // directly, so a new case may use only characters that Windows-1252 has.
        const std::string text = *Utf8ToCp1252(c.text);
        // The expected number is 0, the same as in the builders' records, so a text without a
        // numero annotation matches them as they are.
        const auto read = ReadListingText(text, 0);
        ASSERT_TRUE(std::holds_alternative<item>(read)) << c.text;
        EXPECT_EQ(EncodeItem(std::get<item>(read)), EncodeItem(c.line)) << c.text;
    }
}

struct BadText {
    const char* text;    // UTF-8
    const char* message; // UTF-8, for line 12
};

// Many cases sit just past a limit: 128 steps where 127 is the most, 256 ms between steps where
// 255 is, a wait of 4294967296, a label of 42 characters. Whole messages are compared, so
// rewording one means changing its cases here. The text is quoted without its outer blanks, as the
// "Retour de sous pgm x" case shows.
TEST(ListingTextTest, BadTextsSayWhatWasExpected) {
    const BadText cases[] = {
        {"Moteur DC1", "ligne 12 : action inconnue « Moteur DC1 »"},
        {"Fin du programme", "ligne 12 : action inconnue « Fin du programme »"},
        {"  Retour de sous pgm x ", "ligne 12 : action inconnue « Retour de sous pgm x »"},
        {"Pas à pas : 128 (t=1 ms entre les pas)",
         "ligne 12 : nombre de pas de -128 à 127 attendu dans « Pas à pas : 128 (t=1 ms entre "
         "les pas) »"},
        {"Pas à pas : +1 (t=1 ms entre les pas)",
         "ligne 12 : nombre de pas de -128 à 127 attendu dans « Pas à pas : +1 (t=1 ms entre les "
         "pas) »"},
        {"Pas à pas : 1 (t=256 ms entre les pas)",
         "ligne 12 : temps entre les pas de 0 à 255 ms attendu dans « Pas à pas : 1 (t=256 ms "
         "entre les pas) »"},
        {"Attente : 1000", "ligne 12 : délai de 0 à 4294967295 ms attendu dans « Attente : 1000 »"},
        {"Attente : 4294967296 (ms)",
         "ligne 12 : délai de 0 à 4294967295 ms attendu dans « Attente : 4294967296 (ms) »"},
        {"Arret : DC2 DC1",
         "ligne 12 : moteurs DC1, DC2 puis Pas à pas attendus dans « Arret : DC2 DC1 »"},
        {"Moteur : DC1",
         "ligne 12 : moteurs DC1(+) ou DC1(-) puis DC2(+) ou DC2(-) attendus dans « Moteur : DC1 "
         "»"},
        {"Passage en mode debug = oui",
         "ligne 12 : On ou Off attendu dans « Passage en mode debug = oui »"},
        {"Label: AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA",
         "ligne 12 : label de 41 caractères au plus, sans octet nul, attendu dans « Label: "
         "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA »"},
        {"Label: \"a\\x00\"",
         "ligne 12 : label de 41 caractères au plus, sans octet nul, attendu dans « Label: "
         "\"a\\x00\" »"},
        {"Label: \"DEBUT",
         "ligne 12 : label entre guillemets mal fermé ou mal échappé dans « Label: \"DEBUT »"},
        {"Label: \"a\\q\"",
         "ligne 12 : label entre guillemets mal fermé ou mal échappé dans « Label: \"a\\q\" »"},
        {"Label: \"a\" b", "ligne 12 : label entre guillemets mal fermé ou mal échappé dans « "
                           "Label: \"a\" b »"},
        {"Fin {numero=x}", "ligne 12 : annotation incomprise dans « Fin {numero=x} »"},
        {"Fin {numero=1, numero=2}",
         "ligne 12 : annotation incomprise dans « Fin {numero=1, numero=2} »"},
        {"Fin {octet15=256}", "ligne 12 : annotation incomprise dans « Fin {octet15=256} »"},
        {"Fin {couleur=1}", "ligne 12 : annotation incomprise dans « Fin {couleur=1} »"},
        {"Fin {champ=\""
         "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA\"}",
         "ligne 12 : annotation incomprise dans « Fin {champ=\""
         "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA\"} »"},
        {"Fin{numero=1}", "ligne 12 : action inconnue « Fin{numero=1} »"},
    };
    for (const BadText& c : cases) {
        const auto read = ReadListingText(*Utf8ToCp1252(c.text), 1);
        ASSERT_TRUE(std::holds_alternative<ListingError>(read)) << c.text;
        // The line number enters only here. The reader's error does not know where its text stood,
        // and the 1 passed to the reader is the record's expected number, which has no bearing on
        // the message.
        EXPECT_EQ(Cp1252ToUtf8(ListingErrorLine(12, std::get<ListingError>(read))), c.message);
    }
}

TEST(ListingTextTest, ControlBytesAreEscapedInMessagesAndLongTextsCut) {
    // The escape byte followed by [2J is the terminal sequence that clears the screen, so a raw
    // copy in a message could disturb a console. In the message it must appear as the four
    // characters \x1B. The 200 letters make the text longer than the 140 bytes the message has to
    // stay under.
    const auto read = ReadListingText("Moteur\x1B[2J" + std::string(200, 'x'), 1);
    const std::string message = ListingErrorText(std::get<ListingError>(read));
    EXPECT_EQ(message.find('\x1B'), std::string::npos);
    EXPECT_NE(message.find("\\x1B[2J"), std::string::npos);
    EXPECT_LT(message.size(), 140u);
}

// The blank second line makes no record and uses up no number: the four lines get 30 to 33 without
// a gap. Both kinds of line ending and a last line without one are mixed on purpose.
TEST(ListingLinesTest, PlainTextFromAnEmailMakesItsLines) {
    const ListingLines got =
        ReadListingLines("ligne:1 ->Moteur : DC1(+)\r\n\r\n  Attente : 500 (ms)\r\nLabel: D\xC3\xA9"
                         "but\nFin",
                         30);
    ASSERT_TRUE(got.ok) << got.error.text;
    ASSERT_EQ(got.lines.size(), 4u);
    EXPECT_EQ(got.lines[0], Numbered(DcStart(1, 1, 0, 0), 30));
    EXPECT_EQ(got.lines[1], Numbered(Wait(500), 31));
    // The label arrives as two UTF-8 bytes for the accented letter and is stored as the single
    // byte E9. The literal is split because b is a hexadecimal digit and would otherwise be taken
    // into the escape.
    EXPECT_EQ(got.lines[2], Numbered(Label("D\xE9"
                                           "but"),
                                     32));
    EXPECT_EQ(got.lines[3], Numbered(End(), 33));
}

TEST(ListingLinesTest, TheFirstBadLineIsNamedAndNothingIsMadeWhenNoLineReads) {
    const ListingLines bad = ReadListingLines("Bonjour\n\nMoteur DC1\nArret\n", 1);
    EXPECT_FALSE(bad.ok);
    EXPECT_TRUE(bad.lines.empty());
    // Three lines fail here, and the error is about the first one only.
    EXPECT_EQ(Cp1252ToUtf8(bad.error.text), "ligne 1 : action inconnue « Bonjour »");
    EXPECT_EQ(Cp1252ToUtf8(bad.error.caption), "Erreur de saisie");

    // The character takes four bytes in UTF-8 and shows as four question marks, one for each byte,
    // since the message itself is in Windows-1252 and cannot hold it.
    const ListingLines emoji = ReadListingLines("Label: \xF0\x9F\x98\x80x", 1);
    EXPECT_FALSE(emoji.ok);
    EXPECT_EQ(Cp1252ToUtf8(emoji.error.text),
              "ligne 1 : caractère que Windows-1252 ne connaît pas dans « Label: ????x »");
}

// What people paste from an e-mail or a word processor: the lines that read, as the listing
// would write them, and the lines skipped (counted from 1 in the text).
struct PastedCase {
    const char* name;
    // A std::string and not a pointer, because some cases are joined at run time from pieces with
    // the special blanks.
    std::string text; // UTF-8
    // Written without numbers. The loop fills them in before comparing.
    std::vector<item> lines;
    std::vector<int> skipped;
    std::string error; // when no line reads
};

// Covers the lenient reading. Where a line already reads strictly it is not tidied, which is why
// the two blanks inside "A  B" survive while those between motors do not matter. Waits must lie
// from 1 to 32767 ms, so 32768 is skipped and 32767 kept. A quote mark alone on its line counts as
// blank, not as skipped.
TEST(ListingLinesTest, PastedTextsReadAsPeopleWriteThem) {
    const std::string nbsp = "\xC2\xA0";     // before ":" in French typography
    const std::string narrow = "\xE2\x80\xAF"; // the narrow one, which Windows-1252 lacks
    const PastedCase cases[] = {
        {"non-breaking blanks", "Arret" + nbsp + ": DC1\nMoteur" + narrow + ": DC1(+)" + nbsp + "DC2(-)",
         {Stop(true, false, false), DcStart(1, 1, 1, 0)}, {}, ""},
        {"the accent", "Arr\xC3\xAAt : DC1 DC2 Pas \xC3\xA0 pas", {Stop(true, true, true)}, {}, ""},
        {"ms without brackets", "Attente : 2000 ms\nAttente: 2000ms", {Wait(2000), Wait(2000)}, {}, ""},
        {"thousands apart", "Attente : 2 000 (ms)\nAttente : 2" + nbsp + "000 ms", {Wait(2000), Wait(2000)},
         {}, ""},
        {"two blanks between motors", "Arret :  DC1   DC2\nMoteur :  DC1(-)\tDC2(+)",
         {Stop(true, true, false), DcStart(1, 0, 1, 1)}, {}, ""},
        {"quoted reply", "> Attente : 500 (ms)\n> > Fin\n>\n>> Fin", {Wait(500), End(), End()}, {}, ""},
        {"a labels' blanks kept when it reads as it is", "Label: A  B", {Label("A  B")}, {}, ""},
        {"label with a blank before the colon", "Label : DEBUT", {Label("DEBUT")}, {}, ""},
        {"an e-mail", "Bonjour Monsieur,\n\nVoici le programme :\nMoteur : DC1(+)\nAttente : 1 000 ms\n"
                      "Arr\xC3\xAAt : DC1\nFin\nCordialement,",
         {DcStart(1, 1, 0, 0), Wait(1000), Stop(true, false, false), End()}, {1, 3, 8}, ""},
        {"a wait the panel refuses", "Attente : 0 (ms)\nAttente : 32768 (ms)\nAttente : 32767 (ms)",
         {Wait(32767)}, {1, 2}, ""},
        {"only a greeting", "Bonjour Monsieur,\n", {}, {1},
         "ligne 1 : action inconnue « Bonjour Monsieur, »"},
        {"only waits out of range", "Attente : 40000 ms", {}, {1},
         "ligne 1 : délai de 1 à 32767 ms attendu dans « Attente : 40000 ms »"},
    };
    for (const PastedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ListingLines got = ReadListingLines(c.text, 5);
        std::vector<item> wanted = c.lines;
        for (std::size_t i = 0; i < wanted.size(); ++i)
            wanted[i].number = static_cast<std::int32_t>(5 + i);
        EXPECT_EQ(got.lines, wanted);
        std::vector<int> skipped;
        for (const SkippedLine& line : got.skipped)
            skipped.push_back(line.line);
        EXPECT_EQ(skipped, c.skipped);
        // One readable line is enough for success, and the others are then only listed as skipped.
        // An error is expected just where no line reads.
        EXPECT_EQ(got.ok, c.error.empty());
        if (!c.error.empty()) {
            EXPECT_EQ(Cp1252ToUtf8(got.error.text), c.error);
        }
    }
}

// The English listing's lines paste as the French ones do, whatever the language of the texts
// (this process's is French): as the English listing writes them, and as a person writes them.
TEST(ListingLinesTest, EnglishAndFrenchListingLinesPasteAlike) {
    // Most cases give the same action in both languages and expect equal records. "Label: Stepper"
    // checks that an action's word is left alone inside a label, and "Endless" or "Stop DC1" that
    // a line merely starting like an English one is not accepted.
    const PastedCase cases[] = {
        {"stop", "line:1 ->Stop: DC1 Stepper\nArret : DC1 Pas \xC3\xA0 pas",
         {Stop(true, false, true), Stop(true, false, true)}, {}, ""},
        {"freewheel", "Freewheel: DC2\nRoue libre : DC2", {Freewheel(false, true, false),
                                                         Freewheel(false, true, false)}, {}, ""},
        {"stepper", "line:12 ->Stepper: -12 (t=40 ms between steps)\n"
                    "Pas \xC3\xA0 pas : -12 (t=40 ms entre les pas)",
         {Stepper(-12, 40), Stepper(-12, 40)}, {}, ""},
        {"motors", "Motor: DC1(+) DC2(-)\n> Motor : DC1(-)\nMoteur : DC1(+) DC2(-)",
         {DcStart(1, 1, 1, 0), DcStart(1, 0, 0, 0), DcStart(1, 1, 1, 0)}, {}, ""},
        {"waits", "Wait: 2000 (ms)\nline:3 -> Wait: 2 000 ms\nAttente : 2000 (ms)",
         {Wait(2000), Wait(2000), Wait(2000)}, {}, ""},
        {"calls, jumps and labels", "Call subprogram:SOUS\nJump to: DEBUT\nLabel: Stepper\n"
                                    "Appel sous pgm :SOUS\nSaut en :DEBUT",
         {Call("SOUS"), Jump("DEBUT"), Label("Stepper"), Call("SOUS"), Jump("DEBUT")}, {}, ""},
        {"return, debug, end", "Return from subprogram\nDebug mode = On\nDebug mode = Off\nEnd\n"
                               "Retour de sous pgm\nPassage en mode debug = On\nFin",
         {Return(), Debug(true), Debug(false), End(), Return(), Debug(true), End()}, {}, ""},
        {"annotated", "line:4 ->End {numero=9}", {[] { item it = End(); it.number = 9; return it; }()},
         {}, ""},
        {"words that only look English", "Endless\nStop DC1\nStepper: 5 (t=3 ms)\nFin",
         {End()}, {1, 2, 3}, ""},
        {"an English wait the panel refuses", "Wait: 0 (ms)", {}, {1},
         "ligne 1 : délai de 1 à 32767 ms attendu dans « Wait: 0 (ms) »"},
    };
    for (const PastedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ListingLines got = ReadListingLines(c.text, 5);
        std::vector<item> wanted = c.lines;
        for (std::size_t i = 0; i < wanted.size(); ++i)
            if (wanted[i].number == 0) wanted[i].number = static_cast<std::int32_t>(5 + i);
        EXPECT_EQ(got.lines, wanted);
        std::vector<int> skipped;
        for (const SkippedLine& line : got.skipped)
            skipped.push_back(line.line);
        EXPECT_EQ(skipped, c.skipped);
        EXPECT_EQ(got.ok, c.error.empty());
        if (!c.error.empty()) {
            EXPECT_EQ(Cp1252ToUtf8(got.error.text), c.error);
        }
    }
    // The text form's import reads its French words only.
    EXPECT_TRUE(std::holds_alternative<ListingError>(ReadListingText("Stop: DC1", 1)));
}

// The text form's reader keeps its own words: what the paste reads leniently, an import
// refuses as it always did, and a wait of 0 or more than 32767 ms still reads there.
TEST(ListingLinesTest, TheTextFormKeepsItsStrictReading) {
    // Each of these three reads when pasted, but needs an accent, missing brackets or a reply mark
    // to be forgiven. A new set is made for each, so no case depends on the one before.
    for (const std::string line : {"Arr\xC3\xAAt : DC1", "Attente : 2000 ms", "> Fin"}) {
        ProgramSet programs;
        EXPECT_FALSE(ReadTextForm("# Zunavrex programmes 1\nProgramme n\xC2\xB0" "0\n" + line + "\n",
                                  programs)
                         .ok)
            << line;
    }
    ProgramSet programs;
    // The literal is split after the degree sign because the digit 0 would otherwise be read as
    // part of the hexadecimal escape.
    ASSERT_TRUE(ReadTextForm("# Zunavrex programmes 1\nProgramme n\xC2\xB0" "0\nAttente : 0 (ms)\n"
                             "Attente : 4294967295 (ms)\n",
                             programs)
                    .ok);
    EXPECT_EQ(programs.Items(0)[1].delay, 4294967295u);
}

// Spreads the records over the programs at random, so with few lines many programs stay empty, and
// with 0 lines the whole set does.
ProgramSet RandomSet(std::mt19937& rng, int lines) {
    ProgramSet set;
    for (int i = 0; i < lines; ++i)
        set.Append(static_cast<int>(rng() % kProgramCount), RandomRecord(rng));
    return set;
}

TEST(TextFormTest, RandomProgramFilesComeBackByteForByte) {
    std::mt19937 rng(1);
    for (int round = 0; round < 300; ++round) {
        // Between 0 and 199 lines, so an empty set can come up too and has to survive the trip as
        // well.
        const ProgramSet set = RandomSet(rng, static_cast<int>(rng() % 200));
        const std::string text = WriteTextForm(set);
        ASSERT_TRUE(text.starts_with("# Zunavrex programmes 1\n"));
        // The text is UTF-8, and the reader turns it back into Windows-1252. A character outside
        // that set would make the file unreadable to its own reader, whatever bytes the records
        // held.
        ASSERT_TRUE(Utf8ToCp1252(text).has_value());
        ProgramSet back;
        const Result read = ReadTextForm(text, back);
        // The streamed part is evaluated only when the assertion fails, so front() is not called
        // on the empty error list of a successful read.
        ASSERT_TRUE(read.ok) << Cp1252ToUtf8(read.errors.front().text) << "\n" << text;
        ASSERT_EQ(EncodeProgramFile(back), EncodeProgramFile(set));
    }
}

TEST(TextFormTest, WritesTheFormatAsDocumented) {
    ProgramSet numbered;
    std::int32_t n = 0;
    // Kept in a variable so that the set outlives the loop over its items.
    const ProgramSet example = WorkedExample();
    for (const item& it : example.Items(0))
        numbered.Append(0, Numbered(it, ++n));
    // In program 3 the expected number is the line's position. The label has 1 and needs no
    // annotation, the wait has 5 in second place and gets {numero=5}, and the last line has 3 in
    // third place and again needs none: the 5 does not shift the count. Its only annotation is for
    // the odd byte 15.
    numbered.Append(3, Numbered(Label("DEBUT"), 1));
    numbered.Append(3, Numbered(Wait(20), 5));
    item odd = Numbered(End(), 3);
    odd.reserved15 = 9;
    numbered.Append(3, odd);
    EXPECT_EQ(WriteTextForm(numbered), "# Zunavrex programmes 1\n"
                                       "\n"
                                       "Programme n°0\n"
                                       "Moteur : DC1(+) DC2(-)\n"
                                       "Attente : 1000 (ms)\n"
                                       "Arret : DC1 DC2\n"
                                       "Fin\n"
                                       "\n"
                                       "Programme n°3\n"
                                       "Label: DEBUT\n"
                                       "Attente : 20 (ms) {numero=5}\n"
                                       "Fin {octet15=9}\n");
}

struct TextFormCase {
    const char* text;
    const char* message; // empty when it reads
};

TEST(TextFormTest, ForgivingInputAndMessagesNamingTheLine) {
    const TextFormCase cases[] = {
        {"# Zunavrex programmes 1\nProgramme n°2\nFin\n", ""},
        {"\n\n# a comment\n  # another\nProgramme n°15\r\nFin  \r\n\nProgramme n°1\nFin\n", ""},
        {"Programme n°0\nligne:1 ->Moteur : DC1(+)\nligne:2 ->Fin\n", ""},
        {"", ""},
        {"\xEF\xBB\xBF# Zunavrex programmes 1\r\nProgramme n°2\r\nFin\r\n", ""},
        {"# Zunavrex programmes 2\nProgramme n°0\n",
         "ligne 1 : version inconnue du format texte dans « # Zunavrex programmes 2 »"},
        {"# Zunavrex programmes 1\n\nFin\n",
         "ligne 3 : ligne de programme avant tout en-tête « Programme n°N »"},
        {"Programme n°16\n",
         "ligne 1 : numéro de programme de 0 à 15 attendu dans « Programme n°16 »"},
        {"Programme n°1 et 2\n",
         "ligne 1 : numéro de programme de 0 à 15 attendu dans « Programme n°1 et 2 »"},
        {"Programme n°1\nFin\nProgramme n°1\n",
         "ligne 3 : le programme n°1 a déjà son en-tête plus haut"},
        {"# Zunavrex programmes 1\nProgramme n°0\nFin\n\n\nMoteur DC1\n",
         "ligne 6 : action inconnue « Moteur DC1 »"},
        {"Programme n°0\nLabel: \xFF\xFE\n",
         "ligne 2 : caractère que Windows-1252 ne connaît pas dans « Label: ?? »"},
    };
    for (const TextFormCase& c : cases) {
        // Starts from a filled set, so that a failed read can be shown below to leave it as it
        // was, even when good lines came before the bad one.
        ProgramSet programs = WorkedExample();
        const Result read = ReadTextForm(c.text, programs);
        if (*c.message == '\0') {
            EXPECT_TRUE(read.ok) << c.text << Cp1252ToUtf8(read.errors.front().text);
        } else {
            ASSERT_FALSE(read.ok) << c.text;
            EXPECT_EQ(Cp1252ToUtf8(read.errors.front().text), c.message);
            EXPECT_EQ(Cp1252ToUtf8(read.errors.front().caption), "Erreur lors de la lecture");
            EXPECT_EQ(EncodeProgramFile(programs), EncodeProgramFile(WorkedExample()));
        }
    }
    ProgramSet two;
    // Numbering starts again at 1 under each heading: the second line of program 1 gets 2,
    // unaffected by the 9 given in program 15, which stands before it.
    ASSERT_TRUE(ReadTextForm("Programme n°15\nFin {numero=9}\nProgramme n°1\nFin\nFin\n", two).ok);
    EXPECT_EQ(two.Count(15), 1);
    EXPECT_EQ(two.Items(15)[0].number, 9);
    EXPECT_EQ(two.Count(1), 2);
    EXPECT_EQ(two.Items(1)[1].number, 2);
}

TEST(TextFormTest, RecognisedByContent) {
    EXPECT_TRUE(LooksLikeTextForm("\n  # Zunavrex programmes 1\n"));
    EXPECT_TRUE(LooksLikeTextForm("Programme n°3\nFin\n"));
    EXPECT_TRUE(LooksLikeTextForm("\xEF\xBB\xBFProgramme n°3\nFin\n"));
    EXPECT_FALSE(LooksLikeTextForm(":10000000\n"));
    EXPECT_FALSE(LooksLikeTextForm(std::string("\0\0\0\0", 4)));
    EXPECT_FALSE(LooksLikeTextForm(""));
}

// A file is told the same way as its bytes are, reading no further than its first line that is
// not blank decides, and is back at its start afterwards.
TEST(TextFormTest, AFileIsToldAsItsBytesAreAndReadFromItsStartAfter) {
    TempDir dir;
    // Enough blank lines to put the deciding line far from the start of the file, so the answer
    // cannot come from a short first read alone.
    const std::string many(100000, '\n');
    // Several cases stop in the middle of something, such as a heading without its number or two
    // of the three bytes of a byte order mark. There the file ends before the question is settled,
    // and both functions still have to agree.
    const std::string cases[] = {
        "", "   \t\r\n", "#", "\n  # Zunavrex programmes 1\n", "Programme n°3\nFin\n",
        "Programme n", "Programme n°", "Programme N°3\n", "\xEF\xBB\xBFProgramme n°3\n",
        "\xEF\xBB", "\xEF\xBB\xBF", "\xEF\xBB\xBF" + many + "# x\n", many + "Programme n°1\n",
        many + ":00000001FF\n", std::string("\0\0\0\0", 4), " \xEF\xBB\xBF# x\n", ":10000000\n",
    };
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes.substr(0, 20));
        WriteAll(dir.File("f"), bytes);
        InputFile file(dir.File("f"));
        ASSERT_TRUE(file.IsOpen());
        // No expected answer is written down: the function working on bytes is the reference, and
        // the previous test pins down what that one answers.
        EXPECT_EQ(StartsAsTextForm(file), LooksLikeTextForm(bytes));
        std::string again;
        // Reading the whole file right after the check fails to match if the check leaves the
        // position anywhere but at the start.
        ASSERT_TRUE(file.ReadAll(again));
        EXPECT_EQ(again, bytes);
    }
}

// Every program file of the seed corpora that loads comes back from its text form byte for
// byte, as Save As writes it.
TEST(TextFormTest, TheCorporaComeBackByteForByte) {
    int files = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(ZUNAVREX_SOURCE_DIR "/fuzz/corpus")) {
        if (!entry.is_regular_file()) continue;
        ProgramSet set;
        // Files that do not load as programs are passed over without failing the test, since only
        // a loaded set can be compared.
        if (!LoadPrograms(set, entry.path().string()).ok) continue;
        ProgramSet back;
        const Result read = ReadTextForm(WriteTextForm(set), back);
        ASSERT_TRUE(read.ok) << entry.path();
        EXPECT_EQ(EncodeProgramFile(back), EncodeProgramFile(set)) << entry.path();
        ++files;
    }
    // Keeps the test from passing when nearly everything was skipped. Removing seed files or
    // making loading stricter can bring the count below this limit.
    EXPECT_GE(files, 15);
}

TEST(TextFormTest, FilesSaveSafelyAndLoadWithTheFileNamed) {
    TempDir dir;
    std::mt19937 rng(5);
    const ProgramSet set = RandomSet(rng, 500);
    const std::string path = dir.File("p.txt");
    ASSERT_TRUE(SaveTextForm(set, path).ok);
    EXPECT_EQ(ReadAll(path), WriteTextForm(set));
    ProgramSet back;
    ASSERT_TRUE(LoadTextForm(path, back).ok);
    EXPECT_EQ(EncodeProgramFile(back), EncodeProgramFile(set));

    // The second line is good and the third is not, so this also checks that a load does not apply
    // the part it had already read: the set must still equal the one loaded before.
    WriteAll(path, "Programme n°0\nFin\nAttente : x (ms)\n");
    const Result bad = LoadTextForm(path, back);
    ASSERT_FALSE(bad.ok);
    EXPECT_EQ(Cp1252ToUtf8(bad.errors.front().text),
              "ligne 3 : délai de 0 à 4294967295 ms attendu dans « Attente : x (ms) »");
    EXPECT_EQ(bad.errors.front().file, path);
    EXPECT_EQ(EncodeProgramFile(back), EncodeProgramFile(set));

    const Result missing = LoadTextForm(dir.File("none.txt"), back);
    ASSERT_FALSE(missing.ok);
    // Compares the whole message, including the path and the system's reason for a file that does
    // not exist.
    EXPECT_EQ(missing.errors.front(),
              (UserMessage{LoadCannotOpenMessage().text, LoadCannotOpenMessage().caption,
                           dir.File("none.txt"), FileCause(ENOENT)}));
    // The path is the directory itself, which cannot be opened as a file for writing, so the save
    // has to report failure.
    const Result directory = SaveTextForm(set, dir.Path().string());
    EXPECT_FALSE(directory.ok);
    EXPECT_EQ(directory.errors.front().text, SaveCannotCreateMessage().text);
}

} // namespace
} // namespace zunavrex
