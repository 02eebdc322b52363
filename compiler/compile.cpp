#include "compile.h"

#include "byte_code.h"
#include "texts.h"

#include <algorithm>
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

// A line's label field where it stays for the whole compile: in the item the editor holds, or
// in the file's bytes.
const char* LabelField(std::vector<item>::const_iterator line) {
    return line->labelText.data();
}
const char* LabelField(ProgramFileView::Lines::Iterator line) {
    return line.LabelField();
}

// Where a call's or jump's target goes, and the line's label field.
struct Target {
    std::uint8_t* operand;
    const char* field;
};

// The bytes of a line of known code, as the image gets them: its code and operands, bytes past
// its size 0xFF (so that writing them changes nothing yet), a call's or jump's target left
// 0xFF 0xFF. Worked out without a branch on the code, which in a real program follows no
// pattern a branch can predict; `k` is the code's row: the code itself, 10 for acEnd.
struct LineBytes {
    std::uint8_t b[3];
};
LineBytes BytesOf(const item& it, std::size_t k) {
    using namespace byte_code;
    const std::uint8_t motor = MotorMask(it);
    const std::uint8_t first[11] = {acStop, acStepper, acDcStart,   acWait, acCall, acReturn,
                                    acJump, acDebug,   acFreewheel, 0xFF,   0xFF};
    const std::uint8_t second[11] = {
        motor,      Low(static_cast<std::uint8_t>(it.steps)),
        DcMask(it), High(it.delay),
        0xFF,       0xFF,
        0xFF,       static_cast<std::uint8_t>(it.debugOn ? 0x01 : 0x00),
        motor,      0xFF,
        0xFF};
    const std::uint8_t third[11] = {0xFF, it.speed, 0xFF, Low(it.delay), 0xFF, 0xFF,
                                    0xFF, 0xFF,     0xFF, 0xFF,          0xFF};
    return {{first[k], second[k], third[k]}};
}

// Both passes in one scan, for lines that compile without a report line: every code known,
// every line within the image, every label found. Labels and bytes are taken as each line
// comes, and the calls' and jumps' targets once all labels are known, so each line is read
// once. False as soon as a line would need a report line; what was done then does not count,
// and the two passes run as written, with their reports.
template <class Programs>
bool CompileInOneScan(const Programs& programs, Compilation& c, SourceMap* sources) {
    static constexpr std::int8_t kSize[11] = {2, 3, 2, 3, 3, 1, 3, 2, 2, 0, 1};
    c.labels.Clear();
    // No more calls and jumps than lines, nor than fit in the image; each line writes its slot
    // and only a call or jump keeps it, so the slots are only touched as far as they are used.
    const std::size_t lines = programs.TotalLines();
    const std::size_t room = std::min<std::size_t>(lines, kImageSize / 3) + 1;
    const auto targets = std::make_unique_for_overwrite<Target[]>(room);
    std::size_t calls = 0;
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
            const item& it = *line;
            if (static_cast<std::uint32_t>(it.code) > acLabel && it.code != acEnd) return false;
            const std::size_t k = it.code == acEnd ? 10 : static_cast<std::size_t>(it.code);
            const int size = kSize[k];
            // A line that starts at the image's end is refused even when it takes no byte.
            if (offset + std::max(size, 1) > kImageSize) return false;
            if (it.code == acLabel) c.labels.Add(LabelKey::OfField(LabelField(line)), offset);
            const LineBytes bytes = BytesOf(it, k);
            if (offset + 3 <= kImageSize) {
                std::memcpy(out + offset, bytes.b, 3);
            } else {
                std::memcpy(out + offset, bytes.b, static_cast<std::size_t>(size));
            }
            targets[calls] = {out + offset + 1, LabelField(line)};
            calls += it.code == acCall || it.code == acJump ? 1 : 0;
            if (sources && size > 0) sources->Add(offset, size, p, lineNumber);
            offset += size;
        }
    }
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
