#pragma once
// One program line: a 64-byte record whose byte layout is also the program file's layout.

#include <array>
#include <cstddef>
#include <cstdint>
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

ItemBytes EncodeItem(const item& it);
item DecodeItem(const std::uint8_t* bytes); // reads exactly kItemBytes bytes

// The label as text: the bytes up to the first NUL, never more than the 41 bytes of the field.
std::string LabelOf(const item& it);
std::string_view LabelView(const item& it);
// Stores at most 40 bytes of text followed by zeros.
void SetLabel(item& it, const std::string& text);

} // namespace zunavrex
