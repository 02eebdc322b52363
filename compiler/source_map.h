#pragma once
// Where each emitted byte comes from: the program and line whose bytes start at an image
// offset. A compile fills it in offset order beside the image; it changes nothing the compile
// writes or reports.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zunavrex {

struct SourceLine {
    int offset = 0;  // first byte of the line's code
    int size = 0;    // bytes the line emitted
    int program = 0; // 0 to 15
    int line = 0;    // 1-based, as the listing numbers it
};

class SourceMap {
  public:
    void Clear() { lines_.clear(); }
    // Room for `lines` lines in one allocation, so that a compile does not copy them as it goes.
    void Reserve(std::size_t lines) { lines_.reserve(lines); }
    // Lines come in increasing offset order; a line that emits nothing is not added.
    void Add(int offset, int size, int program, int line) {
        lines_.push_back({offset, size, program, line});
    }
    const std::vector<SourceLine>& Lines() const { return lines_; }
    // The line whose bytes hold `offset`, or nullptr.
    const SourceLine* Find(int offset) const;

  private:
    std::vector<SourceLine> lines_;
};

} // namespace zunavrex
