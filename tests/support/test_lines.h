/*
 * Builds one program line at a time as an item, and gives tests real files to work on. The line
 * builders start from Line, which sets the action code, then fill in the fields that action uses;
 * the label builders go through WithLabel and the motor masks through Motors. WorkedExample
 * appends such lines to program 0 in execution order. TempDir owns a directory for as long as the
 * object lives, and ReadAll and WriteAll move raw bytes to and from paths such as those
 * TempDir::File returns.
 */
#pragma once
// Builders for program lines and a temporary directory, shared by the core's tests.

#include "model/item.h"
#include "model/program_set.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace zunavrex::test {

inline item Line(std::int32_t code) {
    item it;
    it.code = code;
    return it;
}

inline item Motors(std::int32_t code, bool dc1, bool dc2, bool stepper) {
    item it = Line(code);
    it.dc1 = dc1;
    it.dc2 = dc2;
    it.stepper = stepper;
    return it;
}

inline item Stop(bool dc1, bool dc2, bool stepper) {
    return Motors(acStop, dc1, dc2, stepper);
}
inline item Freewheel(bool dc1, bool dc2, bool stepper) {
    return Motors(acFreewheel, dc1, dc2, stepper);
}

// The casts narrow to one byte each: steps is signed, so -127 to 127 pass unchanged while 200
// would become -56; speed is unsigned, so 300 would become 44.
inline item Stepper(int steps, int speed) {
    item it = Line(acStepper);
    it.steps = static_cast<std::int8_t>(steps);
    it.speed = static_cast<std::uint8_t>(speed);
    return it;
}

// Here dc1 and dc2 say which motors the line concerns, and the Plus values give each one's
// direction, 1 for + and 0 for -.
inline item DcStart(int dc1, int dc1Plus, int dc2, int dc2Plus) {
    item it = Line(acDcStart);
    it.dc1 = static_cast<std::uint8_t>(dc1);
    it.dc1Plus = static_cast<std::uint8_t>(dc1Plus);
    it.dc2 = static_cast<std::uint8_t>(dc2);
    it.dc2Plus = static_cast<std::uint8_t>(dc2Plus);
    return it;
}

inline item Wait(std::uint32_t delay) {
    item it = Line(acWait);
    it.delay = delay;
    return it;
}

// The name goes in through SetLabel, so a test line gets its label the same way for a call, a jump
// and a label.
inline item WithLabel(std::int32_t code, const std::string& name) {
    item it = Line(code);
    SetLabel(it, name);
    return it;
}

inline item Call(const std::string& name) {
    return WithLabel(acCall, name);
}
inline item Jump(const std::string& name) {
    return WithLabel(acJump, name);
}
inline item Label(const std::string& name) {
    return WithLabel(acLabel, name);
}
inline item Return() {
    return Line(acReturn);
}
inline item End() {
    return Line(acEnd);
}

inline item Debug(bool on) {
    item it = Line(acDebug);
    it.debugOn = on;
    return it;
}

// A fresh directory per test, removed with everything in it afterwards, so that tests can run
// in parallel.
class TempDir {
  public:
    // In the temporary folder, or in `base`.
    explicit TempDir(const std::filesystem::path& base = std::filesystem::temp_directory_path()) {
        // mkdtemp needs a template ending in six X and writes the chosen name over them, hence a
        // modifiable string that is read back into path_ afterwards.
        std::string pattern = (base / "zunavrex-XXXXXX").string();
        // Throwing here leaves no object, so the destructor does not run and nothing is removed.
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDir() {
        // The error_code overload keeps a failed removal from throwing out of the destructor,
        // which would end the test program.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would remove the same directory a second time, while the other object still used it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    // Names of the directory's entries, sorted.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(path_))
            names.push_back(e.path().filename().string());
        // Directory iteration has no specified order; sorting lets a test compare against a fixed
        // list.
        std::sort(names.begin(), names.end());
        return names;
    }

  private:
    std::filesystem::path path_;
};

// Binary mode keeps each byte as stored. A file that cannot be opened reads as an empty string.
inline std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces earlier content. The stream closes on return, so a following ReadAll sees the bytes.
inline void WriteAll(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Program 0 = DC start (DC1 +, DC2 -), wait 1000 ms, stop DC1 and DC2, end: 02 07 03 03 E8 00 03
// FF.
inline ProgramSet WorkedExample() {
    // The wait of 1000 is the pair 03 E8 in the bytes above, high byte first.
    ProgramSet set;
    set.Append(0, DcStart(1, 1, 1, 0));
    set.Append(0, Wait(1000));
    set.Append(0, Stop(true, true, false));
    set.Append(0, End());
    return set;
}

} // namespace zunavrex::test
