#include "posix/same_file.h"

#include <filesystem>
#include <sys/stat.h>

namespace zunavrex {

namespace {

// The folder a path names its file in, and the file's name there; false for "/" alone.
bool SplitPath(const std::string& path, std::string& folder, std::string& name) {
    const auto end = path.find_last_not_of('/');
    if (end == std::string::npos) return false;
    const std::string trimmed = path.substr(0, end + 1);
    const auto slash = trimmed.rfind('/');
    if (slash == std::string::npos) {
        folder.assign(1, '.');
        name = trimmed;
    } else {
        folder = slash == 0 ? "/" : trimmed.substr(0, slash);
        name = trimmed.substr(slash + 1);
    }
    return true;
}

// Two names of files that do not exist yet: the same when they are the same name in the same
// folder, as the system finds the folders (through links, "..", bind mounts or
// /proc/self/fd).
bool SameMissingFile(const std::string& output, const std::string& input) {
    std::string outFolder, outName, inFolder, inName;
    if (SplitPath(output, outFolder, outName) && SplitPath(input, inFolder, inName)) {
        struct stat out {};
        struct stat in {};
        if (::stat(outFolder.c_str(), &out) == 0 && ::stat(inFolder.c_str(), &in) == 0)
            return out.st_dev == in.st_dev && out.st_ino == in.st_ino && outName == inName &&
                   outName != "." && outName != "..";
    }
    // Resolved as far as the names exist, the rest taken lexically.
    std::error_code e1;
    std::error_code e2;
    const auto a = std::filesystem::weakly_canonical(output, e1);
    const auto b = std::filesystem::weakly_canonical(input, e2);
    return !e1 && !e2 && a == b;
}

} // namespace

bool SameFile(const std::string& output, const std::string& input) {
    if (output.empty() || input.empty()) return false;
    struct stat out {};
    struct stat in {};
    const bool outExists = ::stat(output.c_str(), &out) == 0;
    const bool inExists = ::stat(input.c_str(), &in) == 0;
    // Only a regular file can be overwritten; a directory or a device is refused elsewhere.
    if (inExists && !S_ISREG(in.st_mode)) return false;
    if (outExists && inExists) return out.st_dev == in.st_dev && out.st_ino == in.st_ino;
    if (outExists || inExists) return false;
    return SameMissingFile(output, input);
}

} // namespace zunavrex
