#include "posix/output_descriptor.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace zunavrex {

int WriteToDescriptor(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        // A descriptor left non-blocking by whoever opened it takes the rest once it has room.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd ready{fd, POLLOUT, 0};
            if (::poll(&ready, 1, -1) >= 0 || errno == EINTR) continue;
        }
        if (n <= 0) return n < 0 ? errno : EIO;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

int CloseDescriptor(int fd) {
    if (::close(fd) != 0 && errno != EINTR && errno != EBADF) return errno;
    return 0;
}

} // namespace zunavrex
