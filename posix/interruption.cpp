/*
 * Swaps in a handler that only sets a process-wide atomic flag, and restores the saved actions on
 * destruction.
 */
#include "posix/interruption.h"

namespace zunavrex {

namespace {

std::atomic<bool> interrupted{false};

extern "C" void NoteInterruption(int) {
    interrupted.store(true);
}

} // namespace

InterruptionWhileAlive::InterruptionWhileAlive() {
    // Cleared before the handlers go in, so a signal arriving during their installation is not
    // lost.
    interrupted.store(false);
    struct sigaction action {};
    action.sa_handler = NoteInterruption;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < 3; ++i)
        ::sigaction(kSignals[i], &action, &saved_[i]);
}

InterruptionWhileAlive::~InterruptionWhileAlive() {
    for (int i = 0; i < 3; ++i)
        ::sigaction(kSignals[i], &saved_[i], nullptr);
}

const std::atomic<bool>* InterruptionWhileAlive::Flag() const {
    return &interrupted;
}

} // namespace zunavrex
