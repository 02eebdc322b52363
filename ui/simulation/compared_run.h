#pragma once
// The run of the same program from another file, for "Comparer avec un fichier ...": a
// program file or a text form compiled, or a HEX file read back, run to its stop with the same
// options.

#include "model/user_message.h"
#include "sim/run_compare.h"
#include "load/run_source.h"
#include "sim/simulator.h"

#include <memory>
#include <optional>
#include <string>

namespace zunavrex {

class ComparedRun {
  public:
    // Reads `path` as the command line's simulate reads its file. The failure's message, or for a
    // program file that does not compile the first line of its report, is in Error().
    bool Load(const std::string& path);
    const std::string& Error() const { return error_; }
    const std::optional<UserMessage>& FileError() const { return fileError_; }

    // Runs `program` to its stop, keeping at most `eventLimit` events.
    void Run(int program, const SimOptions& options, std::size_t eventLimit);
    const Simulator* Sim() const { return sim_.get(); }
    std::vector<BehaviourChange> Behaviour(int program, const SimOptions& options) const;

  private:
    RunSource source_;
    std::unique_ptr<Simulator> sim_;
    std::string error_;
    std::optional<UserMessage> fileError_;
};

} // namespace zunavrex
