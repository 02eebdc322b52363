/*
 * Builds JSON text from bytes that may not be UTF-8. Utf8SequenceAt decodes one character at a
 * time; both writers step through their input by the length it returns and treat 0 as an invalid
 * byte.
 */
#include "cli/json_text.h"

#include <cstdint>

namespace zunavrex {

std::size_t Utf8SequenceAt(std::string_view text, std::size_t i, char32_t& code) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b = byte(i);
    std::size_t n = 0;
    char32_t min = 0;
    if (b < 0x80) {
        code = b;
        return 1;
    }
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of characters below
    // 0x80.
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
        code = b & 0x1F;
        min = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        code = b & 0x0F;
        min = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        code = b & 0x07;
        min = 0x10000;
    } else {
        return 0;
    }
    // Checked before the loop reads further bytes, so a sequence cut off by the end of the text is
    // refused without reading past it.
    if (i + n > text.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: C3 A9 gives 3 << 6 | 0x29, which is 0xE9.
        code = code << 6 | (byte(i + k) & 0x3F);
    }
    // Refuses overlong forms and surrogates: E0 80 AF decodes to 0x2F, below the minimum 0x800,
    // and ED A0 80 to 0xD800.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return n;
}

namespace {

void Escape(std::string& out, char32_t code) {
    static const char kHex[] = "0123456789abcdef";
    out += "\\u00";
    out += kHex[(code >> 4) & 0xF];
    out += kHex[code & 0xF];
}

} // namespace

std::string JsonString(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        char32_t code = 0;
        const std::size_t n = Utf8SequenceAt(text, i, code);
        if (n == 0) {
            out += "\xEF\xBF\xBD"; // U+FFFD
            // Skips a single byte, so a valid character after a broken one survives: E9 41 gives
            // U+FFFD, then A.
            ++i;
            continue;
        }
        switch (code) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        default:
            if (code < 0x20 || (code >= 0x7F && code <= 0x9F))
                Escape(out, code);
            else
                out.append(text.substr(i, n));
        }
        i += n;
    }
    out += '"';
    return out;
}

std::string JsonFileMembers(std::string_view name) {
    std::string out = "\"file\":" + JsonString(name);
    bool valid = true;
    for (std::size_t i = 0; i < name.size() && valid;) {
        char32_t code = 0;
        const std::size_t n = Utf8SequenceAt(name, i, code);
        valid = n > 0;
        i += n;
    }
    if (valid) return out;
    static const char kHex[] = "0123456789abcdef";
    out += ",\"file_hex\":\"";
    for (const char c : name) {
        const auto b = static_cast<unsigned char>(c);
        out += kHex[b >> 4];
        out += kHex[b & 0xF];
    }
    out += '"';
    return out;
}

} // namespace zunavrex
