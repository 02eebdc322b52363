/*
 * Turns simulator events into text in two forms, a readable line or a CSV row. The Append
 * functions write to the caller's string, so a run can be exported as it happens; EventLine and
 * TimelineCsv wrap them for a complete string. Nothing is kept between calls, so whoever uses
 * AppendCsvRow alone has to write kCsvHeader first.
 */
#include "sim/timeline_export.h"

#include "sim/sim_texts.h"

#include <charconv>

namespace zunavrex {

namespace {

// 24 characters hold a long long, at most 19 digits and a sign, so to_chars can't run out of room
// here.
void AppendInt(std::string& s, long long value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    s.append(digits, static_cast<std::size_t>(end - digits));
}

void AppendPlace(std::string& s, const SimEvent& e) {
    if (e.program >= 0) {
        s += " pgm:";
        AppendInt(s, e.program);
    }
    if (e.line > 0) {
        s += " ligne:";
        AppendInt(s, e.line);
    }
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

void AppendEventLine(std::string& s, const SimEvent& e) {
    if (e.kind == SimEventKind::Stop) {
        s += sim_texts::StopLine(e.timeMs, e.text);
        return;
    }
    s += "t=";
    AppendInt(s, e.timeMs);
    s += " ms";
    if (e.kind == SimEventKind::Instruction) {
        // No line number is added here, because an instruction's text is its listing line, which
        // already shows it.
        if (e.program >= 0) {
            s += " pgm:";
            AppendInt(s, e.program);
        }
    } else {
        AppendPlace(s, e);
    }
    s += ' ';
    s += e.text;
}

std::string EventLine(const SimEvent& e) {
    std::string s;
    AppendEventLine(s, e);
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
    // An unknown program or line leaves its cell empty but keeps the comma, so the columns stay
    // aligned.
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
