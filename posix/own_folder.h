#pragma once
// A folder of the process's own in the temporary folder ($TMPDIR when it names an absolute
// path, else /tmp), "<prefix>XXXXXX", for one file that another program is given by name;
// removed with that file when the object goes.

#include <string>

namespace zunavrex {

class OwnFolder {
  public:
    // `file` is the name of the one file the folder holds.
    OwnFolder(const std::string& prefix, std::string file);
    ~OwnFolder();
    OwnFolder(const OwnFolder&) = delete;
    OwnFolder& operator=(const OwnFolder&) = delete;

    bool Ok() const { return !dir_.empty(); }
    // The errno when the folder could not be made.
    int Error() const { return error_; }
    // The path of its file.
    std::string Path() const { return dir_ + "/" + file_; }

  private:
    std::string dir_;
    std::string file_;
    int error_ = 0;
};

} // namespace zunavrex
