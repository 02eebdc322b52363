#pragma once
// Whether an output would overwrite one of the inputs it is made from.

#include <string>

namespace zunavrex {

// True when `output` names the file `input` names: the same device and inode (also through a
// symbolic or hard link), or, when the output does not exist yet, the same path once both are
// resolved.
bool SameFile(const std::string& output, const std::string& input);

} // namespace zunavrex
