/*
 * Keeps a fixed table of paths to delete when a signal ends the process. AddPendingFile claims a
 * slot, RemovePendingFile frees it, and the signal handler deletes what is ready before raising
 * the signal again. Static storage and atomic states let the handler read the table without
 * locking or allocating.
 */
#include "posix/pending_files.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace zunavrex {

namespace {

enum SlotState : int { kFree, kFilling, kReady };

struct Slot {
    std::atomic<int> state{kFree};
    char path[4096];
};

constexpr int kSlots = 8;
Slot slots[kSlots];
std::atomic<bool> renamesInChild{false};

extern "C" void OnEndingSignal(int sig) {
    UnlinkPendingFiles();
    // The handler was installed with SA_RESETHAND, so raising again ends the process with the
    // signal's own status.
    std::raise(sig);
}

} // namespace

int AddPendingFile(const std::string& path) {
    // The terminating NUL needs room too, so the longest path taken is 4095 bytes.
    if (path.size() >= sizeof slots[0].path) return -1;
    for (int i = 0; i < kSlots; ++i) {
        // Reset for each slot, because a failed exchange overwrites it with the state found.
        int expected = kFree;
        if (!slots[i].state.compare_exchange_strong(expected, kFilling)) continue;
        std::memcpy(slots[i].path, path.c_str(), path.size() + 1);
        // Published only after the copy, so the handler never sees half a path.
        slots[i].state.store(kReady, std::memory_order_release);
        return i;
    }
    return -1;
}

void RemovePendingFile(int slot) {
    if (slot >= 0 && slot < kSlots) slots[slot].state.store(kFree, std::memory_order_release);
}

void UnlinkPendingFiles() noexcept {
    for (Slot& s : slots)
        if (s.state.load(std::memory_order_acquire) == kReady && ::unlink(s.path) != 0 &&
            errno == EISDIR)
            ::rmdir(s.path); // a private folder (private_folder.h)
}

bool RenamesInChildProcess() {
    return renamesInChild.load(std::memory_order_relaxed);
}

void UnlinkPendingFilesOnSignals() {
    renamesInChild.store(true, std::memory_order_relaxed);
    struct sigaction action {};
    action.sa_handler = OnEndingSignal;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    // Blocks all three during the handler, so a second signal cannot interrupt the deletions.
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
        sigaddset(&action.sa_mask, sig);
    }
    for (int sig : {SIGINT, SIGTERM, SIGHUP})
        ::sigaction(sig, &action, nullptr);
}

} // namespace zunavrex
