#include "posix/mapped_file.h"

#include "posix/content_check.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zunavrex {

namespace {

// The address ranges of the mappings alive, where the SIGBUS handler looks for a faulting
// address. Process-wide, as the pending files' list is, since a handler has no other way to
// find them; a fixed table, since it may only read memory already laid out. A free slot has
// begin 0.
struct Guard {
    std::atomic<std::uintptr_t> begin{0};
    std::atomic<std::uintptr_t> end{0};
    std::atomic<bool> cut{false};
};
constexpr int kGuards = 16;
// A slot is reserved (begin 1) before its range is written, so that the handler never pairs
// one mapping's start with another's end.
constexpr std::uintptr_t kReserved = 1;
Guard guards[kGuards];
std::uintptr_t pageSize = 4096;
struct sigaction previousAction {};
std::once_flag handlerInstalled;
bool handlerReady = false;

void OnBusError(int signal, siginfo_t* info, void* context) {
    const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
    for (Guard& g : guards) {
        const std::uintptr_t begin = g.begin.load(std::memory_order_acquire);
        if (begin <= kReserved || address < begin ||
            address >= g.end.load(std::memory_order_acquire))
            continue;
        // Zeros in place of the page the file no longer has; the read that faulted is then
        // made again and goes on.
        void* page = reinterpret_cast<void*>(address & ~(pageSize - 1));
        const int savedErrno = errno;
        const bool zeroed = ::mmap(page, pageSize, PROT_READ,
                                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) != MAP_FAILED;
        errno = savedErrno;
        if (!zeroed) break;
        g.cut.store(true, std::memory_order_relaxed);
        return;
    }
    // Not one of ours: as if this handler were not there.
    if (previousAction.sa_flags & SA_SIGINFO) {
        previousAction.sa_sigaction(signal, info, context);
    } else if (previousAction.sa_handler != SIG_DFL && previousAction.sa_handler != SIG_IGN) {
        previousAction.sa_handler(signal);
    } else {
        // The default action: a fault happens again on return and takes it, a signal sent
        // by a process is sent again.
        struct sigaction fallback {};
        fallback.sa_handler = SIG_DFL;
        sigemptyset(&fallback.sa_mask);
        ::sigaction(SIGBUS, &fallback, nullptr);
        if (info->si_code <= 0) ::raise(signal);
    }
}

void InstallHandler() {
    const long size = ::sysconf(_SC_PAGESIZE);
    if (size > 0) pageSize = static_cast<std::uintptr_t>(size);
    struct sigaction action {};
    action.sa_sigaction = OnBusError;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    handlerReady = ::sigaction(SIGBUS, &action, &previousAction) == 0;
}

int TakeGuard(const void* data, std::size_t size) {
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    for (int i = 0; i < kGuards; ++i) {
        std::uintptr_t expected = 0;
        if (!guards[i].begin.compare_exchange_strong(expected, kReserved,
                                                     std::memory_order_acq_rel))
            continue;
        guards[i].cut.store(false, std::memory_order_relaxed);
        guards[i].end.store(begin + size, std::memory_order_relaxed);
        guards[i].begin.store(begin, std::memory_order_release);
        return i;
    }
    return -1;
}

void FreeGuard(int slot) {
    guards[slot].end.store(0, std::memory_order_relaxed);
    guards[slot].begin.store(0, std::memory_order_release);
}

bool SameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

} // namespace

bool MappedFile::Map(int fd) {
    Release();
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0) return false;
    std::call_once(handlerInstalled, InstallHandler);
    if (!handlerReady) return false;
    const auto size = static_cast<std::size_t>(st.st_size);
    void* data = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (data == MAP_FAILED) return false;
    const int slot = TakeGuard(data, size);
    const int own = slot < 0 ? -1 : ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (own < 0) {
        if (slot >= 0) FreeGuard(slot);
        ::munmap(data, size);
        return false;
    }
    data_ = data;
    size_ = size;
    fd_ = own;
    slot_ = slot;
    fileSize_ = st.st_size;
    modified_ = st.st_mtim;
    statusChanged_ = st.st_ctim;
    links_ = st.st_nlink;
    return true;
}

bool MappedFile::Changed() const {
    if (data_ == nullptr) return false;
    if (guards[slot_].cut.load(std::memory_order_relaxed)) return true;
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || st.st_size != fileSize_ || !SameTime(st.st_mtim, modified_))
        return true;
    // A rename over the file or a new link changes the change time too, and the content not.
    return st.st_nlink == links_ && !SameTime(st.st_ctim, statusChanged_);
}

void MappedFile::WaitForWritesInProgress() const {
    if (data_ != nullptr) WaitForWritesOnFile(fd_);
}

std::uint64_t MappedFile::Digest(std::size_t size) const {
    if (data_ == nullptr) return 0;
    size = std::min(size, size_);
    const auto* bytes = static_cast<const unsigned char*>(data_);
    // Fletcher's sums over 64-bit words, in four lanes that the compiler lays out in vector
    // registers: a change to any one word changes the first sum, and a move of words the
    // second; both are mixed into the digest at the end.
    std::uint64_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    std::uint64_t w0 = 0, w1 = 0, w2 = 0, w3 = 0;
    const auto word = [bytes](std::size_t at) {
        std::uint64_t w;
        std::memcpy(&w, bytes + at, 8);
        return w;
    };
    std::size_t at = 0;
    for (; at + 32 <= size; at += 32) {
        s0 += word(at);
        s1 += word(at + 8);
        s2 += word(at + 16);
        s3 += word(at + 24);
        w0 += s0;
        w1 += s1;
        w2 += s2;
        w3 += s3;
    }
    for (; at < size; ++at) {
        s0 += bytes[at];
        w0 += s0;
    }
    std::uint64_t digest = size;
    for (const std::uint64_t v : {s0, w0, s1, w1, s2, w2, s3, w3})
        digest = (digest ^ v ^ (v >> 31)) * 0x9E3779B97F4A7C15u;
    return digest;
}

void MappedFile::Release() {
    if (data_ == nullptr) return;
    FreeGuard(slot_);
    ::munmap(data_, size_);
    ::close(fd_);
    data_ = nullptr;
    size_ = 0;
    fd_ = -1;
    slot_ = -1;
}

MappedFile::~MappedFile() {
    Release();
}

MappedFile::MappedFile(MappedFile&& other) noexcept {
    *this = std::move(other);
}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    if (this == &other) return *this;
    Release();
    data_ = other.data_;
    size_ = other.size_;
    fd_ = other.fd_;
    slot_ = other.slot_;
    fileSize_ = other.fileSize_;
    modified_ = other.modified_;
    statusChanged_ = other.statusChanged_;
    links_ = other.links_;
    other.data_ = nullptr;
    other.size_ = 0;
    other.fd_ = -1;
    other.slot_ = -1;
    return *this;
}

} // namespace zunavrex
