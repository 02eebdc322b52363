#pragma once
// What a name leads to, for a choice between names (which of two places holds a file). The
// answer may be out of date as soon as it is given: a file is then opened and read through
// InputFile, which judges the file it opened.

#include <string>

namespace zunavrex {

// True when something has this name, a symbolic link that leads nowhere included.
bool NameIsTaken(const std::string& path);
// True when the name leads to an existing file of any kind, symbolic links followed.
bool NameLeadsToAFile(const std::string& path);

} // namespace zunavrex
