#pragma once
// Lets one thread ask a check of the programs running on another (the verifier's, the
// analysis's) to stop part-way: the check looks at the flag between its passes and every few
// thousand lines, and leaves by throwing AnalysisStopped, which DiagnoseUnlessStopped catches.

#include <atomic>

namespace zunavrex {

using StopFlag = std::atomic<bool>;

struct AnalysisStopped {};

inline void StopIfAsked(const StopFlag* stop) {
    if (stop && stop->load(std::memory_order_relaxed)) throw AnalysisStopped{};
}

// Inside a loop over the lines: looks at the flag once every 4,096 of them.
inline void StopIfAsked(const StopFlag* stop, int line) {
    if ((line & 4095) == 0) StopIfAsked(stop);
}

} // namespace zunavrex
