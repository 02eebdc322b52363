#include "printout.h"

#include <QPrinter>

namespace zunavrex {

// Placeholder until the page layout lands.
PrintResult PrintCurrentProgram(QPrinter&, const ProgramSet&, int) { return {false, {"", ""}}; }
PrintResult PrintAllPrograms(QPrinter&, const ProgramSet&) { return {false, {"", ""}}; }

} // namespace zunavrex
