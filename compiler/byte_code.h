#pragma once
// The byte code of one line: its code byte and the operand bytes its row of the instruction
// table lays out, a call or jump's target taken from pass 1's labels. Inline, since pass 2
// calls it for every line.

#include "compiler/instruction_set.h"
#include "compiler/label_table.h"
#include "model/item.h"

#include <cstdint>
#include <string_view>

namespace zunavrex {

namespace byte_code {

inline std::uint8_t Bit(std::uint8_t field, int bit) {
    return static_cast<std::uint8_t>((field != 0 ? 1 : 0) << bit);
}

inline std::uint8_t MotorMask(const item& it) {
    return Bit(it.dc1, 0) | Bit(it.dc2, 1) | Bit(it.stepper, 2);
}

inline std::uint8_t DcMask(const item& it) {
    return Bit(it.dc1, 0) | Bit(it.dc1Plus, 1) | Bit(it.dc2, 2) | Bit(it.dc2Plus, 3);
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

// Writes the ItemSize(line.code) bytes of `line` at `out`, a call or jump with the offset of
// its label in `labels`; false, with nothing written, when that label is not there. A label
// and an unknown code write nothing.
inline bool EncodeLine(const item& line, const LabelTable& labels, std::uint8_t* out) {
    using namespace byte_code;
    if (static_cast<std::uint32_t>(line.code) >= 256) return true;
    const std::uint8_t operands =
        instruction_set::kCodeInfo[static_cast<std::size_t>(line.code)].operands;
    if (operands == instruction_set::kWritesNothing) return true;
    const auto code = static_cast<std::uint8_t>(line.code);
    // clang-format off
    switch (static_cast<Operands>(operands)) {
    case Operands::MotorMask:  return Put(out, code, MotorMask(line));
    case Operands::DcMask:     return Put(out, code, DcMask(line));
    case Operands::StepsSpeed: return Put(out, code, Low(line.steps), line.speed);
    case Operands::Delay:      return Put(out, code, High(line.delay), Low(line.delay));
    case Operands::Target:     return PutTarget(out, code, labels, LabelKey::Of(line));
    case Operands::DebugFlag:  return Put(out, code, line.debugOn ? 0x01 : 0x00);
    case Operands::None:       return Put(out, code);
    }
    // clang-format on
    return true;
}

} // namespace zunavrex
