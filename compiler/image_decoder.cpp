/*
 * Turns a start table and an image back into program lines, taking the two directly or from HEX
 * text or a HEX file. Decoder::Run checks the table, then decodes the image one program's region
 * after another, noting where instructions start and where calls and jumps aim. Targets are judged
 * only after the last region and its closing end lines, because a jump may aim forward. Assemble
 * then numbers the lines and puts labels at the targeted ones. The first refusal ends the work.
 */
#include "compiler/image_decoder.h"

#include "compiler/compiler_texts.h"
#include "compiler/hex_reader.h"
#include "compiler/instruction_decoder.h"

#include <algorithm>
#include <bitset>
#include <memory>
#include <vector>

namespace zunavrex {

namespace {

// Fills the digits from the right, so a short value gets leading zeros: Hex(0x1A, 4) gives "001A".
// Digits beyond the width asked for are dropped.
std::string Hex(unsigned value, int digits) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string s(static_cast<std::size_t>(digits), '0');
    for (int i = digits - 1; i >= 0; --i, value >>= 4)
        s[static_cast<std::size_t>(i)] = kDigits[value & 0xF];
    return s;
}

// An offset in the image, as the messages give it.
std::string Offset(int offset) {
    return Hex(static_cast<unsigned>(offset), 4);
}

DecodeResult Failure(std::string text) {
    return DecodeResult::Failure(ImportMessage(std::move(text)));
}

// One decoded instruction and where it lies.
struct Line {
    int offset = 0;
    int program = 0;
    int target = -1; // for calls and jumps
    item it;
};

// Serves a single Run: the lines and bit sets fill up as it goes and are not cleared. The table
// and the image are held by reference, so both must outlive it.
class Decoder {
  public:
    Decoder(const StartTable& starts, const Image& image) : starts_(starts), image_(image) {}

    DecodeResult Run() {
        // A start of 0xFFFF is not kNoProgram, so it is listed here; CheckTable has to refuse it
        // before it can bound a region.
        for (int p = 0; p < kProgramCount; ++p)
            if (starts_[p] != kNoProgram) programs_.push_back(p);
        if (std::string why = CheckTable(); !why.empty()) return Failure(why);
        lines_.reserve(kImageSize / 2);
        for (std::size_t k = 0; k < programs_.size(); ++k) {
            const int p = programs_[k];
            const bool last = k + 1 == programs_.size();
            // A region ends where the next listed program starts, skipping programs without a
            // start. With starts 0, 0x7FFF and 0x0120, program 0 covers 0 to 0x011F and program 2
            // begins at 0x0120.
            const int end = last ? kImageSize : starts_[programs_[k + 1]];
            const int next = last ? -1 : programs_[k + 1];
            if (std::string why = DecodeRegion(p, starts_[p], end, next); !why.empty())
                return Failure(why);
        }
        // Has to come before CheckTargets: it marks offsets in the 0xFF tail as boundaries,
        // without which a jump into that tail would be refused.
        if (!programs_.empty()) FinishLastProgram();
        if (std::string why = CheckTargets(); !why.empty()) return Failure(why);
        DecodeResult result{ProgramSet{}};
        Assemble(result.value);
        return result;
    }

  private:
    // Starts in program order, from 0, none past the image: the layout the compiler writes.
    std::string CheckTable() const {
        if (std::all_of(starts_.begin(), starts_.end(), [](auto s) { return s == 0xFFFF; }))
            return ImportNoTable();
        if (programs_.empty()) {
            const auto* b = image_.bytes.data();
            const auto* code = std::find_if(b, b + kImageSize, [](auto v) { return v != 0xFF; });
            if (code == b + kImageSize) return {};
            return ImportCodeWithoutProgram(Offset(static_cast<int>(code - b)));
        }
        int previous = -1;
        for (int p : programs_) {
            const int start = starts_[p];
            if (start >= kImageSize) return ImportStartOutsideImage(p, Offset(start));
            if (previous < 0 && start != 0) return ImportFirstNotAtZero(p, Offset(start));
            // Equal starts pass: the earlier program then has an empty region, and Assemble gives
            // it a lone label.
            if (previous >= 0 && start < starts_[previous])
                return ImportStartBefore(p, Offset(start), previous, Offset(starts_[previous]));
            previous = p;
        }
        return {};
    }

    // The lines of program p from `start` to `end`; `next` is the program starting at `end`,
    // or -1 for the last program, which stops after its last byte that is not 0xFF.
    std::string DecodeRegion(int p, int start, int end, int next) {
        int stop = end;
        if (next < 0) {
            // The trim may cut off an operand that is itself 0xFF. If the last instruction is two
            // bytes at 0x0010 with operand 0xFF, stop becomes 0x0011; the loop still decodes it
            // whole, since the size is tested against `end`, and finishes at 0x0012.
            while (stop > start && image_.bytes[static_cast<std::size_t>(stop - 1)] == 0xFF)
                --stop;
        }
        int offset = start;
        const std::uint8_t* b = image_.bytes.data();
        while (offset < stop) {
            const Instruction* instruction = InstructionAt(b[offset]);
            if (!instruction) return ImportNotInstruction(Hex(b[offset], 2), Offset(offset), p);
            const int size = instruction->size;
            // Tested before DecodeInstruction is handed `size` bytes, which could otherwise run
            // into the next program or past the image array.
            if (offset + size > end) {
                if (next < 0) return ImportPastEnd(Offset(offset), p);
                return ImportStartInside(next, Offset(end), Offset(offset), p);
            }
            const DecodedInstruction decoded =
                DecodeInstruction(b + offset, static_cast<std::size_t>(size));
            if (decoded.oddOperand >= 0)
                return ImportBadOperand(Offset(offset), p,
                                        Hex(static_cast<unsigned>(decoded.oddOperand), 2));
            Line line;
            line.offset = offset;
            line.program = p;
            line.target = decoded.target;
            line.it = decoded.line;
            boundary_[static_cast<std::size_t>(offset)] = true;
            // The target may still lie past the image here; targeted_ has 0x10000 bits, so it can
            // be marked before CheckTargets refuses it.
            if (line.target >= 0) targeted_[static_cast<std::size_t>(line.target)] = true;
            lines_.push_back(line);
            offset += size;
        }
        end_ = offset;
        return {};
    }

    // The last program's tail is all 0xFF: end lines up to the furthest target that lies in
    // it, so that a label can stand there, then one more end line when the image has room.
    void FinishLastProgram() {
        const int p = programs_.back();
        int end = end_;
        // Searches down from the image's last byte, so the first hit is the furthest target,
        // whichever program aims there. With end_ at 0x0020 and a target at 0x0023, four end lines
        // follow, at 0x0020 to 0x0023; with no target beyond end_, just one.
        for (int t = kImageSize - 1; t > end; --t)
            if (targeted_[static_cast<std::size_t>(t)]) {
                end = t;
                break;
            }
        for (int offset = end_; offset <= end && offset < kImageSize; ++offset) {
            Line line;
            line.offset = offset;
            line.program = p;
            line.it.code = acEnd;
            boundary_[static_cast<std::size_t>(offset)] = true;
            lines_.push_back(line);
        }
    }

    std::string CheckTargets() const {
        for (const Line& line : lines_) {
            if (line.target < 0) continue;
            const bool call = line.it.code == acCall;
            // The range comes first because boundary_ has only kImageSize bits.
            if (line.target >= kImageSize)
                return ImportTargetOutside(call, Offset(line.offset), line.program,
                                           Offset(line.target));
            if (!boundary_[static_cast<std::size_t>(line.target)])
                return ImportTargetNotBoundary(call, Offset(line.offset), line.program,
                                               Offset(line.target));
        }
        return {};
    }

    // Walks lines_ once with a single cursor, which relies on the lines standing in the same
    // program order as programs_.
    void Assemble(ProgramSet& programs) {
        std::bitset<kImageSize> labelled;
        const auto add = [&](int p, item it) {
            it.number = programs.Count(p) + 1;
            programs.Append(p, it);
        };
        const auto addLabel = [&](int p, int offset) {
            item it;
            it.code = acLabel;
            SetLabel(it, OffsetLabel(offset));
            add(p, it);
            labelled[static_cast<std::size_t>(offset)] = true;
        };
        std::size_t next = 0;
        for (int p : programs_) {
            // A program whose region is empty gets a label as its one line, since a program
            // without lines would have no start of its own in the table.
            if (next == lines_.size() || lines_[next].program != p) {
                addLabel(p, starts_[p]);
                continue;
            }
            for (; next < lines_.size() && lines_[next].program == p; ++next) {
                const auto offset = static_cast<std::size_t>(lines_[next].offset);
                // When an empty program before this one shares the offset, its label already
                // stands there and serves the jumps, so no second one is added.
                if (targeted_[offset] && !labelled[offset]) addLabel(p, lines_[next].offset);
                add(p, lines_[next].it);
            }
        }
    }

    const StartTable& starts_;
    const Image& image_;
    std::vector<int> programs_;        // the programs with a start, in program order
    std::vector<Line> lines_;          // in image order
    // Also holds the end lines added in the last program's tail.
    std::bitset<kImageSize> boundary_; // offsets where an instruction starts
    std::bitset<0x10000> targeted_;    // offsets some call or jump aims at
    int end_ = 0;                      // where the last decoded region stopped
};

} // namespace

DecodeResult DecodeImage(const StartTable& starts, const Image& image) {
    return std::make_unique<Decoder>(starts, image)->Run();
}

// A reading failure is passed on with the reader's own message; only a decoding failure is
// captioned as an import error.
DecodeResult ImportHex(std::string_view text) {
    const HexReadResult hex = ReadHex(text);
    if (!hex.ok) return DecodeResult::Failure(hex.Error());
    return DecodeImage(hex.value.starts, hex.value.image);
}

namespace {

// ReadHexFile has already put the path in its own failures; a decoding failure knows no file, so
// it gets the path here.
DecodeResult DecodedHex(const std::unique_ptr<HexReadResult>& hex, const std::string& path) {
    if (!hex->ok) return DecodeResult::Failure(hex->Error());
    DecodeResult decoded = DecodeImage(hex->value.starts, hex->value.image);
    if (!decoded.ok) decoded.Error().file = path;
    return decoded;
}

} // namespace

DecodeResult ImportHexFile(const std::string& path) {
    return DecodedHex(std::make_unique<HexReadResult>(ReadHexFile(path)), path);
}

// When `eachPiece` gives false, the reading fails and nothing is decoded.
DecodeResult ImportHexFile(InputFile& file, const std::string& path,
                           const std::function<bool(std::string_view)>& eachPiece) {
    return DecodedHex(std::make_unique<HexReadResult>(ReadHexFile(file, path, eachPiece)), path);
}

} // namespace zunavrex
