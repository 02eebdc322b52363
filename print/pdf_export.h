#pragma once
// The printout of every program into a PDF file, through the safe replacement: the PDF is
// drawn into the target's new content, which replaces the target only once it is whole.

#include "model/program_set.h"
#include "model/user_message.h"

#include <string>

namespace zunavrex {

class ReplacementFile;

// Why drawing a PDF into `target` (a ReplacementFile for `path`) failed, in French: the file's
// own error, else a full disk where `path` goes; empty when neither is known.
std::string PdfFailureCause(const ReplacementFile& target, const std::string& path);

// A4, the printout's layout; a failure names the file and its cause, the earlier file intact.
Result ExportProgramsToPdf(const ProgramSet& programs, const std::string& path);

} // namespace zunavrex
