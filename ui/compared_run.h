#pragma once
// The run of the same program from another file, for "Comparer avec un fichier ...": a
// program file or a text form compiled, or a HEX file read back, run to its stop with the same
// options.

#include "compiler/compile.h"
#include "compiler/hex_reader.h"
#include "model/program_set.h"
#include "model/user_message.h"
#include "sim/image_origins.h"
#include "sim/run_compare.h"
#include "sim/simulator.h"

#include <memory>
#include <optional>
#include <string>

namespace zunavrex {

class ComparedRun {
  public:
    // Reads `path` (a HEX file when its name ends in .hex). The failure's message, or for a
    // program file that does not compile the first line of its report, is in Error().
    bool Load(const std::string& path);
    const std::string& Error() const { return error_; }
    const std::optional<UserMessage>& FileError() const { return fileError_; }

    // Runs `program` to its stop, keeping at most `eventLimit` events.
    void Run(int program, const SimOptions& options, std::size_t eventLimit);
    const Simulator* Sim() const { return sim_.get(); }
    std::vector<BehaviourChange> Behaviour(int program, const SimOptions& options) const;

  private:
    ProgramSet programs_;
    Compilation compiled_;
    std::unique_ptr<HexReadResult> hex_;
    std::unique_ptr<ImageOrigins> origins_;
    const Image* image_ = nullptr;
    const StartTable* starts_ = nullptr;
    std::unique_ptr<Simulator> sim_;
    std::string error_;
    std::optional<UserMessage> fileError_;
};

} // namespace zunavrex
