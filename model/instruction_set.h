#pragma once
// The robot's byte code, one row per instruction: its code, the fields of the record it uses,
// the bytes it takes in the image, how its operand bytes are made from those fields, where the
// robot goes after it, and what it does. The record's known codes, the line entry, the listing
// text's plain line, the verifier's unused fields, the compiler's sizes and encodings, the
// decoder from bytes back to a line, the simulator and the analysis's control flow are all read
// from this one table, which lies beside the record it describes.

#include "model/item.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace zunavrex {

// The record's fields a line of a code uses; a line the panel makes has every other field zero.
namespace uses {
inline constexpr unsigned kSteps = 1;     // steps, the stepper's move
inline constexpr unsigned kSpeed = 2;     // speed, the time between steps
inline constexpr unsigned kDc1 = 4;       // dc1, the first DC motor chosen
inline constexpr unsigned kDc1Plus = 8;   // dc1Plus, its direction
inline constexpr unsigned kDc2 = 16;      // dc2, the second DC motor chosen
inline constexpr unsigned kDc2Plus = 32;  // dc2Plus, its direction
inline constexpr unsigned kStepper = 64;  // stepper, the stepper chosen
inline constexpr unsigned kDelay = 128;   // delay, a wait's milliseconds
inline constexpr unsigned kLabel = 256;   // labelText, the label named or set
inline constexpr unsigned kDebug = 512;   // debugOn
// The motors a line may choose; a stop, freewheel or start line chooses one at least.
inline constexpr unsigned kMotors = kDc1 | kDc2 | kStepper;
} // namespace uses

// The operand bytes that follow an instruction's code byte, and the fields they come from.
enum class Operands : std::uint8_t {
    None,       // the code byte alone (a return, the end), or no byte at all (a label)
    MotorMask,  // one byte: the kMotorMask bits below
    DcMask,     // one byte: the kDcMask bits below
    StepsSpeed, // the steps' low byte, then the speed
    Delay,      // the delay's low 16 bits, high byte first
    Target,     // the offset of the line's label in the image, high byte first
    DebugFlag,  // 1 when debugOn is set, else 0
};

// The bits of a MotorMask operand: the motors a stop or freewheel line names.
inline constexpr std::uint8_t kMotorMaskDc1 = 0x01;
inline constexpr std::uint8_t kMotorMaskDc2 = 0x02;
inline constexpr std::uint8_t kMotorMaskStepper = 0x04;
// The bits of a DcMask operand: the DC motors a start line names, each with its direction.
inline constexpr std::uint8_t kDcMaskDc1 = 0x01;
inline constexpr std::uint8_t kDcMaskDc1Plus = 0x02;
inline constexpr std::uint8_t kDcMaskDc2 = 0x04;
inline constexpr std::uint8_t kDcMaskDc2Plus = 0x08;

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
    unsigned fields;   // the record's fields it uses (uses::)
    std::uint8_t size; // bytes in the image, the code byte included
    Operands operands;
    Flow flow;
    const char* name;    // the code's name in the source
    const char* meaning; // what the robot does
};

// clang-format off
inline constexpr Instruction kInstructions[] = {
    {acStop, uses::kMotors, 2, Operands::MotorMask, Flow::Next, "acStop",
     "stops the motors named"},
    {acStepper, uses::kSteps | uses::kSpeed, 3, Operands::StepsSpeed, Flow::Next, "acStepper",
     "starts the stepper on a move of steps, speed ms between steps"},
    {acDcStart, uses::kDc1 | uses::kDc1Plus | uses::kDc2 | uses::kDc2Plus, 2, Operands::DcMask,
     Flow::Next, "acDcStart", "starts the DC motors named, each in its direction"},
    {acWait, uses::kDelay, 3, Operands::Delay, Flow::Next, "acWait",
     "lets delay ms pass"},
    {acCall, uses::kLabel, 3, Operands::Target, Flow::Call, "acCall",
     "runs the lines from the label, back here at the next return"},
    {acReturn, 0, 1, Operands::None, Flow::Return, "acReturn",
     "goes back after the last call"},
    {acJump, uses::kLabel, 3, Operands::Target, Flow::Jump, "acJump",
     "goes on at the label"},
    {acDebug, uses::kDebug, 2, Operands::DebugFlag, Flow::Next, "acDebug",
     "turns the debug mode on or off"},
    {acFreewheel, uses::kMotors, 2, Operands::MotorMask, Flow::Next, "acFreewheel",
     "lets the motors named turn freely"},
    {acLabel, uses::kLabel, 0, Operands::None, Flow::Label, "acLabel",
     "names this place for calls and jumps; takes no byte"},
    {acEnd, 0, 1, Operands::None, Flow::End, "acEnd",
     "ends the program"},
};
// clang-format on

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

// The fields a line of the code uses (uses::); none for an unknown code.
inline unsigned FieldsOf(std::int32_t code) {
    const Instruction* instruction = FindInstruction(code);
    return instruction ? instruction->fields : 0;
}

} // namespace zunavrex
