#pragma once
// What the simulator knows of where the image's bytes come from: which program each offset
// belongs to (from the start table, as the robot lays programs out back to back) and, when the
// compile's source map is at hand, the line and listing text of each instruction.

#include "compiler/image.h"
#include "compiler/source_map.h"
#include "model/program_set.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zunavrex {

// It keeps a reference to the image, which must outlive it.
class ImageOrigins {
  public:
    // Programs only, for an image read back from a HEX file: an instruction's text is then
    // its description decoded from the bytes.
    ImageOrigins(const StartTable& starts, const Image& image);
    // Programs, lines and listing texts from the compile that made the image.
    ImageOrigins(const StartTable& starts, const Image& image, const SourceMap& map,
                 const ProgramSet& programs);

    // The program whose bytes hold `offset`: the one with the highest start at or below it
    // (of two programs with one start, the later one, since the first emitted nothing); -1
    // before the first program and outside the image.
    int ProgramAt(int offset) const {
        return offset >= 0 && offset < kImageSize ? owner_[static_cast<std::size_t>(offset)] : -1;
    }
    // ProgramAt for every offset of the image, for the interpreter's loop.
    const std::int8_t* Owners() const { return owner_.data(); }
    // The 1-based line whose code starts at `offset`; 0 when none is known.
    int LineAt(int offset) const;
    // The program of the line at `offset` when one is known, else ProgramAt.
    int LineProgramAt(int offset) const;
    // The listing line ("ligne:3 ->Moteur : DC1(+)"), or "0x0003 ->" and the description
    // decoded from the bytes when no line is known. Windows-1252.
    std::string_view TextAt(int offset) const;

  private:
    void FillOwners(const StartTable& starts);

    const Image* image_;
    std::array<std::int8_t, kImageSize> owner_{};
    std::vector<std::int32_t> entry_; // per offset: index into lines_, or -1
    std::vector<SourceLine> lines_;
    std::vector<std::string> texts_; // per entry of lines_
    // Decoded texts, made on first use: a HEX run touches few of the 32768 offsets.
    mutable std::unordered_map<int, std::string> decoded_;
};

} // namespace zunavrex
