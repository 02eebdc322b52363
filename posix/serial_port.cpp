/*
 * Finds serial devices by matching sysfs entries with character devices under /dev, and tells
 * whether one can be opened by opening it briefly and sorting the errno into a PortState. The two
 * functions share no state.
 */
#include "posix/serial_port.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zunavrex {

PortState CheckPort(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISCHR(st.st_mode)) return PortState::Absent;
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return PortState::Usable;
    }
    // Nothing runs between the failed open and these tests, so errno is still open's; EBUSY, for
    // one, falls through to Busy.
    if (errno == EACCES || errno == EPERM) return PortState::NoPermission;
    if (errno == ENOENT || errno == ENXIO || errno == ENODEV) return PortState::Absent;
    return PortState::Busy;
}

std::vector<std::string> SerialPortsPresent(const std::string& sysClassTty) {
    std::vector<std::string> ports;
    DIR* dir = ::opendir(sysClassTty.c_str());
    if (!dir) return ports;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.empty() || name[0] == '.') continue;
        // Virtual consoles and pseudo-terminals have no device behind them.
        struct stat st {};
        const std::string device = sysClassTty + "/" + name + "/device";
        if (::stat(device.c_str(), &st) != 0) continue;
        const std::string path = "/dev/" + name;
        if (::stat(path.c_str(), &st) != 0 || !S_ISCHR(st.st_mode)) continue;
        ports.push_back(path);
    }
    ::closedir(dir);
    // readdir promises no order; the sort is by text, so /dev/ttyUSB10 comes before /dev/ttyUSB2.
    std::sort(ports.begin(), ports.end());
    return ports;
}

} // namespace zunavrex
