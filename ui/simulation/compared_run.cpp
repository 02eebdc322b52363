/*
 * Loads another source and runs a program from it in its own Simulator. Load must succeed before
 * Run or Behaviour, which use the image and tables it puts in source_.
 */
#include "ui/simulation/compared_run.h"

namespace zunavrex {

bool ComparedRun::Load(const std::string& path) {
    // The old simulator goes before the source it was built from is replaced.
    sim_.reset();
    error_.clear();
    fileError_.reset();
    source_ = RunSource();
    const ResultOf<RunSourceLoad> load =
        LoadRunSource(path, source_, [this](const std::string& line) {
            // Keeps the first line reported.
            if (error_.empty()) error_ = line;
        });
    if (!load.ok) fileError_ = load.Error();
    return load.ok && load.value == RunSourceLoad::Loaded;
}

void ComparedRun::Run(int program, const SimOptions& options, std::size_t eventLimit) {
    sim_ = std::make_unique<Simulator>(*source_.image, *source_.starts, *source_.origins, program,
                                       options);
    sim_->SetEventLimit(eventLimit);
    sim_->Run();
}

std::vector<BehaviourChange> ComparedRun::Behaviour(int program, const SimOptions& options) const {
    return RecordBehaviour(*source_.image, *source_.starts, *source_.origins, program, options);
}

} // namespace zunavrex
