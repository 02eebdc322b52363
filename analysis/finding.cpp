#include "finding.h"

namespace zunavrex {

const char* SeverityWord(Severity severity) {
    switch (severity) {
    case Severity::Error:
        return "erreur";
    case Severity::Warning:
        return "avertissement";
    case Severity::Information:
        break;
    }
    return "information";
}

std::string FindingLine(const Finding& finding) {
    return std::string(SeverityWord(finding.severity)) + " : " + finding.text +
           " (pgm:" + std::to_string(finding.program) + " ligne:" + std::to_string(finding.line) +
           ")";
}

} // namespace zunavrex
