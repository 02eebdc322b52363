#pragma once
// The printout: a bold header and one line per program line, drawn on a QPrinter (the default
// printer in the editor, a PDF file in tests and on the command line). Job title "Zunavrex1".
// Every job starts at the top of its page.

#include "program_set.h"
#include "user_message.h"

class QPrinter;

namespace zunavrex {

struct PrintResult {
    bool ok = false;
    UserMessage error; // Windows-1252, meaningful only when !ok
};

// "Programme:" + program, then the program's lines.
PrintResult PrintCurrentProgram(QPrinter& printer, const ProgramSet& programs, int program);
// Every program with at least one line, headed "Programme:" + (index + 1).
PrintResult PrintAllPrograms(QPrinter& printer, const ProgramSet& programs);

} // namespace zunavrex
