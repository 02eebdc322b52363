/*
 * Writes a program line into its 64-byte record at fixed offsets, and reads or sets the label held
 * in it. EncodeItem mirrors DecodeItem in the header, so a change of layout must be made in both.
 */
#include "model/item.h"

#include "model/instruction_set.h"

#include <algorithm>
#include <cstring>

namespace zunavrex {

bool IsKnownCode(std::int32_t code) {
    return (code >= 0 && code <= instruction_set::kLastDenseCode) || code == acEnd;
}

ItemBytes EncodeItem(const item& it) {
    ItemBytes b{};
    Put32(&b[0], static_cast<std::uint32_t>(it.code));
    Put32(&b[4], static_cast<std::uint32_t>(it.number));
    // Keeps the bit pattern of a negative move: -1 is stored as 0xFF.
    b[8] = static_cast<std::uint8_t>(it.steps);
    b[9] = it.speed;
    b[10] = it.dc1;
    b[11] = it.dc1Plus;
    b[12] = it.dc2;
    b[13] = it.dc2Plus;
    b[14] = it.stepper;
    b[15] = it.reserved15;
    Put32(&b[16], it.delay);
    std::memcpy(&b[20], it.labelText.data(), kLabelField);
    b[61] = it.debugOn;
    b[62] = it.reserved62[0];
    b[63] = it.reserved62[1];
    return b;
}

std::string_view LabelView(const item& it) {
    const char* begin = it.labelText.data();
    const void* nul = std::memchr(begin, '\0', kLabelField);
    // The view points into `it`, so it must not outlive the item or a change of its label.
    return {begin,
            nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - begin) : kLabelField};
}

std::string LabelOf(const item& it) {
    return std::string(LabelView(it));
}

void SetLabel(item& it, const std::string& text) {
    // Clearing first removes the rest of a longer old label and leaves the 41st byte as
    // terminator.
    it.labelText.fill('\0');
    std::memcpy(it.labelText.data(), text.data(), std::min(text.size(), kMaxLabelLength));
}

} // namespace zunavrex
