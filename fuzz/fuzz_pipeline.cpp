// Any program set through everything that reads it: the line texts, the verifier, both compiler
// passes and the HEX writer. Each result is checked against a small model written here from
// the rules, and the HEX file is read back by our own record reader.
//
// The input describes a set compactly, so that sets near the 32768-byte image limit are within
// a short input: each step is one byte, program in the low nibble, kind in the high nibble.
//   0..10  a line with the kind's code and its fields from the following bytes
//   11     a raw 64-byte record, any code and any byte
//   12     a line with a 32-bit code of its own (mostly unknown codes)
//   13     the program's last line repeated (two bytes: how many times)
//   14, 15 a label or a call to a label from a few names that collide on purpose
// An input that starts like a program file (a first word of 0) is loaded as one instead, by
// LoadPrograms, with whatever it loads before a fault.

#include "compiler/compile.h"
#include "compiler/hex_file.h"
#include "compiler/verify.h"
#include "fuzz_support.h"
#include "intel_hex_reader.h"
#include "label_count.h"
#include "model/item.h"
#include "model/program_file.h"
#include "model/program_set.h"
#include "model/texts.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace zunavrex;
using zunavrex::fuzz::ReadFile;
using zunavrex::fuzz::WorkPath;
using zunavrex::fuzz::WriteFile;

namespace {

// Enough lines to overflow the image (12000 three-byte lines), few enough to stay quick.
constexpr std::size_t kMaxLines = 12000;

class Bytes {
  public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Empty() const { return pos_ >= size_; }
    std::uint8_t Next() { return pos_ < size_ ? data_[pos_++] : 0; }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

const char* const kNames[] = {
    "A", "B", "Boucle", "boucle", "", "X ", "0123456789012345678901234567890123456789"};

void SetRawLabel(item& it, const std::string& text) {
    it.labelText.fill('\0');
    for (std::size_t i = 0; i < text.size() && i < kLabelField; ++i)
        it.labelText[i] = text[i];
}

std::string NameFrom(Bytes& in) {
    const std::uint8_t sel = in.Next();
    if (sel < 0xC0) return kNames[sel % std::size(kNames)];
    // Any bytes, up to the whole 41-byte field with no terminator.
    std::string s;
    const int length = sel & 0x3F;
    for (int i = 0; i < length && i < static_cast<int>(kLabelField); ++i)
        s += static_cast<char>(in.Next());
    return s;
}

void SetFlags(item& it, std::uint8_t mask) {
    it.dc1 = mask & 1;
    it.dc1Plus = (mask >> 1) & 1;
    it.dc2 = (mask >> 2) & 1;
    it.dc2Plus = (mask >> 3) & 1;
    it.stepper = (mask >> 4) & 1;
}

ProgramSet Decode(const std::uint8_t* data, std::size_t size) {
    static const std::int32_t kCodes[] = {acStop, acStepper, acDcStart,   acWait,  acCall, acReturn,
                                          acJump, acDebug,   acFreewheel, acLabel, acEnd};
    ProgramSet set;
    Bytes in(data, size);
    std::size_t total = 0;
    int number = 1;
    while (!in.Empty() && total < kMaxLines) {
        const std::uint8_t op = in.Next();
        const int p = op & 0x0F;
        const int kind = op >> 4;
        item it;
        it.number = number++;
        if (kind <= 10) {
            it.code = kCodes[kind];
            switch (it.code) {
            case acStop:
            case acFreewheel:
            case acDcStart:
                SetFlags(it, in.Next());
                break;
            case acStepper:
                it.steps = static_cast<std::int8_t>(in.Next());
                it.speed = in.Next();
                break;
            case acWait:
                it.delay = static_cast<std::uint32_t>(in.Next() << 8 | in.Next());
                break;
            case acCall:
            case acJump:
            case acLabel:
                SetRawLabel(it, NameFrom(in));
                break;
            case acDebug:
                it.debugOn = in.Next();
                break;
            default:
                break;
            }
        } else if (kind == 11) {
            std::uint8_t raw[kItemBytes];
            for (std::uint8_t& b : raw)
                b = in.Next();
            it = DecodeItem(raw);
        } else if (kind == 12) {
            std::uint32_t code = 0;
            for (int k = 0; k < 4; ++k)
                code |= std::uint32_t{in.Next()} << (8 * k);
            it.code = static_cast<std::int32_t>(code);
        } else if (kind == 13) {
            const int times = in.Next() << 8 | in.Next();
            if (set.Count(p) == 0) continue;
            const item last = set.Items(p).back();
            for (int k = 0; k < times && total < kMaxLines; ++k, ++total)
                set.Append(p, last);
            continue;
        } else {
            it.code = kind == 14 ? acLabel : acCall;
            SetRawLabel(it, kNames[in.Next() % 4]);
        }
        set.Append(p, it);
        ++total;
    }
    return set;
}

// The compiler's rules, written again: pass 1 records the first offset of every label and
// stops past the image or at an unknown code; pass 2 emits the byte code.
struct ModelCompile {
    bool ok = true;
    std::vector<std::string> report;
    std::vector<std::uint8_t> image = std::vector<std::uint8_t>(0x8000, 0xFF);
    StartTable starts{}; // entries the compile never reaches stay 0
};

int Size(std::int32_t code) {
    switch (code) {
    case acLabel:
        return 0;
    case acReturn:
    case acEnd:
        return 1;
    case acStop:
    case acDcStart:
    case acDebug:
    case acFreewheel:
        return 2;
    case acStepper:
    case acWait:
    case acCall:
    case acJump:
        return 3;
    default:
        return -1;
    }
}

std::string Label(const item& it) {
    std::string s;
    for (char c : it.labelText) {
        if (c == '\0') break;
        s += c;
    }
    return s;
}

std::uint8_t B(std::uint8_t flag, int bit) {
    return static_cast<std::uint8_t>((flag ? 1 : 0) << bit);
}

ModelCompile CompileByTheRules(const ProgramSet& set) {
    ModelCompile m;
    std::map<std::string, int> labels;
    int offset = 0;
    [&] {
        for (int p = 0; p < kProgramCount; ++p)
            for (const item& it : set.Items(p)) {
                if (offset > 0x7FFF) {
                    m.report.push_back(SizeMessage());
                    return;
                }
                if (it.code == acLabel) labels.emplace(Label(it), offset);
                if (Size(it.code) < 0) {
                    m.report.push_back(UnknownCodeMessage(it.code));
                    return;
                }
                offset += Size(it.code);
            }
    }();
    offset = 0;
    for (int p = 0; p < kProgramCount; ++p) {
        m.starts[p] = set.Count(p) ? static_cast<std::uint16_t>(offset) : 0x7FFF;
        int line = 0;
        for (const item& it : set.Items(p)) {
            ++line;
            if (offset > 0x7FFF) {
                m.report.push_back(SizeMessage());
                m.ok = false;
                return m;
            }
            const int size = Size(it.code);
            if (size < 0) {
                m.report.push_back(UnknownCodeMessage(it.code));
                continue;
            }
            if (offset + size > 0x8000) {
                m.report.push_back(SizeMessage());
                m.ok = false;
                return m;
            }
            std::vector<std::uint8_t> bytes;
            switch (it.code) {
            case acStop:
            case acFreewheel:
                bytes = {static_cast<std::uint8_t>(it.code),
                         static_cast<std::uint8_t>(B(it.dc1, 0) | B(it.dc2, 1) | B(it.stepper, 2))};
                break;
            case acStepper:
                bytes = {1, static_cast<std::uint8_t>(it.steps), it.speed};
                break;
            case acDcStart:
                bytes = {2, static_cast<std::uint8_t>(B(it.dc1, 0) | B(it.dc1Plus, 1) |
                                                      B(it.dc2, 2) | B(it.dc2Plus, 3))};
                break;
            case acWait:
                bytes = {3, static_cast<std::uint8_t>((it.delay >> 8) & 0xFF),
                         static_cast<std::uint8_t>(it.delay & 0xFF)};
                break;
            case acCall:
            case acJump: {
                const auto found = labels.find(Label(it));
                if (found == labels.end()) {
                    m.report.push_back(UndefinedLabelMessage(Label(it), p, line));
                    m.ok = false;
                    return m;
                }
                bytes = {static_cast<std::uint8_t>(it.code),
                         static_cast<std::uint8_t>(found->second >> 8),
                         static_cast<std::uint8_t>(found->second & 0xFF)};
                break;
            }
            case acReturn:
                bytes = {5};
                break;
            case acDebug:
                bytes = {7, static_cast<std::uint8_t>(it.debugOn ? 1 : 0)};
                break;
            case acEnd:
                bytes = {0xFF};
                break;
            default:
                break;
            }
            FUZZ_CHECK(static_cast<int>(bytes.size()) == size);
            for (std::uint8_t b : bytes)
                m.image.at(offset++) = b;
        }
    }
    return m;
}

void CheckTexts(const ProgramSet& set) {
    for (int p = 0; p < kProgramCount; ++p) {
        const auto& lines = set.Items(p);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const item& it = lines[i];
            const int n = static_cast<int>(i) + 1;
            // A run of repeated lines is checked at its first and at the program's last line.
            if (i > 0 && i + 1 < lines.size() && it == lines[i - 1]) continue;
            const std::string label = LabelOf(it);
            FUZZ_CHECK(label.size() <= kLabelField && label == Label(it));
            const std::string text = Describe(it);
            const bool known = Size(it.code) >= 0;
            FUZZ_CHECK(IsKnownCode(it.code) == known);
            FUZZ_CHECK(known != text.empty());
            if (it.code == acLabel || it.code == acCall || it.code == acJump)
                FUZZ_CHECK(text.size() >= label.size() &&
                           text.compare(text.size() - label.size(), label.size(), label) == 0);
            FUZZ_CHECK(ListingLine(n, it) == "ligne:" + std::to_string(n) + " ->" + text);
            FUZZ_CHECK(UnknownCodeMessage(it.code) ==
                       "Erreur de logique interne (Code inconnu:" + std::to_string(it.code) + ")");
        }
    }
}

void CheckVerify(const ProgramSet& set) {
    const VerifyResult v = Verify(set);
    std::map<std::string, int> definitions;
    long long total = 0;
    int unknown = 0;
    for (int p = 0; p < kProgramCount; ++p)
        for (const item& it : set.Items(p)) {
            if (it.code == acLabel) ++definitions[Label(it)];
            if (Size(it.code) < 0)
                ++unknown;
            else
                total += Size(it.code);
        }
    int labelErrors = 0;
    for (int p = 0; p < kProgramCount; ++p)
        for (const item& it : set.Items(p)) {
            const auto found = definitions.find(Label(it));
            const int defs = found == definitions.end() ? 0 : found->second;
            if ((it.code == acCall || it.code == acJump) && defs == 0) ++labelErrors;
            if (it.code == acLabel && defs >= 2) ++labelErrors;
        }
    // CountLabelDefinitions walks every line, so only a few names are checked with it.
    int checked = 0;
    for (const auto& [name, defs] : definitions) {
        if (++checked > 8) break;
        FUZZ_CHECK(test::CountLabelDefinitions(set, name) == defs);
    }
    FUZZ_CHECK(test::CountLabelDefinitions(set, "\x01never defined") ==
               (definitions.count("\x01never defined") ? definitions.at("\x01never defined") : 0));
    const int expected = labelErrors + (total > 0x7FFF ? 1 : 0);

    // The error lines the report holds: every label line and the size line.
    int errorLines = 0;
    int unknownLines = 0;
    for (const std::string& line : v.lines) {
        if (line.rfind("Le label <", 0) == 0 || line == SizeMessage()) ++errorLines;
        if (line.rfind("Erreur de logique interne (Code inconnu:", 0) == 0) ++unknownLines;
    }
    FUZZ_CHECK(v.ErrorCount == expected);
    FUZZ_CHECK(errorLines == expected);
    FUZZ_CHECK(unknownLines == unknown);
    FUZZ_CHECK(v.lines.size() >= 2 && v.lines.front() == "D\xE9"
                                                         "but de la v\xE9"
                                                         "rification");
    const std::string summary =
        expected == 0 ? std::string("Pas d'erreur dans les programmes")
                      : std::to_string(expected) + (expected > 1 ? " erreurs trouv\xE9"
                                                                   "es"
                                                                 : " erreur trouv\xE9"
                                                                   "e");
    FUZZ_CHECK(v.lines.back() == summary);
    int okLines = 0;
    for (const std::string& line : v.lines)
        okLines += line == "V\xE9"
                           "rification des labels : OK" ||
                   line == "V\xE9"
                           "rification finale : OK";
    FUZZ_CHECK(okLines == (labelErrors == 0 ? 1 : 0) + (expected == 0 ? 1 : 0));
}

void CheckHex(const Image& image, const StartTable& starts) {
    const std::string templ = WorkPath("robot.hxx");
    const std::string output = WorkPath("out.hex");
    static const std::string kTemplate = ":0400000001020304F2\r\n";
    static const bool written = (WriteFile(templ, kTemplate), true);
    (void)written;
    const Result r = WriteHexFile(output, templ, starts, image);
    FUZZ_CHECK(r.ok && r.errors.empty());
    const std::string text = ReadFile(output);
    FUZZ_CHECK(text.compare(0, kTemplate.size(), kTemplate) == 0);
    const auto records = fuzz::ReadHexRecords(std::string_view(text).substr(kTemplate.size()));
    FUZZ_CHECK(records.has_value());
    const auto content = fuzz::ReadCompiledRecords(*records);
    FUZZ_CHECK(content.has_value());
    FUZZ_CHECK(content->starts == starts);
    FUZZ_CHECK(std::equal(content->image.begin(), content->image.end(), image.bytes.begin()));
}

ProgramSet Load(const std::uint8_t* data, std::size_t size) {
    const std::string path = WorkPath("input.pgm");
    WriteFile(path, std::string_view(reinterpret_cast<const char*>(data), size));
    ProgramSet set;
    LoadPrograms(set, path);
    return set;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const bool programFile =
        size >= 8 && data[0] == 0 && data[1] == 0 && data[2] == 0 && data[3] == 0;
    const ProgramSet set = programFile ? Load(data, size) : Decode(data, size);
    CheckTexts(set);
    CheckVerify(set);

    // The image lies on the heap, so that a write past the 32768 bytes lands in a red zone.
    std::vector<std::string> report;
    const Compilation compiled =
        CompilePrograms(set, [&report](const std::string& line) { report.push_back(line); });
    const bool ok = compiled.ok;
    const Image* image = compiled.image.get();
    const StartTable& starts = compiled.starts;
    const LabelTable& labels = compiled.labels;

    const ModelCompile model = CompileByTheRules(set);
    FUZZ_CHECK(ok == model.ok);
    FUZZ_CHECK(report == model.report);
    FUZZ_CHECK(starts == model.starts);
    FUZZ_CHECK(std::equal(model.image.begin(), model.image.end(), image->bytes.begin()));
    if (ok) {
        // Every call and jump resolved to the first definition of its label.
        for (int p = 0; p < kProgramCount; ++p)
            for (const item& it : set.Items(p))
                if (it.code == acCall || it.code == acJump) {
                    int offset = -1;
                    FUZZ_CHECK(labels.Find(LabelView(it), offset));
                    FUZZ_CHECK(offset >= 0 && offset < kImageSize);
                }
        for (std::uint16_t s : starts)
            FUZZ_CHECK(s < kImageSize);
    }
    // The compile command's road, from the file's records as read, gives the same compile.
    if (programFile) {
        ProgramFileView view;
        if (ReadProgramFile(WorkPath("input.pgm"), view).ok) {
            std::vector<std::string> again;
            const Compilation fromFile =
                CompilePrograms(view, [&again](const std::string& line) { again.push_back(line); });
            FUZZ_CHECK(fromFile.ok == ok && again == report && fromFile.starts == starts);
            FUZZ_CHECK(fromFile.image->bytes == image->bytes);
        }
    }
    // The writer takes any image and table, also those of a compile that stopped.
    CheckHex(*image, starts);
    return 0;
}
