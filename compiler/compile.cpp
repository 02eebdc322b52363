#include "compile.h"

#include "byte_code.h"
#include "texts.h"

namespace zunavrex {

std::string UndefinedLabelMessage(std::string_view name, int program, int line) {
    std::string s = "Le label <";
    s += name;
    s += "> n'est pas d\xE9"
         "fini (pgm:" +
         std::to_string(program) + " ligne:" + std::to_string(line) + ")";
    return s;
}

Compilation CompilePrograms(const ProgramSet& programs, const Report& report) {
    Compilation c;
    BuildLabelTable(programs, c.labels, report);
    c.ok = CompileImage(programs, c.labels, *c.image, c.starts, report, &c.sources);
    return c;
}

void BuildLabelTable(const ProgramSet& programs, LabelTable& labels, const Report& report) {
    labels.Clear();
    int offset = 0;
    for (int p = 0; p < kProgramCount; ++p) {
        for (const item& it : programs.Items(p)) {
            if (offset >= kImageSize) {
                report(SizeMessage());
                return;
            }
            if (it.code == acLabel) labels.Add(LabelView(it), offset);
            const int size = ItemSize(it.code);
            if (size < 0) {
                report(UnknownCodeMessage(it.code));
                return;
            }
            offset += size;
        }
    }
}

bool CompileImage(const ProgramSet& programs, const LabelTable& labels, Image& image,
                  StartTable& starts, const Report& report, SourceMap* sources) {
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

} // namespace zunavrex
