// The instruction table beside the record: each action of the panel writes exactly the fields
// its row says it uses, the panel enables the controls of those fields, and the listing text
// shows them.

#include "model/instruction_set.h"
#include "model/line_entry.h"
#include "model/listing_text.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <variant>

namespace zunavrex {
namespace {

// Each field of the record that a line may use, read as a number.
struct FieldRead {
    unsigned bit;
    long long (*read)(const item&);
};
const FieldRead kFieldReads[] = {
    {uses::kSteps, [](const item& it) -> long long { return it.steps; }},
    {uses::kSpeed, [](const item& it) -> long long { return it.speed; }},
    {uses::kDc1, [](const item& it) -> long long { return it.dc1; }},
    {uses::kDc1Plus, [](const item& it) -> long long { return it.dc1Plus; }},
    {uses::kDc2, [](const item& it) -> long long { return it.dc2; }},
    {uses::kDc2Plus, [](const item& it) -> long long { return it.dc2Plus; }},
    {uses::kStepper, [](const item& it) -> long long { return it.stepper; }},
    {uses::kDelay, [](const item& it) -> long long { return it.delay; }},
    {uses::kLabel, [](const item& it) -> long long { return it.labelText[0]; }},
    {uses::kDebug, [](const item& it) -> long long { return it.debugOn; }},
};

TEST(InstructionTableTest, EachRowHasItsOwnCodeANameAndAMeaning) {
    std::set<std::int32_t> codes;
    for (const Instruction& row : kInstructions) {
        EXPECT_TRUE(codes.insert(row.code).second) << row.name;
        EXPECT_FALSE(std::string_view(row.name).empty());
        EXPECT_FALSE(std::string_view(row.meaning).empty()) << row.name;
        EXPECT_TRUE(IsKnownCode(row.code)) << row.name;
    }
    for (const std::int32_t code : {-1, 10, 254, 256, 0x109})
        EXPECT_FALSE(IsKnownCode(code)) << code;
}

TEST(InstructionTableTest, ThePanelWritesTheFieldsOfItsActionsRowAndNoOther) {
    for (int action = 0; action < kActionCount; ++action) {
        LineEntry e;
        e.action = action;
        e.checkDc1 = e.checkDc2 = e.checkStepper = e.dc1Plus = e.dc2Plus = e.debugOn = true;
        e.nbPas = "5";
        e.speed = "7";
        e.delais = "9";
        e.label = "L";
        const ResultOf<item> built = BuildLine(e, 1);
        ASSERT_TRUE(built.ok) << action;
        const item& it = built.value;
        const unsigned used = FieldsOf(it.code);
        SCOPED_TRACE(FindInstruction(it.code)->name);
        const PanelEnabling on = EnabledFor(action);
        EXPECT_EQ(on.stepGroup, (used & uses::kSteps) != 0);
        EXPECT_EQ(on.delayGroup, (used & uses::kDelay) != 0);
        EXPECT_EQ(on.labelGroup, (used & uses::kLabel) != 0);
        EXPECT_EQ(on.debugGroup, (used & uses::kDebug) != 0);
        EXPECT_EQ(on.checkStepper, (used & uses::kStepper) != 0);
        EXPECT_EQ(on.dcDirections, (used & uses::kDc1Plus) != 0);
        for (const FieldRead& f : kFieldReads)
            EXPECT_EQ(f.read(it) != 0, (used & f.bit) != 0) << "field bit " << f.bit;
        // The listing text shows every field it uses: it reads back without annotations.
        const std::string text = ListingText(it, 1);
        EXPECT_EQ(text.find('{'), std::string::npos) << text;
    }
}

TEST(InstructionTableTest, AMotorLineNeedsOneOfTheMotorsItsRowUses) {
    for (int action = 0; action < kActionCount; ++action) {
        const unsigned used = FieldsOf(ActionCode(action));
        if (!(used & uses::kMotors)) continue;
        LineEntry none;
        none.action = action;
        EXPECT_FALSE(BuildLine(none, 1).ok) << action;
        // The stepper alone does not make a start line, which moves DC motors only.
        LineEntry stepperOnly = none;
        stepperOnly.checkStepper = true;
        EXPECT_EQ(BuildLine(stepperOnly, 1).ok,
                  (used & uses::kStepper) != 0)
            << action;
    }
}

} // namespace
} // namespace zunavrex
