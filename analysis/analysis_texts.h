#pragma once
// The analysis's user texts, Windows-1252, each a whole sentence as the user reads it; the
// sentences themselves are written out in analysis_texts.cpp, the one place that holds them.
// A label comes as the finding shows it, between angle brackets.

#include <cstdint>
#include <string>
#include <string_view>

namespace zunavrex::analysis_texts {

// The heading of the analysis's part of the verification window.
const std::string& Title();
// The summary when there is no finding at all.
const std::string& NoFinding();
// The count of each severity, every count written, each word agreeing with its count.
std::string Summary(int errors, int warnings, int informations);
// The errors and warnings alone, for a status bar; empty when both are zero.
std::string Counts(int errors, int warnings);

// The severity words, as the report lines and the formats for other tools write them.
const std::string& ErrorWord();
const std::string& WarningWord();
const std::string& InformationWord();

// A report line of each severity: the finding's text and its position in the verifier's form.
std::string ErrorLine(std::string_view text, int program, int line);
std::string WarningLine(std::string_view text, int program, int line);
std::string InformationLine(std::string_view text, int program, int line);

// Program `program`'s last line lets the robot run on into program `next`.
std::string RunsIntoProgram(int program, int next);
// Program `program`'s last line lets the robot run on past the last program.
std::string RunsPastLastProgram(int program);
// Started at its first line, program `program` reaches a return with nothing to return to.
std::string ReturnWithoutCall(int program);
// As ReturnWithoutCall, for a program that starts with sub-program `name` other programs call.
std::string LibraryProgramReturn(int program, std::string_view name);
// The sub-program can reach an end before its return.
std::string SubProgramReachesEnd(std::string_view name);
// The sub-program loops for ever and never returns.
std::string SubProgramLoops(std::string_view name);
// The call starts the sub-program while it is already running.
std::string RecursiveCall(std::string_view name);
// A loop in which no time passes.
const std::string& TimelessLoop();
// One line, or lines `first` to `last`, that no path reaches.
const std::string& UnreachableLine();
std::string UnreachableLines(int first, int last);
// No call or jump names the label.
std::string UnusedLabel(std::string_view name);
// A call, or a jump, to a label defined in program `program`.
std::string CallToOtherProgram(std::string_view name, int program);
std::string JumpToOtherProgram(std::string_view name, int program);
// The stepper move started on line `line` is replaced by the next stepper line (or cut by the
// program's end) with `steps` steps not made; a wait of `wait` ms would let it finish.
std::string StepperMoveReplaced(int line, int steps, std::int64_t wait);
std::string StepperMoveCutByEnd(int line, int steps, std::int64_t wait);

// Motor lines that name no motor, and a stepper move of no step.
const std::string& NoDcMotor();
const std::string& StopNoMotor();
const std::string& FreewheelNoMotor();
const std::string& ZeroSteps();

// A field value the action panel never writes: a field the action does not use, a flag other
// than 0 or 1, -128 steps, a delay out of range, an empty or unterminated label, bytes after the
// label's end, label text on an action without a label, reserved bytes not zero.
std::string OddUnusedField(std::string_view field, std::uint32_t value);
std::string OddFlag(std::string_view field, std::uint32_t value);
const std::string& OddSteps();
std::string OddDelay(std::uint32_t delay);
const std::string& OddEmptyLabel();
const std::string& OddLongLabel();
const std::string& OddBytesAfterLabel();
const std::string& OddLabelText();
const std::string& OddReservedBytes();

} // namespace zunavrex::analysis_texts
