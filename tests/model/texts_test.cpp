// The French text of every line, compared in UTF-8 so that every Windows-1252 escape in the
// sources is checked too.

#include "model/cp1252.h"
#include "model/fill_text.h"
#include "model/texts.h"
#include "test_lines.h"

#include <climits>
#include <gtest/gtest.h>

namespace zunavrex {
namespace {

using namespace test;

// Compares the French wording with tables of expected texts. Describe turns one item into
// Windows-1252 text and ListingLine puts a numbered prefix before it; results that hold accents go
// through Cp1252ToUtf8 first, because the expected literals are UTF-8. The DescribeCase rows feed
// one parameterised test and give it its test names, so each name must be unique. Separate tests
// cover the message for unknown codes, the filling of placeholders and the set of known codes.
struct DescribeCase {
    const char* name;
    item line;
    const char* expected; // UTF-8
};

// GoogleTest finds this by argument-dependent lookup, so a failure shows the row's name instead of
// the raw bytes of the struct.
void PrintTo(const DescribeCase& c, std::ostream* os) {
    *os << c.name;
}

class DescribeTest : public ::testing::TestWithParam<DescribeCase> {};

TEST_P(DescribeTest, TextOfLine) {
    EXPECT_EQ(Cp1252ToUtf8(Describe(GetParam().line)), GetParam().expected);
}

// Overwrites every cell of labelText, leaving no NUL, so Describe has to stop at the array's size;
// reading it as a C string would run past the end.
item LabelWithoutTerminator() {
    item it = Line(acLabel);
    it.labelText.fill('A');
    return it;
}

// Sets the field itself; the DebugTwo row expects On, so comparing debugOn with exactly 1 would
// fail.
item Debug2() {
    item it = Line(acDebug);
    it.debugOn = 2; // only possible from a file
    return it;
}

// A direction counts only when its motor is on: DcStart(1, 1, 0, 1) gives DC1(+) alone, though the
// last argument is 1. With nothing to list, the text ends at the colon without a space, while an
// empty label keeps the space after "Label:". A \x escape takes in every hex digit that follows:
// "D\xE9part" works because p is not one, but an a to f there would need the literal split in two.
INSTANTIATE_TEST_SUITE_P(
    EveryCode, DescribeTest,
    ::testing::Values(
        DescribeCase{"StopNone", Stop(false, false, false), "Arret :"},
        DescribeCase{"StopAll", Stop(true, true, true), "Arret : DC1 DC2 Pas à pas"},
        DescribeCase{"StopDc2Stepper", Stop(false, true, true), "Arret : DC2 Pas à pas"},
        DescribeCase{"StopDc1", Stop(true, false, false), "Arret : DC1"},
        DescribeCase{"StepperNeg", Stepper(-20, 15), "Pas à pas : -20 (t=15 ms entre les pas)"},
        DescribeCase{"StepperMax", Stepper(127, 255), "Pas à pas : 127 (t=255 ms entre les pas)"},
        DescribeCase{"StepperMin", Stepper(-127, 0), "Pas à pas : -127 (t=0 ms entre les pas)"},
        DescribeCase{"StepperByte80", Stepper(-128, 1), "Pas à pas : -128 (t=1 ms entre les pas)"},
        DescribeCase{"DcNone", DcStart(0, 1, 0, 1), "Moteur :"},
        DescribeCase{"Dc1Minus", DcStart(1, 0, 0, 0), "Moteur : DC1(-)"},
        DescribeCase{"Dc1PlusDc2Minus", DcStart(1, 1, 1, 0), "Moteur : DC1(+) DC2(-)"},
        DescribeCase{"Dc2PlusOnly", DcStart(0, 0, 1, 1), "Moteur : DC2(+)"},
        DescribeCase{"Dc2PlusWithoutDc2", DcStart(1, 1, 0, 1), "Moteur : DC1(+)"},
        DescribeCase{"Wait", Wait(1000), "Attente : 1000 (ms)"},
        DescribeCase{"WaitMax", Wait(32767), "Attente : 32767 (ms)"},
        DescribeCase{"WaitHuge", Wait(4294967295u), "Attente : 4294967295 (ms)"},
        DescribeCase{"Call", Call("Boucle"), "Appel sous pgm :Boucle"},
        DescribeCase{"CallAccent", Call("D\xE9part"), "Appel sous pgm :Départ"},
        DescribeCase{"Return", Return(), "Retour de sous pgm"},
        DescribeCase{"Jump", Jump("Fin_1"), "Saut en :Fin_1"},
        DescribeCase{"JumpEmpty", Jump(""), "Saut en :"},
        DescribeCase{"DebugOn", Debug(true), "Passage en mode debug = On"},
        DescribeCase{"DebugOff", Debug(false), "Passage en mode debug = Off"},
        DescribeCase{"DebugTwo", Debug2(), "Passage en mode debug = On"},
        DescribeCase{"FreewheelNone", Freewheel(false, false, false), "Roue libre :"},
        DescribeCase{"FreewheelAll", Freewheel(true, true, true), "Roue libre : DC1 DC2 Pas à pas"},
        DescribeCase{"FreewheelStepper", Freewheel(false, false, true), "Roue libre : Pas à pas"},
        DescribeCase{"Label", Label("Boucle"), "Label: Boucle"},
        DescribeCase{"LabelEmpty", Label(""), "Label: "},
        DescribeCase{"LabelEuro", Label("\x80\x9C"), "Label: €œ"},
        DescribeCase{"Label40", Label(std::string(40, 'x')),
                     "Label: xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},
        DescribeCase{"LabelNoTerminator", LabelWithoutTerminator(),
                     "Label: AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"},
        DescribeCase{"End", End(), "Fin"}, DescribeCase{"Unknown", Line(42), ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ListingLineTest, PrefixAndDescription) {
    EXPECT_EQ(Cp1252ToUtf8(ListingLine(3, DcStart(1, 1, 1, 0))),
              "ligne:3 ->Moteur : DC1(+) DC2(-)");
    EXPECT_EQ(Cp1252ToUtf8(ListingLine(1, Stepper(-20, 15))),
              "ligne:1 ->Pas à pas : -20 (t=15 ms entre les pas)");
    // Pure ASCII has the same bytes in Windows-1252 and UTF-8, so these two are compared without
    // conversion.
    EXPECT_EQ(ListingLine(12345, End()), "ligne:12345 ->Fin");
    EXPECT_EQ(ListingLine(7, Label("")), "ligne:7 ->Label: ");
}

// Describe gives an empty text for such codes, so nothing follows the arrow. The values sit right
// beside the known ones: 10 and -1 around 0 to 9, and 254 just below 255.
TEST(ListingLineTest, UnknownCodeShowsThePrefixAlone) {
    EXPECT_EQ(ListingLine(4, Line(10)), "ligne:4 ->");
    EXPECT_EQ(ListingLine(4, Line(-1)), "ligne:4 ->");
    EXPECT_EQ(ListingLine(1, Line(254)), "ligne:1 ->");
}

// The code must be printed at its full width and with its sign: cut to a byte, 256 would read as 0
// and -1 as 255, both of them known codes.
TEST(UnknownCodeMessageTest, SignedDecimal) {
    const std::pair<std::int32_t, const char*> cases[] = {
        {10, "Erreur de logique interne (Code inconnu:10)"},
        {254, "Erreur de logique interne (Code inconnu:254)"},
        {256, "Erreur de logique interne (Code inconnu:256)"},
        {-1, "Erreur de logique interne (Code inconnu:-1)"},
        {INT_MIN, "Erreur de logique interne (Code inconnu:-2147483648)"},
        {INT_MAX, "Erreur de logique interne (Code inconnu:2147483647)"},
    };
    for (const auto& [code, text] : cases)
        EXPECT_EQ(UnknownCodeMessage(code), text) << code;
}

// Placeholders filled in one pass: an argument holding a placeholder is copied as it is, a
// placeholder with no argument stays, a '%' of its own stays.
TEST(FillTextTest, NumberedPlaceholdersInOnePass) {
    // The array behind each initializer_list lives as long as `cases` only because the rows are
    // aggregate-initialised in place; giving Case a constructor that takes the list would leave it
    // dangling.
    struct Case {
        const char* text;
        std::initializer_list<std::string_view> arguments;
        const char* filled;
    };
    // Doubling is no escape: in "100% %%1 %" the first % of "%%1" stays and %1 becomes x, giving
    // "100% %x %". Arguments go by number, not by position, and one may be used twice.
    const Case cases[] = {
        {"ligne:%1 ->%2", {"7", "Fin"}, "ligne:7 ->Fin"},
        {"%2 avant %1", {"a", "b"}, "b avant a"},
        {"%1", {"%2"}, "%2"},
        {"%1 et %3", {"x"}, "x et %3"},
        {"100% %%1 %", {"x"}, "100% %x %"},
        {"", {"x"}, ""},
        {"%1%1", {"ab"}, "abab"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FillText(c.text, c.arguments), c.filled) << c.text;
        // Starting from a non-empty string shows that the appending form keeps what is already
        // there.
        std::string appended = "before ";
        AppendFilledText(appended, c.text, c.arguments);
        EXPECT_EQ(appended, std::string("before ") + c.filled) << c.text;
    }
}

// The range goes beyond a byte on both sides, so a code narrowed to 8 bits would be caught: 256 to
// 265 would pass for 0 to 9.
TEST(KnownCodeTest, ExactlyTheElevenCodes) {
    for (std::int32_t code = -300; code <= 300; ++code) {
        const bool known = (code >= 0 && code <= 9) || code == 255;
        EXPECT_EQ(IsKnownCode(code), known) << code;
    }
}

} // namespace
} // namespace zunavrex
