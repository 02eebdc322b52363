#pragma once
// The printout: a bold header and one line per program line, drawn on a QPrinter (the default
// printer in the editor, a PDF file in tests and on the command line). Job title "Zunavrex1".
// Every job starts at the top of its page, and a line that would not fit on the page starts a
// new one, so nothing falls below the printable area.

#include "model/program_set.h"
#include "model/user_message.h"

class QPrinter;

namespace zunavrex {

// "Programme:" + program, then the program's lines. A program outside 0..15 gives the
// same message as an empty program selector (caption "Erreur de saisie") and prints nothing.
Result PrintCurrentProgram(QPrinter& printer, const ProgramSet& programs, int program);
// Every program with at least one line, headed "Programme:" + (index + 1).
Result PrintAllPrograms(QPrinter& printer, const ProgramSet& programs);

} // namespace zunavrex
