#pragma once
// The description of the instruction at an image offset, read from its bytes.

#include "compiler/image.h"

#include <string>

namespace zunavrex {

// As the listing describes the line that compiles to these bytes; a call or jump names its
// target offset as a label named as the import names it ("L0123"). Empty for a byte that is no
// instruction or an instruction cut by the image's end. Windows-1252.
std::string DescribeByteCode(const Image& image, int offset);

} // namespace zunavrex
