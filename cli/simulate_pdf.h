#pragma once
// simulate ... --pdf OUT.pdf, in zunavrexc-print: the run's timeline and the program's listing
// printed into a PDF through the print layer.

#include "cli/command_line.h"

namespace zunavrex {

class Terminal;

// Exit as simulate does once the PDF is written: 0 when the program ended normally, 3 when it
// stopped on an error or a limit; 1 when the programs do not compile, 2 for file and print
// errors.
int PrintSimulationPdf(const CommandLine& line, Terminal& terminal);

} // namespace zunavrex
