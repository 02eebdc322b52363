#pragma once
// The one way the catalogs fill a whole sentence: numbered placeholders %1 to %9.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace zunavrex {

// `text` with %1, %2, ... replaced by the arguments, in one pass, so that an argument holding
// a '%' is copied as it is; a placeholder with no argument stays as written.
std::string FillText(const std::string& text, std::initializer_list<std::string_view> arguments);
std::string FillText(const std::string& text, const std::vector<std::string>& arguments);
// The same, appended to `out`: for texts made by the thousand (listing lines), which then need
// no string of their own.
void AppendFilledText(std::string& out, std::string_view text,
                      std::initializer_list<std::string_view> arguments);

} // namespace zunavrex
