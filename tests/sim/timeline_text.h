#pragma once
// One event as a short line a test can compare and a reader can follow:
// "time kind pgm:line dc1dc2 position/left debug", e.g. "1000 I 0:3 +- 5/0 0". Kinds: I an
// instruction, S a stepper move done, C into the next program, X the stop. Motors: 0 off,
// + and - running, L freewheeling; an F after the position marks a freewheeling stepper.

#include "sim/sim_event.h"

#include <string>
#include <vector>

namespace zunavrex::test {

inline char MotorChar(DcState s) {
    switch (s) {
    case DcState::Plus:
        return '+';
    case DcState::Minus:
        return '-';
    case DcState::Freewheel:
        return 'L';
    default:
        return '0';
    }
}

inline std::string TimelineLine(const SimEvent& e) {
    static constexpr char kKinds[] = {'I', 'S', 'C', 'X'};
    std::string s = std::to_string(e.timeMs) + ' ' + kKinds[static_cast<int>(e.kind)] + ' ' +
                    std::to_string(e.program) + ':' + std::to_string(e.line) + ' ' +
                    MotorChar(e.dc1) + MotorChar(e.dc2) + ' ' + std::to_string(e.stepperPosition) +
                    '/' + std::to_string(e.stepperLeft) + (e.stepperFree ? "F" : "") + ' ' +
                    (e.debug ? '1' : '0');
    return s;
}

inline std::vector<std::string> Timeline(const std::vector<SimEvent>& events) {
    std::vector<std::string> lines;
    lines.reserve(events.size());
    for (const SimEvent& e : events)
        lines.push_back(TimelineLine(e));
    return lines;
}

} // namespace zunavrex::test
