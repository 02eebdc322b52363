#pragma once
// A failure that the window which asked for the work shows in an error box, and the result
// that carries it.

#include <string>
#include <utility>
#include <vector>

namespace zunavrex {

struct UserMessage {
    std::string text;       // Windows-1252
    std::string caption;    // Windows-1252
    std::string file = {};  // the file it is about, as given; empty when none
    std::string cause = {}; // why, in French (Windows-1252, FileCause); empty when not known

    bool operator==(const UserMessage&) const = default;
};

// What work that can fail gives back: whether it was done, and otherwise the messages that the
// window which asked for it shows, one box each, in order.
struct Result {
    bool ok = false;
    std::vector<UserMessage> errors; // empty when ok

    static Result Failure(UserMessage error) { return {false, {std::move(error)}}; }
};

} // namespace zunavrex
