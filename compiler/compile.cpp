#include "compile.h"

#include "byte_code.h"
#include "texts.h"

#include <algorithm>
#include <vector>

namespace zunavrex {

std::string UndefinedLabelMessage(std::string_view name, int program, int line) {
    std::string s = "Le label <";
    s += name;
    s += "> n'est pas d\xE9"
         "fini (pgm:" +
         std::to_string(program) + " ligne:" + std::to_string(line) + ")";
    return s;
}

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

// Both passes in one scan, for lines that compile without a report line: every code known,
// every line within the image, every label found. Labels and bytes are taken as each line
// comes, and the calls' and jumps' targets once all labels are known, so each line is read
// once. False as soon as a line would need a report line; what was done then does not count,
// and the two passes run as written, with their reports.
template <class Programs>
bool CompileInOneScan(const Programs& programs, Compilation& c, SourceMap* sources) {
    c.labels.Clear();
    // Room for every line to be a label, or a call or jump, so nothing is copied as they come;
    // only what is used is touched.
    c.labels.Reserve(programs.TotalLines());
    std::vector<Target> targets;
    targets.reserve(programs.TotalLines());
    if (sources) sources->Clear();
    std::uint8_t* out = c.image->bytes.data();
    int offset = 0;
    for (int p = 0; p < kProgramCount; ++p) {
        const auto& lines = programs.Items(p);
        c.starts[p] = lines.empty() ? kNoProgram : static_cast<std::uint16_t>(offset);
        int lineNumber = 0;
        for (auto line = lines.begin(); line != lines.end(); ++line) {
            ++lineNumber;
            const item& it = *line;
            const int size = ItemSize(it.code);
            // A line that starts at the image's end is refused even when it takes no byte.
            if (size < 0 || offset + std::max(size, 1) > kImageSize) return false;
            if (it.code == acLabel) {
                c.labels.Add(LabelKey::OfField(LabelField(line)), offset);
            } else if (it.code == acCall || it.code == acJump) {
                out[offset] = static_cast<std::uint8_t>(it.code);
                targets.push_back({out + offset + 1, LabelField(line)});
            } else {
                EncodeLine(it, c.labels, out + offset);
            }
            if (sources && size > 0) sources->Add(offset, size, p, lineNumber);
            offset += size;
        }
    }
    for (const Target& t : targets) {
        int target = 0;
        if (!c.labels.Find(LabelKey::OfField(t.field), target)) return false;
        t.operand[0] = static_cast<std::uint8_t>(target >> 8);
        t.operand[1] = static_cast<std::uint8_t>(target);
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
