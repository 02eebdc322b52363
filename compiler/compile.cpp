#include "compiler/compile.h"

#include "compiler/byte_code.h"
#include "model/texts.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <vector>

namespace zunavrex {

namespace {

// The passes over either the editor's programs or a program file's records, which are decoded
// where they lie; both iterate their lines as items.
template <class Programs>
void LabelPass(const Programs& programs, LabelTable& labels, const Report& report) {
    labels.Clear();
    int offset = 0;
    for (int p = 0; p < kProgramCount; ++p) {
        for (const item& it : programs.Items(p)) {
            if (offset >= kImageSize) {
                report(SizeMessage());
                return;
            }
            if (it.code == acLabel) labels.Add(LabelKey::Of(it), offset);
            const int size = ItemSize(it.code);
            if (size < 0) {
                report(UnknownCodeMessage(it.code));
                return;
            }
            offset += size;
        }
    }
}

template <class Programs>
bool ImagePass(const Programs& programs, const LabelTable& labels, Image& image, StartTable& starts,
               const Report& report, SourceMap* sources) {
    if (sources) sources->Clear();
    int offset = 0;
    std::uint8_t* out = image.bytes.data();
    for (int p = 0; p < kProgramCount; ++p) {
        const auto& lines = programs.Items(p);
        starts[p] = lines.empty() ? kNoProgram : static_cast<std::uint16_t>(offset);
        int lineNumber = 0;
        for (const item& it : lines) {
            ++lineNumber;
            if (offset >= kImageSize) {
                report(SizeMessage());
                return false;
            }
            const int size = ItemSize(it.code);
            if (size < 0) {
                report(UnknownCodeMessage(it.code));
                continue;
            }
            if (offset + size > kImageSize) {
                report(SizeMessage());
                return false;
            }
            if (!EncodeLine(it, labels, out + offset)) {
                report(UndefinedLabelMessage(LabelView(it), p, lineNumber));
                return false;
            }
            if (sources && size > 0) sources->Add(offset, size, p, lineNumber);
            offset += size;
        }
    }
    return true;
}

// What a line's bytes are made of, read where the line stays for the whole compile: from the
// item the editor holds, or straight from the file's record, never through a copy on the stack
// (bytes stored one by one and loaded again as a word would wait for each other).
struct LineFields {
    std::uint32_t code;
    // steps, speed, dc1, dc1Plus, dc2, dc2Plus, stepper and the reserved byte, the first in the
    // low byte: the record's bytes 8 to 15.
    std::uint64_t flags;
    std::uint32_t delay;
    std::uint8_t debugOn;
    const char* label; // the 41-byte label field
};

std::uint64_t Get64(const std::uint8_t* p) {
    return Get32(p) | std::uint64_t{Get32(p + 4)} << 32;
}

LineFields FieldsOf(std::vector<item>::const_iterator line) {
    const item& it = *line;
    const std::uint64_t flags = std::uint64_t{static_cast<std::uint8_t>(it.steps)} |
                                std::uint64_t{it.speed} << 8 | std::uint64_t{it.dc1} << 16 |
                                std::uint64_t{it.dc1Plus} << 24 | std::uint64_t{it.dc2} << 32 |
                                std::uint64_t{it.dc2Plus} << 40 | std::uint64_t{it.stepper} << 48 |
                                std::uint64_t{it.reserved15} << 56;
    return {static_cast<std::uint32_t>(it.code), flags, it.delay, it.debugOn, it.labelText.data()};
}

// The record, read at the offsets DecodeItem reads.
LineFields FieldsOf(ProgramFileView::Lines::Iterator line) {
    const std::uint8_t* record = line.Record();
    return {Get32(record), Get64(record + 8), Get32(record + 16), record[61], line.LabelField()};
}

// The candidates for a line's operand bytes, in pairs that follow each other in one word, so
// that each code takes its pair with one shift from its row below rather than a branch: codes
// in a real program follow no pattern a branch can predict. A pair's second byte only counts
// for a three-byte line; for a shorter one it is whatever follows in the word.
enum Candidate : std::uint8_t {
    kSteps = 0,     // then the speed: a stepper's pair
    kDelayHigh = 2, // then the delay's low byte: a wait's pair
    kMotorMask = 4, // a stop's and a freewheel's
    kDcMask = 5,    // a DC start's
    kDebugFlag = 6, // a debug line's
};

std::uint64_t Candidates(const LineFields& f) {
    // 0x01 in each byte of `set` whose flag byte is not zero.
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    const std::uint64_t set =
        ((((f.flags & kLow7) + kLow7) | f.flags) >> 7) & 0x0101010101010101ULL;
    // The masks' bits gathered by one multiply each: every product of a kept flag bit and a
    // multiplier bit lands on its own bit, so nothing carries into bits 48 and up, where the
    // flags land in mask order (as byte_code::MotorMask and DcMask put them).
    // Motor: dc1 (bit 16), dc2 (32), stepper (48) to bits 48, 49, 50.
    const std::uint64_t motor = ((set & 0x0001000100010000ULL) * 0x0000000100020004ULL) >> 48 & 0x7;
    // DC: dc1 (bit 16), dc1Plus (24), dc2 (32), dc2Plus (40) to bits 48 to 51.
    const std::uint64_t dc = ((set & 0x0000010101010000ULL) * 0x0000000102040800ULL) >> 48 & 0xF;
    // The delay's two low bytes, high byte first.
    const auto delay = static_cast<std::uint16_t>(f.delay);
    const auto delayHighFirst = static_cast<std::uint16_t>(delay >> 8 | delay << 8);
    return (f.flags & 0xFFFF) | std::uint64_t{delayHighFirst} << (8 * kDelayHigh) |
           motor << (8 * kMotorMask) | dc << (8 * kDcMask) |
           std::uint64_t{f.debugOn != 0 ? 1u : 0u} << (8 * kDebugFlag);
}

// A code's row, by the code's low four bits (acEnd is 255): its size, the bytes it needs left
// in the image to start (a label takes none but still needs one), its first byte and the shift
// that brings its operand pair down from the candidates.
struct CodeRow {
    std::uint8_t size;
    std::uint8_t reach;
    std::uint8_t first;
    std::uint8_t shift; // 8 times a Candidate
};
constexpr CodeRow Row(int size, int first, Candidate pair) {
    return {static_cast<std::uint8_t>(size), static_cast<std::uint8_t>(std::max(size, 1)),
            static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(8 * pair)};
}
constexpr CodeRow kNoCode = Row(0, 0xFF, kSteps); // never reached
// A call's and a jump's operand is their target, written after the scan; a return, a label
// and an end take no operand, so their pair does not matter.
constexpr Candidate PairOf(Operands operands) {
    switch (operands) {
    case Operands::MotorMask:
        return kMotorMask;
    case Operands::DcMask:
        return kDcMask;
    case Operands::Delay:
        return kDelayHigh;
    case Operands::DebugFlag:
        return kDebugFlag;
    default:
        return kSteps;
    }
}
// A label's first byte is 0xFF, so that the image's end stays 0xFF behind a last label.
constexpr std::array<CodeRow, 16> kRows = [] {
    std::array<CodeRow, 16> rows{};
    rows.fill(kNoCode);
    for (const Instruction& i : kInstructions)
        rows[static_cast<std::size_t>(i.code & 0xF)] =
            Row(i.size, i.size > 0 ? i.code & 0xFF : 0xFF, PairOf(i.operands));
    return rows;
}();
static_assert(
    [] {
        unsigned seen = 0;
        for (const Instruction& i : kInstructions)
            seen |= 1u << (i.code & 0xF);
        return std::popcount(seen) == static_cast<int>(std::size(kInstructions));
    }(),
    "every code has a row of its own among the low four bits");

// The first four bytes the image gets at a line's offset, the first in the low byte: its code
// and operands, then whatever the candidates hold. The next line's bytes cover what lies past
// this line's size, and a call's or jump's target is written once the labels are known.
std::uint32_t LineWord(const LineFields& f, const CodeRow& row) {
    return std::uint32_t{row.first} | static_cast<std::uint32_t>(Candidates(f) >> row.shift) << 8;
}

// Where a call's or jump's target goes, and the line's label field.
struct Target {
    std::uint8_t* operand;
    const char* field;
};

// A label line's field and offset.
struct LabelAt {
    const char* field;
    int offset;
};

// Both passes in one scan, for lines that compile without a report line: every code known,
// every line within the image, every label found. Bytes are taken as each line comes, the
// labels once the scan is done, and the calls' and jumps' targets once all labels are known,
// so each line's record is scanned once. False as soon as a line would need a report line;
// what was done then does not count, and the two passes run as written, with their reports.
template <class Programs>
bool CompileInOneScan(const Programs& programs, Compilation& c, SourceMap* sources) {
    c.labels.Clear();
    // No more calls and jumps than lines, nor than fit in the image; each line writes its slot
    // and only a call or jump keeps it, so the slots are only touched as far as they are used.
    const std::size_t lines = programs.TotalLines();
    const std::size_t room = std::min<std::size_t>(lines, kImageSize / 3) + 1;
    const auto targets = std::make_unique_for_overwrite<Target[]>(room);
    std::size_t calls = 0;
    // The labels likewise, added once the scan is done: a call in the scan would make it keep
    // its values in memory across the call.
    const auto labels = std::make_unique_for_overwrite<LabelAt[]>(lines + 1);
    std::size_t labelCount = 0;
    if (sources) {
        sources->Clear();
        sources->Reserve(std::min<std::size_t>(lines, kImageSize));
    }
    std::uint8_t* out = c.image->bytes.data();
    int offset = 0;
    for (int p = 0; p < kProgramCount; ++p) {
        const auto& items = programs.Items(p);
        c.starts[p] = items.empty() ? kNoProgram : static_cast<std::uint16_t>(offset);
        int lineNumber = 0;
        for (auto line = items.begin(); line != items.end(); ++line) {
            ++lineNumber;
            const LineFields f = FieldsOf(line);
            if (f.code > static_cast<std::uint32_t>(instruction_set::kLastDenseCode) &&
                f.code != acEnd)
                return false;
            const CodeRow& row = kRows[f.code & 0xF];
            const int size = row.size;
            // A line that starts at the image's end is refused even when it takes no byte.
            if (offset + row.reach > kImageSize) return false;
            labels[labelCount] = {f.label, offset};
            labelCount += f.code == acLabel ? 1 : 0;
            const std::uint32_t word = LineWord(f, row);
            if (offset + 4 <= kImageSize) {
                Put32(out + offset, word);
            } else {
                // The image's last bytes: only the line's own.
                for (int i = 0; i < size; ++i)
                    out[offset + i] = static_cast<std::uint8_t>(word >> (8 * i));
            }
            targets[calls] = {out + offset + 1, f.label};
            calls += f.code == acCall || f.code == acJump ? 1 : 0;
            if (sources && size > 0) sources->Add(offset, size, p, lineNumber);
            offset += size;
        }
    }
    // The bytes past the last line back to 0xFF: each line's word may have written up to
    // three past its own, and only the lines after it cover them.
    if (offset + 4 <= kImageSize) {
        Put32(out + offset, 0xFFFFFFFFu);
    } else {
        std::fill(out + offset, out + kImageSize, std::uint8_t{0xFF});
    }
    c.labels.Reserve(labelCount);
    for (std::size_t i = 0; i < labelCount; ++i)
        c.labels.Add(LabelKey::OfField(labels[i].field), labels[i].offset);
    for (std::size_t i = 0; i < calls; ++i) {
        int target = 0;
        if (!c.labels.Find(LabelKey::OfField(targets[i].field), target)) return false;
        targets[i].operand[0] = static_cast<std::uint8_t>(target >> 8);
        targets[i].operand[1] = static_cast<std::uint8_t>(target);
    }
    return true;
}

template <class Programs>
Compilation Compile(const Programs& programs, const Report& report, bool withSources) {
    Compilation c;
    SourceMap* sources = withSources ? &c.sources : nullptr;
    if (CompileInOneScan(programs, c, sources)) {
        c.ok = true;
        return c;
    }
    // Back to a fresh compile's state: pass 2 may stop before it sets every start.
    c.image->bytes.fill(0xFF);
    c.starts = StartTable{};
    LabelPass(programs, c.labels, report);
    c.ok = ImagePass(programs, c.labels, *c.image, c.starts, report, sources);
    return c;
}

} // namespace

Compilation CompilePrograms(const ProgramSet& programs, const Report& report) {
    return Compile(programs, report, true);
}

Compilation CompilePrograms(const ProgramFileView& programs, const Report& report) {
    return Compile(programs, report, false);
}

void BuildLabelTable(const ProgramSet& programs, LabelTable& labels, const Report& report) {
    LabelPass(programs, labels, report);
}

bool CompileImage(const ProgramSet& programs, const LabelTable& labels, Image& image,
                  StartTable& starts, const Report& report, SourceMap* sources) {
    return ImagePass(programs, labels, image, starts, report, sources);
}

} // namespace zunavrex
