#pragma once

#include <functional>
#include <string>

namespace zunavrex {

// Receives report lines (Windows-1252), one call per line.
using Report = std::function<void(const std::string&)>;

} // namespace zunavrex
