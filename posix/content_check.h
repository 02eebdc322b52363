#pragma once
// Tells whether an open regular file still holds the bytes a reader copied from it, once the
// reader's work on the copy is done: the file's size, modification time and change time
// compared to the nanosecond with those taken before the copy, and its bytes read once more
// and compared with the copy.
//
// Before the second read, the check waits for any write(2) to the file still in progress:
// a writer stopped in the middle of one write (preempted, or throttled by the kernel for its
// dirty pages) leaves the file half old, half new for as long as it is stopped, and a copy
// taken then is a state the file never had once the write ends. That write began before the
// times were taken (else the change time moves), so only its end is waited for.
//
// Not caught: a writer that writes one state in several calls and stops between them (the
// file then holds the mix between two calls), and one that writes through a shared mapping
// and stops in the middle (such a writer takes no lock and changes no time at once).

#include <cstddef>
#include <cstdint>
#include <ctime>


namespace zunavrex {

// Returns once no write(2) to the open file `fd` is in progress.
void WaitForWritesOnFile(int fd);

class ContentCheck {
  public:
    ContentCheck() = default;
    ~ContentCheck();
    ContentCheck(ContentCheck&& other) noexcept;
    ContentCheck& operator=(ContentCheck&& other) noexcept;
    ContentCheck(const ContentCheck&) = delete;
    ContentCheck& operator=(const ContentCheck&) = delete;

    // Takes the open file's size and times, before its bytes are copied; false, with errno
    // set, when that cannot be done. `fd` stays the caller's: the check keeps a duplicate.
    bool Start(int fd);
    // True when the file's size and times are those taken by Start and its first `size`
    // bytes are `bytes`; true as well when Start was never called.
    bool StillHolds(const std::uint8_t* bytes, std::size_t size) const;

  private:
    bool SameStatus() const;
    bool SameBytes(const std::uint8_t* bytes, std::size_t size) const;

    int fd_ = -1;
    std::int64_t size_ = 0;
    timespec modified_{};
    timespec statusChanged_{};
    std::uint64_t links_ = 0;
};

} // namespace zunavrex
