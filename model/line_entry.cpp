/*
 * Turns what the panel holds into one program line, or into the message that refuses it. BuildLine
 * checks the program and the action, looks up the fields the action's code uses, and hands numbers
 * and labels to a function that validates them before storing. EnabledFor reads the same field
 * table, so the controls offered match the fields filled. Number texts are trimmed by
 * ReadNumberField and then parsed strictly by StrToInt.
 */
#include "model/line_entry.h"

#include "model/cp1252.h"
#include "model/instruction_set.h"
#include "model/texts.h"

#include <array>
#include <limits>

namespace zunavrex {

namespace {

// Indexed by the panel's action number, so the order must follow the panel's and not the codes'
// values: action 0 is acDcStart, whose code is 2.
constexpr std::array<std::int32_t, kActionCount> kActionCodes = {
    acDcStart, acStepper, acStop, acFreewheel, acWait, acLabel,
    acCall,    acReturn,  acJump, acDebug,     acEnd};

// Both numbers are checked before either is stored, the steps first, so with two bad entries the
// message is about the steps.
ResultOf<item> FillStepper(item& it, const LineEntry& e) {
    const std::optional<std::int32_t> steps = ReadNumberField(e.nbPas);
    if (!steps) return NotANumberMessage();
    // -128 is refused although an int8_t could hold it, which keeps the range the same in both
    // directions.
    if (*steps < -127 || *steps > 127) return StepsMessage();
    const std::optional<std::int32_t> speed = ReadNumberField(e.speed);
    if (!speed) return NotANumberMessage();
    if (*speed < 0 || *speed > 255) return SpeedMessage();
    it.steps = static_cast<std::int8_t>(*steps);
    it.speed = static_cast<std::uint8_t>(*speed);
    return it;
}

ResultOf<item> FillWait(item& it, const LineEntry& e) {
    const std::optional<std::int32_t> value = ReadNumberField(e.delais);
    if (!value) return NotANumberMessage();
    // Read as an unsigned number, so a negative entry lands far above the limit.
    const auto delay = static_cast<std::uint32_t>(*value);
    // 32767 is the longest wait accepted; -1 has become 4294967295 and fails the same comparison.
    if (delay < 1 || delay >= 32768) return DelayMessage();
    it.delay = delay;
    return it;
}

// The first character of a UTF-8 text that Windows-1252 cannot hold, with its 1-based
// position, as the refusal names them.
UserMessage NotInCp1252(std::string_view typed) {
    // Counts characters, not bytes: the loop header advances it once per turn, after a `continue`
    // too.
    int position = 0;
    for (std::size_t i = 0; i < typed.size(); ++position) {
        const auto lead = static_cast<unsigned char>(typed[i]);
        // Taken from the lead byte alone. At the end of a text cut short, substr gives fewer bytes
        // than `length`, which is why the loop below runs to one.size().
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const std::string_view one = typed.substr(i, length);
        i += length;
        if (Utf8ToCp1252(one)) continue;
        // The shift leaves the mask for the lead byte's payload: 0x1F, 0x0F or 0x07 for two, three
        // or four bytes. D0 96 gives 0x10, then 0x10 << 6 | 0x16 = 0x416.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < one.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(one[k]) & 0x3F);
        return LabelCharacterMessage(code, position + 1);
    }
    // Reached when each character converts on its own, as with an empty text, so there is none to
    // name.
    return LabelCharacterMessage();
}

ResultOf<item> FillLabel(item& it, const LineEntry& e) {
    if (!e.label) return NotInCp1252(e.labelTyped);
    // A control character would act where the label is shown, and a NUL would end it early
    // with bytes after its terminator.
    for (std::size_t i = 0; i < e.label->size(); ++i) {
        const auto c = static_cast<unsigned char>((*e.label)[i]);
        if (c < 0x20 || c == 0x7F) return LabelCharacterMessage(c, static_cast<int>(i) + 1);
    }
    if (e.label->empty()) return NoLabelMessage();
    // Refused here because SetLabel would cut a longer text at 40 bytes without a word.
    if (e.label->size() > kMaxLabelLength) return LabelLengthMessage();
    SetLabel(it, *e.label);
    return it;
}

} // namespace

std::int32_t ActionCode(int action) {
    // at() throws std::out_of_range for an action outside the table, a negative one included, as
    // the cast makes it a huge index. EnabledFor and BuildLine check the range first.
    return kActionCodes.at(static_cast<std::size_t>(action));
}

PanelEnabling EnabledFor(int action) {
    PanelEnabling on;
    if (action < 0 || action >= kActionCount) return on;
    // The panel's controls for the fields the action's code uses.
    const unsigned used = FieldsOf(ActionCode(action));
    on.dcChecks = (used & (uses::kDc1 | uses::kDc2)) != 0;
    on.dcDirections = (used & (uses::kDc1Plus | uses::kDc2Plus)) != 0;
    on.checkStepper = (used & uses::kStepper) != 0;
    on.stepGroup = (used & (uses::kSteps | uses::kSpeed)) != 0;
    on.delayGroup = (used & uses::kDelay) != 0;
    on.labelGroup = (used & uses::kLabel) != 0;
    on.debugGroup = (used & uses::kDebug) != 0;
    return on;
}

std::optional<std::int32_t> StrToInt(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    // Steps past a '+' as well as a '-'; a sign with nothing after it is then refused.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == text.size()) return std::nullopt;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
        // Lets 2147483648 through, because with a minus sign it is a valid value; the test after
        // the loop refuses it without one. Testing at each digit also keeps a long entry from
        // overflowing the 64-bit value.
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

ResultOf<item> BuildLine(const LineEntry& e, std::int32_t number) {
    if (!e.programSelected) return NoProgramSelectedMessage();
    if (e.action < 0 || e.action >= kActionCount) return NoActionMessage();
    item it;
    it.code = ActionCode(e.action);
    it.number = number;
    // The fields the code uses, taken from the panel; a return and the end carry nothing.
    const unsigned used = FieldsOf(it.code);
    // A DC start line enters here too, as its fields overlap kMotors. Testing `used` beside each
    // box keeps a ticked stepper from counting as the motor chosen for it.
    if (used & uses::kMotors) {
        const bool chosen = ((used & uses::kDc1) && e.checkDc1) ||
                            ((used & uses::kDc2) && e.checkDc2) ||
                            ((used & uses::kStepper) && e.checkStepper);
        if (!chosen) return NoMotorMessage();
        if (used & uses::kDc1) it.dc1 = e.checkDc1;
        if (used & uses::kDc1Plus) it.dc1Plus = e.dc1Plus;
        if (used & uses::kDc2) it.dc2 = e.checkDc2;
        if (used & uses::kDc2Plus) it.dc2Plus = e.dc2Plus;
        if (used & uses::kStepper) it.stepper = e.checkStepper;
    }
    // No row of the instruction table combines steps or speed, a delay and a label, so the first
    // match can return the finished line.
    if (used & (uses::kSteps | uses::kSpeed)) return FillStepper(it, e);
    if (used & uses::kDelay) return FillWait(it, e);
    if (used & uses::kLabel) return FillLabel(it, e);
    if (used & uses::kDebug) it.debugOn = e.debugOn;
    return it;
}

} // namespace zunavrex
