#pragma once
// An example's text source as the tests read it: the programs, from one listing text a line,
// and what its comment lines promise (title, description, findings, where each run stops).

#include "model/program_set.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zunavrex::testing {

struct ExampleSource {
    std::string firstLine;
    std::string title;                 // UTF-8, from "# titre: "
    std::string description;           // UTF-8, the "# description: " lines joined by blanks
    std::vector<std::string> findings; // UTF-8, "# remarque: " lines, as `check` prints them
    std::map<int, std::string> stops;  // UTF-8, "# simulation N: " lines, by program
    ProgramSet programs;
    std::string error; // the first line that could not be read, empty when all were
};

ExampleSource ReadExampleSource(const std::string& path);

// One listing text (UTF-8) back to a line numbered `number`; nothing when it is not one the
// listing shows. Only what the examples need: each read is checked against Describe.
std::optional<item> ReadListingText(const std::string& text, int number);

} // namespace zunavrex::testing
