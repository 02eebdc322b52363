#pragma once
// A file of the program's own, just written, whose bytes are changed where they lie, its size
// left alone (a date stamped into a PDF's header).

#include <cstdint>
#include <string>
#include <string_view>

namespace zunavrex {

class InPlaceFile {
  public:
    explicit InPlaceFile(const std::string& path);
    ~InPlaceFile();
    InPlaceFile(const InPlaceFile&) = delete;
    InPlaceFile& operator=(const InPlaceFile&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    // Up to `n` bytes from `offset`: fewer at the file's end or on a failed read.
    std::string ReadAt(std::uint64_t offset, std::size_t n);
    // All of `bytes` at `offset`; false when they could not all be written.
    bool WriteAt(std::uint64_t offset, std::string_view bytes);
    // Closes the file; false when the close reports a failure of the writes.
    bool Close();

  private:
    int fd_ = -1;
};

} // namespace zunavrex
