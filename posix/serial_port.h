#pragma once
// The serial ports as the system sees them, without opening a device for good: the ones
// present, and what keeps one from being opened.

#include <string>
#include <vector>

namespace zunavrex {

enum class PortState {
    Usable,       // a character device we could open
    Absent,       // no such name, or not a character device
    NoPermission, // a device we may not open
    Busy,         // a device that failed to open for another reason (in use, gone away)
};

// Opens `path` without becoming its controlling terminal and without waiting for a line, then
// closes it at once.
PortState CheckPort(const std::string& path);

// The devices /sys/class/tty gives a hardware device for, as /dev names, sorted.
std::vector<std::string> SerialPortsPresent(const std::string& sysClassTty = "/sys/class/tty");

} // namespace zunavrex
