#pragma once
// A failure that the window which asked for the work shows in an error box.

#include <string>

namespace zunavrex {

struct UserMessage {
    std::string text;    // Windows-1252
    std::string caption; // Windows-1252
    std::string file = {};  // the file it is about, as given; empty when none
    std::string cause = {}; // why, in French (Windows-1252, FileCause); empty when not known
};

struct FileResult {
    bool ok = false;
    UserMessage error; // meaningful only when !ok
};

} // namespace zunavrex
