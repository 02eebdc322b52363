#include "posix/replacement_file.h"

#include "posix/file_attributes.h"
#include "posix/pending_files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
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

// Only the start of a long name goes into the temporary one, so that a target whose name is
// near the system's limit (255 bytes) still gets a temporary file of a valid name.
std::string TemporaryPrefix(const std::string& target) {
    return DirectoryOf(target) + "/." + NameOf(target).substr(0, 200) + ".";
}

std::string ProcPath(int fd) {
    return "/proc/self/fd/" + std::to_string(fd);
}

// An unnamed file is given a name through /proc; without it, only named files can be used.
bool ProcAvailable() {
    return ::access("/proc/self/fd", X_OK) == 0;
}

bool AppendOnlyDirectory(const std::string& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    const bool appendOnly = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_APPEND_FL);
    ::close(fd);
    return appendOnly;
}

// A directory that refuses a new entry or the replacement of one.
bool Refused(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

// No unnamed files here: an old kernel (EISDIR) or a file system without them.
bool NoUnnamedFiles(int error) {
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// A sticky folder lets only the owner of an entry (or of the folder) replace it.
bool StickyRefuses(const struct stat& folder, const struct stat& target) {
    const uid_t me = ::geteuid();
    return (folder.st_mode & S_ISVTX) && me != 0 && me != folder.st_uid && me != target.st_uid;
}

constexpr std::size_t kSuffixLength = 6;

bool IsSuffix(std::string_view s) {
    if (s.size() != kSuffixLength) return false;
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

// Removes the temporary files of earlier replacements of `target` that no live writer holds:
// each writer locks its temporary file for as long as it lives, so one that can be locked was
// left by a writer killed between giving it a name and renaming it.
void RemoveLeftovers(const std::string& directory, const std::string& prefixName) {
    DIR* dir = ::opendir(directory.c_str());
    if (dir == nullptr) return;
    const int dirFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.size() != prefixName.size() + kSuffixLength || !name.starts_with(prefixName) ||
            !IsSuffix(name.substr(prefixName.size())))
            continue;
        const int fd = ::openat(dirFd, entry->d_name,
                                O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat held {};
        struct stat named {};
        // The name must still be the file locked, not one a writer made since.
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(dirFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            named.st_ino == held.st_ino && named.st_dev == held.st_dev)
            ::unlinkat(dirFd, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

// Holds back the signals that remove pending files while a file is created and listed, so
// that no signal falls between the two.
class EndingSignalsHeld {
  public:
    EndingSignalsHeld() {
        sigset_t held;
        sigemptyset(&held);
        sigaddset(&held, SIGINT);
        sigaddset(&held, SIGTERM);
        sigaddset(&held, SIGHUP);
        ::pthread_sigmask(SIG_BLOCK, &held, &previous_);
    }
    ~EndingSignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

  private:
    sigset_t previous_;
};

std::string RandomSuffix() {
    static constexpr char kChars[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char bytes[6] = {};
    if (::getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
        // Without the kernel's random numbers a collision only costs another attempt.
        timespec now{};
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        const auto seed = static_cast<unsigned long>(now.tv_nsec) * 2654435761ul + ::getpid();
        for (int i = 0; i < 6; ++i)
            bytes[i] = static_cast<unsigned char>(seed >> (5 * i));
    }
    std::string s;
    for (unsigned char b : bytes)
        s += kChars[b % (sizeof kChars - 1)];
    return s;
}

// Gives the unnamed file `fd` the name `name` and, when `renameTo` is set, renames it there.
struct LinkJob {
    int fd;
    const char* proc; // the file through /proc
    const char* name;
    const char* renameTo;
    int error = 0;
};

// Only system calls, so that it can also run in a child that shares the parent's memory.
// Straight from the descriptor where the process may (it needs CAP_DAC_READ_SEARCH), else
// through /proc. Returns 0, or -1 with job->error set; a failed rename removes the name.
__attribute__((no_sanitize("address", "undefined"))) int RunLinkJob(LinkJob* job) {
    long r = ::syscall(SYS_linkat, job->fd, "", AT_FDCWD, job->name, AT_EMPTY_PATH);
    if (r != 0 && errno != EEXIST)
        r = ::syscall(SYS_linkat, AT_FDCWD, job->proc, AT_FDCWD, job->name, AT_SYMLINK_FOLLOW);
    if (r != 0) {
        job->error = errno;
        return -1;
    }
    if (job->renameTo == nullptr) return 0;
    if (::syscall(SYS_renameat, AT_FDCWD, job->name, AT_FDCWD, job->renameTo) == 0) return 0;
    job->error = errno;
    ::syscall(SYS_unlinkat, AT_FDCWD, job->name, 0);
    return -1;
}

// Runs the job in a child that shares this process's memory while this process waits for it
// to end (vfork); where no child can be made, here.
int RunLinkJobInChild(LinkJob& job) {
    const pid_t child = ::vfork();
    if (child == 0) {
        if (RunLinkJob(&job) != 0 && job.error == 0) job.error = EIO;
        ::syscall(SYS_exit, 0);
    }
    if (child < 0) return RunLinkJob(&job);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return job.error == 0 ? 0 : -1;
}

void SyncDirectory(const std::string& directory) {
    // The new name is already in place; a folder that cannot be flushed (some network file
    // systems) only loses the guarantee against a power loss, so its failure is not reported.
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Reserves the blocks of the file's first `size` bytes without changing it; false with `error`
// only when the file system said there is no room (one without reservations says nothing).
bool Reserve(int fd, off_t size, int& error) {
    if (size <= 0) return true;
    int r;
    do {
        r = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, size);
    } while (r != 0 && errno == EINTR);
    if (r == 0 || (errno != ENOSPC && errno != EDQUOT && errno != EFBIG)) return true;
    error = errno;
    return false;
}

bool WriteAll(int fd, std::string_view bytes, off_t at, int& error) {
    while (!bytes.empty()) {
        const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? errno : ENOSPC;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
        at += n;
    }
    return true;
}

} // namespace

ReplacementFile::ReplacementFile(std::string target, Staging staging) : target_(std::move(target)) {
    if (target_.empty()) {
        error_ = ENOENT;
        return;
    }
    if (target_.back() == '/') {
        error_ = EISDIR;
        return;
    }
    struct stat st {};
    targetExisted_ = ::stat(target_.c_str(), &st) == 0;
    if (!targetExisted_ && errno != ENOENT) {
        error_ = errno;
        return;
    }
    if (targetExisted_ && !S_ISREG(st.st_mode)) {
        error_ = S_ISDIR(st.st_mode) ? EISDIR : kNotRegularFile;
        return;
    }
    // Saving through a symbolic link replaces the file it points to, not the link itself.
    struct stat link {};
    if (targetExisted_ && ::lstat(target_.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        if (char* resolved = ::realpath(target_.c_str(), nullptr)) {
            target_ = resolved;
            std::free(resolved);
        }
    }
    directory_ = DirectoryOf(target_);

    // The new file gets the old one's permissions, or those of a freshly created file.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const unsigned mode = targetExisted_ ? st.st_mode & 07777 : 0666 & ~mask;
    // In an append-only folder a new name can be made but not put over an existing one.
    const bool appendOnly = targetExisted_ && AppendOnlyDirectory(directory_);
    // In a sticky folder the user may have the right to write the file but not to replace it.
    struct stat folder {};
    const bool sticky =
        targetExisted_ && ::stat(directory_.c_str(), &folder) == 0 && StickyRefuses(folder, st);
    if (!appendOnly && !sticky) {
        RemoveLeftovers(directory_, NameOf(TemporaryPrefix(target_)));
        const bool unnamed = staging == Staging::Unnamed && ProcAvailable();
        if (!unnamed || (!OpenUnnamed(mode) && NoUnnamedFiles(error_))) OpenNamed(mode);
    }
    if (fd_ < 0 && targetExisted_ && (appendOnly || sticky || Refused(error_))) OpenInPlace();
    if (fd_ < 0) return;
    error_ = 0;
    if (targetExisted_ && method_ != Method::InPlace) KeepAttributes(fd_, st, target_);
}

ReplacementFile::~ReplacementFile() {
    if (fd_ >= 0) ::close(fd_);
    if (kept_ >= 0) ::close(kept_);
    if (targetFd_ >= 0) ::close(targetFd_);
    if (!temp_.empty()) ::unlink(temp_.c_str());
    RemovePendingFile(pendingSlot_);
}

bool ReplacementFile::Fail() {
    if (error_ == 0) error_ = errno != 0 ? errno : EIO;
    return false;
}

bool ReplacementFile::OpenUnnamed(unsigned mode) {
    fd_ = ::open(directory_.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
    if (fd_ < 0) return Fail();
    // Held for as long as this writer lives, through every name the file gets.
    ::flock(fd_, LOCK_EX);
    // The mode given to open is reduced by the umask; the earlier file's bits are kept whole.
    ::fchmod(fd_, mode);
    method_ = Method::UnnamedFile;
    return true;
}

bool ReplacementFile::OpenNamed(unsigned mode) {
    error_ = 0;
    for (int attempt = 0;; ++attempt) {
        std::string pattern = TemporaryPrefix(target_) + "XXXXXX";
        EndingSignalsHeld held;
        fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd_ < 0) return Fail();
        // Locked as soon as it exists; another writer that took it for a leftover before the
        // lock removed its name, and another name is made.
        struct stat own {};
        struct stat named {};
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd_, &own) == 0 &&
            ::stat(pattern.c_str(), &named) == 0 && own.st_ino == named.st_ino &&
            own.st_dev == named.st_dev) {
            temp_ = pattern;
            pendingSlot_ = AddPendingFile(temp_);
            break;
        }
        ::close(fd_);
        fd_ = -1;
        if (attempt == 100) {
            error_ = EEXIST;
            return false;
        }
    }
    ::fchmod(fd_, mode);
    method_ = Method::NamedFile;
    return true;
}

bool ReplacementFile::OpenInPlace() {
    error_ = 0;
    targetFd_ = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC);
    if (targetFd_ < 0) return Fail();
    // The new content is put together in memory, in a file that has no name and no folder
    // (so that nothing depends on the temporary folder and nothing is left after a kill), and
    // copied over the target only once it is whole.
    fd_ = ::memfd_create("zunavrex-in-place", MFD_CLOEXEC);
    if (fd_ < 0) {
        Fail();
        ::close(targetFd_);
        targetFd_ = -1;
        return false;
    }
    method_ = Method::InPlace;
    return true;
}

bool ReplacementFile::Write(std::string_view bytes) {
    if (fd_ < 0) return false;
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error_ = n < 0 ? errno : ENOSPC;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string ReplacementFile::ContentPath() const {
    if (fd_ < 0) return {};
    return method_ == Method::NamedFile ? temp_ : ProcPath(fd_);
}

std::string ReplacementFile::Tail(std::size_t n) const {
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) return {};
    const auto size = static_cast<std::size_t>(st.st_size);
    const std::size_t from = size > n ? size - n : 0;
    std::string tail(size - from, '\0');
    const ssize_t got = ::pread(fd_, tail.data(), tail.size(), static_cast<off_t>(from));
    tail.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return tail;
}

bool ReplacementFile::LinkUnnamed() {
    const std::string content = ProcPath(fd_);
    // A new file gets its name in one step.
    if (!targetExisted_) {
        LinkJob job{fd_, content.c_str(), target_.c_str(), nullptr};
        if (RunLinkJob(&job) == 0) return true;
        if (job.error != EEXIST) {
            error_ = job.error;
            return false;
        }
    }
    // Over an existing file, a name of its own first, then a rename, which is atomic. Where the
    // program asked for it, both run in a child process that shares our memory while we wait
    // for it: a kill of this process between the two calls (the link may wait on the file
    // system's journal) cannot stop the rename, so the name is not left behind. A kill of the
    // whole process group ends the child too; the name, locked by no one then, goes at the
    // next replacement of this target.
    const std::string prefix = TemporaryPrefix(target_);
    for (int attempt = 0;; ++attempt) {
        const std::string name = prefix + RandomSuffix();
        LinkJob job{fd_, content.c_str(), name.c_str(), target_.c_str()};
        EndingSignalsHeld held;
        if ((RenamesInChildProcess() ? RunLinkJobInChild(job) : RunLinkJob(&job)) == 0) return true;
        if (job.error != EEXIST || attempt == 100) {
            error_ = job.error != 0 ? job.error : EIO;
            return false;
        }
    }
}

bool ReplacementFile::CopyInPlace() {
    struct stat st {};
    struct stat earlier {};
    if (::fstat(fd_, &st) != 0 || ::fstat(targetFd_, &earlier) != 0) return Fail();
    // Room for the whole new content first, so that a full disk fails before a byte of the
    // earlier content is overwritten: the blocks reserved where the file system can, and the
    // part beyond the earlier end written before the rest (and taken back on failure).
    if (!Reserve(targetFd_, st.st_size, error_)) return false;
    const off_t earlierSize = earlier.st_size;
    const auto copy = [this](off_t from, off_t to) {
        std::string buffer(1 << 16, '\0');
        for (off_t at = from; at < to;) {
            const auto want = static_cast<std::size_t>(
                std::min<off_t>(static_cast<off_t>(buffer.size()), to - at));
            const ssize_t got = ::pread(fd_, buffer.data(), want, at);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return Fail();
            if (!WriteAll(targetFd_, std::string_view(buffer.data(), static_cast<std::size_t>(got)),
                          at, error_))
                return false;
            at += got;
        }
        return true;
    };
    if (st.st_size > earlierSize) {
        if (!copy(earlierSize, st.st_size) || ::fdatasync(targetFd_) != 0) {
            if (error_ == 0) Fail();
            ::ftruncate(targetFd_, earlierSize);
            return false;
        }
    }
    if (!copy(0, std::min(st.st_size, earlierSize))) return false;
    if (::ftruncate(targetFd_, st.st_size) != 0 || ::fsync(targetFd_) != 0) return Fail();
    const int fd = targetFd_;
    targetFd_ = -1;
    if (::close(fd) != 0) return Fail();
    return true;
}

bool ReplacementFile::Commit() {
    if (fd_ < 0) return false;
    bool done = false;
    if (method_ == Method::InPlace) {
        done = CopyInPlace();
    } else if (::fsync(fd_) != 0) {
        // The data reach the disk before the name does, so a crash just after it leaves the
        // earlier file or the whole new one, never an empty file in its place.
        done = Fail();
    } else if (method_ == Method::UnnamedFile) {
        done = LinkUnnamed();
    } else if (std::rename(temp_.c_str(), target_.c_str()) == 0) {
        temp_.clear();
        done = true;
    } else {
        done = Fail();
    }
    if (!temp_.empty()) {
        ::unlink(temp_.c_str());
        temp_.clear();
    }
    RemovePendingFile(pendingSlot_);
    pendingSlot_ = -1;
    const int fd = fd_;
    fd_ = -1;
    if (done && keep_ && method_ != Method::InPlace) {
        kept_ = fd;
    } else if (::close(fd) != 0 && done) {
        done = Fail();
    }
    if (done && method_ != Method::InPlace) SyncDirectory(directory_);
    return done;
}

int ReplacementFile::TakeDescriptor() {
    const int fd = kept_;
    kept_ = -1;
    return fd;
}

bool ReplacementFile::Commit(std::string_view bytes) {
    return Write(bytes) && Commit();
}

} // namespace zunavrex
