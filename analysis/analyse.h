#pragma once
// The behaviour analysis: what the verifier does not look at, found by following the control
// flow of the programs and by reading each line's fields. Unknown codes and undefined labels
// are left to the verifier; the analysis goes past them without a finding.

#include "analysis/finding.h"
#include "model/stop_request.h"
#include "model/program_set.h"

#include <string>
#include <vector>

namespace zunavrex {

// The findings in program and line order. Throws AnalysisStopped when `stop` is set
// meanwhile.
std::vector<Finding> AnalysePrograms(const ProgramSet& programs, const StopFlag* stop = nullptr);

bool HasError(const std::vector<Finding>& findings);

// "Analyse du comportement des programmes", the line the verification window shows first.
const std::string& AnalysisTitle();
// The count of each severity, as in "1 erreur, 2 avertissements, 0 information", or
// "Aucune remarque sur le comportement des programmes" when there is no finding.
std::string AnalysisSummary(const std::vector<Finding>& findings);

} // namespace zunavrex
