#pragma once
// The printout of every program into a PDF file, through the safe replacement: the PDF is
// drawn into the target's new content, which replaces the target only once it is whole.

#include "model/program_set.h"
#include "model/user_message.h"

#include <string>

namespace zunavrex {

// A4, the printout's layout; a failure names the file and its cause, the earlier file intact.
Result ExportProgramsToPdf(const ProgramSet& programs, const std::string& path);

} // namespace zunavrex
