// The upload's setting as it comes from the settings file and the command line: any bytes as
// the settings file's text, then each value found as a command line. Words quoted back one by
// one split into the same words; the placeholders are replaced inside words, never making or
// removing one; a value never outgrows the line it came from.

#include "cli/settings_file.h"
#include "fuzz_support.h"
#include "upload/upload.h"

#include <cstdint>
#include <string>
#include <vector>

using namespace zunavrex;

namespace {

std::string Quoted(const std::vector<std::string>& words) {
    std::string line;
    for (const std::string& w : words) {
        line += " '";
        for (const char c : w)
            line += c == '\'' ? std::string("'\\''") : std::string(1, c);
        line += '\'';
    }
    return line;
}

void CheckCommandLine(const std::string& line) {
    std::vector<std::string> words;
    if (!SplitCommandLine(line, words)) return;
    std::vector<std::string> again;
    FUZZ_CHECK(SplitCommandLine(Quoted(words), again));
    FUZZ_CHECK(again == words);
    FUZZ_CHECK(FillPlaceholders(words, "{port}", "{hex}").size() == words.size());
    FUZZ_CHECK(FillPlaceholders(words, "{hex}", "{port}") == words);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const char* key : {"command", "port", "timeout"})
        if (const auto value = IniValue(text, "upload", key)) {
            FUZZ_CHECK(value->size() <= text.size() * 3);
            CheckCommandLine(*value);
        }
    CheckCommandLine(text);
    return 0;
}
