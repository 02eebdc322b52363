/*
 * Turns the bytes of one instruction back into a line. The first byte selects a row of the
 * instruction table, and that row's size and operand kind decide how many bytes are read and which
 * fields of the line they fill. Bytes that cannot be decoded give a result whose instruction
 * pointer is still null, so a caller must test that pointer first.
 */
#include "compiler/instruction_decoder.h"

namespace zunavrex {

namespace {

int Word(const std::uint8_t* b) {
    return b[0] << 8 | b[1];
}

std::uint8_t Bit(std::uint8_t operand, std::uint8_t bit) {
    return (operand & bit) != 0 ? 1 : 0;
}

} // namespace

DecodedInstruction DecodeInstruction(const std::uint8_t* bytes, std::size_t available) {
    DecodedInstruction d;
    if (available == 0) return d;
    const Instruction* instruction = InstructionAt(bytes[0]);
    // This test comes before any operand is read, so bytes[1] and bytes[2] below lie within the
    // available ones.
    if (!instruction || instruction->size > available) return d;
    d.instruction = instruction;
    item& it = d.line;
    it.code = instruction->code;
    const std::uint8_t operand = instruction->size > 1 ? bytes[1] : 0;
    const auto allow = [&](unsigned bits) {
        if (operand & ~bits) d.oddOperand = operand;
    };
    switch (instruction->operands) {
    case Operands::MotorMask:
        allow(kMotorMaskDc1 | kMotorMaskDc2 | kMotorMaskStepper);
        it.dc1 = Bit(operand, kMotorMaskDc1);
        it.dc2 = Bit(operand, kMotorMaskDc2);
        it.stepper = Bit(operand, kMotorMaskStepper);
        break;
    case Operands::DcMask:
        allow(kDcMaskDc1 | kDcMaskDc1Plus | kDcMaskDc2 | kDcMaskDc2Plus);
        it.dc1 = Bit(operand, kDcMaskDc1);
        it.dc1Plus = Bit(operand, kDcMaskDc1Plus);
        it.dc2 = Bit(operand, kDcMaskDc2);
        it.dc2Plus = Bit(operand, kDcMaskDc2Plus);
        break;
    case Operands::StepsSpeed:
        // The cast restores the sign: operand 0xFE gives -2 steps.
        it.steps = static_cast<std::int8_t>(operand);
        it.speed = bytes[2];
        break;
    case Operands::Delay:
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
    // Digits are filled from the right: 0x01A3 puts 3, A, 1 and 0 into positions 4 down to 1, and
    // bits above the low 16 are dropped.
    for (int i = 4; i >= 1; --i, offset >>= 4)
        name[static_cast<std::size_t>(i)] = kDigits[offset & 0xF];
    return name;
}

} // namespace zunavrex
