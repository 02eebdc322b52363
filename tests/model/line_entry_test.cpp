// The insertion rules without widgets: integer reading and the lines built from a panel.

#include "model/cp1252.h"
#include "model/line_entry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace zunavrex {
namespace {

// Checks the rules that turn text typed in the panel into program lines, with no window involved.
// One table of named texts goes through StrToInt, the strict reader, and another through
// ReadNumberField, which also takes blanks around the number. The other tests mostly fill a
// LineEntry by hand, pass it to BuildLine with a line number, and look at the built item's fields
// or at the refusal's text and caption. Each test makes its own entry, so they can run in any
// order.
struct NumberCase {
    const char* name;
    std::string text;
    std::optional<std::int32_t> value;
};

// GoogleTest finds this overload through the argument's namespace and shows the name on a failure,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << c.name;
}

// The name becomes part of the test's name, so it must be unique in its table and hold only
// letters, digits and underscores.
std::string CaseName(const ::testing::TestParamInfo<NumberCase>& info) {
    return info.param.name;
}

// Stands for a refused text, kept apart from 0, which is a valid reading.
const std::optional<std::int32_t> kNone;

class StrToIntTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(StrToIntTest, Reads) {
    EXPECT_EQ(StrToInt(GetParam().text), GetParam().value);
}

// One past either limit is refused, not wrapped or clamped. The lowest value is written as
// -2147483647 - 1 because 2147483648 does not fit in an int before the minus sign applies.
INSTANTIATE_TEST_SUITE_P(
    Texts, StrToIntTest,
    ::testing::Values(
        NumberCase{"Zero", "0", 0}, NumberCase{"PlusSign", "+5", 5},
        NumberCase{"Minus", "-127", -127}, NumberCase{"LeadingZeros", "007", 7},
        NumberCase{"IntMax", "2147483647", 2147483647},
        NumberCase{"IntMin", "-2147483648", -2147483647 - 1},
        NumberCase{"AboveIntMax", "2147483648", kNone},
        NumberCase{"BelowIntMin", "-2147483649", kNone},
        NumberCase{"VeryLong", "99999999999999999999999", kNone}, NumberCase{"Empty", "", kNone},
        NumberCase{"SignAlone", "-", kNone}, NumberCase{"LeadingBlank", " 5", kNone},
        NumberCase{"TrailingBlank", "5 ", kNone}, NumberCase{"Hexadecimal", "0x10", kNone},
        NumberCase{"DollarHex", "$10", kNone}, NumberCase{"DecimalPoint", "1.5", kNone},
        NumberCase{"TwoSigns", "+-1", kNone}, NumberCase{"ArabicIndicDigit", "\xD9\xA1", kNone}),
    CaseName);

class NumberFieldTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberFieldTest, Reads) {
    EXPECT_EQ(ReadNumberField(GetParam().text), GetParam().value);
}

// Spaces and tabs go from the two ends only, so a blank after the sign or between digits still
// refuses the text. The no-break space is written as its own literal because a hexadecimal escape
// takes every hexadecimal digit after it, the 5 included.
INSTANTIATE_TEST_SUITE_P(
    Texts, NumberFieldTest,
    ::testing::Values(NumberCase{"Plain", "5", 5}, NumberCase{"LeadingBlank", " 5", 5},
                      NumberCase{"TrailingBlank", "5 ", 5},
                      NumberCase{"BlanksAndTabsAroundASign", " \t-127\t ", -127},
                      NumberCase{"BlankOnly", "  ", kNone}, NumberCase{"Empty", "", kNone},
                      NumberCase{"BlankInside", "5 5", kNone},
                      NumberCase{"BlankAfterTheSign", "- 5", kNone},
                      NumberCase{"NoBreakSpace",
                                 "\xC2\xA0"
                                 "5",
                                 kNone},
                      NumberCase{"LineBreak", "5\n", kNone},
                      NumberCase{"LettersStayRefused", " 5a ", kNone}),
    CaseName);

// Each number field of the panel reads its blanks alike.
TEST(BuildLineTest, BlanksAroundEveryNumberField) {
    LineEntry stepper;
    stepper.action = 1;
    stepper.nbPas = " -20 ";
    stepper.speed = "15 ";
    const item steps = BuildLine(stepper, 1).value;
    EXPECT_EQ(int(steps.steps), -20);
    EXPECT_EQ(int(steps.speed), 15);
    LineEntry wait;
    wait.action = 4;
    wait.delais = " 500";
    EXPECT_EQ(BuildLine(wait, 1).value.delay, 500u);
    // A blank inside the number is refused with the general message about numeric values, and 500
    // is not read by joining the parts.
    wait.delais = " 5 00";
    EXPECT_EQ(BuildLine(wait, 1).Error().text,
              std::string("V\xE9rifiez la saisie des valeurs num\xE9riques"));
}

// A built line has every byte zero but the code, the number and the fields its code uses.
TEST(BuildLineTest, BuiltLineHoldsOnlyItsFields) {
    // Initialized in one piece: member-wise assignment trips a false uninitialized warning of
    // GCC 12 in optimized builds.
    const LineEntry e{.action = 4, // wait
                      .checkDc1 = true,
                      .checkStepper = true,
                      .debugOn = true,
                      .nbPas = "12",
                      .speed = {},
                      .delais = "32767",
                      .label = "X"};
    const auto built = BuildLine(e, 9);
    ASSERT_TRUE(built.ok);
    // The steps, the label and the ticked boxes of the entry must leave no trace, so the
    // comparison is made on the whole encoded record and not field by field.
    item expected;
    expected.code = acWait;
    expected.number = 9;
    expected.delay = 32767;
    EXPECT_EQ(EncodeItem(built.value), EncodeItem(expected));
}

// Each direction comes from its radio group alone, as the motor's check box is read apart.
TEST(BuildLineTest, DirectionIsReadWithoutItsMotor) {
    LineEntry e;
    e.action = 0;
    e.checkDc2 = true;
    e.dc1Plus = true;
    const item it = BuildLine(e, 1).value;
    EXPECT_EQ(int(it.dc1), 0);
    EXPECT_EQ(int(it.dc1Plus), 1);
    EXPECT_EQ(int(it.dc2), 1);
    EXPECT_EQ(int(it.dc2Plus), 0);
}

TEST(BuildLineTest, ActionsAndEnabling) {
    EXPECT_EQ(ActionCode(1), std::int32_t{acStepper});
    EXPECT_EQ(ActionCode(3), std::int32_t{acFreewheel});
    EXPECT_EQ(ActionCode(10), std::int32_t{acEnd});
    // Actions run from 0 to 10; an index just outside, on either side, gives the default enabling.
    EXPECT_TRUE(EnabledFor(-1) == PanelEnabling{});
    EXPECT_TRUE(EnabledFor(11) == PanelEnabling{});
}

TEST(BuildLineTest, LabelBytesAreCounted) {
    LineEntry e;
    e.action = 5;
    e.label = std::string(40, '\xE9'); // forty Windows-1252 bytes
    const item it = BuildLine(e, 1).value;
    EXPECT_EQ(LabelOf(it), std::string(40, '\xE9'));
    // One byte over the forty is refused; the label is not cut to fit.
    e.label = std::string(41, 'a');
    EXPECT_FALSE(BuildLine(e, 1).ok);
}

// The refusal names the first character it cannot take, and where it stands.
TEST(BuildLineTest, RefusedLabelCharacterNamed) {
    struct Case {
        std::optional<std::string> label; // as the panel converts it
        std::string typed;                // as typed
        std::string message;              // UTF-8
    };
    const std::string plain = "Le label contient un caractère non autorisé";
    // Positions count characters from 1, not bytes: in the first case É takes two bytes, so the
    // snowman starts at byte 8 but is character 7. Only the first refused character is named,
    // hence the emoji at 3 and not the snowman after it. With nothing typed there is no character
    // to name, and the message stays bare.
    const std::vector<Case> cases = {
        {std::nullopt, "Étape ☃", plain + " (U+2603) en position 7"},
        {std::nullopt,
         "ab\xF0\x9F\x98\x80"
         "c☃",
         plain + " (U+1F600) en position 3"},
        {std::nullopt, "", plain},
        {std::string("A\x1B"
                     "B"),
         "A\x1B"
         "B",
         plain + " (U+001B) en position 2"},
        {std::string("AB\x7F"), "AB\x7F", plain + " (U+007F) en position 3"},
        {std::string("A\0B", 3), std::string("A\0B", 3), plain + " (U+0000) en position 2"},
    };
    for (const Case& c : cases) {
        LineEntry e;
        e.action = 6;
        e.label = c.label;
        e.labelTyped = c.typed;
        const auto line = BuildLine(e, 1);
        // Stops the test on an accepted label, since the next lines read the error.
        ASSERT_FALSE(line.ok) << c.typed;
        EXPECT_EQ(Cp1252ToUtf8(line.Error().text), c.message);
        EXPECT_EQ(Cp1252ToUtf8(line.Error().caption), "Erreur de saisie");
    }
}

} // namespace
} // namespace zunavrex
