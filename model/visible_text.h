#pragma once
// Texts shown where a control character would act instead of showing: a label may hold any
// byte, and ESC, CR or LF would run terminal escapes or break a listing line in two.

#include <string>
#include <string_view>

namespace zunavrex {

// Windows-1252 with every control byte (below 0x20, 0x7F, and the five bytes the code page
// leaves to the C1 controls) written as a visible escape, \x1B for ESC.
std::string EscapedControls(std::string_view cp1252);

// The same text in UTF-8, appended to `utf8`: EscapedControls then Cp1252ToUtf8 in one pass,
// each run of printable ASCII copied in one piece (a terminal's lines, without a temporary).
void AppendEscapedUtf8(std::string& utf8, std::string_view cp1252);

// The characters of a Windows-1252 text, in UTF-16, with each control byte below 0x20 and 0x7F
// shown as its symbol from the Control Pictures block (U+2400 + byte, U+2421 for DEL).
std::u16string ShownText(std::string_view cp1252);

} // namespace zunavrex
