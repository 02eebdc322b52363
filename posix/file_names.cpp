/*
 * Asks whether a name exists, by lstat or stat; any failure, such as a denied folder, counts as
 * no.
 */
#include "posix/file_names.h"

#include <sys/stat.h>

namespace zunavrex {

bool NameIsTaken(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

bool NameLeadsToAFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

} // namespace zunavrex
