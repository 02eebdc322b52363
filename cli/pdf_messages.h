#pragma once
// What the print companion says when a PDF could not be written, as the other commands say a
// file's failure: the sentence naming the file, then its cause.

#include "cli/terminal.h"
#include "print/pdf_export.h"

#include <string>

namespace zunavrex {

// 0 when the PDF is written, else the message on the terminal and 2.
int ReportPdf(const PdfOutcome& outcome, const std::string& pdf, Terminal& terminal);

} // namespace zunavrex
