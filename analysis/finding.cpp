/*
 * Turns a finding's severity into its word and the whole finding into a report line, with all
 * wording taken from the text catalog.
 */
#include "analysis/finding.h"

#include "analysis/analysis_texts.h"

namespace zunavrex {

const char* SeverityWord(Severity severity) {
    switch (severity) {
    case Severity::Error:
        return analysis_texts::ErrorWord().c_str();
    case Severity::Warning:
        return analysis_texts::WarningWord().c_str();
    // Information leaves the switch for the return below it, which also gives functions a result
    // for a value outside the enum.
    case Severity::Information:
        break;
    }
    return analysis_texts::InformationWord().c_str();
}

std::string FindingLine(const Finding& finding) {
    switch (finding.severity) {
    case Severity::Error:
        return analysis_texts::ErrorLine(finding.text, finding.program, finding.line);
    case Severity::Warning:
        return analysis_texts::WarningLine(finding.text, finding.program, finding.line);
    case Severity::Information:
        break;
    }
    return analysis_texts::InformationLine(finding.text, finding.program, finding.line);
}

} // namespace zunavrex
