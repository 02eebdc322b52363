// The way back from a HEX file: whatever set compiles comes back from its HEX text with the
// same bytes, and whatever bytes arrive, the importer never crashes and, when it accepts them,
// gives programs that compile to exactly the table and image it read.
//
// The first byte chooses what the rest is:
//   0  the choices of a random compilable set (tests/compiler/random_programs.h)
//   1  a HEX text, imported as the editor and zunavrexc import it
//   2  a start table (32 bytes, high byte first) and the image's first bytes, decoded directly

#include "compiler/compile.h"
#include "compiler/hex_file.h"
#include "compiler/hex_reader.h"
#include "compiler/image_decoder.h"
#include "fuzz_support.h"
#include "random_programs.h"

#include <string_view>

using namespace zunavrex;

namespace {

const Report kIgnore = [](const std::string&) {};

// Compiling what the decoder gave must give back exactly what it decoded.
void CheckRecompiles(const StartTable& starts, const Image& image, const ProgramSet& programs) {
    const Compilation again = CompilePrograms(programs, kIgnore);
    FUZZ_CHECK(again.ok);
    FUZZ_CHECK(again.starts == starts);
    FUZZ_CHECK(again.image->bytes == image.bytes);
}

void RoundTrip(const std::uint8_t* data, std::size_t size) {
    std::size_t pos = 0;
    // Past the input every choice is the last one, which keeps sets small and ends every loop.
    const auto next = [&](std::uint32_t n) -> std::uint32_t {
        if (pos >= size) return n - 1;
        std::uint32_t v = data[pos++];
        if (n > 256 && pos < size) v = v << 8 | data[pos++];
        return v % n;
    };
    const ProgramSet set = test::RandomCompilableSet(next);
    const Compilation first = CompilePrograms(set, kIgnore);
    FUZZ_CHECK(first.ok);
    const DecodeResult imported = ImportHex(HexRecords(first.starts, *first.image));
    FUZZ_CHECK(imported.ok);
    CheckRecompiles(first.starts, *first.image, imported.value);
}

void AnyText(std::string_view text) {
    const HexReadResult hex = ReadHex(text);
    const DecodeResult imported = ImportHex(text);
    FUZZ_CHECK(imported.ok <= hex.ok);
    if (imported.ok) CheckRecompiles(hex.value.starts, hex.value.image, imported.value);
    if (!imported.ok) FUZZ_CHECK(!imported.Error().text.empty());
}

void AnyImage(const std::uint8_t* data, std::size_t size) {
    StartTable starts;
    starts.fill(kNoProgram);
    Image image;
    std::size_t pos = 0;
    for (int p = 0; p < kProgramCount && pos + 1 < size; ++p, pos += 2)
        starts[static_cast<std::size_t>(p)] =
            static_cast<std::uint16_t>(data[pos] << 8 | data[pos + 1]);
    for (std::size_t k = 0; pos < size && k < image.bytes.size(); ++k, ++pos)
        image.bytes[k] = data[pos];
    const DecodeResult decoded = DecodeImage(starts, image);
    if (decoded.ok)
        CheckRecompiles(starts, image, decoded.value);
    else
        FUZZ_CHECK(!decoded.Error().text.empty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    switch (data[0] % 3) {
    case 0:
        RoundTrip(data + 1, size - 1);
        break;
    case 1:
        AnyText(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
        break;
    default:
        AnyImage(data + 1, size - 1);
        break;
    }
    return 0;
}
