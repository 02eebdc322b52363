#pragma once
// A private empty folder in the temporary folder, for a program that must name one to a
// library only while it starts (Qt looks into its runtime folder once, and makes one in the
// temporary folder when the session gives none). The folder is removed as soon as the program
// says so, and by signals that end the process (pending_files.h). The process holds a lock on
// it while it exists, so that a later one removes the folders that killed processes left and
// no live process holds.

#include <string>

namespace zunavrex {

class PrivateFolder {
  public:
    // Makes "<temporary folder>/<prefix>XXXXXX" (mode 0700), first removing the empty folders
    // of that shape that no live process holds. Made() is false where none can be made.
    explicit PrivateFolder(const std::string& prefix);
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    bool Made() const { return fd_ >= 0; }
    const std::string& Path() const { return path_; }
    // Removes the folder (it must be empty by then) and lets go of its lock.
    void Remove();

  private:
    std::string path_;
    int fd_ = -1;
    int pendingSlot_ = -1;
};

} // namespace zunavrex
