#pragma once
// The teacher's expectations on a class's programs: a text file (UTF-8 or Windows-1252, '#'
// starts a comment, blank lines ignored), one expectation a line, each on one program:
//
//   programme 0 : durée <= 20 s              the time at which the run stops (<=, >=, =, <, >)
//   programme 0 : fin = fin du programme     how it stops: "fin du programme", "erreur",
//                                            "limite de temps"
//   programme 0 : à 1500 ms DC1 = +          a DC motor at that time (after every line that
//                                            runs then): +, -, "arrêt", "roue libre"
//   programme 0 : à la fin pas à pas = 100   the stepper's position at that time or at the stop
//   programme 0 : lignes <= 12               the program's lines
//   programme 0 : sans erreur                no error (or "sans avertissement": no warning)
//                                            among the behaviour analysis's findings
//   programme 0 : position à la fin = 500 0 ± 10 mm
//                                            the robot's place on the floor at the stop (x, y
//                                            in mm) within that distance of the point given
//                                            ("+/-" stands for "±")
//
// Times in ms or s, lengths in mm (decimals with ',' or '.'). A line that is none of these is an error naming
// its line and what was expected there.

#include "model/user_message.h"
#include "sim/robot_state.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zunavrex {

enum class ExpectationKind {
    Duration,
    Ending,
    Motor,
    StepperPosition,
    Lines,
    NoError,
    NoWarning,
    FinalPosition,
};
enum class Comparison { AtMost, AtLeast, Equal, Below, Above };
enum class Ending { Normal, Fault, TimeLimit };

struct Expectation {
    int program = 0;
    int line = 0;     // its line in the file, from 1
    std::string text; // as written, comment and outer blanks left out (Windows-1252)
    ExpectationKind kind = ExpectationKind::Duration;
    Comparison comparison = Comparison::Equal;
    std::int64_t value = 0;             // ms, lines or the stepper's position
    std::optional<std::int64_t> atMs;   // Motor and StepperPosition: nothing for "à la fin"
    int motor = 1;                      // Motor: 1 or 2
    DcState state = DcState::Off;       // Motor
    Ending ending = Ending::Normal;     // Ending
    double x = 0, y = 0, tolerance = 0; // FinalPosition: the point and the distance, in mm
};

struct ExpectationsRead {
    bool ok = false;
    std::vector<Expectation> expectations; // in the file's order
    UserMessage error;                     // the file, and the line at fault with what it needed
};

// Reads the expectations from the file's bytes; `file` is named in the error.
ExpectationsRead ParseExpectations(std::string_view bytes, const std::string& file);
// Reads the file, then its expectations.
ExpectationsRead LoadExpectations(const std::string& path);

// Whether `measured` satisfies `comparison` against `value`.
bool Compare(std::int64_t measured, Comparison comparison, std::int64_t value);

} // namespace zunavrex
