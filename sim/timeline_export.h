#pragma once
// A run written out: one text line per event for reading, and the timeline as CSV for
// spreadsheets and plots.

#include "sim/sim_event.h"
#include "sim/sim_stop.h"

#include <string>
#include <string_view>
#include <vector>

namespace zunavrex {

// The CSV's words: a file format, read by spreadsheets and scripts, so they are never
// reworded or translated with the messages.
inline constexpr std::string_view kCsvHeader = "temps_ms,DC1,DC2,pas_a_pas,debug,programme,ligne\n";
inline constexpr const char* kCsvFreewheel = "libre";
inline constexpr const char* kCsvStopped = "arret";

// "t=1000 ms pgm:0 ligne:3 ->Arret : DC1 DC2" for an instruction (its listing line), and
// "t=50 ms pgm:0 ligne:1 Pas à pas : déplacement terminé" for what happens beside the lines.
// The stop event reads "Arrêt à t=T ms : " and the reason. Windows-1252.
std::string EventLine(const SimEvent& event);
// The same line appended to `line`.
void AppendEventLine(std::string& line, const SimEvent& event);

// A header row "temps_ms,DC1,DC2,pas_a_pas,debug,programme,ligne", then one row per event:
// the motors as "+", "-", "arret" or "libre", the stepper's position in steps, debug 0 or 1,
// and the program and line, empty when unknown. Rows end with LF.
std::string TimelineCsv(const std::vector<SimEvent>& events);
// One row of TimelineCsv, appended to `csv`, for a run written out as it happens.
void AppendCsvRow(std::string& csv, const SimEvent& event);

// "+", "-", "arret", "libre"
const char* DcStateName(DcState state);

} // namespace zunavrex
