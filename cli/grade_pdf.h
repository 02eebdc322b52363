#pragma once
// grade ... --pdf BILAN.pdf, in zunavrexc-print: the class graded again and its report printed
// into a PDF through the print layer.

#include "cli/command_line.h"

namespace zunavrex {

class Terminal;

// Exit as grade does once the PDF is written: 0 when every file conforms, 1 when one does not;
// 2 for the reference, the expectations, the arguments and print errors.
int PrintGradePdf(const CommandLine& line, Terminal& terminal);

} // namespace zunavrex
