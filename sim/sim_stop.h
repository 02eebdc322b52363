#pragma once
// Why a run ended.

#include <cstdint>
#include <string>

namespace zunavrex {

enum class StopKind : std::uint8_t {
    None,              // still running
    End,               // the end byte: the program is over
    NoProgram,         // the program's start entry is 0x7FFF
    UnknownByte,       // a byte that is no instruction
    OutsideImage,      // an offset outside the image (or an instruction cut by its end)
    ReturnWithoutCall, // a return with no call open
    StackLimit,        // a call beyond the stack limit
    TimeLimit,         // the time limit was reached
    InstructionLimit,  // too many instructions without time passing
};

struct SimStop {
    StopKind kind = StopKind::None;
    int offset = 0; // where it stopped; for OutsideImage the offset that lies outside
    int program = -1;
    int line = 0;
    std::int32_t stepperLeft = 0; // an unfinished stepper move's steps
    std::string text;             // the reason in plain French, Windows-1252

    // The program ended, or had nothing to run: not an error nor a limit.
    bool Normal() const { return kind == StopKind::End || kind == StopKind::NoProgram; }
};

} // namespace zunavrex
