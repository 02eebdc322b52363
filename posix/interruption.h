#pragma once
// SIGINT, SIGTERM and SIGHUP caught while an object of this kind lives, and only noted: for a
// command that runs another program in a group of its own, so that the terminal's Ctrl+C
// reaches only this process, which then ends that program itself. The earlier handlers come
// back when the object goes. One at a time.

#include <atomic>
#include <csignal>

namespace zunavrex {

class InterruptionWhileAlive {
  public:
    InterruptionWhileAlive();
    ~InterruptionWhileAlive();
    InterruptionWhileAlive(const InterruptionWhileAlive&) = delete;
    InterruptionWhileAlive& operator=(const InterruptionWhileAlive&) = delete;

    // Set once one of the signals came.
    const std::atomic<bool>* Flag() const;

  private:
    static constexpr int kSignals[3] = {SIGINT, SIGTERM, SIGHUP};
    struct sigaction saved_[3]{};
};

} // namespace zunavrex
