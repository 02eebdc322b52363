/*
 * Converts program lines to Windows-1252 listing text and back. Writing puts a description first,
 * then adds annotations in braces for field values the description cannot carry, which
 * AppendListingText finds by comparing the line with PlainLine. Reading goes through
 * ReadListingText, which strips the line prefix, recognises the action's words, then takes values
 * and annotations off the front of a view. Pasted UTF-8 text enters at ReadListingLines, which
 * tries a line as written, then with its blanks and wording normalised, then as English. Writers
 * and readers share the words of listing_format and the kFields table, so both sides must change
 * together.
 */
#include "model/listing_text.h"

#include "model/cp1252.h"
#include "model/instruction_set.h"
#include "model/listing_format.h"
#include "model/texts.h"
#include "model/visible_text.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <optional>

namespace zunavrex {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// ASCII control codes, plus the five byte values to which Windows-1252 assigns no character.
bool IsControl(unsigned char b) {
    return b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

std::string_view TrimLeft(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && IsBlank(s[i]))
        ++i;
    return s.substr(i);
}

std::string_view TrimRight(std::string_view s) {
    std::size_t n = s.size();
    while (n > 0 && IsBlank(s[n - 1]))
        --n;
    return s.substr(0, n);
}

// Moves `s` past `prefix` only when it matches, so a failed try leaves the view intact and the
// readers can chain attempts on the same text.
bool Eat(std::string_view& s, std::string_view prefix) {
    if (!s.starts_with(prefix)) return false;
    s.remove_prefix(prefix.size());
    return true;
}

// A decimal number with an optional minus sign, within [low, high].
bool EatNumber(std::string_view& s, long long low, long long high, long long& value) {
    // The reading stops at the first character that is not a digit, so "12 ms" yields 12 and
    // leaves " ms" for the caller to check. On failure `s` does not move, but `value` may already
    // hold the number that was out of range.
    const char* begin = s.data();
    const char* end = begin + s.size();
    if (begin != end && *begin == '+') return false;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || value < low || value > high) return false;
    s.remove_prefix(static_cast<std::size_t>(ptr - begin));
    return true;
}

using namespace listing_format;

// The annotated fields, in the order the writer gives them.
enum Field {
    // The values index kFields and `seen`, so a new field needs its row at the same position
    // there, and a case in both FieldValue and SetField. Without the one in FieldValue, the writer
    // would compare 0 with 0 and never write it.
    fNumero,
    fCode,
    fPas,
    fVitesse,
    fDc1,
    fSens1,
    fDc2,
    fSens2,
    fPap,
    fOctet15,
    fDelai,
    fChamp,
    fDebug,
    fOctet62,
    fOctet63,
    kFieldCount
};

struct FieldName {
    std::string_view name;
    long long low, high;
};

// The bounds are inclusive and match the member types SetField casts to. Those of champ are not
// used, since its value is a quoted string.
constexpr FieldName kFields[kFieldCount] = {
    {"numero", std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()},
    {"code", std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()},
    {"pas", -128, 127},
    {"vitesse", 0, 255},
    {"dc1", 0, 255},
    {"sens1", 0, 255},
    {"dc2", 0, 255},
    {"sens2", 0, 255},
    {"pap", 0, 255},
    {"octet15", 0, 255},
    {"delai", 0, std::numeric_limits<std::uint32_t>::max()},
    {"champ", 0, 0},
    {"debug", 0, 255},
    {"octet62", 0, 255},
    {"octet63", 0, 255},
};

// A long long holds both negative steps and the full unsigned 32-bit delay, so one comparison and
// one writer serve the numeric fields.
long long FieldValue(const item& it, int f) {
    switch (f) {
    case fNumero:
        return it.number;
    case fCode:
        return it.code;
    case fPas:
        return it.steps;
    case fVitesse:
        return it.speed;
    case fDc1:
        return it.dc1;
    case fSens1:
        return it.dc1Plus;
    case fDc2:
        return it.dc2;
    case fSens2:
        return it.dc2Plus;
    case fPap:
        return it.stepper;
    case fOctet15:
        return it.reserved15;
    case fDelai:
        return it.delay;
    case fDebug:
        return it.debugOn;
    case fOctet62:
        return it.reserved62[0];
    case fOctet63:
        return it.reserved62[1];
    default:
        return 0;
    }
}

// The casts lose nothing as long as `v` has passed the bounds of kFields, which ReadAnnotations
// checks first.
void SetField(item& it, int f, long long v) {
    switch (f) {
    case fNumero:
        it.number = static_cast<std::int32_t>(v);
        break;
    case fCode:
        it.code = static_cast<std::int32_t>(v);
        break;
    case fPas:
        it.steps = static_cast<std::int8_t>(v);
        break;
    case fVitesse:
        it.speed = static_cast<std::uint8_t>(v);
        break;
    case fDc1:
        it.dc1 = static_cast<std::uint8_t>(v);
        break;
    case fSens1:
        it.dc1Plus = static_cast<std::uint8_t>(v);
        break;
    case fDc2:
        it.dc2 = static_cast<std::uint8_t>(v);
        break;
    case fSens2:
        it.dc2Plus = static_cast<std::uint8_t>(v);
        break;
    case fPap:
        it.stepper = static_cast<std::uint8_t>(v);
        break;
    case fOctet15:
        it.reserved15 = static_cast<std::uint8_t>(v);
        break;
    case fDelai:
        it.delay = static_cast<std::uint32_t>(v);
        break;
    case fDebug:
        it.debugOn = static_cast<std::uint8_t>(v);
        break;
    case fOctet62:
        it.reserved62[0] = static_cast<std::uint8_t>(v);
        break;
    case fOctet63:
        it.reserved62[1] = static_cast<std::uint8_t>(v);
        break;
    default:
        break;
    }
}

bool UsesLabel(std::int32_t code) {
    return (FieldsOf(code) & uses::kLabel) != 0;
}

// The text can only say whether a motor is named, and the reader stores 1 for it. On a stop line,
// a dc1 of 2 becomes 1 here, and the difference makes AppendListingText add dc1=2.
std::uint8_t Flag(std::uint8_t b) {
    return b ? 1 : 0;
}

// The line that the plain listing text of `it` reads back to, numbered `number`.
item PlainLine(const item& it, std::int32_t number) {
    // Starts from a default item, so a field the action does not use keeps its default here; if
    // the line holds something else there, the comparison in AppendListingText brings it out.
    item c;
    c.code = IsKnownCode(it.code) ? it.code : kUnshownCode;
    c.number = number;
    // The text shows each field the code uses: a motor as chosen or not, a direction only
    // with its motor, a number whole, the label up to its terminator.
    const unsigned used = FieldsOf(it.code);
    if (used & uses::kDc1) c.dc1 = Flag(it.dc1);
    if (used & uses::kDc1Plus) c.dc1Plus = it.dc1 ? Flag(it.dc1Plus) : 0;
    if (used & uses::kDc2) c.dc2 = Flag(it.dc2);
    if (used & uses::kDc2Plus) c.dc2Plus = it.dc2 ? Flag(it.dc2Plus) : 0;
    if (used & uses::kStepper) c.stepper = Flag(it.stepper);
    if (used & uses::kSteps) c.steps = it.steps;
    if (used & uses::kSpeed) c.speed = it.speed;
    if (used & uses::kDelay) c.delay = it.delay;
    if (used & uses::kDebug) c.debugOn = Flag(it.debugOn);
    if (used & uses::kLabel) {
        const std::string_view label = LabelView(it);
        std::memcpy(c.labelText.data(), label.data(), label.size());
    }
    return c;
}

// The label field's bytes without its trailing zeros.
std::string_view FieldBytes(const item& it) {
    // Zeros in the middle of the field, and the bytes after them, are kept. The trailing zeros can
    // go because ReadAnnotations clears the whole field before it copies the string in.
    std::size_t n = kLabelField;
    while (n > 0 && it.labelText[n - 1] == '\0')
        --n;
    return {it.labelText.data(), n};
}

// EatQuoted undoes this. A control byte becomes \x and two hex digits: 0x1B splits into 1 and 11,
// written \x1B. Accented letters pass as they are.
void AppendQuoted(std::string& out, std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out += '"';
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (IsControl(b) || b == 0) {
            out += "\\x";
            out += kDigits[b >> 4];
            out += kDigits[b & 0x0F];
        } else {
            out += c;
        }
    }
    out += '"';
}

// Catches labels that may not survive as bare text: blanks at the ends can be trimmed on the way,
// a leading quote would open a quoted string, and a brace might start annotations. A quote further
// in needs nothing, because ReadLabel looks for one only at the start.
bool NeedsQuotes(std::string_view label) {
    if (label.empty() || IsBlank(label.front()) || IsBlank(label.back()) || label.front() == '"')
        return true;
    for (const char c : label)
        if (IsControl(static_cast<unsigned char>(c)) || c == '{' || c == '}') return true;
    return false;
}

void AppendNumber(std::string& s, long long value) {
    // The longest long long has 19 digits and a sign, 20 characters, so 24 bytes suffice and the
    // error code of to_chars needs no test.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    s.append(digits, static_cast<std::size_t>(end - digits));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// A quoted string at the start of `s` (which starts with the quote), its escapes undone.
bool EatQuoted(std::string_view& s, std::string& bytes) {
    bytes.clear();
    // Starts past the opening quote, which the caller must have checked. `s` moves only when the
    // closing quote is found; on failure `bytes` may hold part of the string.
    std::size_t i = 1;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"') {
            s.remove_prefix(i + 1);
            return true;
        }
        if (c != '\\') {
            bytes += c;
            continue;
        }
        if (++i == s.size()) return false;
        if (s[i] == '"' || s[i] == '\\') {
            bytes += s[i];
        } else if (s[i] == 'x' && i + 2 < s.size() && HexDigit(s[i + 1]) >= 0 &&
                   HexDigit(s[i + 2]) >= 0) {
            // \x41 gives 4 * 16 + 1 = 65, the byte of 'A'. The loop's own ++i then passes the
            // second digit.
            bytes += static_cast<char>(HexDigit(s[i + 1]) * 16 + HexDigit(s[i + 2]));
            i += 2;
        } else {
            return false;
        }
    }
    return false;
}

// The annotations "{k=v, ...}" that make up all of `s`, applied to `it`.
bool ReadAnnotations(std::string_view s, item& it) {
    if (!Eat(s, "{")) return false;
    // Marks the fields already given: a name that appears twice is refused rather than letting the
    // last one win.
    bool seen[kFieldCount] = {};
    std::string bytes;
    s = TrimLeft(s);
    if (Eat(s, "}")) return TrimLeft(s).empty();
    for (;;) {
        s = TrimLeft(s);
        int f = 0;
        // A name counts only with "=" or a blank right after it, so a longer word that merely
        // begins with it does not match. An unknown name, or a closing brace after a trailing
        // comma, runs the search to kFieldCount and is refused.
        while (f < kFieldCount &&
               !(s.starts_with(kFields[f].name) && s.size() > kFields[f].name.size() &&
                 (s[kFields[f].name.size()] == '=' || IsBlank(s[kFields[f].name.size()]))))
            ++f;
        if (f == kFieldCount || seen[f]) return false;
        seen[f] = true;
        s.remove_prefix(kFields[f].name.size());
        s = TrimLeft(s);
        if (!Eat(s, "=")) return false;
        s = TrimLeft(s);
        if (f == fChamp) {
            if (!s.starts_with('"') || !EatQuoted(s, bytes) || bytes.size() > kLabelField)
                return false;
            // Clearing first removes the label read from the description, so a shorter champ
            // leaves none of its bytes behind.
            it.labelText.fill('\0');
            std::memcpy(it.labelText.data(), bytes.data(), bytes.size());
        } else {
            long long v = 0;
            // Values are stored as they are read, so a failure further on leaves `it` partly
            // changed.
            if (!EatNumber(s, kFields[f].low, kFields[f].high, v)) return false;
            SetField(it, f, v);
        }
        s = TrimLeft(s);
        if (Eat(s, "}")) return TrimLeft(s).empty();
        if (!Eat(s, ",")) return false;
    }
}

// What follows a description: nothing but blanks, or blanks then the annotations.
std::optional<ListingFault> ReadRest(std::string_view rest, bool atStart, item& it,
                                     ListingFault fault) {
    // Equal sizes mean that no blank came before the brace: "Fin {pas=3}" is read, while
    // "Fin{pas=3}" gives `fault`. Only a line without a description, signalled by `atStart`, may
    // open with the brace directly.
    const std::string_view trimmed = TrimLeft(rest);
    if (trimmed.empty()) return std::nullopt;
    if (trimmed.front() != '{' || (!atStart && trimmed.size() == rest.size())) return fault;
    // A brace in the right place settles that annotations were meant, so an error inside them is
    // no longer reported as the action's own fault.
    if (!ReadAnnotations(TrimRight(trimmed), it)) return ListingFault::Annotation;
    return std::nullopt;
}

// A quoted label ends at its closing quote and only annotations may follow. A bare one may itself
// contain braces, so the reader has to find out where it stops.
std::optional<ListingFault> ReadLabel(std::string_view s, item& it) {
    if (s.starts_with('"')) {
        std::string bytes;
        std::string_view rest = s;
        if (!EatQuoted(rest, bytes)) return ListingFault::Quote;
        // A label of exactly kLabelField bytes fits and fills the field with no terminator. A zero
        // byte, possible through \x00, is refused because it would end the label early.
        if (bytes.size() > kLabelField || bytes.find('\0') != std::string::npos)
            return ListingFault::LabelLength;
        std::memcpy(it.labelText.data(), bytes.data(), bytes.size());
        return ReadRest(rest, false, it, ListingFault::Quote);
    }
    // Unquoted, the label is the whole rest, unless annotations end it.
    const auto put = [](item& line, std::string_view label) -> bool {
        if (label.size() > kLabelField || label.find('\0') != std::string_view::npos) return false;
        std::memcpy(line.labelText.data(), label.data(), label.size());
        return true;
    };
    // Takes the first brace, from the left, whose text reads as annotations to the end of the
    // line. In "a {b {pas=3}" the brace at 2 fails, as b is no field; the one at 5 works, giving
    // the label "a {b" and 3 steps.
    for (std::size_t at = s.find('{'); at != std::string_view::npos; at = s.find('{', at + 1)) {
        if (at == 0 || !IsBlank(s[at - 1])) continue;
        // A copy, because a failed attempt may have stored a label and some fields that must not
        // reach `it`.
        item annotated = it;
        if (!put(annotated, TrimRight(s.substr(0, at)))) continue;
        if (ReadAnnotations(TrimRight(s.substr(at)), annotated)) {
            it = annotated;
            return std::nullopt;
        }
    }
    // No brace worked, so the text is all label, its trailing blanks included.
    if (!put(it, s)) return ListingFault::LabelLength;
    return std::nullopt;
}

// The names are tried once each, in the writer's order. With " DC2 DC1" the second name stays in
// the text and ReadRest reports a Motors fault. Naming no motor is accepted.
std::optional<ListingFault> ReadMotors(std::string_view s, item& it) {
    if (Eat(s, kDc1)) it.dc1 = 1;
    if (Eat(s, kDc2)) it.dc2 = 1;
    if (Eat(s, kStepperMotor)) it.stepper = 1;
    return ReadRest(s, false, it, ListingFault::Motors);
}

// A minus sets only the motor byte; the writer shows a zero direction as minus.
std::optional<ListingFault> ReadDirections(std::string_view s, item& it) {
    if (Eat(s, kDc1Plus)) {
        it.dc1 = it.dc1Plus = 1;
    } else if (Eat(s, kDc1Minus)) {
        it.dc1 = 1;
    }
    if (Eat(s, kDc2Plus)) {
        it.dc2 = it.dc2Plus = 1;
    } else if (Eat(s, kDc2Minus)) {
        it.dc2 = 1;
    }
    return ReadRest(s, false, it, ListingFault::Directions);
}

// The first opening words that match fix the code, and a later failure gets that action's fault
// instead of a try at the others. `it` should be fresh, since the readers set fields without
// clearing them.
std::optional<ListingFault> ReadDescription(std::string_view s, item& it) {
    long long v = 0;
    if (Eat(s, kStop)) {
        it.code = acStop;
        return ReadMotors(s, it);
    }
    if (Eat(s, kFreewheel)) {
        it.code = acFreewheel;
        return ReadMotors(s, it);
    }
    if (Eat(s, kStepper)) {
        it.code = acStepper;
        if (!EatNumber(s, -128, 127, v)) return ListingFault::Steps;
        it.steps = static_cast<std::int8_t>(v);
        // The opening, the number and the closing must follow each other without gaps: "5 (t=10 ms
        // entre les pas)" gives 5 steps and a speed of 10.
        if (!Eat(s, kSpeedOpen) || !EatNumber(s, 0, 255, v) || !Eat(s, kSpeedClose))
            return ListingFault::Speed;
        it.speed = static_cast<std::uint8_t>(v);
        return ReadRest(s, false, it, ListingFault::Speed);
    }
    if (Eat(s, kDcStart)) {
        it.code = acDcStart;
        return ReadDirections(s, it);
    }
    if (Eat(s, kWait)) {
        it.code = acWait;
        if (!EatNumber(s, 0, std::numeric_limits<std::uint32_t>::max(), v) || !Eat(s, kDelayClose))
            return ListingFault::Delay;
        it.delay = static_cast<std::uint32_t>(v);
        return ReadRest(s, false, it, ListingFault::Delay);
    }
    if (Eat(s, kCall)) {
        it.code = acCall;
        return ReadLabel(s, it);
    }
    if (Eat(s, kJump)) {
        it.code = acJump;
        return ReadLabel(s, it);
    }
    if (Eat(s, kLabel)) {
        it.code = acLabel;
        return ReadLabel(s, it);
    }
    // An empty label's text ends with the blank after its colon, which a reader trims.
    if (TrimRight(s) == TrimRight(kLabel)) {
        it.code = acLabel;
        return std::nullopt;
    }
    if (Eat(s, kReturn)) {
        it.code = acReturn;
        return ReadRest(s, false, it, ListingFault::UnknownAction);
    }
    if (Eat(s, kDebug)) {
        it.code = acDebug;
        if (Eat(s, kOn))
            it.debugOn = 1;
        else if (!Eat(s, kOff))
            return ListingFault::Debug;
        return ReadRest(s, false, it, ListingFault::Debug);
    }
    if (Eat(s, kEnd)) {
        it.code = acEnd;
        return ReadRest(s, false, it, ListingFault::UnknownAction);
    }
    if (Eat(s, kUnknown)) {
        if (!EatNumber(s, std::numeric_limits<std::int32_t>::min(),
                       std::numeric_limits<std::int32_t>::max(), v) ||
            !Eat(s, kUnknownEnd))
            return ListingFault::UnknownAction;
        it.code = static_cast<std::int32_t>(v);
        return ReadRest(s, false, it, ListingFault::UnknownAction);
    }
    // No words matched. An empty text is accepted and keeps kUnshownCode, a text such as
    // "{code=42}" takes its code from the annotations, and one that opens with anything else is an
    // UnknownAction.
    it.code = kUnshownCode;
    return ReadRest(s, true, it, ListingFault::UnknownAction);
}

// The text after a "ligne:N ->" prefix, or the text itself when it has none.
std::string_view WithoutPrefix(std::string_view s) {
    // The prefix is dropped only when complete, digits and arrow included; otherwise the text
    // comes back whole. Its number is thrown away, as ReadListingText takes the line's number from
    // its caller.
    std::string_view rest = s;
    if (!Eat(rest, kLinePrefix)) return s;
    std::size_t digits = 0;
    while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9')
        ++digits;
    if (digits == 0) return s;
    rest.remove_prefix(digits);
    return Eat(rest, kLineArrow) ? rest : s;
}

// The description of a line of a known code, in the text form's words; a label, call or jump
// line is written by its caller, which quotes its label where needed.
void AppendDescription(std::string& out, const item& it) {
    const auto motors = [&out, &it] {
        if (it.dc1) out += kDc1;
        if (it.dc2) out += kDc2;
        if (it.stepper) out += kStepperMotor;
    };
    switch (it.code) {
    case acStop:
        out += kStop;
        motors();
        break;
    case acFreewheel:
        out += kFreewheel;
        motors();
        break;
    case acStepper:
        out += kStepper;
        AppendNumber(out, it.steps);
        out += kSpeedOpen;
        AppendNumber(out, it.speed);
        out += kSpeedClose;
        break;
    case acDcStart:
        out += kDcStart;
        if (it.dc1) out += it.dc1Plus ? kDc1Plus : kDc1Minus;
        if (it.dc2) out += it.dc2Plus ? kDc2Plus : kDc2Minus;
        break;
    case acWait:
        out += kWait;
        AppendNumber(out, it.delay);
        out += kDelayClose;
        break;
    case acReturn:
        out += kReturn;
        break;
    case acDebug:
        out += kDebug;
        out += it.debugOn ? kOn : kOff;
        break;
    case acEnd:
        out += kEnd;
        break;
    // Unknown codes add nothing here, so AppendListingText gives them a line made of annotations
    // alone.
    default:
        break;
    }
}

std::string Shown(std::string_view text) {
    constexpr std::size_t kShownBytes = 80;
    std::string shown(text.substr(0, kShownBytes));
    if (text.size() > kShownBytes) shown += "...";
    return shown;
}

} // namespace

// Only the left end is trimmed before reading, so trailing blanks still belong to a bare label; a
// caller that wants them gone trims first, as AppendListedLine does.
std::variant<item, ListingError> ReadListingText(std::string_view text, std::int32_t number) {
    const std::string_view description = WithoutPrefix(TrimLeft(text));
    item it;
    it.number = number;
    if (const std::optional<ListingFault> fault = ReadDescription(description, it))
        return ListingError{*fault, std::string(TrimRight(TrimLeft(text)))};
    return it;
}

// PlainLine is what the description alone would give back, and each field that differs from it
// goes into the braces. A "Fin" line whose own number is 5, written with `number` 3, becomes "Fin
// {numero=5}".
void AppendListingText(std::string& out, const item& it, std::int32_t number) {
    const std::size_t start = out.size();
    const item plain = PlainLine(it, number);
    if (UsesLabel(it.code)) {
        const std::string_view label = LabelView(it);
        out += it.code == acCall ? kCall : it.code == acJump ? kJump : kLabel;
        if (NeedsQuotes(label))
            AppendQuoted(out, label);
        else
            out += label;
    } else {
        AppendDescription(out, it);
    }
    // Most lines hold nothing beyond their text: no field to add.
    if (it == plain && IsKnownCode(it.code)) return;
    bool first = true;
    // The blank before the brace is needed after a description, where ReadRest demands one, and
    // left out when nothing was written before it.
    const auto open = [&out, &first, start]() {
        if (first) {
            if (out.size() > start) out += ' ';
            out += '{';
            first = false;
        } else {
            out += ", ";
        }
    };
    for (int f = 0; f < kFieldCount; ++f) {
        if (f == fChamp) {
            if (it.labelText == plain.labelText) continue;
            open();
            out += kFields[f].name;
            out += '=';
            AppendQuoted(out, FieldBytes(it));
            continue;
        }
        // PlainLine gives an unknown code the value kUnshownCode, so a line holding exactly that
        // code would compare equal. Forcing the field keeps such a line from coming out as an
        // empty text.
        const bool forced = f == fCode && !IsKnownCode(it.code);
        if (!forced && FieldValue(it, f) == FieldValue(plain, f)) continue;
        open();
        out += kFields[f].name;
        out += '=';
        AppendNumber(out, FieldValue(it, f));
    }
    if (!first) out += '}';
}

std::string ListingText(const item& it, std::int32_t number) {
    std::string s;
    AppendListingText(s, it, number);
    return s;
}

// Tests a label line by reading it back, and quotes the label when the result differs. A label
// "abc " loses its last blank in the trim and reads as "abc", so the line is rewritten as ligne:1
// ->Label: "abc ".
void AppendListedLine(std::string& out, int n, const item& it) {
    const std::size_t start = out.size();
    AppendFormatListingLine(out, n, it);
    if (!UsesLabel(it.code)) return;
    // Read back as `import` reads the written line: control bytes escaped by the terminal,
    // blanks at either end trimmed.
    const std::string_view line = std::string_view(out).substr(start);
    // Must outlive the reading below when `shown` points to it. Otherwise `shown` is a view into
    // `out`, like `line`, and neither may be used once `out` is cut back.
    std::string escaped;
    std::string_view shown = line;
    for (const char c : line)
        if (IsControl(static_cast<unsigned char>(c))) {
            escaped = EscapedControls(line);
            shown = escaped;
            break;
        }
    const std::variant<item, ListingError> back =
        ReadListingText(TrimRight(TrimLeft(shown)), static_cast<std::int32_t>(n));
    const item* read = std::get_if<item>(&back);
    // Compared with PlainLine and not with `it`, because this form carries no annotations and only
    // what the text can say is at stake.
    if (read && *read == PlainLine(it, static_cast<std::int32_t>(n))) return;
    out.resize(start);
    item bare;
    bare.code = kUnshownCode; // the listing line's prefix alone
    AppendFormatListingLine(out, n, bare);
    out += it.code == acCall ? kCall : it.code == acJump ? kJump : kLabel;
    AppendQuoted(out, LabelView(it));
}

// The label is never quoted here; AppendListedLine is the one that checks whether the bare form
// reads back.
void AppendFormatDescription(std::string& out, const item& it) {
    if (UsesLabel(it.code)) {
        out += it.code == acCall ? kCall : it.code == acJump ? kJump : kLabel;
        out += LabelView(it);
    } else {
        AppendDescription(out, it);
    }
}

std::string FormatDescription(const item& it) {
    std::string s;
    AppendFormatDescription(s, it);
    return s;
}

void AppendFormatListingLine(std::string& out, int n, const item& it) {
    out += kLinePrefix;
    AppendNumber(out, n);
    out += kLineArrow;
    AppendFormatDescription(out, it);
}

std::string FormatListingLine(int n, const item& it) {
    std::string s;
    s.reserve(80);
    AppendFormatListingLine(s, n, it);
    return s;
}

std::string ListedLine(int n, const item& it) {
    std::string line;
    line.reserve(80);
    AppendListedLine(line, n, it);
    return line;
}

// Gets a character's length from its first byte and lets Utf8ToCp1252 decide on the piece. A
// refused piece adds "?" and moves on by one byte, so the loop advances even on malformed text.
std::string ShownUtf8(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const std::size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        const std::optional<std::string> c = Utf8ToCp1252(utf8.substr(i, n));
        if (c) {
            out += *c;
            i += n;
        } else {
            out += '?';
            i += 1;
        }
    }
    return out;
}

// Shortens before escaping, so the 80-byte limit counts the original bytes and the cut cannot fall
// inside an escape.
std::string ListingErrorText(const ListingError& error) {
    return ListingFaultText(error.fault, EscapedControls(Shown(error.text)));
}

std::string ListingErrorLine(int line, const ListingError& error) {
    return TextLineMessage(line, ListingErrorText(error));
}

namespace {

// The blanks a word processor or a mail program writes (a non-breaking one before ":" in
// French, thin ones, a tab), each as ' '; the invisible ones (zero-width, byte order mark) gone.
std::string PlainBlanks(std::string_view utf8) {
    // Works on the UTF-8 bytes, before the conversion, because Windows-1252 has no code for the
    // thin or zero-width characters.
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const std::string_view rest = utf8.substr(i);
        const auto is = [&rest](std::string_view seq) { return rest.starts_with(seq); };
        if (rest.front() == '\t') {
            out += ' ';
            i += 1;
        } else if (is("\xC2\xA0")) {
            out += ' ';
            i += 2;
        } else if (rest.size() >= 3 && rest[0] == '\xE2' && rest[1] == '\x80' &&
                   ((static_cast<unsigned char>(rest[2]) >= 0x80 &&
                     static_cast<unsigned char>(rest[2]) <= 0x8A) ||
                    rest[2] == '\xAF')) {
            // U+2000 to U+200A, whose last byte runs from 0x80 to 0x8A, and the narrow
            // non-breaking blank U+202F.
            out += ' ';
            i += 3;
        } else if (is("\xE2\x81\x9F") || is("\xE3\x80\x80")) {
            out += ' ';
            i += 3;
        } else if (is("\xE2\x80\x8B") || is("\xEF\xBB\xBF") || is("\xE2\x81\xA0")) {
            i += 3;
        } else {
            out += rest.front();
            i += 1;
        }
    }
    return out;
}

// A quoted reply's "> " (or "> > ", ">> "), taken off: no listing line starts with ">".
std::string_view WithoutQuotePrefix(std::string_view s) {
    for (;;) {
        const std::string_view t = TrimLeft(s);
        if (!t.starts_with('>')) return s;
        s = t.substr(1);
    }
}

// Only ' ' is merged, so the text should have been through PlainBlanks first. Runs inside a label
// are merged as well, which is one reason why ReadPastedLine tries the line as written before
// this.
std::string OneBlankEach(std::string_view s) {
    std::string out;
    for (const char c : TrimRight(TrimLeft(s))) {
        if (c == ' ' && !out.empty() && out.back() == ' ') continue;
        out += c;
    }
    return out;
}

// A text (Windows-1252, blanks plain and single) written as a person writes a listing line,
// in the listing's own words where it can be: the action's words with or without their blank
// before ":", "Arrêt", a wait's "ms" without brackets and its thousands apart.
std::string AsListingWords(std::string s) {
    struct Words {
        std::string_view written; // the action's words before the ":"
        std::string_view listing; // how the listing writes them, ":" and blank included
    };
    static constexpr Words kWords[] = {
        {"Arr\xEAt", "Arret :"},    {"Arret", "Arret :"},        {"Roue libre", "Roue libre :"},
        {"Moteur", "Moteur :"},      {"Attente", "Attente : "},   {"Appel sous pgm", "Appel sous pgm :"},
        {"Saut en", "Saut en :"},    {"Label", "Label: "},        {"Pas \xE0 pas", "Pas \xE0 pas : "},
    };
    std::string_view rest;
    const Words* found = nullptr;
    for (const Words& w : kWords) {
        std::string_view t = s;
        if (!Eat(t, w.written)) continue;
        t = TrimLeft(t);
        if (!Eat(t, ":")) continue;
        found = &w;
        rest = TrimLeft(t);
        break;
    }
    // Lines with other words, such as "Fin", or with a "ligne:" prefix pass through unchanged.
    if (!found) return s;
    std::string out(found->listing);
    const bool motors = found->listing == kStop || found->listing == kFreewheel ||
                        found->listing == kDcStart;
    // The motor names in listing_format begin with a blank, and `rest` has lost its own: "Arrêt:
    // DC1" becomes "Arret :" followed by " DC1".
    if (motors && !rest.empty()) out += ' ';
    if (found->listing == kWait) {
        // "2 000", "2000", then "ms" or "(ms)" with or without a blank before it.
        std::string digits;
        std::size_t i = 0;
        // A blank is skipped only between digits: "2 000 ms" collects 2000 and stops at the blank
        // before "ms". The result is "Attente : 2000 (ms)".
        while (i < rest.size() && ((rest[i] >= '0' && rest[i] <= '9') ||
                                   (rest[i] == ' ' && !digits.empty() && i + 1 < rest.size() &&
                                    rest[i + 1] >= '0' && rest[i + 1] <= '9')))
            if (rest[i++] != ' ') digits += rest[i - 1];
        std::string_view after = TrimLeft(rest.substr(i));
        if (!digits.empty() && (Eat(after, "(ms)") || Eat(after, "ms"))) {
            out += digits;
            out += kDelayClose;
            // Annotations after the unit need the blank that ReadRest asks for.
            if (!after.empty()) out += ' ';
            out += after;
            return out;
        }
    }
    out += rest;
    return out;
}

// The English listing's words, as the English translation of the listing's texts writes them,
// each with the French words a person writes (AsListingWords then gives the listing's own).
struct EnglishWords {
    std::string_view english; // the action's words before the ":" (or the whole line)
    std::string_view french;
};
constexpr EnglishWords kEnglishActions[] = {
    {"Stop", "Arret"},
    {"Freewheel", "Roue libre"},
    {"Motor", "Moteur"},
    {"Wait", "Attente"},
    {"Call subprogram", "Appel sous pgm"},
    {"Jump to", "Saut en"},
    {"Label", "Label"},
    {"Stepper", "Pas \xE0 pas"},
};
constexpr std::string_view kEnglishLinePrefix = "line:";
constexpr std::string_view kEnglishReturn = "Return from subprogram";
constexpr std::string_view kEnglishEnd = "End";
constexpr std::string_view kEnglishDebug = "Debug mode";
constexpr std::string_view kEnglishSpeedClose = " ms between steps)";
constexpr std::string_view kEnglishStepperMotor = " Stepper";
constexpr std::string_view kEnglishUnknown = "Internal logic error (unknown code:";

// An English listing text (Windows-1252, blanks plain and single) in the listing's French
// words, or nothing when it is not one.
std::optional<std::string> FromEnglish(std::string_view s) {
    std::string out;
    // "line:N ->" before the description, as "ligne:N ->".
    if (std::string_view rest = s; Eat(rest, kEnglishLinePrefix)) {
        std::size_t digits = 0;
        while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9')
            ++digits;
        std::string_view after = rest.substr(digits);
        if (digits > 0 && Eat(after, kLineArrow)) {
            out += kLinePrefix;
            out += rest.substr(0, digits);
            out += kLineArrow;
            s = TrimLeft(after);
        }
    }
    const auto ends = [](std::string_view t, std::string_view word) {
        // The word alone or before a blank or an annotation's brace.
        return t.starts_with(word) &&
               (t.size() == word.size() || t[word.size()] == ' ' || t[word.size()] == '{');
    };
    // These two have no ":" after their words, so the table below cannot match them. The rest of
    // the line is copied as it stands, annotations included.
    if (ends(s, kEnglishReturn) || ends(s, kEnglishEnd)) {
        const bool isReturn = ends(s, kEnglishReturn);
        out += isReturn ? kReturn : kEnd;
        out += s.substr(isReturn ? kEnglishReturn.size() : kEnglishEnd.size());
        return out;
    }
    if (std::string_view t = s; Eat(t, kEnglishUnknown)) {
        out += kUnknown;
        out += t;
        return out;
    }
    if (std::string_view t = s; Eat(t, kEnglishDebug)) {
        t = TrimLeft(t);
        if (!Eat(t, "=")) return std::nullopt;
        out += kDebug;
        out += TrimLeft(t);
        return out;
    }
    for (const EnglishWords& w : kEnglishActions) {
        std::string_view t = s;
        if (!Eat(t, w.english)) continue;
        t = TrimLeft(t);
        if (!Eat(t, ":")) continue;
        std::string rest(TrimLeft(t));
        if (w.english == "Stepper") {
            if (const std::size_t at = rest.find(kEnglishSpeedClose); at != std::string::npos)
                rest.replace(at, kEnglishSpeedClose.size(), kSpeedClose);
        } else if (w.english == "Stop" || w.english == "Freewheel") {
            // The stepper motor, the last one named.
            const std::string padded = " " + rest;
            // The added blank lets the motor match at the very start of `rest` and shifts
            // positions by one, so `at` is where the word itself begins in `rest`. In "DC1
            // Stepper" it is 4, the index of "S".
            if (const std::size_t at = padded.find(kEnglishStepperMotor);
                at != std::string::npos && (at + kEnglishStepperMotor.size() == padded.size() ||
                                            padded[at + kEnglishStepperMotor.size()] == ' ' ||
                                            padded[at + kEnglishStepperMotor.size()] == '{'))
                rest.replace(at, kEnglishStepperMotor.size() - 1, kStepperMotor.substr(1));
        }
        std::string french(w.french);
        french += ": ";
        french += rest;
        // AsListingWords supplies the exact blanks round the colon and, for a wait, the brackets
        // round "ms".
        out += AsListingWords(OneBlankEach(french));
        return out;
    }
    return std::nullopt;
}

// One pasted line (UTF-8, not blank) as a listing line, or why it does not read.
std::variant<item, ListingError> ReadPastedLine(std::string_view utf8, std::int32_t number) {
    const std::string_view line = WithoutQuotePrefix(utf8);
    // Default-constructed, this holds an item, not an error. When the conversion fails it is no
    // real result, which is why `!asIs` both forces the second attempt and lets its outcome
    // replace this value.
    std::variant<item, ListingError> read;
    const std::optional<std::string> asIs = Utf8ToCp1252(line);
    if (asIs) read = ReadListingText(*asIs, number);
    if (!asIs || std::holds_alternative<ListingError>(read)) {
        const std::optional<std::string> plain = Utf8ToCp1252(PlainBlanks(line));
        std::variant<item, ListingError> again;
        if (plain) {
            again = ReadListingText(AsListingWords(OneBlankEach(*plain)), number);
        } else {
            again = ListingError{ListingFault::Encoding, ShownUtf8(TrimLeft(line))};
        }
        if (plain && std::holds_alternative<ListingError>(again))
            if (const std::optional<std::string> french = FromEnglish(OneBlankEach(*plain))) {
                std::variant<item, ListingError> english = ReadListingText(*french, number);
                // Only a success replaces `again`, so a line that fails in both languages keeps
                // the error of the French reading.
                if (std::holds_alternative<item>(english)) again = std::move(english);
            }
        // What did not read is named as it was written, where it can be shown.
        if (std::holds_alternative<item>(again) || !asIs) read = std::move(again);
    }
    // A paste accepts waits from 1 to 32767, narrower than the 0 to 4294967295 that
    // ReadListingText takes. The test comes after the annotations, so a delai given there is
    // checked too.
    if (const item* it = std::get_if<item>(&read);
        it && it->code == acWait && (it->delay < 1 || it->delay > 32767))
        return ListingError{ListingFault::PastedDelay,
                            asIs ? std::string(TrimRight(TrimLeft(*asIs))) : ShownUtf8(line)};
    if (ListingError* error = std::get_if<ListingError>(&read);
        error && error->fault == ListingFault::Delay)
        error->fault = ListingFault::PastedDelay;
    return read;
}

} // namespace

ListingLines ReadListingLines(std::string_view utf8, std::int32_t firstNumber) {
    ListingLines result;
    int lineNumber = 0;
    std::int32_t number = firstNumber;
    while (!utf8.empty()) {
        const std::size_t end = utf8.find('\n');
        std::string_view line = utf8.substr(0, end);
        utf8 = end == std::string_view::npos ? std::string_view() : utf8.substr(end + 1);
        ++lineNumber;
        if (line.ends_with('\r')) line.remove_suffix(1);
        // A line of quote marks or invisible characters alone counts as blank. Without this test
        // it could read as an empty description and add a line.
        if (TrimLeft(PlainBlanks(WithoutQuotePrefix(line))).empty()) continue;
        std::variant<item, ListingError> read = ReadPastedLine(line, number);
        if (ListingError* error = std::get_if<ListingError>(&read)) {
            result.skipped.push_back({lineNumber, std::move(*error)});
            continue;
        }
        result.lines.push_back(std::get<item>(read));
        ++number;
    }
    // The paste fails only when lines were skipped and none was read; the first skipped one then
    // supplies the message. With some lines read, or an empty text, the result is ok and `skipped`
    // still lists what was left out.
    if (result.lines.empty() && !result.skipped.empty()) {
        const SkippedLine& first = result.skipped.front();
        result.error = {ListingErrorLine(first.line, first.error), PasteErrorCaption()};
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace zunavrex
