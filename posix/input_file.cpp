/*
 * Opens a file for reading, accepts it only if it is regular, and then serves it in two ways:
 * sequentially through Read, on which ReadPieces and ReadAll are built, and at given offsets
 * through ReadAt. Sequential calls share the descriptor's position, so each goes on where the last
 * ended until Rewind. A failed open leaves fd_ at -1 and the cause in error_.
 */
#include "posix/input_file.h"

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace zunavrex {

InputFile::InputFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error_ = errno;
        return;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error_ = errno;
        ::close(fd);
        return;
    }
    if (!S_ISREG(st.st_mode)) {
        error_ = S_ISDIR(st.st_mode) ? EISDIR : kNotRegularFile;
        ::close(fd);
        return;
    }
    // A regular file's reads never wait anyway; the flag is cleared so that none of them can
    // give EAGAIN on a file system that would honour it.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        error_ = errno;
        ::close(fd);
        return;
    }
    // Set only after each check has passed, so IsOpen() implies a regular file in blocking mode.
    fd_ = fd;
    size_ = st.st_size > 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
}

InputFile::~InputFile() {
    Close();
}

// The source is left with -1, so its destructor closes nothing and the descriptor keeps a single
// owner.
InputFile::InputFile(InputFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), error_(other.error_), size_(other.size_) {}

InputFile& InputFile::operator=(InputFile&& other) noexcept {
    if (this != &other) {
        Close();
        fd_ = std::exchange(other.fd_, -1);
        error_ = other.error_;
        size_ = other.size_;
    }
    return *this;
}

void InputFile::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

std::ptrdiff_t InputFile::Read(void* buffer, std::size_t n) {
    if (fd_ < 0) return -1;
    for (;;) {
        const ssize_t got = ::read(fd_, buffer, n);
        if (got >= 0) return got;
        if (errno == EINTR) continue;
        // Only the first failure is kept; a later one does not replace it.
        if (error_ == 0) error_ = errno;
        return -1;
    }
}

bool InputFile::ReadAt(std::uint64_t offset, void* buffer, std::size_t n) {
    if (fd_ < 0) return false;
    auto* to = static_cast<char*>(buffer);
    while (n > 0) {
        const ssize_t got = ::pread(fd_, to, n, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            if (error_ == 0) error_ = errno;
            return false;
        }
        // The file ended early: error_ stays as it was, which sets this apart from a failed read.
        if (got == 0) return false;
        to += got;
        n -= static_cast<std::size_t>(got);
        // With n 10 at offset 100, a read of 4 bytes leaves 6 to fetch at 104.
        offset += static_cast<std::uint64_t>(got);
    }
    return true;
}

bool InputFile::ReadPieces(const std::function<bool(std::string_view)>& piece) {
    const auto buffer = std::make_unique_for_overwrite<char[]>(kPiece);
    for (;;) {
        const std::ptrdiff_t got = Read(buffer.get(), kPiece);
        if (got < 0) return false;
        if (got == 0) return true;
        // A stop asked for by `piece` counts as success. The view points into the reused buffer,
        // so its bytes must be copied to outlive the call.
        if (!piece(std::string_view(buffer.get(), static_cast<std::size_t>(got)))) return true;
    }
}

// The size comparison comes first so that the unsigned subtraction cannot wrap. With 1 GiB or more
// to come nothing is reserved, and the string grows as pieces arrive.
bool InputFile::ReadAll(std::string& bytes) {
    // The size is a hint only: a file that grows or shrinks meanwhile is read to its end.
    if (size_ > bytes.size() && size_ - bytes.size() < (std::uint64_t{1} << 30))
        bytes.reserve(static_cast<std::size_t>(size_));
    return ReadPieces([&bytes](std::string_view piece) {
        bytes.append(piece);
        return true;
    });
}

bool InputFile::Rewind() {
    if (fd_ < 0) return false;
    if (::lseek(fd_, 0, SEEK_SET) == 0) return true;
    if (error_ == 0) error_ = errno;
    return false;
}

} // namespace zunavrex
