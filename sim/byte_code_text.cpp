/*
 * Decodes the instruction that starts at an offset and describes it. The decoder is given the
 * count of bytes left in the image.
 */
#include "sim/byte_code_text.h"

#include "compiler/instruction_decoder.h"
#include "model/texts.h"

namespace zunavrex {

std::string DescribeByteCode(const Image& image, int offset) {
    if (offset < 0 || offset >= kImageSize) return {};
    const DecodedInstruction decoded = DecodeInstruction(
        image.bytes.data() + offset, static_cast<std::size_t>(kImageSize - offset));
    if (!decoded.instruction) return {};
    return Describe(decoded.line);
}

} // namespace zunavrex
