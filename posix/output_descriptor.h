#pragma once
// Writing to an inherited descriptor (the standard output and error): every byte, waiting for
// room where whoever opened it left it non-blocking, and its close, which may be the first to
// report a failed write (a file on a network or full disk).

#include <string_view>

namespace zunavrex {

// Writes all of `bytes` to `fd`; 0, or the errno of the failure (EIO for a write that took
// nothing).
int WriteToDescriptor(int fd, std::string_view bytes);
// Closes `fd`; 0, or the errno of a failure the close reports (an interrupted close and a
// descriptor that was not open count as closed).
int CloseDescriptor(int fd);

} // namespace zunavrex
