#pragma once
// An example's text source as the tests read it: the programs (through the text form's
// reader) and what its comment lines promise (title, description, findings, where each run
// stops).

#include "model/program_set.h"

#include <map>
#include <string>
#include <vector>

namespace zunavrex::testing {

struct ExampleSource {
    std::string firstLine;
    std::string title;                 // UTF-8, from "# titre: "
    std::string description;           // UTF-8, the "# description: " lines joined by blanks
    std::string englishTitle;          // the same in English, from "# titre[en]: "
    std::string englishDescription;    // and the "# description[en]: " lines
    std::vector<std::string> findings; // UTF-8, "# remarque: " lines, as `check` prints them
    std::map<int, std::string> stops;  // UTF-8, "# simulation N: " lines, by program
    ProgramSet programs;
    std::string error; // the reader's message (Windows-1252), empty when it read the file
};

ExampleSource ReadExampleSource(const std::string& path);

} // namespace zunavrex::testing
