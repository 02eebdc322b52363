#pragma once
// A file the virtual robot runs: a program file or a text form (recognised by its content),
// compiled as compile does, or a HEX file, whose start table and image are read back from its
// records.

#include "compiler/compile.h"
#include "compiler/hex_reader.h"
#include "model/program_set.h"
#include "sim/image_origins.h"

#include <memory>
#include <string>

namespace zunavrex {

class Terminal;

struct RunSource {
    ProgramSet programs;
    Compilation compiled;
    std::unique_ptr<HexReadResult> hex;
    std::unique_ptr<ImageOrigins> origins;
    const Image* image = nullptr;
    const StartTable* starts = nullptr;

    // The program has lines (in a HEX file: an entry in the start table).
    bool HasProgram(int program) const;
};

enum class RunSourceLoad { Loaded, Unreadable, DoesNotCompile };

// Reads and, for a program file, compiles `path`; the failure's report goes to the standard
// error.
RunSourceLoad LoadRunSource(const std::string& path, RunSource& source, Terminal& terminal);

} // namespace zunavrex
