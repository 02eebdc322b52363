#pragma once
// The simulator's user texts, Windows-1252. Each stop reason names where the run stopped:
// the offset and, when known, "(pgm:P ligne:L)" as the verifier writes positions.

#include "sim/sim_options.h"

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

} // namespace zunavrex::sim_texts
