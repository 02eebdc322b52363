/*
 * Lists a folder's regular files by extension, in two passes: names are gathered and sorted first,
 * then each is checked with stat. An unreadable folder gives nullopt and an errno value, a folder
 * with no match an empty list and 0.
 */
#include "posix/folder_files.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>

namespace zunavrex {

namespace {

// Folds ASCII letters only. A name no longer than the ending is refused, so something must stand
// before the extension.
bool EndsWithNoCase(const std::string& name, const std::string& end) {
    if (name.size() <= end.size()) return false;
    for (std::size_t i = 0; i < end.size(); ++i) {
        char c = name[name.size() - end.size() + i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        char e = end[i];
        if (e >= 'A' && e <= 'Z') e = static_cast<char>(e - 'A' + 'a');
        if (c != e) return false;
    }
    return true;
}

} // namespace

bool IsFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::optional<std::vector<std::string>> FilesWithExtension(const std::string& folder,
                                                           const std::string& extension,
                                                           int& error) {
    error = 0;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        error = errno;
        return std::nullopt;
    }
    std::vector<std::string> names;
    // readdir returns null both at the end and on failure; only errno tells them apart, so it is
    // cleared first.
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.empty() || name[0] == '.' || !EndsWithNoCase(name, extension)) continue;
        names.push_back(name);
    }
    // Saved before closedir, which may change errno.
    const int readError = errno;
    ::closedir(dir);
    if (readError != 0) {
        error = readError;
        return std::nullopt;
    }
    // Byte order, whatever order the folder gives: "B" sorts before "a".
    std::sort(names.begin(), names.end());
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    std::vector<std::string> files;
    for (const std::string& name : names) {
        struct stat st {};
        const std::string path = prefix + name;
        // stat follows links, so a link to a regular file is kept; a folder, or a name that no
        // longer resolves, is dropped without an error.
        if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) files.push_back(path);
    }
    return files;
}

} // namespace zunavrex
