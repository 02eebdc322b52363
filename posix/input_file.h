#pragma once
// The one way a user's file is opened for reading. The name is opened once, without waiting
// (a FIFO with no writer would otherwise hold the caller; the flag is cleared once open), and
// the open descriptor is kept only when fstat says it is a regular file, so that no other file
// can be put in place of the one looked at between a check and the open. Reads retry on EINTR
// and go a piece at a time, so that a file of any size is read in the memory its reader keeps.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace zunavrex {

class InputFile {
  public:
    // The error when the name is not a regular file (a FIFO, a device, a socket); a directory
    // gives EISDIR. The same value as ReplacementFile::kNotRegularFile, which FileCause puts
    // into words.
    static constexpr int kNotRegularFile = -1;
    // The size of the pieces ReadPieces hands over.
    static constexpr std::size_t kPiece = std::size_t{1} << 16;

    explicit InputFile(const std::string& path);
    ~InputFile();
    InputFile(InputFile&& other) noexcept;
    InputFile& operator=(InputFile&& other) noexcept;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    // The errno of the first failure (or kNotRegularFile); 0 while none happened.
    int Error() const { return error_; }
    // The open descriptor, for a reader that maps the file or checks it later; it stays this
    // object's.
    int Descriptor() const { return fd_; }
    // The size fstat gave when the file was opened.
    std::uint64_t Size() const { return size_; }

    // Up to `n` bytes from where the last read ended: the count read, 0 at the end, -1 on a
    // failure (Error() then tells).
    std::ptrdiff_t Read(void* buffer, std::size_t n);
    // Exactly `n` bytes at `offset`, leaving the position alone; false when the file ends
    // before them or a read fails (Error() is set only then).
    bool ReadAt(std::uint64_t offset, void* buffer, std::size_t n);
    // The rest of the file in pieces of at most kPiece bytes, in order, each handed to `piece`
    // until it gives false; false only when a read fails.
    bool ReadPieces(const std::function<bool(std::string_view)>& piece);
    // The rest of the file appended to `bytes`; false when a read fails.
    bool ReadAll(std::string& bytes);
    // Back to the file's start, for a reader that looked at its beginning first.
    bool Rewind();

  private:
    void Close();

    int fd_ = -1;
    int error_ = 0;
    std::uint64_t size_ = 0;
};

} // namespace zunavrex
