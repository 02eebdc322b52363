#pragma once
// Whether an output would overwrite one of the inputs it is made from.

#include <string>

namespace zunavrex {

// True when `output` names the file `input` names: the same device and inode (also through a
// symbolic or hard link, another path, /proc/self/fd or a bind mount), or, when neither exists
// yet, the same name in the same folder.
bool SameFile(const std::string& output, const std::string& input);

} // namespace zunavrex
