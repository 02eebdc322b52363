#include "model/visible_text.h"

#include "model/cp1252.h"

namespace zunavrex {

namespace {

bool IsControl(unsigned char b) {
    return b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

} // namespace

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
