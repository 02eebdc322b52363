#pragma once
// Where a compile's output lies in the device's program memory, as the HEX file places it: the
// start table of the sixteen programs at 0x7F00 (two big-endian bytes each) and the byte-code
// image at 0x8000 up to the memory's end. What lies below 0x7F00 is the template's.

#include <cstdint>

namespace zunavrex {

inline constexpr std::uint32_t kTableAddress = 0x7F00;
inline constexpr std::uint32_t kTableBytes = 32; // sixteen 16-bit starts
inline constexpr std::uint32_t kImageAddress = 0x8000;
inline constexpr int kImageSize = 0x8000;
// The first address past the device's memory, and past the image.
inline constexpr std::uint32_t kMemoryEnd = kImageAddress + kImageSize;
// The template must put nothing from the table's start to the memory's end.
inline constexpr std::uint32_t kReservedFirst = kTableAddress;
inline constexpr std::uint32_t kReservedLast = kMemoryEnd - 1;

} // namespace zunavrex
