#pragma once
// JSON strings for the command line's machine-readable output.

#include <string>
#include <string_view>

namespace zunavrex {

// `text` as a JSON string, quotes included, from bytes meant as UTF-8: quotes and backslashes
// escaped, every control character (below 0x20, 0x7F and 0x80 to 0x9F) as \uXXXX or its short
// escape, and each byte that is not part of valid UTF-8 (a file name may hold any) as U+FFFD,
// so that the result is always valid JSON in valid UTF-8.
std::string JsonString(std::string_view text);

// The length of the valid UTF-8 sequence at text[i] (i < text.size()), 0 when there is none
// there; `code` is its character.
std::size_t Utf8SequenceAt(std::string_view text, std::size_t i, char32_t& code);

// A file name's JSON members: "file" and its JSON string, then, when the name is not valid
// UTF-8 (whose bytes the string gives as U+FFFD), "file_hex" and every byte of the name as two
// lower-case hexadecimal digits, so that a reader can find the very file.
std::string JsonFileMembers(std::string_view name);

} // namespace zunavrex
