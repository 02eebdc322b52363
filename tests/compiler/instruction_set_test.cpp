// The instruction table and the one decoder: every line the editor can write comes back from its
// bytes with the same fields, sizes agree with what the encoder writes, and bytes that are no
// instruction, cut instructions and operands the compiler never writes are told apart.

#include "compiler/byte_code.h"
#include "compiler/instruction_decoder.h"
#include "test_lines.h"

#include <gtest/gtest.h>

#include <vector>

namespace zunavrex {
namespace {

using namespace test;

struct LineCase {
    const char* name;
    item line;
    std::vector<std::uint8_t> bytes;
};

class InstructionSetLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(InstructionSetLineTest, EncodesToItsBytesAndDecodesBack) {
    const LineCase& c = GetParam();
    LabelTable labels;
    labels.Add(LabelKey::Of(Label("L1234")), 0x1234);
    std::uint8_t out[4] = {0xEE, 0xEE, 0xEE, 0xEE};
    ASSERT_TRUE(EncodeLine(c.line, labels, out));
    ASSERT_EQ(ItemSize(c.line.code), static_cast<int>(c.bytes.size()));
    EXPECT_EQ(std::vector<std::uint8_t>(out, out + c.bytes.size()), c.bytes);
    EXPECT_EQ(out[c.bytes.size()], 0xEE) << "written past its size";

    const DecodedInstruction d = DecodeInstruction(c.bytes.data(), c.bytes.size());
    ASSERT_NE(d.instruction, nullptr);
    EXPECT_EQ(d.instruction->code, c.line.code);
    EXPECT_EQ(d.oddOperand, -1);
    item expected = c.line;
    expected.number = 0;
    EXPECT_EQ(d.line, expected);
    // One byte short is no instruction.
    EXPECT_EQ(DecodeInstruction(c.bytes.data(), c.bytes.size() - 1).instruction, nullptr);
}

// clang-format off
const LineCase kLines[] = {
    {"Stop", Stop(true, false, true), {0x00, 0x05}},
    {"StepperForward", Stepper(127, 200), {0x01, 0x7F, 0xC8}},
    {"StepperBack", Stepper(-128, 1), {0x01, 0x80, 0x01}},
    {"DcStart", DcStart(1, 0, 1, 1), {0x02, 0x0D}},
    {"Wait", Wait(32767), {0x03, 0x7F, 0xFF}},
    {"Call", Call("L1234"), {0x04, 0x12, 0x34}},
    {"Return", Return(), {0x05}},
    {"Jump", Jump("L1234"), {0x06, 0x12, 0x34}},
    {"DebugOn", Debug(true), {0x07, 0x01}},
    {"DebugOff", Debug(false), {0x07, 0x00}},
    {"Freewheel", Freewheel(false, true, false), {0x08, 0x02}},
    {"End", End(), {0xFF}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, InstructionSetLineTest, testing::ValuesIn(kLines),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InstructionSetTest, ALabelTakesNoByteAndItsCodeByteStartsNoInstruction) {
    EXPECT_EQ(ItemSize(acLabel), 0);
    EXPECT_EQ(FlowOf(acLabel), Flow::Label);
    const std::uint8_t nine[] = {0x09, 0x00, 0x00};
    EXPECT_EQ(DecodeInstruction(nine, 3).instruction, nullptr);
}

TEST(InstructionSetTest, UnknownCodesHaveNoSizeNoRowAndGoOn) {
    for (const std::int32_t code : {-1, 10, 15, 16, 128, 254, 256, 0x1FF, 0x7FFFFFFF}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(ItemSize(code), -1);
        EXPECT_EQ(FindInstruction(code), nullptr);
        EXPECT_EQ(FlowOf(code), Flow::Next);
    }
    for (int byte = 10; byte < 255; ++byte) {
        const auto b = static_cast<std::uint8_t>(byte);
        EXPECT_EQ(DecodeInstruction(&b, 1).instruction, nullptr) << byte;
    }
}

TEST(InstructionSetTest, TheControlFlowOfEachCode) {
    EXPECT_EQ(FlowOf(acCall), Flow::Call);
    EXPECT_EQ(FlowOf(acJump), Flow::Jump);
    EXPECT_EQ(FlowOf(acReturn), Flow::Return);
    EXPECT_EQ(FlowOf(acEnd), Flow::End);
    for (const std::int32_t code : {acStop, acStepper, acDcStart, acWait, acDebug, acFreewheel})
        EXPECT_EQ(FlowOf(code), Flow::Next) << code;
}

struct OddCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
    int odd; // the operand byte reported, -1 for none
};

class InstructionSetOddTest : public testing::TestWithParam<OddCase> {};

// Bits the compiler has no field for are reported, and the fields take the bits they have.
TEST_P(InstructionSetOddTest, ReportsTheOperandTheCompilerNeverWrites) {
    const DecodedInstruction d =
        DecodeInstruction(GetParam().bytes.data(), GetParam().bytes.size());
    ASSERT_NE(d.instruction, nullptr);
    EXPECT_EQ(d.oddOperand, GetParam().odd);
}

// clang-format off
const OddCase kOdd[] = {
    {"StopMaskBit3", {0x00, 0x0F}, 0x0F},
    {"FreewheelHighBit", {0x08, 0x80}, 0x80},
    {"DcMaskBit4", {0x02, 0x1F}, 0x1F},
    {"DebugTwo", {0x07, 0x02}, 0x02},
    {"StepperAnyByte", {0x01, 0xFF, 0xFF}, -1},
    {"WaitAnyByte", {0x03, 0xFF, 0xFF}, -1},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, InstructionSetOddTest, testing::ValuesIn(kOdd),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InstructionSetTest, OffsetLabelsAreFourUpperCaseDigits) {
    EXPECT_EQ(OffsetLabel(0), "L0000");
    EXPECT_EQ(OffsetLabel(0x7ABC), "L7ABC");
    EXPECT_EQ(OffsetLabel(0xFFFF), "LFFFF");
}

} // namespace
} // namespace zunavrex
