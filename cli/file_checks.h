#pragma once
// check and verify over one or more program files, as text for the terminal, as one JSON
// document, or (check) as one line per finding in the form compilers use, which editors' error
// lists read. The format is chosen by one of the command's --format=text|json|gcc flags.

#include "cli/cli.h"

namespace zunavrex {

// Every file is read and checked in turn, one that cannot be read among them. Exit 0 when no
// file holds an error (check: an `erreur` finding; verify: an error counted), 1 when one does,
// 2 when a file could not be read; more than one --format flag gives the usage and 2.
int CheckFiles(const CommandLine& line, Terminal& terminal, bool verify);

} // namespace zunavrex
