#include "replacement_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zunavrex {

namespace {

std::string DirectoryOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

ReplacementFile::ReplacementFile(std::string target) : target_(std::move(target)) {
    struct stat st {};
    const bool exists = ::stat(target_.c_str(), &st) == 0;
    if (target_.empty() || target_.back() == '/' || (exists && !S_ISREG(st.st_mode))) return;
    // Saving through a symbolic link replaces the file it points to, not the link itself.
    struct stat link {};
    if (exists && ::lstat(target_.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        if (char* resolved = ::realpath(target_.c_str(), nullptr)) {
            target_ = resolved;
            std::free(resolved);
        }
    }
    // Only the start of a long name goes into the temporary one, so that a target whose name
    // is near the system's limit (255 bytes) still gets a temporary file of a valid name.
    std::string pattern = DirectoryOf(target_) + "/." + NameOf(target_).substr(0, 200) + ".XXXXXX";
    fd_ = ::mkstemp(pattern.data());
    if (fd_ < 0) return;
    temp_ = pattern;
    // The new file gets the old one's permissions, or those of a freshly created file.
    mode_t mode = 0;
    if (exists) {
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd_, mode);
}

ReplacementFile::~ReplacementFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!temp_.empty()) ::unlink(temp_.c_str());
}

bool ReplacementFile::Commit(std::string_view bytes) {
    if (fd_ < 0) return false;
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    // The data reach the disk before the rename does, so a crash just after it leaves the
    // earlier file or the whole new one, never an empty file in its place.
    if (::fsync(fd_) != 0) return false;
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) return false;
    if (std::rename(temp_.c_str(), target_.c_str()) != 0) return false;
    temp_.clear();
    return true;
}

} // namespace zunavrex
