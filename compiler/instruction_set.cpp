/*
 * Decodes one instruction from image bytes by table look-up: the row found from the code byte
 * gives the length to check and the operand layout to unpack into the line's fields. A call or
 * jump also gets a label name built from its target offset.
 */
#include "compiler/instruction_set.h"

namespace zunavrex {

namespace {

int Word(const std::uint8_t* b) {
    return b[0] << 8 | b[1];
}

} // namespace

DecodedInstruction DecodeInstruction(const std::uint8_t* bytes, std::size_t available) {
    DecodedInstruction d;
    if (available == 0) return d;
    const Instruction* instruction = InstructionAt(bytes[0]);
    if (!instruction || instruction->size > available) return d;
    d.instruction = instruction;
    item& it = d.line;
    it.code = instruction->code;
    const std::uint8_t operand = instruction->size > 1 ? bytes[1] : 0;
    const auto allow = [&](unsigned bits) {
        // A stray bit does not stop the decoding: the whole operand is kept for the caller to
        // judge, and the known bits still fill their fields. With allow(0x07), 0x09 is recorded
        // while dc1 becomes 1.
        if (operand & ~bits) d.oddOperand = operand;
    };
    switch (instruction->operands) {
    case Operands::MotorMask:
        allow(0x07);
        it.dc1 = operand & 1;
        it.dc2 = (operand >> 1) & 1;
        it.stepper = (operand >> 2) & 1;
        break;
    case Operands::DcMask:
        allow(0x0F);
        it.dc1 = operand & 1;
        it.dc1Plus = (operand >> 1) & 1;
        it.dc2 = (operand >> 2) & 1;
        it.dc2Plus = (operand >> 3) & 1;
        break;
    case Operands::StepsSpeed:
        it.steps = static_cast<std::int8_t>(operand);
        it.speed = bytes[2];
        break;
    case Operands::Delay:
        // High byte first: 0x01 0xF4 gives a delay of 500.
        it.delay = static_cast<std::uint32_t>(Word(bytes + 1));
        break;
    case Operands::Target:
        d.target = Word(bytes + 1);
        SetLabel(it, OffsetLabel(d.target));
        break;
    case Operands::DebugFlag:
        allow(0x01);
        it.debugOn = operand != 0 ? 1 : 0;
        break;
    case Operands::None:
        break;
    }
    return d;
}

std::string OffsetLabel(int offset) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string name = "L0000";
    // The lowest four bits belong to the last character, so the index runs backwards and stops
    // before the L at index 0.
    for (int i = 4; i >= 1; --i, offset >>= 4)
        name[static_cast<std::size_t>(i)] = kDigits[offset & 0xF];
    return name;
}

} // namespace zunavrex
