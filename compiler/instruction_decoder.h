#pragma once
// The one decoder from image bytes back to a line, read from the instruction table
// (model/instruction_set.h).

#include "model/instruction_set.h"
#include "model/item.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace zunavrex {

// A line read back from the bytes of one instruction.
struct DecodedInstruction {
    const Instruction* instruction = nullptr; // nullptr when the bytes start no instruction
    item line;                                // its code and the fields its operands give
    int target = -1;                          // a call's or jump's target offset
    // The operand byte that holds a value the compiler never writes there (a mask bit it
    // has no field for, a debug flag above 1), else -1.
    int oddOperand = -1;
};

// The instruction whose code byte is bytes[0], when all its bytes lie within the `available`
// ones; a call or jump names its target by OffsetLabel. The line's number and the fields its
// operands do not give stay 0.
DecodedInstruction DecodeInstruction(const std::uint8_t* bytes, std::size_t available);

// "L" and the offset as four upper-case hexadecimal digits: the label a decoded call or jump
// names.
std::string OffsetLabel(int offset);

} // namespace zunavrex
