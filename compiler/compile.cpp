#include "compile.h"

#include "texts.h"

namespace zunavrex {

namespace {

std::uint8_t Bit(std::uint8_t field, int bit) {
    return static_cast<std::uint8_t>((field != 0 ? 1 : 0) << bit);
}

std::uint8_t MotorMask(const item& it) {
    return Bit(it.dc1, 0) | Bit(it.dc2, 1) | Bit(it.stepper, 2);
}

} // namespace

std::string UndefinedLabelMessage(std::string_view name, int program, int line) {
    std::string s = "Le label <";
    s += name;
    s += "> n'est pas d\xE9"
         "fini (pgm:" +
         std::to_string(program) + " ligne:" + std::to_string(line) + ")";
    return s;
}

void BuildLabelTable(const ProgramSet& programs, LabelTable& labels, const Report& report) {
    labels.Clear();
    int offset = 0;
    for (int p = 0; p < kProgramCount; ++p) {
        for (const item& it : programs.Items(p)) {
            if (offset > 0x7FFF) {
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
                  StartTable& starts, const Report& report) {
    int offset = 0;
    std::uint8_t* out = image.bytes.data();
    for (int p = 0; p < kProgramCount; ++p) {
        const auto& lines = programs.Items(p);
        starts[p] = lines.empty() ? kNoProgram : static_cast<std::uint16_t>(offset);
        int lineNumber = 0;
        for (const item& it : lines) {
            ++lineNumber;
            if (offset > 0x7FFF) {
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
            std::uint8_t* b = out + offset;
            switch (it.code) {
            case acStop:
            case acFreewheel:
                b[0] = static_cast<std::uint8_t>(it.code);
                b[1] = MotorMask(it);
                break;
            case acStepper:
                b[0] = acStepper;
                b[1] = static_cast<std::uint8_t>(it.steps);
                b[2] = it.speed;
                break;
            case acDcStart:
                b[0] = acDcStart;
                b[1] = Bit(it.dc1, 0) | Bit(it.dc1Plus, 1) | Bit(it.dc2, 2) | Bit(it.dc2Plus, 3);
                break;
            case acWait:
                b[0] = acWait;
                b[1] = static_cast<std::uint8_t>(it.delay >> 8);
                b[2] = static_cast<std::uint8_t>(it.delay);
                break;
            case acCall:
            case acJump: {
                int target = 0;
                if (!FindLabel(labels, LabelView(it), target)) {
                    report(UndefinedLabelMessage(LabelView(it), p, lineNumber));
                    return false;
                }
                b[0] = static_cast<std::uint8_t>(it.code);
                b[1] = static_cast<std::uint8_t>(target >> 8);
                b[2] = static_cast<std::uint8_t>(target);
                break;
            }
            case acReturn:
                b[0] = acReturn;
                break;
            case acDebug:
                b[0] = acDebug;
                b[1] = it.debugOn ? 0x01 : 0x00;
                break;
            case acEnd:
                b[0] = 0xFF;
                break;
            default: // acLabel emits nothing
                break;
            }
            offset += size;
        }
    }
    return true;
}

} // namespace zunavrex
