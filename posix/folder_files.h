#pragma once
// The files of a folder whose names end in a given extension, for the commands and windows that
// take a whole folder of a class's files.

#include <optional>
#include <string>
#include <vector>

namespace zunavrex {

// True when `path` names a folder (through symbolic links).
bool IsFolder(const std::string& path);

// The regular files (through symbolic links) of `folder` whose names end in `extension` (".pgm",
// in any case), as paths `folder` + "/" + name, in the byte order of their names. Nothing when
// the folder cannot be read; `error` then holds the errno.
std::optional<std::vector<std::string>> FilesWithExtension(const std::string& folder,
                                                           const std::string& extension,
                                                           int& error);

} // namespace zunavrex
