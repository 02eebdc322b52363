#include "posix/replacement_file.h"

#include "posix/file_attributes.h"
#include "posix/pending_files.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <linux/fs.h>
#include <sched.h>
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

std::string TemporaryFolder() {
    const char* dir = std::getenv("TMPDIR");
    return dir && *dir ? dir : "/tmp";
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
    if (!appendOnly) {
        const bool unnamed = staging == Staging::Unnamed && ProcAvailable();
        if (!unnamed || (!OpenUnnamed(mode) && NoUnnamedFiles(error_))) OpenNamed(mode);
    }
    if (fd_ < 0 && targetExisted_ && (appendOnly || Refused(error_))) OpenInPlace();
    if (fd_ < 0) return;
    error_ = 0;
    if (targetExisted_ && method_ != Method::InPlace) KeepAttributes(fd_, st, target_);
}

ReplacementFile::~ReplacementFile() {
    if (fd_ >= 0) ::close(fd_);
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
    // The mode given to open is reduced by the umask; the earlier file's bits are kept whole.
    ::fchmod(fd_, mode);
    method_ = Method::UnnamedFile;
    return true;
}

bool ReplacementFile::OpenNamed(unsigned mode) {
    error_ = 0;
    std::string pattern = TemporaryPrefix(target_) + "XXXXXX";
    {
        EndingSignalsHeld held;
        fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd_ < 0) return Fail();
        temp_ = pattern;
        pendingSlot_ = AddPendingFile(temp_);
    }
    ::fchmod(fd_, mode);
    method_ = Method::NamedFile;
    return true;
}

bool ReplacementFile::OpenInPlace() {
    error_ = 0;
    targetFd_ = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC);
    if (targetFd_ < 0) return Fail();
    // The new content is put together beside, in the temporary folder, and copied over the
    // target only once it is whole; an unnamed file leaves nothing there after a kill.
    const std::string folder = TemporaryFolder();
    fd_ = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        std::string pattern = folder + "/zunavrex-XXXXXX";
        EndingSignalsHeld held;
        fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd_ >= 0) ::unlink(pattern.c_str());
    }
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
    // system's journal) cannot stop the rename, so the name is never left behind.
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
    if (::fstat(fd_, &st) != 0) return Fail();
    std::string buffer(1 << 16, '\0');
    off_t at = 0;
    while (at < st.st_size) {
        const ssize_t got = ::pread(fd_, buffer.data(), buffer.size(), at);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return Fail();
        if (!WriteAll(targetFd_, std::string_view(buffer.data(), static_cast<std::size_t>(got)), at,
                      error_))
            return false;
        at += got;
    }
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
    if (::close(fd) != 0 && done) done = Fail();
    if (done && method_ != Method::InPlace) SyncDirectory(directory_);
    return done;
}

bool ReplacementFile::Commit(std::string_view bytes) {
    return Write(bytes) && Commit();
}

} // namespace zunavrex
