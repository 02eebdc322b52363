#pragma once
// What one compile produces: the device's 32768-byte program memory and where each program
// starts in it.

#include "model/program_set.h"

#include <array>
#include <cstdint>

namespace zunavrex {

inline constexpr int kImageSize = 0x8000;
inline constexpr std::uint16_t kNoProgram = 0x7FFF; // start of a program without lines

struct Image {
    std::array<std::uint8_t, kImageSize> bytes;
    Image() { bytes.fill(0xFF); }
};

using StartTable = std::array<std::uint16_t, kProgramCount>;

// Image bytes a line takes; -1 for an unknown code. A table rather than a switch: both passes
// call it for every line, and codes in a real program follow no pattern a branch can predict.
inline int ItemSize(std::int32_t code) {
    constexpr signed char kSizes[10] = {2, 3, 2, 3, 3, 1, 3, 2, 2, 0};
    if (static_cast<std::uint32_t>(code) < 10) return kSizes[code];
    return code == acEnd ? 1 : -1;
}

} // namespace zunavrex
