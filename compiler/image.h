#pragma once
// What one compile produces: the device's 32768-byte program memory and where each program
// starts in it.

#include "model/instruction_set.h"
#include "compiler/memory_map.h"
#include "model/program_set.h"

#include <array>
#include <cstdint>

namespace zunavrex {

inline constexpr std::uint16_t kNoProgram = 0x7FFF; // start of a program without lines

struct Image {
    std::array<std::uint8_t, kImageSize> bytes;
    Image() { bytes.fill(0xFF); }
};

using StartTable = std::array<std::uint16_t, kProgramCount>;
static_assert(kTableBytes == 2 * kProgramCount, "one big-endian 16-bit start per program");

} // namespace zunavrex
