/*
 * Makes an empty folder in the temporary folder and marks it as in use with a lock on its open
 * descriptor. The constructor clears away unlocked folders of the same prefix, then makes, locks
 * and lists its own; Remove, which the destructor also calls, undoes this. The kernel drops the
 * lock once the descriptor is closed, even by a kill, which is how a later run tells a leftover
 * from a folder in use.
 */
#include "posix/private_folder.h"

#include "posix/pending_files.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zunavrex {

namespace {

constexpr std::size_t kSuffixLength = 6;

std::string TemporaryFolder() {
    const char* dir = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset; taken as it is, it would put the folder in "/".
    return dir && *dir ? dir : "/tmp";
}

bool IsSuffix(std::string_view s) {
    if (s.size() != kSuffixLength) return false;
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_ino == b.st_ino && a.st_dev == b.st_dev;
}

// Removes the folders "<prefix>XXXXXX" of this user in `parent` that no live process holds;
// a folder that is not empty stays (rmdir refuses it).
void RemoveLeftovers(const std::string& parent, const std::string& prefix) {
    DIR* dir = ::opendir(parent.c_str());
    if (dir == nullptr) return;
    const int dirFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        // With the prefix "ab-", "ab-x1Y2z3" (3 + 6 characters) passes and "ab-x1Y2z" does not.
        if (name.size() != prefix.size() + kSuffixLength || !name.starts_with(prefix) ||
            !IsSuffix(name.substr(prefix.size())))
            continue;
        // A symbolic link or a plain file of a matching name fails to open here and is skipped.
        const int fd =
            ::openat(dirFd, entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat held {};
        struct stat named {};
        if (::fstat(fd, &held) == 0 && held.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(dirFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            SameFile(held, named))
            ::unlinkat(dirFd, entry->d_name, AT_REMOVEDIR);
        ::close(fd);
    }
    ::closedir(dir);
}

} // namespace

PrivateFolder::PrivateFolder(const std::string& prefix) {
    const std::string parent = TemporaryFolder();
    RemoveLeftovers(parent, prefix);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string pattern = parent + "/" + prefix + "XXXXXX";
        // Only a lost lock or name leads to another attempt; a failure here ends at once, with fd_
        // still -1.
        if (::mkdtemp(pattern.data()) == nullptr) return;
        const int fd = ::open(pattern.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        struct stat open {};
        struct stat named {};
        // Another process may have taken it for a leftover before it was locked.
        if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &open) == 0 &&
            ::lstat(pattern.c_str(), &named) == 0 && SameFile(open, named)) {
            path_ = pattern;
            fd_ = fd;
            pendingSlot_ = AddPendingFile(path_);
            return;
        }
        if (fd >= 0) ::close(fd);
    }
}

PrivateFolder::~PrivateFolder() {
    Remove();
}

void PrivateFolder::Remove() {
    // Makes the destructor harmless after an explicit Remove.
    if (fd_ < 0) return;
    ::rmdir(path_.c_str());
    // Forgotten only after the rmdir, so that a signal before it still finds the folder listed.
    RemovePendingFile(pendingSlot_);
    pendingSlot_ = -1;
    ::close(fd_);
    fd_ = -1;
}

} // namespace zunavrex
