#pragma once
// The functions that run zunavrexc's commands, one file each (cli/NAME_command.cpp), listed in
// the command table with their options. A new command is its function here, its row in
// command_table.cpp, its line in the usage (cli_texts.cpp) and its file in CMakeLists.txt; a
// new option is one more entry in its command's row. The arguments come checked against the
// row, and no output named by an option marked `output` is one of the command's inputs.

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
// Sends the programs to the robot through the programming tool (upload_command.cpp).
int RunUploadCommand(const CommandLine& line, Terminal& terminal, const CliContext& context);
int RunHelp(const CommandLine& line, Terminal& terminal, const CliContext& context);
int RunVersion(const CommandLine& line, Terminal& terminal, const CliContext& context);

// Whether a file named for simulate is a HEX file (its name ends in .hex, in any case).
bool IsHexFileName(const std::string& path);

// Reads the program file `path` into `programs`; false, with the message said, when it cannot.
bool LoadCommandPrograms(const std::string& path, ProgramSet& programs, Terminal& terminal);

} // namespace zunavrex
