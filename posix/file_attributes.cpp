#include "posix/file_attributes.h"

#include <sys/types.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <vector>

namespace zunavrex {

namespace {

void CopyExtendedAttributes(int fd, const std::string& path) {
    const ssize_t listSize = ::listxattr(path.c_str(), nullptr, 0);
    if (listSize <= 0) return;
    std::vector<char> names(static_cast<std::size_t>(listSize));
    const ssize_t got = ::listxattr(path.c_str(), names.data(), names.size());
    if (got <= 0) return;
    std::vector<char> value;
    for (ssize_t at = 0; at < got;) {
        const char* name = names.data() + at;
        at += static_cast<ssize_t>(std::char_traits<char>::length(name)) + 1;
        const ssize_t size = ::getxattr(path.c_str(), name, nullptr, 0);
        if (size < 0) continue;
        value.resize(static_cast<std::size_t>(size));
        const ssize_t read = ::getxattr(path.c_str(), name, value.data(), value.size());
        if (read < 0) continue;
        ::fsetxattr(fd, name, value.data(), static_cast<std::size_t>(read), 0);
    }
}

} // namespace

void KeepAttributes(int fd, const struct stat& earlier, const std::string& earlierPath) {
    // Owner and group first: changing them clears the set-user-ID and set-group-ID bits, which
    // the mode then puts back.
    if (::fchown(fd, earlier.st_uid, earlier.st_gid) != 0)
        static_cast<void>(::fchown(fd, static_cast<uid_t>(-1), earlier.st_gid));
    ::fchmod(fd, earlier.st_mode & 07777);
    // The ACL is the attribute system.posix_acl_access, so it comes with the others; it agrees
    // with the mode just set, since both come from the same file.
    CopyExtendedAttributes(fd, earlierPath);
}

} // namespace zunavrex
