/*
 * Reads and rewrites an existing file through one descriptor at explicit offsets; the open neither
 * creates nor truncates it. If the open fails, fd_ stays negative, so reads give an empty string
 * and writes give false.
 */
#include "posix/in_place_file.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace zunavrex {

InPlaceFile::InPlaceFile(const std::string& path) : fd_(::open(path.c_str(), O_RDWR | O_CLOEXEC)) {}

InPlaceFile::~InPlaceFile() {
    Close();
}

std::string InPlaceFile::ReadAt(std::uint64_t offset, std::size_t n) {
    std::string bytes(n, '\0');
    std::size_t got = 0;
    while (fd_ >= 0 && got < n) {
        const ssize_t r = ::pread(fd_, bytes.data() + got, n - got, static_cast<off_t>(offset + got));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) break;
        got += static_cast<std::size_t>(r);
    }
    // Cuts off the zeros no read filled: asking for 100 bytes 30 before the end gives 30.
    bytes.resize(got);
    return bytes;
}

bool InPlaceFile::WriteAt(std::uint64_t offset, std::string_view bytes) {
    std::size_t put = 0;
    while (fd_ >= 0 && put < bytes.size()) {
        const ssize_t r = ::pwrite(fd_, bytes.data() + put, bytes.size() - put,
                                   static_cast<off_t>(offset + put));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        put += static_cast<std::size_t>(r);
    }
    return fd_ >= 0;
}

bool InPlaceFile::Close() {
    if (fd_ < 0) return false;
    const bool closed = ::close(fd_) == 0;
    // Forgotten even when close fails, so the destructor cannot close a number reused since.
    fd_ = -1;
    return closed;
}

} // namespace zunavrex
