/*
 * Wraps one descriptor that carries a flock lock, and adds small helpers for names, random bytes
 * and process ids. The lock belongs to the open file description, so it is tested and taken
 * without waiting on the same descriptor that is read, and closing that descriptor lets it go
 * unless a duplicate remains. Reads use pread and leave the file position alone.
 */
#include "posix/lockable_file.h"

#include <cerrno>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace zunavrex {

LockableFile::LockableFile(const std::string& path)
    : fd_(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)) {}

LockableFile LockableFile::Adopt(int fd) {
    LockableFile file;
    file.fd_ = fd;
    return file;
}

LockableFile::~LockableFile() {
    Close();
}

LockableFile::LockableFile(LockableFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

LockableFile& LockableFile::operator=(LockableFile&& other) noexcept {
    if (this != &other) {
        Close();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

void LockableFile::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

// A successful probe keeps the shared lock it took, and would turn one held through LockAlone into
// a shared one. Failures other than EWOULDBLOCK count as not held.
bool LockableFile::HeldElsewhere() const {
    return fd_ >= 0 && ::flock(fd_, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

bool LockableFile::LockAlone() {
    return fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
}

// Inode numbers are unique only within a device, so both are compared. lstat does not follow a
// final symbolic link, so a link put under the name does not match.
bool LockableFile::StillNamed(const std::string& path) const {
    struct stat open {};
    struct stat named {};
    return fd_ >= 0 && ::fstat(fd_, &open) == 0 && ::lstat(path.c_str(), &named) == 0 &&
           open.st_ino == named.st_ino && open.st_dev == named.st_dev;
}

bool LockableFile::ReadAll(std::string& bytes) const {
    if (fd_ < 0) return false;
    char buffer[1 << 16];
    // Starts at 0 on each call; what was appended before a failed read stays in `bytes`.
    for (off_t at = 0;;) {
        const ssize_t got = ::pread(fd_, buffer, sizeof buffer, at);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return true;
        bytes.append(buffer, static_cast<std::size_t>(got));
        at += got;
    }
}

std::int64_t LockableFile::Size() const {
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) return -1;
    return st.st_size;
}

bool LockableFile::ReadAt(std::uint64_t offset, void* buffer, std::size_t n) const {
    auto* to = static_cast<char*>(buffer);
    while (fd_ >= 0 && n > 0) {
        const ssize_t got = ::pread(fd_, to, n, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        to += got;
        n -= static_cast<std::size_t>(got);
        offset += static_cast<std::uint64_t>(got);
    }
    return fd_ >= 0;
}

bool RemoveName(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

// A short count is a failure too, since the rest of the buffer would not be random.
bool RandomBytes(void* buffer, std::size_t n) {
    return ::getrandom(buffer, n, 0) == static_cast<ssize_t>(n);
}

std::int64_t ProcessId() {
    return ::getpid();
}

// Signal 0 only checks for existence. Zero and negative ids would address process groups, so they
// are refused first.
bool ProcessRuns(std::int64_t pid) {
    // A process that exists but belongs to someone else answers EPERM: it runs.
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

} // namespace zunavrex
