/*
 * Gives a replay its wall time from a QElapsedTimer started when the clock is made, so readings
 * count milliseconds from then.
 */
#include "ui/simulation/replay_clock.h"

#include <QElapsedTimer>

namespace zunavrex {

namespace {

class SteadyClock : public ReplayClock {
  public:
    SteadyClock() { timer_.start(); }
    std::int64_t NowMs() override { return timer_.elapsed(); }

  private:
    QElapsedTimer timer_;
};

} // namespace

std::unique_ptr<ReplayClock> SteadyReplayClock() {
    return std::make_unique<SteadyClock>();
}

} // namespace zunavrex
