#pragma once
// The functions that run zunavrexc's commands, one file each (cli/NAME_command.cpp), listed in
// the command table with their options.

#include "cli/cli.h"
#include "model/program_set.h"

namespace zunavrex {

int RunVerify(const CommandLine& line, Terminal& terminal, const CliContext& context);
int RunCompile(const CommandLine& line, Terminal& terminal, const CliContext& context);
int RunList(const CommandLine& line, Terminal& terminal, const CliContext& context);
int RunPrint(const CommandLine& line, Terminal& terminal, const CliContext& context);
int RunCheck(const CommandLine& line, Terminal& terminal, const CliContext& context);
int RunImport(const CommandLine& line, Terminal& terminal, const CliContext& context);
int RunSimulate(const CommandLine& line, Terminal& terminal, const CliContext& context);
int RunCompare(const CommandLine& line, Terminal& terminal, const CliContext& context);
int RunHelp(const CommandLine& line, Terminal& terminal, const CliContext& context);
int RunVersion(const CommandLine& line, Terminal& terminal, const CliContext& context);

// Whether a file named for simulate is a HEX file (its name ends in .hex, in any case).
bool IsHexFileName(const std::string& path);

// Reads the program file `path` into `programs`; false, with the message said, when it cannot.
bool LoadCommandPrograms(const std::string& path, ProgramSet& programs, Terminal& terminal);

} // namespace zunavrex
