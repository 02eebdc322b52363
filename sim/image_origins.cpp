/*
 * Tells, for an offset in the image, which program and listing line it comes from and what text to
 * show for it. Built with a source map, it looks offsets up in entry_, an index into the parallel
 * lines_ and texts_. Without a map, or at an offset where no line starts, the text is decoded from
 * the image's bytes on first request and kept in decoded_. The image is held by pointer and must
 * outlive this object.
 */
#include "sim/image_origins.h"

#include "model/texts.h"
#include "sim/byte_code_text.h"

#include <algorithm>
#include <cstdio>

namespace zunavrex {

ImageOrigins::ImageOrigins(const StartTable& starts, const Image& image) : image_(&image) {
    FillOwners(starts);
}

ImageOrigins::ImageOrigins(const StartTable& starts, const Image& image, const SourceMap& map,
                           const ProgramSet& programs)
    : image_(&image), entry_(kImageSize, -1), lines_(map.Lines()) {
    FillOwners(starts);
    texts_.reserve(lines_.size());
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        // A line number outside the program's items gets an empty text, so that texts_ keeps the
        // same indexes as lines_.
        const SourceLine& l = lines_[i];
        if (l.offset >= 0 && l.offset < kImageSize)
            entry_[static_cast<std::size_t>(l.offset)] = static_cast<std::int32_t>(i);
        const auto& items = programs.Items(l.program);
        const bool known = l.line >= 1 && l.line <= static_cast<int>(items.size());
        texts_.push_back(known ? ListingLine(l.line, items[static_cast<std::size_t>(l.line - 1)])
                               : std::string());
    }
}

// Each program owns the bytes from its start up to the next higher start, the last one up to the
// image's end. With starts 100 and 250, bytes 100 to 249 go to the first, and those below 100 keep
// -1. When two starts are equal, the higher program number gets the range.
void ImageOrigins::FillOwners(const StartTable& starts) {
    owner_.fill(-1);
    std::vector<std::pair<int, int>> begins; // (start, program)
    for (int p = 0; p < kProgramCount; ++p)
        if (starts[static_cast<std::size_t>(p)] < kNoProgram)
            begins.emplace_back(starts[static_cast<std::size_t>(p)], p);
    std::sort(begins.begin(), begins.end());
    for (std::size_t i = 0; i < begins.size(); ++i) {
        const int end = i + 1 < begins.size() ? begins[i + 1].first : kImageSize;
        std::fill(owner_.begin() + begins[i].first, owner_.begin() + end,
                  static_cast<std::int8_t>(begins[i].second));
    }
}

// 0 stands for no line, as listing lines count from 1.
int ImageOrigins::LineAt(int offset) const {
    if (entry_.empty() || offset < 0 || offset >= kImageSize) return 0;
    const std::int32_t e = entry_[static_cast<std::size_t>(offset)];
    return e < 0 ? 0 : lines_[static_cast<std::size_t>(e)].line;
}

int ImageOrigins::LineProgramAt(int offset) const {
    if (!entry_.empty() && offset >= 0 && offset < kImageSize) {
        const std::int32_t e = entry_[static_cast<std::size_t>(offset)];
        if (e >= 0) return lines_[static_cast<std::size_t>(e)].program;
    }
    return ProgramAt(offset);
}

// A decoded text starts with its offset in hexadecimal: 291 gives "0x0123 ->".
std::string_view ImageOrigins::TextAt(int offset) const {
    if (!entry_.empty() && offset >= 0 && offset < kImageSize) {
        const std::int32_t e = entry_[static_cast<std::size_t>(offset)];
        if (e >= 0) return texts_[static_cast<std::size_t>(e)];
    }
    auto found = decoded_.find(offset);
    if (found == decoded_.end()) {
        char head[16];
        std::snprintf(head, sizeof head, "0x%04X ->", static_cast<unsigned>(offset));
        found = decoded_.emplace(offset, head + DescribeByteCode(*image_, offset)).first;
    }
    return found->second;
}

} // namespace zunavrex
