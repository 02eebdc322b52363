#pragma once
// The text form on the command line: `text` writes a program file as text, `import` reads a
// text form back into a program file (recognised by its content; a HEX file stays with the HEX
// import), and `diff` compares two program files or text forms program by program, line by
// line, and exits 0 when they are byte-identical but for the lines' numbers (with --numeros,
// those too), 1 when they differ, 2 on an error.

#include "cli/commands.h"

#include <string>

namespace zunavrex {

int RunText(const CommandLine& line, Terminal& terminal, const CliContext& context);
int RunDiff(const CommandLine& line, Terminal& terminal, const CliContext& context);

// True when the file reads as a text form rather than as a HEX file.
bool IsTextFormFile(const std::string& path);
// The import of a text form: nothing is written unless the whole text reads.
int RunImportText(const CommandLine& line, Terminal& terminal);

} // namespace zunavrex
