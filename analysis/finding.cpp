#include "analysis/finding.h"

#include "analysis/analysis_texts.h"

namespace zunavrex {

const char* SeverityWord(Severity severity) {
    switch (severity) {
    case Severity::Error:
        return analysis_texts::ErrorWord().c_str();
    case Severity::Warning:
        return analysis_texts::WarningWord().c_str();
    case Severity::Information:
        break;
    }
    return analysis_texts::InformationWord().c_str();
}

std::string FindingLine(const Finding& finding) {
    return analysis_texts::FindingLine(SeverityWord(finding.severity), finding.text,
                                       finding.program, finding.line);
}

} // namespace zunavrex
