#include "model/line_entry.h"

#include "model/cp1252.h"
#include "model/texts.h"

#include <array>
#include <limits>

namespace zunavrex {

namespace {

constexpr std::array<std::int32_t, kActionCount> kActionCodes = {
    acDcStart, acStepper, acStop, acFreewheel, acWait, acLabel,
    acCall,    acReturn,  acJump, acDebug,     acEnd};

std::variant<item, UserMessage> FillStepper(item& it, const LineEntry& e) {
    const std::optional<std::int32_t> steps = ReadNumberField(e.nbPas);
    if (!steps) return NotANumberMessage();
    if (*steps < -127 || *steps > 127) return StepsMessage();
    const std::optional<std::int32_t> speed = ReadNumberField(e.speed);
    if (!speed) return NotANumberMessage();
    if (*speed < 0 || *speed > 255) return SpeedMessage();
    it.steps = static_cast<std::int8_t>(*steps);
    it.speed = static_cast<std::uint8_t>(*speed);
    return it;
}

std::variant<item, UserMessage> FillWait(item& it, const LineEntry& e) {
    const std::optional<std::int32_t> value = ReadNumberField(e.delais);
    if (!value) return NotANumberMessage();
    // Read as an unsigned number, so a negative entry lands far above the limit.
    const auto delay = static_cast<std::uint32_t>(*value);
    if (delay < 1 || delay >= 32768) return DelayMessage();
    it.delay = delay;
    return it;
}

// The first character of a UTF-8 text that Windows-1252 cannot hold, with its 1-based
// position, as the refusal names them.
UserMessage NotInCp1252(std::string_view typed) {
    int position = 0;
    for (std::size_t i = 0; i < typed.size(); ++position) {
        const auto lead = static_cast<unsigned char>(typed[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const std::string_view one = typed.substr(i, length);
        i += length;
        if (Utf8ToCp1252(one)) continue;
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < one.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(one[k]) & 0x3F);
        return LabelCharacterMessage(code, position + 1);
    }
    return LabelCharacterMessage();
}

std::variant<item, UserMessage> FillLabel(item& it, const LineEntry& e) {
    if (!e.label) return NotInCp1252(e.labelTyped);
    // A control character would act where the label is shown, and a NUL would end it early
    // with bytes after its terminator.
    for (std::size_t i = 0; i < e.label->size(); ++i) {
        const auto c = static_cast<unsigned char>((*e.label)[i]);
        if (c < 0x20 || c == 0x7F) return LabelCharacterMessage(c, static_cast<int>(i) + 1);
    }
    if (e.label->empty()) return NoLabelMessage();
    if (e.label->size() > kMaxLabelLength) return LabelLengthMessage();
    SetLabel(it, *e.label);
    return it;
}

} // namespace

std::int32_t ActionCode(int action) {
    return kActionCodes.at(static_cast<std::size_t>(action));
}

PanelEnabling EnabledFor(int action) {
    PanelEnabling on;
    switch (action) {
    case 0:
        on.dcChecks = on.dcDirections = true;
        break;
    case 1:
        on.stepGroup = true;
        break;
    case 2:
    case 3:
        on.dcChecks = on.checkStepper = true;
        break;
    case 4:
        on.delayGroup = true;
        break;
    case 5:
    case 6:
    case 8:
        on.labelGroup = true;
        break;
    case 9:
        on.debugGroup = true;
        break;
    default:
        break;
    }
    return on;
}

std::optional<std::int32_t> StrToInt(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == text.size()) return std::nullopt;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
        if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> ReadNumberField(std::string_view text) {
    constexpr std::string_view kBlanks = " \t";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return std::nullopt;
    const std::size_t last = text.find_last_not_of(kBlanks);
    return StrToInt(text.substr(first, last - first + 1));
}

std::variant<item, UserMessage> BuildLine(const LineEntry& e, std::int32_t number) {
    if (!e.programSelected) return NoProgramSelectedMessage();
    if (e.action < 0 || e.action >= kActionCount) return NoActionMessage();
    item it;
    it.code = ActionCode(e.action);
    it.number = number;
    switch (it.code) {
    case acDcStart:
        if (!e.checkDc1 && !e.checkDc2) return NoMotorMessage();
        it.dc1 = e.checkDc1;
        it.dc1Plus = e.dc1Plus;
        it.dc2 = e.checkDc2;
        it.dc2Plus = e.dc2Plus;
        return it;
    case acStepper:
        return FillStepper(it, e);
    case acStop:
    case acFreewheel:
        if (!e.checkDc1 && !e.checkDc2 && !e.checkStepper) return NoMotorMessage();
        it.dc1 = e.checkDc1;
        it.dc2 = e.checkDc2;
        it.stepper = e.checkStepper;
        return it;
    case acWait:
        return FillWait(it, e);
    case acLabel:
    case acCall:
    case acJump:
        return FillLabel(it, e);
    case acDebug:
        it.debugOn = e.debugOn;
        return it;
    default:
        return it; // return and end carry nothing
    }
}

} // namespace zunavrex
