/*
 * Finds the source line of an image offset by binary search over the offset-ordered lines.
 */
#include "compiler/source_map.h"

#include <algorithm>

namespace zunavrex {

const SourceLine* SourceMap::Find(int offset) const {
    const auto after =
        std::upper_bound(lines_.begin(), lines_.end(), offset,
                         [](int value, const SourceLine& line) { return value < line.offset; });
    if (after == lines_.begin()) return nullptr;
    const SourceLine& line = *(after - 1);
    // With offset 10 and size 3, 12 is inside and 13 is not.
    return offset < line.offset + line.size ? &line : nullptr;
}

} // namespace zunavrex
