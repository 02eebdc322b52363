#pragma once

#include <functional>
#include <string>

namespace zunavrex {

// Receives report lines (Windows-1252), one call per line.
using Report = std::function<void(const std::string&)>;

// "Le label <X> n'est pas défini (pgm:P ligne:L)", with P the 0-based program and L the
// 1-based line; the compiler and the verifier word an undefined label the same way.
std::string UndefinedLabelMessage(std::string_view name, int program, int line);

} // namespace zunavrex
