/*
 * Converts text between Windows-1252 bytes and UTF-8, both ways from one table of 32 code points.
 * Decoding indexes the table with the byte less 0x80; encoding searches it and turns the index
 * back into the byte, so one edit to the table changes both directions. The way to UTF-8 accepts
 * any byte, while the way back gives up the whole text at the first malformed sequence or
 * character without a byte. Catalog texts are translated first and then take that second way.
 */
#include "model/cp1252.h"

#include "model/language.h"

#include <array>
#include <cstdint>

namespace zunavrex {

namespace {

// Code points of the bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Has no four-byte form, so `c` must lie below 0x10000, as the table's entries and the Latin-1
// bytes do. 0x20AC takes the last branch and gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// 0x80 to 0x9F are searched for, not cast: U+0081 is in the table and gives byte 0x81, but U+0080
// is not and gives nothing. U+20AC sits at index 0 and gives 0x80.
std::optional<char> ToByte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == c) return static_cast<char>(0x80 + i);
    return std::nullopt;
}

} // namespace

char32_t Cp1252CodePoint(char byte) {
    const auto b = static_cast<unsigned char>(byte);
    return b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : b;
}

std::string Cp1252ToUtf8(std::string_view text) {
    // Most texts are plain ASCII, which reads the same in both: copied in one piece.
    std::size_t ascii = 0;
    while (ascii < text.size() && static_cast<unsigned char>(text[ascii]) < 0x80)
        ++ascii;
    std::string out;
    // A byte from 0x80 up becomes at most three bytes, so two more for each byte after the ASCII
    // start is an upper bound and the string need not grow again.
    out.reserve(text.size() + (text.size() - ascii) * 2);
    out.append(text.data(), ascii);
    for (char ch : text.substr(ascii)) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80)
            out += ch;
        else if (b < 0xA0)
            AppendUtf8(out, kHigh[b - 0x80]);
        else
            AppendUtf8(out, b);
    }
    return out;
}

std::optional<std::string> Utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t c = 0;
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            c = b & 0x1F;
            extra = 1;
        } else if ((b & 0xF0) == 0xE0) {
            c = b & 0x0F;
            extra = 2;
        } else if ((b & 0xF8) == 0xF0) {
            c = b & 0x07;
            extra = 3;
        } else {
            return std::nullopt;
        }
        // i + extra is the index of the last continuation byte, which must lie inside the text
        // before the loop below reads it.
        if (extra > 0 && i + extra >= text.size()) return std::nullopt; // cut short
        for (int k = 1; k <= extra; ++k) {
            const auto cb = static_cast<unsigned char>(text[i + k]);
            if ((cb & 0xC0) != 0x80) return std::nullopt;
            c = (c << 6) | (cb & 0x3F);
        }
        // The smallest code point that needs each length, indexed by the number of continuation
        // bytes: C0 80 decodes to 0, below 0x80, and is refused.
        constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        if (c < kSmallest[extra]) return std::nullopt; // overlong form
        i += 1 + extra;
        const auto ch = ToByte(c);
        if (!ch) return std::nullopt;
        out += *ch;
    }
    return out;
}

std::string CatalogText(std::string_view context, std::string_view utf8) {
    const std::string_view text = TranslatedText(context, utf8);
    return Utf8ToCp1252(text).value_or(std::string(text));
}

} // namespace zunavrex
