#pragma once
// The simulator's user texts, Windows-1252. Each stop reason names where the run stopped:
// the offset and, when known, "(pgm:P ligne:L)" as the verifier writes positions.

#include "sim/robot_state.h"
#include "sim/sim_options.h"
#include "sim/sim_stop.h"

#include <cstdint>
#include <string>

namespace zunavrex::sim_texts {

// "0x0007"
std::string Offset(int offset);
// " (pgm:P ligne:L)", " (pgm:P)" or nothing.
std::string Position(int program, int line);

std::string Continue(int program); // "continue dans le Programme n°N"
const std::string& StepperDone();  // "Pas à pas : déplacement terminé"
std::string Unfinished(int steps); // " ; déplacement du pas à pas inachevé (N pas restants)"

std::string End(const std::string& at);
std::string NoProgram(int program);
std::string UnknownByte(std::uint8_t byte, const std::string& at);
std::string OutsideImage(int offset, const std::string& from);
std::string FromOffset(const std::string& at); // "l'offset 0x0003 (pgm:0 ligne:2)"
std::string FromStartTable();                  // "la table des programmes"
std::string ReturnWithoutCall(const std::string& at);
std::string StackLimit(int limit, const std::string& at);
std::string TimeLimit(std::int64_t limitMs, const std::string& at);
std::string InstructionLimit(std::int64_t count, const std::string& at);

// The run written out.
const std::string& StopHead();  // "Arrêt à ", before the stop event's time
const std::string& Freewheel(); // "libre", a DC motor's state in the CSV
const std::string& Stopped();   // "arret"
const std::string& CsvHeader(); // "temps_ms,DC1,DC2,pas_a_pas,debug,programme,ligne" and LF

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

} // namespace zunavrex::sim_texts
