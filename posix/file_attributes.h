#pragma once
// What a user set on a file beyond its content: owner and group, permission bits, extended
// attributes (the ACL among them). Carried from an earlier file to the one that replaces it.

#include <sys/stat.h>

#include <string>

namespace zunavrex {

// Gives the open file `fd` the owner, group and permission bits in `earlier` and the extended
// attributes of the file at `earlierPath`. What the process may not set (another owner, a
// group it is not in, trusted attributes) is left as the new file has it.
void KeepAttributes(int fd, const struct stat& earlier, const std::string& earlierPath);

} // namespace zunavrex
