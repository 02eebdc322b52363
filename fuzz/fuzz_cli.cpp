// Any argument vector into RunCli. It never crashes, always ends with 0, 1 or 2 (or 3 for a
// simulation stopped on an error or a limit), leaves no
// temporary file behind, and writes nowhere but its work directory: the run starts there, file
// names are plain names in it, and no argument may hold a '/'.
//
// Each argument is one byte choosing a word (commands, options, numbers, names of the files
// below) or, from 0xC0 up, that many following bytes taken as they are.

#include "cli/cli.h"
#include "fuzz_support.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace zunavrex;
namespace fs = std::filesystem;
using zunavrex::fuzz::ReadFile;
using zunavrex::fuzz::WorkDir;
using zunavrex::fuzz::WorkPath;
using zunavrex::fuzz::WriteFile;

namespace {

std::string Block(int index, const std::string& records, int count) {
    std::string out;
    for (std::uint32_t w : {static_cast<std::uint32_t>(index), static_cast<std::uint32_t>(count)})
        for (int k = 0; k < 4; ++k)
            out += static_cast<char>((w >> (8 * k)) & 0xFF);
    return out + records;
}

std::string Record(std::int32_t code, const std::string& label = "") {
    std::string r(64, '\0');
    for (int k = 0; k < 4; ++k)
        r[k] = static_cast<char>((static_cast<std::uint32_t>(code) >> (8 * k)) & 0xFF);
    r.replace(20, label.size(), label);
    return r;
}

// A set that compiles, and one whose call names an undefined label (verify and compile say 1).
std::string ProgramFile(bool good) {
    std::string out;
    for (int i = 0; i < 16; ++i) {
        if (i == 0)
            out += Block(0,
                         Record(9, "L") + Record(2) + Record(good ? 6 : 4, good ? "L" : "M") +
                             Record(255),
                         4);
        else
            out += Block(i, "", 0);
    }
    return out;
}

// The files every run finds; whatever a run changed is put back before the next one.
const std::map<std::string, std::string>& Fixtures() {
    static const std::map<std::string, std::string> files = {
        {"good.pgm", ProgramFile(true)},
        {"bad.pgm", ProgramFile(false)},
        {"garbage.pgm", std::string("\x01\x00\x00\x00garbage", 11)},
        {"robot.hxx", ":0400000001020304F2\r\n"},
        {"out.hex", "earlier\r\n"},
    };
    return files;
}

// `args` are the run's arguments: a file named by one of them may have been written.
void RestoreWorkDir(const std::vector<std::string>& args) {
    const auto& files = Fixtures();
    for (const auto& entry : fs::directory_iterator(WorkDir())) {
        const std::string name = entry.path().filename().string();
        if (name == "dir" || name == "fifo" || files.count(name)) continue;
        // Anything else is a file the run was asked to write; a temporary file of the
        // replacement writer (".name.XXXXXX") that outlived its run is a finding.
        FUZZ_CHECK(std::find(args.begin(), args.end(), name) != args.end());
        fs::remove_all(entry.path());
    }
    for (const auto& [name, content] : files)
        if (ReadFile(WorkPath(name)) != content) WriteFile(WorkPath(name), content);
    fs::create_directory(WorkPath("dir"));
    struct stat st {};
    if (::stat(WorkPath("fifo").c_str(), &st) != 0) ::mkfifo(WorkPath("fifo").c_str(), 0600);
}

const char* const kWords[] = {
    "verify",      "compile",   "list",    "print",    "--help",  "-h",       "-o",
    "-t",          "--pdf",     "-p",      "0",        "15",      "16",       "-1",
    "07",          "",          "-",       "--",       "-x",      "good.pgm", "bad.pgm",
    "garbage.pgm", "robot.hxx", "out.hex", "new.hex",  "dir",     "fifo",     "missing.pgm",
    "out.pdf",     "..",        ".",       "simulate", "--until", "--stack",  "--blocking-stepper",
    "--csv",       "t.csv"};

std::vector<std::string> Arguments(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args;
    std::size_t pos = 0;
    while (pos < size && args.size() < 16) {
        const std::uint8_t b = data[pos++];
        if (b < 0xC0) {
            args.emplace_back(kWords[b % std::size(kWords)]);
            continue;
        }
        std::string raw;
        for (int n = b & 0x3F; n > 0 && pos < size; --n) {
            const char c = static_cast<char>(data[pos++]);
            // A real argument holds no NUL; a '/' could name a place outside the work directory.
            if (c != '\0') raw += c == '/' ? '_' : c;
        }
        args.push_back(raw);
    }
    return args;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (::chdir(WorkDir().c_str()) != 0) std::abort();
    RestoreWorkDir({});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> args = Arguments(data, size);
    CliContext context;
    context.executableDir = WorkDir();
    bool printed = false;
    context.print = [&printed](const std::vector<std::string>&) {
        printed = true;
        return 2;
    };
    std::ostringstream out;
    std::ostringstream err;
    const int code = RunCli(args, out, err, context);
    const bool simulate = !args.empty() && args[0] == "simulate";
    FUZZ_CHECK(code == 0 || code == 1 || code == 2 || (code == 3 && simulate));
    // Every 2 comes with its reason, except the one the print stand-in returns silently.
    if (code == 2 && !printed) FUZZ_CHECK(!err.str().empty());
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        FUZZ_CHECK(code == 0 && out.str() == CliUsage());
    }
    if (code == 0 && !args.empty() && args[0] == "compile") {
        // A compile that succeeded replaced its output with a HEX file behind the template.
        std::string output;
        for (std::size_t i = 1; i + 1 < args.size(); ++i) {
            const std::string& a = args[i];
            if (a == "-o" || a == "-t" || a == "--pdf" || a == "-p") {
                if (a == "-o") output = args[i + 1];
                ++i;
            }
        }
        FUZZ_CHECK(!output.empty());
        const std::string hex = ReadFile(output);
        FUZZ_CHECK(hex.size() >= 13 && hex.compare(hex.size() - 13, 13, ":00000001FF\r\n") == 0);
    }
    RestoreWorkDir(args);
    return 0;
}
