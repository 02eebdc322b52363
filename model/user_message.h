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

// The same for work that gives a value: the value when it was done, else the messages. Every
// result that carries a failure has this one shape (a Result, or a Result with its value), so
// that a caller tests `ok` and shows `errors` the same way whatever the work; a function that
// returns a Result may hand on a ResultOf's failure as it is.
template <class T> struct ResultOf : Result {
    T value{}; // meaningful only when ok

    ResultOf() = default;
    // A function gives back either its value or the message of its failure, as it is.
    ResultOf(T done) : Result{true, {}}, value(std::move(done)) {}
    ResultOf(UserMessage error) : Result{false, {std::move(error)}} {}
    static ResultOf Failure(UserMessage error) {
        ResultOf failed;
        failed.errors.push_back(std::move(error));
        return failed;
    }
    // The first message, when not ok.
    const UserMessage& Error() const { return errors.front(); }
    UserMessage& Error() { return errors.front(); }
};

} // namespace zunavrex
