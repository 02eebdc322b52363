#include "sim/byte_code_text.h"

#include "compiler/image_decoder.h"
#include "model/texts.h"

namespace zunavrex {

std::string DescribeByteCode(const Image& image, int offset) {
    if (offset < 0 || offset >= kImageSize) return {};
    const std::uint8_t op = image.bytes[static_cast<std::size_t>(offset)];
    const int size = op == acLabel ? -1 : ItemSize(op);
    if (size <= 0 || offset + size > kImageSize) return {};
    const auto at = [&](int k) { return image.bytes[static_cast<std::size_t>(offset + k)]; };
    item it;
    it.code = op;
    switch (op) {
    case acStop:
    case acFreewheel:
        it.dc1 = at(1) & 1;
        it.dc2 = (at(1) >> 1) & 1;
        it.stepper = (at(1) >> 2) & 1;
        break;
    case acStepper:
        it.steps = static_cast<std::int8_t>(at(1));
        it.speed = at(2);
        break;
    case acDcStart:
        it.dc1 = at(1) & 1;
        it.dc1Plus = (at(1) >> 1) & 1;
        it.dc2 = (at(1) >> 2) & 1;
        it.dc2Plus = (at(1) >> 3) & 1;
        break;
    case acWait:
        it.delay = static_cast<std::uint32_t>(at(1) << 8 | at(2));
        break;
    case acCall:
    case acJump:
        SetLabel(it, OffsetLabel(at(1) << 8 | at(2)));
        break;
    case acDebug:
        it.debugOn = at(1) != 0;
        break;
    default:
        break;
    }
    return Describe(it);
}

} // namespace zunavrex
