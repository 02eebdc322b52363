#pragma once
// Why a file could not be read or written, in French: the cause a message gives beside its
// text.

#include <string>

namespace zunavrex {

// The cause of an errno value (or ReplacementFile::kNotRegularFile), Windows-1252.
std::string FileCause(int error);

} // namespace zunavrex
