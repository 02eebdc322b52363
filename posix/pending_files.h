#pragma once
// The named temporary files this process is writing at the moment, so that a signal that ends
// the process can remove them first. The list is one of the two pieces of process-wide state
// in the core, with the table of mapped files (mapped_file.cpp), and for the same reason: a
// signal handler has no other way to find them, and it may only read memory that is already
// laid out, so the list is a fixed table of fixed-size paths.

#include <string>

namespace zunavrex {

// Adds `path`; returns its slot, or -1 when the table is full or the path too long (the file
// is then only left behind if the process is killed while it exists).
int AddPendingFile(const std::string& path);
// Forgets the slot (the file was renamed or removed). -1 is ignored.
void RemovePendingFile(int slot);
// Unlinks every pending file, and removes a pending empty folder; async-signal-safe.
void UnlinkPendingFiles() noexcept;

// Makes SIGINT, SIGTERM and SIGHUP unlink the pending files and then end the process as the
// signal would have. It also makes every replacement of an existing file link its new content
// under a temporary name and rename it over the target in a child process that shares this
// one's memory, so that not even SIGKILL of this process between the two calls can leave the name
// behind: the child finishes the rename (a SIGKILL of the whole process group ends the child
// too, and the next replacement of the same target removes the name it left). That costs a process
// creation per replacement (unmeasurable in zunavrexc, milliseconds in a process with as many
// mappings as a sanitized fuzzer), so it is for programs that are killed from outside, as
// command-line tools are.
void UnlinkPendingFilesOnSignals();
bool RenamesInChildProcess();

} // namespace zunavrex
