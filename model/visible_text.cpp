/*
 * Turns Windows-1252 bytes into text in which control bytes can be seen. Two of the functions
 * share one test for control bytes and write the same four-character escape, one in UTF-8 and one
 * in the input's own code page. The third uses symbols instead and goes by its own narrower test.
 */
#include "model/visible_text.h"

#include "model/cp1252.h"

#include <cstdint>
#include <cstring>

namespace zunavrex {

namespace {

bool IsControl(unsigned char b) {
    return b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

void AppendEscape(std::string& out, unsigned char b) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const char escape[4] = {'\\', 'x', kDigits[b >> 4], kDigits[b & 0x0F]};
    out.append(escape, sizeof escape);
}

} // namespace

void AppendEscapedUtf8(std::string& out, std::string_view text) {
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end) {
        const char* const run = p;
        // Eight bytes at a time while all are printable ASCII (0x20 to 0x7E): none below 0x20
        // and none above 0x7E.
        constexpr std::uint64_t kOnes = 0x0101010101010101u;
        // A byte's top bit serves as its flag. A borrow or carry can spill into the next byte only
        // from one that is itself flagged, so the zero test stays exact.
        constexpr std::uint64_t kHighBits = 0x8080808080808080u;
        while (end - p >= 8) {
            std::uint64_t x;
            std::memcpy(&x, p, 8);
            const std::uint64_t below = (x - kOnes * 0x20) & ~x & kHighBits;
            const std::uint64_t above = ((x + kOnes * (127 - 0x7E)) | x) & kHighBits;
            if ((below | above) != 0) break;
            p += 8;
        }
        // The cast wraps bytes below 0x20 to large values, so one comparison checks both ends:
        // 0x1F gives 0xFF, 0x7F gives 0x5F, and both stop the run.
        while (p < end && static_cast<unsigned char>(*p - 0x20) < 0x5F) // 0x20 to 0x7E
            ++p;
        out.append(run, static_cast<std::size_t>(p - run));
        if (p == end) break;
        const auto b = static_cast<unsigned char>(*p++);
        if (IsControl(b)) {
            AppendEscape(out, b);
            continue;
        }
        // Only bytes from 0x80 up get here, so two or three UTF-8 bytes are enough: 0xE9 (U+00E9)
        // becomes C3 A9, 0x80 (U+20AC) becomes E2 82 AC.
        const char32_t c = Cp1252CodePoint(static_cast<char>(b));
        if (c < 0x800) {
            const char two[2] = {static_cast<char>(0xC0 | (c >> 6)),
                                 static_cast<char>(0x80 | (c & 0x3F))};
            out.append(two, 2);
        } else {
            const char three[3] = {static_cast<char>(0xE0 | (c >> 12)),
                                   static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                                   static_cast<char>(0x80 | (c & 0x3F))};
            out.append(three, 3);
        }
    }
}

std::string EscapedControls(std::string_view text) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (!IsControl(b)) {
            out += c;
            continue;
        }
        out += "\\x";
        out += kDigits[b >> 4];
        out += kDigits[b & 0x0F];
    }
    return out;
}

// Each byte gives exactly one UTF-16 unit, so positions in the result match those in the input.
// The five unassigned bytes are not replaced by a symbol here.
std::u16string ShownText(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20)
            out += static_cast<char16_t>(0x2400 + b);
        else if (b == 0x7F)
            out += u'\u2421';
        else
            out += static_cast<char16_t>(Cp1252CodePoint(c));
    }
    return out;
}

} // namespace zunavrex
