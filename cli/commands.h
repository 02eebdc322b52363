#pragma once
// The functions that run zunavrexc's commands, one file each (cli/NAME_command.cpp), listed in
// the command table with their options. A new command is its function here, its row in
// command_table.cpp, its line in the usage (cli_texts.cpp) and its file in CMakeLists.txt; a
// new option is one more entry in its command's row. The arguments come checked against the
// row, and no output named by an option marked `output` is one of the command's inputs.

#include "cli/cli.h"
#include "model/program_file_view.h"
#include "grade/grading.h"
#include "model/program_set.h"
#include "load/run_source.h"
#include "sim/floor_path.h"
#include "sim/sim_options.h"

#include <optional>
#include <string>

namespace zunavrex {

int RunVerify(const CommandLine& line, Terminal& terminal, const CliContext& context);
int RunCompile(const CommandLine& line, Terminal& terminal, const CliContext& context);
int RunList(const CommandLine& line, Terminal& terminal, const CliContext& context);
int RunPrint(const CommandLine& line, Terminal& terminal, const CliContext& context);
int RunCheck(const CommandLine& line, Terminal& terminal, const CliContext& context);
int RunImport(const CommandLine& line, Terminal& terminal, const CliContext& context);
int RunSimulate(const CommandLine& line, Terminal& terminal, const CliContext& context);
int RunCompare(const CommandLine& line, Terminal& terminal, const CliContext& context);
// A whole class graded against a reference and expectations (grade_command.cpp).
int RunGrade(const CommandLine& line, Terminal& terminal, const CliContext& context);
// Sends the programs to the robot through the programming tool (upload_command.cpp).
int RunUploadCommand(const CommandLine& line, Terminal& terminal, const CliContext& context);
int RunHelp(const CommandLine& line, Terminal& terminal, const CliContext& context);
int RunVersion(const CommandLine& line, Terminal& terminal, const CliContext& context);

// Whether a file named for simulate is a HEX file (its name ends in .hex, in any case).
// A run source read as `simulate` and `compare` read theirs: the failure's message, or the
// compile's report lines, on the standard error.
RunSourceLoad LoadCommandRunSource(const std::string& path, RunSource& source, Terminal& terminal);
// The same for `simulate`: 0 when loaded, else its exit status (1 the programs do not compile,
// 2 the file cannot be read).
int LoadSimulatedFile(const std::string& path, RunSource& source, Terminal& terminal);
// --until, --stack and --blocking-stepper, as `simulate` and `compare` take them.
SimOptions SimulationOptions(const CommandLine& line);

// grade's reference, expectations and files (its folders opened), as zunavrexc and its printing
// companion read them: nothing when ready, else the exit status, the message said.
std::optional<int> PrepareGradeCommand(const CommandLine& line, Terminal& terminal,
                                       GradeSetup& setup, std::vector<std::string>& files);
// -j, else the number of cores.
unsigned GradeJobs(const CommandLine& line);
// 0 when every file conforms, else 1.
int GradeExitCode(const std::vector<FileGrade>& grades);
// The robot on the floor for `simulate`: the editor's settings (from `settingsPath`, the
// editor's settings file when empty), then `--robot` over them. Nothing, with the refusal said,
// when `--robot` names a key or a value it does not take.
std::optional<RobotGeometry> SimulationRobot(const CommandLine& line, Terminal& terminal,
                                             const std::string& settingsPath = {});
// simulate draws the floor (--floor-svg, --floor-pdf): the printing companion's part.
bool DrawsFloor(const CommandLine& line);

// The program file `input` compiled where its records were read (no ProgramSet), and the HEX
// file `output` written behind `templ` (robot.hxx beside the executable when not given), as
// `compile` and `upload` do: 0 when written, 1 the programs do not compile (their report lines
// said), 2 a file cannot be read or written (its message said).
int CompileToHexFile(const std::string& input, const std::optional<std::string>& templ,
                     const std::string& output, Terminal& terminal, const CliContext& context);

// Reads the program file `path` into `programs`; false, with the message said, when it cannot.
bool LoadCommandPrograms(const std::string& path, ProgramSet& programs, Terminal& terminal);

// True, with the message said, when the file `path` read into `programs` was cut short or
// written to while its lines were read: what was written from them may be neither its old
// content nor its new.
bool ChangedWhileRead(const ProgramFileView& programs, const std::string& path,
                      Terminal& terminal);

} // namespace zunavrex
