// Any bytes through the one Windows-1252 codec, which carries every text that enters or
// leaves the core (label names typed in the editor, every line zunavrexc prints). Every byte
// string has a UTF-8 form that decodes back to it; a UTF-8 text decodes exactly when it is
// valid UTF-8 made of characters the code page has, and then encodes back to itself.

#include "fuzz_support.h"
#include "model/cp1252.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace zunavrex;

namespace {

// Strict UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF), as code points.
std::optional<std::vector<char32_t>> CodePoints(std::string_view s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const int extra = b < 0x80                 ? 0
                          : b >= 0xC2 && b <= 0xDF ? 1
                          : b >= 0xE0 && b <= 0xEF ? 2
                          : b >= 0xF0 && b <= 0xF4 ? 3
                                                   : -1;
        if (extra < 0 || i + extra >= s.size()) return std::nullopt;
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto cb = static_cast<unsigned char>(s[i + k]);
            if ((cb & 0xC0) != 0x80) return std::nullopt;
            c = c << 6 | (cb & 0x3F);
        }
        if ((extra == 2 && c < 0x800) || (extra == 3 && (c < 0x10000 || c > 0x10FFFF)) ||
            (c >= 0xD800 && c <= 0xDFFF))
            return std::nullopt;
        out.push_back(c);
        i += 1 + extra;
    }
    return out;
}

// The characters of the code page: what its 256 bytes decode to.
const std::set<char32_t>& CodePage() {
    static const std::set<char32_t> chars = [] {
        std::set<char32_t> s;
        for (int b = 0; b < 256; ++b) {
            const auto points = CodePoints(Cp1252ToUtf8(std::string(1, static_cast<char>(b))));
            if (!points || points->size() != 1)
                fuzz::Fail(__FILE__, __LINE__, "a byte without one character");
            s.insert(points->front());
        }
        return s;
    }();
    return chars;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    FUZZ_CHECK(CodePage().size() == 256); // 256 bytes, 256 different characters

    const std::string utf8 = Cp1252ToUtf8(bytes);
    const auto points = CodePoints(utf8);
    FUZZ_CHECK(points && points->size() == size);
    const auto back = Utf8ToCp1252(utf8);
    FUZZ_CHECK(back && *back == bytes);

    const auto decoded = Utf8ToCp1252(bytes);
    const auto input = CodePoints(bytes);
    bool representable = input.has_value();
    if (input)
        for (char32_t c : *input)
            representable = representable && CodePage().count(c);
    FUZZ_CHECK(decoded.has_value() == representable);
    if (decoded) FUZZ_CHECK(Cp1252ToUtf8(*decoded) == bytes);
    return 0;
}
