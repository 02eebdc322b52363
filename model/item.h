#pragma once
// One program line: a 64-byte record whose byte layout is also the program file's layout.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace zunavrex {

// Instruction codes. The values are part of the program file and of the compiled byte code.
enum TActionCode : std::int32_t {
    acStop = 0,
    acStepper = 1,
    acDcStart = 2,
    acWait = 3,
    acCall = 4,
    acReturn = 5,
    acJump = 6,
    acDebug = 7,
    acFreewheel = 8,
    acLabel = 9,
    acEnd = 255,
};

bool IsKnownCode(std::int32_t code);

inline constexpr std::size_t kItemBytes = 64;
inline constexpr std::size_t kLabelField = 41; // 40 characters and a terminator
inline constexpr std::size_t kMaxLabelLength = 40;
inline constexpr std::size_t kLabelOffset = 20; // of the label field in the record

// Every byte of the record is held, reserved bytes and bytes after the label's terminator
// included, so that a loaded record is saved again exactly as it was read.
struct item {
    std::int32_t code = 0;
    std::int32_t number = 0;
    std::int8_t steps = 0;
    std::uint8_t speed = 0;
    std::uint8_t dc1 = 0;
    std::uint8_t dc1Plus = 0;
    std::uint8_t dc2 = 0;
    std::uint8_t dc2Plus = 0;
    std::uint8_t stepper = 0;
    std::uint8_t reserved15 = 0;
    std::uint32_t delay = 0;
    std::array<char, kLabelField> labelText{};
    std::uint8_t debugOn = 0;
    std::array<std::uint8_t, 2> reserved62{};

    bool operator==(const item&) const = default;
};

using ItemBytes = std::array<std::uint8_t, kItemBytes>;

// The file's 32-bit values, little-endian, byte by byte (compilers make one load or store of
// each where the machine is little-endian).
inline std::uint32_t Get32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
           std::uint32_t{p[3]} << 24;
}
inline void Put32(std::uint8_t* p, std::uint32_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
    p[2] = static_cast<std::uint8_t>(v >> 16);
    p[3] = static_cast<std::uint8_t>(v >> 24);
}

ItemBytes EncodeItem(const item& it);
// Reads exactly kItemBytes bytes. Inline, since the compile command decodes each line of the
// file where it lies, once per pass.
inline item DecodeItem(const std::uint8_t* b) {
    const auto get32 = [b](int at) { return Get32(b + at); };
    item it;
    it.code = static_cast<std::int32_t>(get32(0));
    it.number = static_cast<std::int32_t>(get32(4));
    it.steps = static_cast<std::int8_t>(b[8]);
    it.speed = b[9];
    it.dc1 = b[10];
    it.dc1Plus = b[11];
    it.dc2 = b[12];
    it.dc2Plus = b[13];
    it.stepper = b[14];
    it.reserved15 = b[15];
    it.delay = get32(16);
    std::memcpy(it.labelText.data(), &b[kLabelOffset], kLabelField);
    it.debugOn = b[61];
    it.reserved62 = {b[62], b[63]};
    return it;
}

// The label as text: the bytes up to the first NUL, never more than the 41 bytes of the field.
std::string LabelOf(const item& it);
std::string_view LabelView(const item& it);
// Stores at most 40 bytes of text followed by zeros.
void SetLabel(item& it, const std::string& text);

} // namespace zunavrex
