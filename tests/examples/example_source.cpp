/*
 * Reads an example's file twice: LoadTextForm fills the programs, then a plain line scan collects
 * what the "# " lines promise. The scan goes on even when the load fails, so callers must look at
 * `error` before relying on the programs. Description and remarque lines accumulate; for a
 * repeated title or simulation number the last line wins.
 */
#include "example_source.h"

#include "model/text_form.h"

#include <charconv>
#include <fstream>
#include <optional>
#include <string_view>

namespace zunavrex::testing {

namespace {

// The value after "# key: ", or nothing when the line is not that key's.
std::optional<std::string> Value(const std::string& line, std::string_view key) {
    // The colon right after the key keeps "titre" from matching a "# titre[en]: " line.
    const std::string head = "# " + std::string(key) + ": ";
    if (!line.starts_with(head)) return std::nullopt;
    return line.substr(head.size());
}

} // namespace

ExampleSource ReadExampleSource(const std::string& path) {
    ExampleSource source;
    const Result read = LoadTextForm(path, source.programs);
    if (!read.ok) source.error = read.errors.empty() ? "?" : read.errors.front().text;
    std::ifstream in(path);
    std::string line;
    std::getline(in, source.firstLine);
    while (std::getline(in, line)) {
        if (auto v = Value(line, "titre")) source.title = *v;
        if (auto v = Value(line, "description"))
            source.description += (source.description.empty() ? "" : " ") + *v;
        if (auto v = Value(line, "titre[en]")) source.englishTitle = *v;
        if (auto v = Value(line, "description[en]"))
            source.englishDescription += (source.englishDescription.empty() ? "" : " ") + *v;
        if (auto v = Value(line, "remarque")) source.findings.push_back(*v);
        int n = 0;
        const auto colon = line.find(": ");
        // The prefix is 13 characters long, so "# simulation 3: Fin" parses "3" and gives stops[3]
        // = "Fin".
        if (line.starts_with("# simulation ") && colon != std::string::npos &&
            std::from_chars(line.data() + 13, line.data() + colon, n).ec == std::errc())
            source.stops[n] = line.substr(colon + 2);
    }
    return source;
}

} // namespace zunavrex::testing
