#pragma once
// Whether an output would overwrite one of the inputs it is made from.

#include "texts.h"

#include <string>

namespace zunavrex {

// True when `output` names the file `input` names: the same device and inode (also through a
// symbolic or hard link), or, when the output does not exist yet, the same path once both are
// resolved.
bool SameFile(const std::string& output, const std::string& input);

// The message when an output would overwrite an input is OutputIsInputMessage (texts.h).

} // namespace zunavrex
