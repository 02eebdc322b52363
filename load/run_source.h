#pragma once
// A file the virtual robot runs: a program file or a text form (recognised by its first line
// that is not blank, and read whole or refused), compiled as compile does, or a HEX file (by its name), whose start table and image are read
// back from its records. `zunavrexc simulate` and `compare` and the Simulation window's
// comparison load their files this way.

#include "compiler/compile.h"
#include "compiler/hex_reader.h"
#include "compiler/report.h"
#include "model/program_set.h"
#include "model/user_message.h"
#include "sim/image_origins.h"

#include <memory>
#include <string>

namespace zunavrex {

// A name that ends in ".hex", in any case.
bool IsHexFileName(const std::string& path);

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

// Reads and, for a program file or a text form, compiles `path` into `source`: Loaded, or
// DoesNotCompile with the compile's report lines gone to `report`; a file that cannot be read
// is a failure with its message (never Unreadable, which names that case for a caller).
ResultOf<RunSourceLoad> LoadRunSource(const std::string& path, RunSource& source,
                                      const Report& report);

} // namespace zunavrex
