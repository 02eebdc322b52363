#pragma once
// The French text of a program line, as the listing, the printout, the compiler and the
// verifier show it. All texts are Windows-1252 bytes.

#include "item.h"

#include <string>

namespace zunavrex {

std::string Describe(const item& it);
// "ligne:" + n + " ->" + the description; for an unknown code the prefix stands alone.
std::string ListingLine(int n, const item& it);
std::string UnknownCodeMessage(std::int32_t code);

} // namespace zunavrex
