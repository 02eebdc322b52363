#pragma once
// simulate ... --floor-svg OUT.svg / --floor-pdf OUT.pdf [--real-size], in zunavrexc-print: the
// robot's path on the floor drawn into an SVG file and printed into a PDF through the print
// layer.

#include "cli/command_line.h"

namespace zunavrex {

class Terminal;

// Exit as simulate does once the drawings are written: 0 when the program ended normally, 3
// when it stopped on an error or a limit; 1 when the programs do not compile, 2 for bad
// settings, file and print errors.
int DrawSimulationFloor(const CommandLine& line, Terminal& terminal);

} // namespace zunavrex
