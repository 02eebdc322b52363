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

} // namespace zunavrex
