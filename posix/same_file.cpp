#include "posix/same_file.h"

#include <filesystem>
#include <sys/stat.h>

namespace zunavrex {

bool SameFile(const std::string& output, const std::string& input) {
    if (output.empty() || input.empty()) return false;
    struct stat out {};
    struct stat in {};
    const bool outExists = ::stat(output.c_str(), &out) == 0;
    const bool inExists = ::stat(input.c_str(), &in) == 0;
    // Only a regular file can be overwritten; a directory or a device is refused elsewhere.
    if (inExists && !S_ISREG(in.st_mode)) return false;
    if (outExists && inExists) return out.st_dev == in.st_dev && out.st_ino == in.st_ino;
    if (outExists) return false;
    // Resolved as far as the names exist, the rest taken lexically.
    std::error_code e1;
    std::error_code e2;
    const auto a = std::filesystem::weakly_canonical(output, e1);
    const auto b = std::filesystem::weakly_canonical(input, e2);
    return !e1 && !e2 && a == b;
}

} // namespace zunavrex
