/*
 * Makes a uniquely named folder, and on destruction unlinks its file first, because rmdir removes
 * only an empty folder.
 */
#include "posix/own_folder.h"

#include <cerrno>
#include <cstdlib>
#include <unistd.h>

namespace zunavrex {

OwnFolder::OwnFolder(const std::string& prefix, std::string file) : file_(std::move(file)) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && tmp[0] == '/' ? tmp : "/tmp") + "/" + prefix + "XXXXXX";
    // mkdtemp replaces the X's inside `pattern`, which then holds the real path.
    if (::mkdtemp(pattern.data()))
        dir_ = pattern;
    else
        error_ = errno;
}

OwnFolder::~OwnFolder() {
    if (dir_.empty()) return;
    ::unlink(Path().c_str());
    ::rmdir(dir_.c_str());
}

} // namespace zunavrex
