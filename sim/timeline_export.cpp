#include "sim/timeline_export.h"

#include "sim/sim_texts.h"

namespace zunavrex {

namespace {

void AppendPlace(std::string& s, const SimEvent& e) {
    if (e.program >= 0) s += " pgm:" + std::to_string(e.program);
    if (e.line > 0) s += " ligne:" + std::to_string(e.line);
}

} // namespace

const char* DcStateName(DcState state) {
    switch (state) {
    case DcState::Plus:
        return "+";
    case DcState::Minus:
        return "-";
    case DcState::Freewheel:
        return kCsvFreewheel;
    default:
        return kCsvStopped;
    }
}

std::string EventLine(const SimEvent& e) {
    const std::string time = "t=" + std::to_string(e.timeMs) + " ms";
    if (e.kind == SimEventKind::Stop) {
        return sim_texts::StopLine(e.timeMs, e.text);
    }
    std::string s = time;
    if (e.kind == SimEventKind::Instruction) {
        if (e.program >= 0) s += " pgm:" + std::to_string(e.program);
    } else {
        AppendPlace(s, e);
    }
    s += ' ';
    s += e.text;
    return s;
}

void AppendCsvRow(std::string& csv, const SimEvent& e) {
    csv += std::to_string(e.timeMs);
    csv += ',';
    csv += DcStateName(e.dc1);
    csv += ',';
    csv += DcStateName(e.dc2);
    csv += ',';
    csv += std::to_string(e.stepperPosition);
    csv += e.debug ? ",1," : ",0,";
    if (e.program >= 0) csv += std::to_string(e.program);
    csv += ',';
    if (e.line > 0) csv += std::to_string(e.line);
    csv += '\n';
}

std::string TimelineCsv(const std::vector<SimEvent>& events) {
    std::string csv(kCsvHeader);
    csv.reserve(csv.size() + events.size() * 32);
    for (const SimEvent& e : events)
        AppendCsvRow(csv, e);
    return csv;
}

} // namespace zunavrex
