/*
 * Checks one line's fields without looking at any other line, and appends a warning for each
 * problem it finds. CheckLineFields tests the motor actions first, then lets Ordinary dismiss the
 * usual line cheaply, and only otherwise asks OddValue for a text. Ordinary and OddValue apply the
 * same rules twice and must be changed together: a value that Ordinary accepts is never reported,
 * whatever OddValue would say of it.
 */
#include "analysis/line_checks.h"

#include "analysis/analysis_texts.h"
#include "model/instruction_set.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace zunavrex {

namespace {

bool IsFlag(std::uint8_t v) {
    return v <= 1;
}

// The fields each code uses (model/instruction_set.h); a line the panel creates has every
// other field zero.
using namespace uses;

// The common case, checked without building any text: what OddValue finds nothing in.
bool Ordinary(const item& it, unsigned used) {
    const auto flag = [used](unsigned bit, std::uint8_t v) {
        // A field the code uses may be 0 or 1; one it does not use must be 0.
        return (used & bit) ? v <= 1 : v == 0;
    };
    if (!flag(kDc1, it.dc1) || !flag(kDc1Plus, it.dc1Plus) || !flag(kDc2, it.dc2) ||
        !flag(kDc2Plus, it.dc2Plus) || !flag(kStepper, it.stepper) || !flag(kDebug, it.debugOn))
        return false;
    // Used steps may take any value but -128; a move of zero steps passes here and is warned about
    // in CheckLineFields.
    if ((used & kSteps) ? it.steps == -128 : it.steps != 0) return false;
    if (!(used & kSpeed) && it.speed != 0) return false;
    if ((used & kDelay) ? (it.delay < 1 || it.delay > 32767) : it.delay != 0) return false;
    if (it.reserved15 != 0 || it.reserved62[0] != 0 || it.reserved62[1] != 0) return false;
    const char* label = it.labelText.data();
    std::size_t from = 0;
    if (used & kLabel) {
        // A used label needs a terminator inside the field and at least one character before it.
        const void* nul = std::memchr(label, 0, kLabelField);
        if (nul == nullptr || nul == label) return false;
        from = static_cast<std::size_t>(static_cast<const char*>(nul) - label);
    }
    static const char kZeros[kLabelField] = {};
    // Everything from the terminator on must be zero. For the label "AB", `from` is 2, so bytes 0
    // and 1 are skipped; with no label in use it stays 0 and the whole field is compared.
    return std::memcmp(label + from, kZeros, kLabelField - from) == 0;
}

// Empty when the panel could have written these fields, else the finding on what it could not
// have.
std::string OddValue(const item& it) {
    const unsigned used = FieldsOf(it.code);
    const std::pair<unsigned, const char*> fields[] = {
        {kSteps, "steps"},         {kSpeed, "speed"}, {kDc1, "dc1"},
        {kDc1Plus, "dc1Plus"},     {kDc2, "dc2"},     {kDc2Plus, "dc2Plus"},
        {kStepper, "stepper"}, {kDelay, "delay"}, {kDebug, "debugOn"},
    };
    // In the same order as `fields`, which the loop pairs by index. Steps go in as a raw byte, so
    // an unused -3 is reported as 253.
    const std::uint32_t values[] = {static_cast<std::uint8_t>(it.steps),
                                    it.speed,
                                    it.dc1,
                                    it.dc1Plus,
                                    it.dc2,
                                    it.dc2Plus,
                                    it.stepper,
                                    it.delay,
                                    it.debugOn};
    // The first odd field ends the search, so a line gets at most one finding from here.
    for (std::size_t k = 0; k < std::size(fields); ++k) {
        const auto [bit, name] = fields[k];
        if (!(used & bit) && values[k] != 0) return analysis_texts::OddUnusedField(name, values[k]);
        // Steps, speed and delay hold numbers, not flags: without the exclusion a speed of 20
        // would be reported as a bad flag.
        if ((used & bit) && bit != kSteps && bit != kSpeed && bit != kDelay &&
            !IsFlag(static_cast<std::uint8_t>(values[k])))
            return analysis_texts::OddFlag(name, values[k]);
    }
    if ((used & kSteps) && it.steps == -128) return analysis_texts::OddSteps();
    if ((used & kDelay) && (it.delay < 1 || it.delay > 32767))
        return analysis_texts::OddDelay(it.delay);
    const auto& label = it.labelText;
    const auto nul = std::find(label.begin(), label.end(), '\0');
    if (used & kLabel) {
        if (nul == label.begin()) return analysis_texts::OddEmptyLabel();
        if (nul == label.end()) return analysis_texts::OddLongLabel();
    }
    // A used label has a terminator by now, so the search starts there; an unused one is searched
    // from its first byte.
    if (std::any_of(used & kLabel ? nul : label.begin(), label.end(),
                    [](char c) { return c != '\0'; }))
        return used & kLabel ? analysis_texts::OddBytesAfterLabel()
                             : analysis_texts::OddLabelText();
    if (it.reserved15 != 0 || it.reserved62[0] != 0 || it.reserved62[1] != 0)
        return analysis_texts::OddReservedBytes();
    return {};
}

} // namespace

void CheckLineFields(const item& it, int program, int line, std::vector<Finding>& out) {
    // The fields in use depend on the code, so a line with an unknown code gets no finding here.
    if (!IsKnownCode(it.code)) return;
    const auto warn = [&](std::string text) {
        out.push_back({Severity::Warning, program, line, std::move(text)});
    };
    // Any nonzero value counts as a motor here; a 2 is left for the flag check.
    const bool noMotor = it.dc1 == 0 && it.dc2 == 0;
    if (it.code == acDcStart && noMotor) warn(analysis_texts::NoDcMotor());
    if (it.code == acStop && noMotor && it.stepper == 0) warn(analysis_texts::StopNoMotor());
    if (it.code == acFreewheel && noMotor && it.stepper == 0)
        warn(analysis_texts::FreewheelNoMotor());
    if (it.code == acStepper && it.steps == 0) warn(analysis_texts::ZeroSteps());
    // The motor warnings do not end the check: a DC start with no motor and a nonzero reserved
    // byte gets two warnings.
    if (Ordinary(it, FieldsOf(it.code))) return;
    if (std::string odd = OddValue(it); !odd.empty()) warn(std::move(odd));
}

} // namespace zunavrex
