#pragma once
// One result of the behaviour analysis: how serious it is, what it says and which line it
// is about.

#include <string>

namespace zunavrex {

enum class Severity {
    Error,       // "erreur": the robot will misbehave when it runs this line
    Warning,     // "avertissement": most likely not what was meant
    Information, // "information": allowed, worth knowing
};

struct Finding {
    Severity severity = Severity::Error;
    int program = 0;  // 0-based, as in the selector's captions
    int line = 0;     // 1-based
    std::string text; // Windows-1252, without the position

    bool operator==(const Finding&) const = default;
};

// "erreur", "avertissement" or "information".
const char* SeverityWord(Severity severity);

// The report line: the severity, the text and the position in the verifier's form, as in
// "erreur : <text> (pgm:2 ligne:5)".
std::string FindingLine(const Finding& finding);

} // namespace zunavrex
