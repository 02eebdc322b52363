#pragma once
// A file that processes of one program hold with a lock to say they are alive (the editor's
// recovery file): opened read-only without following a final symbolic link, without waiting
// and never as a controlling terminal, so that whatever lies under the name can be looked at
// safely; locked without waiting; read where it lies.

#include <cstddef>
#include <cstdint>
#include <string>

namespace zunavrex {

class LockableFile {
  public:
    explicit LockableFile(const std::string& path);
    // A descriptor taken over (one a ReplacementFile kept), or -1 for none.
    static LockableFile Adopt(int fd);
    LockableFile() = default;
    ~LockableFile();
    LockableFile(LockableFile&& other) noexcept;
    LockableFile& operator=(LockableFile&& other) noexcept;
    LockableFile(const LockableFile&) = delete;
    LockableFile& operator=(const LockableFile&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    // True when another open file description holds a lock that keeps a shared one out.
    bool HeldElsewhere() const;
    // Takes the lock alone, without waiting; false when another holds it.
    bool LockAlone();
    // True when the open file is still the one named `path` (no other file was put there).
    bool StillNamed(const std::string& path) const;
    // The whole file, from its start, appended to `bytes`; false when a read fails.
    bool ReadAll(std::string& bytes) const;
    // The file's size now; -1 when it cannot be told.
    std::int64_t Size() const;
    // Exactly `n` bytes at `offset`; false when the file ends before them or a read fails.
    bool ReadAt(std::uint64_t offset, void* buffer, std::size_t n) const;
    // Closes the file, letting go of its lock.
    void Close();

  private:
    int fd_ = -1;
};

// Removes the name; false when it could not be removed.
bool RemoveName(const std::string& path);
// Fills `buffer` with the kernel's random bytes; false where it has none to give.
bool RandomBytes(void* buffer, std::size_t n);
// This process's id.
std::int64_t ProcessId();
// True when a process with this id runs (also one of another user).
bool ProcessRuns(std::int64_t pid);

} // namespace zunavrex
