#pragma once
// The robot's byte code, one row per instruction: its code, the bytes it takes in the image,
// how its operand bytes are made from the line's fields and where the robot goes after it.
// The compiler's sizes and encodings, the decoder from bytes back to a line, the simulator's
// sizes and the analysis's control flow are all read from this one table.

#include "model/item.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace zunavrex {

// The operand bytes that follow an instruction's code byte, and the fields they come from.
enum class Operands : std::uint8_t {
    None,       // the code byte alone (a return, the end), or no byte at all (a label)
    MotorMask,  // one byte: dc1 bit 0, dc2 bit 1, stepper bit 2
    DcMask,     // one byte: dc1 bit 0, dc1Plus bit 1, dc2 bit 2, dc2Plus bit 3
    StepsSpeed, // the steps' low byte, then the speed
    Delay,      // the delay's low 16 bits, high byte first
    Target,     // the offset of the line's label in the image, high byte first
    DebugFlag,  // 1 when debugOn is set, else 0
};

// Where the robot goes after an instruction.
enum class Flow : std::uint8_t {
    Next,   // on to the next instruction
    Jump,   // to the target
    Call,   // to the target, and back after the call at the next return
    Return, // back after the last call
    End,    // nowhere: the program stops
    Label,  // takes no byte; a place that calls and jumps name
};

struct Instruction {
    std::int32_t code; // the line's code; the image holds its low byte
    std::uint8_t size; // bytes in the image, the code byte included
    Operands operands;
    Flow flow;
    const char* name; // the code's name in the source
};

inline constexpr Instruction kInstructions[] = {
    {acStop, 2, Operands::MotorMask, Flow::Next, "acStop"},
    {acStepper, 3, Operands::StepsSpeed, Flow::Next, "acStepper"},
    {acDcStart, 2, Operands::DcMask, Flow::Next, "acDcStart"},
    {acWait, 3, Operands::Delay, Flow::Next, "acWait"},
    {acCall, 3, Operands::Target, Flow::Call, "acCall"},
    {acReturn, 1, Operands::None, Flow::Return, "acReturn"},
    {acJump, 3, Operands::Target, Flow::Jump, "acJump"},
    {acDebug, 2, Operands::DebugFlag, Flow::Next, "acDebug"},
    {acFreewheel, 2, Operands::MotorMask, Flow::Next, "acFreewheel"},
    {acLabel, 0, Operands::None, Flow::Label, "acLabel"},
    {acEnd, 1, Operands::None, Flow::End, "acEnd"},
};

namespace instruction_set {

inline constexpr int kNone = -1;

// The row of each code below 256, kNone for a code that is no instruction.
inline constexpr std::array<signed char, 256> kRowOfCode = [] {
    std::array<signed char, 256> rows{};
    rows.fill(kNone);
    for (std::size_t i = 0; i < std::size(kInstructions); ++i)
        rows[static_cast<std::size_t>(kInstructions[i].code)] = static_cast<signed char>(i);
    return rows;
}();

// The row of the instruction each image byte starts; a label starts none, as it takes no byte.
inline constexpr std::array<signed char, 256> kRowOfByte = [] {
    std::array<signed char, 256> rows{};
    rows.fill(kNone);
    for (std::size_t i = 0; i < std::size(kInstructions); ++i)
        if (kInstructions[i].size > 0)
            rows[static_cast<std::size_t>(kInstructions[i].code & 0xFF)] =
                static_cast<signed char>(i);
    return rows;
}();

// Each code's size, -1 for a code that is no instruction: one load where both passes ask.
inline constexpr std::array<signed char, 256> kSizeOfCode = [] {
    std::array<signed char, 256> sizes{};
    sizes.fill(-1);
    for (const Instruction& i : kInstructions)
        sizes[static_cast<std::size_t>(i.code)] = static_cast<signed char>(i.size);
    return sizes;
}();

// The codes from 0 to kLastDenseCode are all instructions and the end is the only other one,
// so a code is known when it is at most kLastDenseCode or is acEnd: two compares, no load.
inline constexpr std::int32_t kLastDenseCode = [] {
    std::int32_t last = -1;
    while (last + 1 < 256 && kRowOfCode[static_cast<std::size_t>(last + 1)] != kNone)
        ++last;
    return last;
}();
static_assert(std::size(kInstructions) == static_cast<std::size_t>(kLastDenseCode) + 2 &&
                  kRowOfCode[acEnd] != kNone && kLastDenseCode < acEnd,
              "codes are 0 to kLastDenseCode and acEnd");

} // namespace instruction_set

// The row of a line's code; nullptr for a code that is no instruction.
inline const Instruction* FindInstruction(std::int32_t code) {
    if (static_cast<std::uint32_t>(code) >= 256) return nullptr;
    const int row = instruction_set::kRowOfCode[static_cast<std::size_t>(code)];
    return row < 0 ? nullptr : &kInstructions[row];
}

// The row of the instruction that an image byte starts; nullptr for a byte that starts none.
inline const Instruction* InstructionAt(std::uint8_t byte) {
    const int row = instruction_set::kRowOfByte[byte];
    return row < 0 ? nullptr : &kInstructions[row];
}

// Image bytes a line takes; -1 for an unknown code.
inline int ItemSize(std::int32_t code) {
    if (static_cast<std::uint32_t>(code) >= 256) return -1;
    return instruction_set::kSizeOfCode[static_cast<std::size_t>(code)];
}

// Where the robot goes after a line; an unknown code emits nothing, so it goes on.
inline Flow FlowOf(std::int32_t code) {
    const Instruction* instruction = FindInstruction(code);
    return instruction ? instruction->flow : Flow::Next;
}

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
