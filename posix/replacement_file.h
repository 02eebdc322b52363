#pragma once
// Replaces a user's file safely. The new content goes to a file without a name in the target's
// directory (O_TMPFILE), which is given the target's name only once it is complete and flushed,
// so a failure or a kill at any point leaves the earlier file as it was and nothing beside it.
// Where the file system has no unnamed files, a named temporary file in the same directory
// takes its place; it is removed on failure, and on SIGINT, SIGTERM and SIGHUP where the
// program asked for it (pending_files.h). After the rename the directory is flushed too, so
// that a power loss keeps the new name.
//
// The new file keeps what the user set on the earlier one: owner and group (as far as the
// process may give them), permission bits, extended attributes and with them the ACL.
//
// Each writer holds a lock on its new content for as long as it lives. A writer killed between
// naming its content and renaming it (SIGKILL of its whole process group) leaves a file
// ".NAME.XXXXXX" beside the target; the next replacement of the same target removes such
// files that no live writer holds.
//
// A file whose directory does not let its entries be replaced (read-only, append-only,
// immutable, or sticky and owned by another user) but which is itself writable is written in
// place instead, once the whole new content is ready in memory. The room for the new content is
// taken on the target before any of its bytes is overwritten, so that a full disk leaves the
// earlier file whole. That one case is not safe against a crash while the bytes are copied.

#include <cstddef>
#include <string>
#include <string_view>

namespace zunavrex {

class ReplacementFile {
  public:
    enum class Staging {
        Unnamed, // an unnamed file where the file system has them, else a named one
        Named,   // always a named temporary file, as on file systems without unnamed files
    };
    enum class Method { UnnamedFile, NamedFile, InPlace };

    // The error when the target exists but is not a regular file (a device, a FIFO).
    static constexpr int kNotRegularFile = -1;

    explicit ReplacementFile(std::string target, Staging staging = Staging::Unnamed);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // False when no new content can be written: the target is a directory or not a regular
    // file, or neither a temporary file nor the target itself can be written.
    bool IsOpen() const { return fd_ >= 0; }
    // The errno of the first failure (or kNotRegularFile); 0 while none happened.
    int Error() const { return error_; }
    Method HowReplaced() const { return method_; }

    // Appends to the new content; false on a failed write.
    bool Write(std::string_view bytes);
    // A path under which another writer (one that only takes a file name) can open the new
    // content for writing.
    std::string ContentPath() const;
    // The last `n` bytes of the new content.
    std::string Tail(std::size_t n) const;

    // Flushes the new content and puts it in the target's place; false on any failure, which
    // leaves the earlier file as it was (except in place, see above).
    bool Commit();
    // Write(bytes) then Commit().
    bool Commit(std::string_view bytes);

    // Asks Commit to keep the new file open, with its lock held, instead of closing it, so that
    // the caller can go on holding the lock (other processes then see the file as in use).
    void KeepDescriptor() { keep_ = true; }
    // After a successful Commit that kept it, the new file's descriptor, which is the caller's
    // to close; -1 otherwise (and for a file written in place, which holds no lock).
    int TakeDescriptor();

  private:
    bool Fail();
    bool OpenUnnamed(unsigned mode);
    bool OpenNamed(unsigned mode);
    bool OpenInPlace();
    bool LinkUnnamed();
    bool CopyInPlace();

    std::string target_;
    std::string directory_;
    bool targetExisted_ = false;
    std::string temp_; // the named temporary file while it exists
    int pendingSlot_ = -1;
    int fd_ = -1;       // the new content
    int targetFd_ = -1; // the target, when written in place
    int error_ = 0;
    bool keep_ = false;
    int kept_ = -1;
    Method method_ = Method::UnnamedFile;
};

} // namespace zunavrex
