#pragma once
// The text form on the command line: `text` writes a program file as text, `import` reads a
// text form back into a program file (a HEX file is left to the import of cli.cpp), and `diff`
// compares two program files or text forms program by program, line by line.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zunavrex {

// The exit status of `text`, `diff`, or `import` of a text form; nothing for any other
// arguments (an import of a HEX file among them). Bad arguments print the usage and give 2.
std::optional<int> RunTextCommand(const std::vector<std::string>& args, std::ostream& out,
                                  std::ostream& err);

} // namespace zunavrex
