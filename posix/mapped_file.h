#pragma once
// A regular file's bytes mapped into memory for reading, so that a reader sees the file system's
// cached pages themselves instead of a copy (for an 800 KB program file that saves the copy and
// the faulting-in of as much fresh memory).
//
// A mapped file that another program cuts short would end this process (SIGBUS) when a page
// past its new end is read. Instead, zeros are mapped in place of such a page and the mapping
// counts as changed, so the reader finishes what it does and can then refuse the result.
// Changed() also tells a file written to in place while it was mapped.

#include <cstddef>
#include <cstdint>
#include <ctime>


namespace zunavrex {

class MappedFile {
  public:
    MappedFile() = default;
    ~MappedFile();
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    // Maps the open regular file `fd` whole; false, with nothing mapped, where that cannot be
    // done (an empty file, a file system without mappings, no guard left), and the file is
    // then to be read instead. `fd` stays the caller's.
    bool Map(int fd);

    const std::uint8_t* Data() const { return static_cast<const std::uint8_t*>(data_); }
    std::size_t Size() const { return size_; }
    // True when the file was cut short or written to since Map: its size, its modification
    // time or its change time differs, to the nanosecond (a writer may set the modification
    // time back, never the change time; the change time counts while the file keeps its number
    // of links). A file replaced by a rename is not: the old one stays mapped, unchanged. A write
    // through another program's shared mapping changes neither time at once; Digest tells that
    // one.
    bool Changed() const;
    // Returns once no write(2) to the file is in progress, so that a writer stopped in the
    // middle of one has finished it before Digest and Changed look (see ContentCheck).
    void WaitForWritesInProgress() const;
    // A digest of the first `size` bytes of the file as mapped now (at most Size()): a reader
    // that takes one before and one after its work (the second after WaitForWritesInProgress),
    // equal and with no Changed(), read one state of the file throughout, unless a writer
    // through a shared mapping changed bytes and put the same ones back in between, or stopped
    // part-way through its bytes all along.
    std::uint64_t Digest(std::size_t size) const;

  private:
    void Release();

    void* data_ = nullptr;
    std::size_t size_ = 0;
    int fd_ = -1;   // a duplicate of the file's descriptor, to see its later state
    int slot_ = -1; // this mapping's guard against SIGBUS
    std::int64_t fileSize_ = 0;
    timespec modified_{};
    timespec statusChanged_{};
    std::uint64_t links_ = 0;
};

} // namespace zunavrex
