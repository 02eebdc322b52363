#pragma once
// The one Windows-1252 codec. Every text inside the core is Windows-1252 bytes; it becomes
// UTF-8, or a QString one character per byte, only where it leaves the core.

#include <optional>
#include <string>
#include <string_view>

namespace zunavrex {

// Every byte has a character: the five bytes Windows-1252 leaves unassigned (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) map to the control characters of the same value, as Windows itself does.
std::string Cp1252ToUtf8(std::string_view text);

// The character of one byte, by the same table: every byte's code point lies below 0x10000.
char32_t Cp1252CodePoint(char byte);

// Nothing when the text holds a character Windows-1252 cannot hold, or is not valid UTF-8.
std::optional<std::string> Utf8ToCp1252(std::string_view text);

// A user text as a catalog writes it in the source (UTF-8, French), in Windows-1252 and in the
// language of this process (model/language.h): `context` is the catalog's name, as the
// translation files group the texts. Each catalog calls it once per text; the tests hold every
// text to its bytes. The translation tools find the texts by this name.
std::string CatalogText(std::string_view context, std::string_view utf8);

} // namespace zunavrex
