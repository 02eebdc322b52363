#include "posix/content_check.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace zunavrex {

namespace {

bool SameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

} // namespace

// Linux's local file systems hold the file's lock throughout a write: ext4, tmpfs, btrfs and
// f2fs take it as well to find where the file's data lies, XFS to read a byte. The answers are
// not needed.
void WaitForWritesOnFile(int fd) {
    (void)::lseek(fd, 0, SEEK_DATA);
    unsigned char byte;
    (void)::pread(fd, &byte, 1, 0);
}

bool ContentCheck::Start(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return false;
    const int own = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (own < 0) return false;
    if (fd_ >= 0) ::close(fd_);
    fd_ = own;
    size_ = st.st_size;
    modified_ = st.st_mtim;
    statusChanged_ = st.st_ctim;
    links_ = st.st_nlink;
    return true;
}

bool ContentCheck::StillHolds(const std::uint8_t* bytes, std::size_t size) const {
    if (fd_ < 0) return true;
    WaitForWritesOnFile(fd_);
    // The bytes first, then the times: a write that begins while the bytes are read moves the
    // change time before it changes a byte.
    return SameBytes(bytes, size) && SameStatus();
}

bool ContentCheck::SameStatus() const {
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || st.st_size != size_ || !SameTime(st.st_mtim, modified_))
        return false;
    // A rename over the file or a new link changes the change time too, and the content not.
    return st.st_nlink != links_ || SameTime(st.st_ctim, statusChanged_);
}

bool ContentCheck::SameBytes(const std::uint8_t* bytes, std::size_t size) const {
    constexpr std::size_t kChunk = std::size_t{64} << 10;
    const std::size_t chunk = std::min(size, kChunk);
    if (chunk == 0) return true;
    const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(chunk);
    for (std::size_t at = 0; at < size;) {
        const std::size_t wanted = std::min(chunk, size - at);
        const ssize_t got = ::pread(fd_, buffer.get(), wanted, static_cast<off_t>(at));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0 || std::memcmp(buffer.get(), bytes + at, static_cast<std::size_t>(got)) != 0)
            return false;
        at += static_cast<std::size_t>(got);
    }
    return true;
}

ContentCheck::~ContentCheck() {
    if (fd_ >= 0) ::close(fd_);
}

ContentCheck::ContentCheck(ContentCheck&& other) noexcept {
    *this = std::move(other);
}

ContentCheck& ContentCheck::operator=(ContentCheck&& other) noexcept {
    if (this == &other) return *this;
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    size_ = other.size_;
    modified_ = other.modified_;
    statusChanged_ = other.statusChanged_;
    links_ = other.links_;
    return *this;
}

} // namespace zunavrex
