#pragma once
// The byte code of one line: its code byte and the operand bytes its row of the instruction
// table lays out, a call or jump's target taken from pass 1's labels. Inline, since pass 2
// calls it for every line.

#include "model/instruction_set.h"
#include "compiler/label_table.h"
#include "model/item.h"

#include <cstdint>
#include <string_view>

namespace zunavrex {

namespace byte_code {

inline std::uint8_t Bit(std::uint8_t field, std::uint8_t bit) {
    return field != 0 ? bit : 0;
}

inline std::uint8_t MotorMask(const item& it) {
    return Bit(it.dc1, kMotorMaskDc1) | Bit(it.dc2, kMotorMaskDc2) |
           Bit(it.stepper, kMotorMaskStepper);
}

inline std::uint8_t DcMask(const item& it) {
    return Bit(it.dc1, kDcMaskDc1) | Bit(it.dc1Plus, kDcMaskDc1Plus) | Bit(it.dc2, kDcMaskDc2) |
           Bit(it.dc2Plus, kDcMaskDc2Plus);
}

inline std::uint8_t High(std::uint32_t value) {
    return static_cast<std::uint8_t>(value >> 8);
}

inline std::uint8_t Low(std::uint32_t value) {
    return static_cast<std::uint8_t>(value);
}

template <typename... Byte> bool Put(std::uint8_t* out, Byte... bytes) {
    ((*out++ = static_cast<std::uint8_t>(bytes)), ...);
    return true;
}

// The code, then the label's offset, high byte first.
inline bool PutTarget(std::uint8_t* out, std::int32_t code, const LabelTable& labels,
                      const LabelKey& label) {
    int target = 0;
    if (!labels.Find(label, target)) return false;
    const auto to = static_cast<std::uint32_t>(target);
    return Put(out, code, High(to), Low(to));
}

} // namespace byte_code

namespace byte_code {

// The bytes of a line whose code is that of row I of the instruction table, laid out as the row
// says; the row is known when this is compiled, so each code's bytes are written as directly as
// by hand.
template <std::size_t I>
inline bool EncodeRow(const item& line, const LabelTable& labels, std::uint8_t* out) {
    constexpr Instruction row = kInstructions[I];
    constexpr auto code = static_cast<std::uint8_t>(row.code);
    if constexpr (row.size == 0)
        return true;
    else if constexpr (row.operands == Operands::MotorMask)
        return Put(out, code, MotorMask(line));
    else if constexpr (row.operands == Operands::DcMask)
        return Put(out, code, DcMask(line));
    else if constexpr (row.operands == Operands::StepsSpeed)
        return Put(out, code, Low(line.steps), line.speed);
    else if constexpr (row.operands == Operands::Delay)
        return Put(out, code, High(line.delay), Low(line.delay));
    else if constexpr (row.operands == Operands::Target)
        return PutTarget(out, code, labels, LabelKey::Of(line));
    else if constexpr (row.operands == Operands::DebugFlag)
        return Put(out, code, line.debugOn ? 0x01 : 0x00);
    else
        return Put(out, code);
}

} // namespace byte_code

// Writes the ItemSize(line.code) bytes of `line` at `out`, a call or jump with the offset of
// its label in `labels`; false, with nothing written, when that label is not there. A label
// and an unknown code write nothing. A switch over the table's codes: both passes' callers
// meet codes in no order a branch can predict, and a jump table costs one indirect jump.
inline bool EncodeLine(const item& line, const LabelTable& labels, std::uint8_t* out) {
    using namespace byte_code;
    static_assert(std::size(kInstructions) == 11, "one case below for each row of the table");
    // clang-format off
    switch (line.code) {
    case kInstructions[0].code:  return EncodeRow<0>(line, labels, out);
    case kInstructions[1].code:  return EncodeRow<1>(line, labels, out);
    case kInstructions[2].code:  return EncodeRow<2>(line, labels, out);
    case kInstructions[3].code:  return EncodeRow<3>(line, labels, out);
    case kInstructions[4].code:  return EncodeRow<4>(line, labels, out);
    case kInstructions[5].code:  return EncodeRow<5>(line, labels, out);
    case kInstructions[6].code:  return EncodeRow<6>(line, labels, out);
    case kInstructions[7].code:  return EncodeRow<7>(line, labels, out);
    case kInstructions[8].code:  return EncodeRow<8>(line, labels, out);
    case kInstructions[9].code:  return EncodeRow<9>(line, labels, out);
    case kInstructions[10].code: return EncodeRow<10>(line, labels, out);
    default:                     return true;
    }
    // clang-format on
}

} // namespace zunavrex
