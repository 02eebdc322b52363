#pragma once
// The wall clock a replay reads, so that tests can drive the replay with a clock of their own
// and never wait.

#include <cstdint>
#include <memory>

namespace zunavrex {

class ReplayClock {
  public:
    virtual ~ReplayClock() = default;
    // Milliseconds since any fixed moment; never going back.
    virtual std::int64_t NowMs() = 0;
};

// The machine's monotonic clock.
std::unique_ptr<ReplayClock> SteadyReplayClock();

} // namespace zunavrex
