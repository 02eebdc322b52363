/*
 * Compiles a program set in memory and keeps together what a run needs. CompileSet fills the
 * struct once, and Simulate then makes a new Simulator from it at each call, starting at the
 * program asked for.
 */
#pragma once
// A program set compiled for the simulator: image, start table and the origins of its bytes.

#include "compiler/compile.h"
#include "compiler/source_map.h"
#include "sim/image_origins.h"
#include "sim/simulator.h"

#include <memory>

namespace zunavrex::test {

struct CompiledSet {
    bool ok = false;
    ProgramSet programs;
    Image image;
    StartTable starts{};
    SourceMap map;
    std::unique_ptr<ImageOrigins> origins;

    Simulator Simulate(int program, const SimOptions& options = {}) const {
        return Simulator(image, starts, *origins, program, options);
    }
};

inline std::unique_ptr<CompiledSet> CompileSet(const ProgramSet& programs) {
    auto c = std::make_unique<CompiledSet>();
    c->programs = programs;
    const Compilation compiled = CompilePrograms(c->programs, [](const std::string&) {});
    c->ok = compiled.ok;
    c->image = *compiled.image;
    c->starts = compiled.starts;
    c->map = compiled.sources;
    // Built last, from the members just filled rather than from the local compilation, which ends
    // with this call.
    c->origins = std::make_unique<ImageOrigins>(c->starts, c->image, c->map, c->programs);
    return c;
}

} // namespace zunavrex::test
