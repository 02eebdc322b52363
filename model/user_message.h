#pragma once
// A failure that the window which asked for the work shows in an error box.

#include <string>

namespace zunavrex {

struct UserMessage {
    std::string text;    // Windows-1252
    std::string caption; // Windows-1252
};

struct FileResult {
    bool ok = false;
    UserMessage error; // meaningful only when !ok
};

} // namespace zunavrex
