#pragma once
// Replaces a user's file safely: the new content goes to a temporary file in the same
// directory, which is renamed over the target only once it is complete and closed, so a
// failure at any point leaves the earlier file as it was.

#include <string>
#include <string_view>

namespace zunavrex {

class ReplacementFile {
  public:
    explicit ReplacementFile(std::string target);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // False when the temporary file could not be made, or the target is a directory.
    bool IsOpen() const { return fd_ >= 0; }
    // Writes everything, closes and renames; false on a short write, a failed close or rename.
    bool Commit(std::string_view bytes);

  private:
    std::string target_;
    std::string temp_;
    int fd_ = -1;
};

} // namespace zunavrex
