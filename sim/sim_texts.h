#pragma once
// The simulator's user texts, Windows-1252, each a whole sentence. Each stop reason names where
// the run stopped: the offset and, when known, its program and line as the verifier writes
// positions, or the line it came after (bytes past a program's last line).

#include "sim/robot_state.h"
#include "sim/sim_options.h"
#include "sim/sim_stop.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zunavrex::sim_texts {

// "0x0007"
std::string Offset(int offset);
// The place after an offset: its program and line, its program alone, or nothing.
std::string Position(int program, int line);
// The place of bytes past the line `line` of `program`, which hold none of its own.
std::string PositionAfter(int program, int line);

std::string Continue(int program);
const std::string& StepperDone();
// A stop reason with the steps an unfinished stepper move had left.
std::string Unfinished(const std::string& reason, int steps);

std::string End(const std::string& at);
std::string NoProgram(int program);
std::string UnknownByte(std::uint8_t byte, const std::string& at);
std::string OutsideImage(int offset, const std::string& from);
// Where an offset outside the image was reached from: an instruction, or the start table.
std::string FromOffset(const std::string& at);
std::string FromStartTable();
std::string ReturnWithoutCall(const std::string& at);
std::string StackLimit(int limit, const std::string& at);
std::string TimeLimit(std::int64_t limitMs, const std::string& at);
std::string InstructionLimit(std::int64_t count, const std::string& at);

// The run written out.
// The stop event's line: its time and the reason.
std::string StopLine(std::int64_t timeMs, std::string_view reason);

// Two runs compared: a state's words, and the first moment they differ, one sentence per kind
// of difference.
std::string DcStateWords(DcState state);
std::string StepperAt(std::int32_t position, bool free);
std::string DebugWords(bool on);
std::string StopWords(StopKind kind); // how a run stopped, or that it goes on
std::string LinePlace(int line);
std::string OffsetPlace(int offset);
std::string NoLinePlace(); // where a run with nothing to run is
enum class DifferenceKind { Dc, Stepper, Debug, Stop };
// `motor` is 1 or 2 for a DC motor's difference.
std::string Difference(DifferenceKind kind, int program, std::int64_t timeMs, int motor,
                       const std::string& valueA, const std::string& placeA,
                       const std::string& valueB, const std::string& placeB);
std::string SameBehaviour(int program);

// The robot on the floor.
// "Position finale : x = %1 mm, y = %2 mm, cap = %3°"
std::string FinalPosition(const std::string& x, const std::string& y, const std::string& cap);
// `--robot`'s refusals, naming the key and its value as given.
std::string UnknownRobotSetting(const std::string& key);
std::string BadRobotValue(const std::string& key, const std::string& value);
// The robot's settings in a title.
std::string RobotWords(const std::string& speed, const std::string& track, const char* left,
                       bool dc1Forward, bool dc2Forward);

} // namespace zunavrex::sim_texts
