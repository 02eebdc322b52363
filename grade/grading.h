#pragma once
// A whole class graded at once: each pupil's file run on the virtual robot against the
// teacher's reference (as `compare` compares two files) and expectations, with the behaviour
// analysis's counts. Files are graded in parallel; the results keep the files' order.
//
//   GradeSetup setup;
//   if (auto error = PrepareGrading(setup, reference, expectations, options)) ... // *error
//   const std::vector<FileGrade> grades = GradeFiles(setup, files, jobs);

#include "grade/expectations.h"
#include "model/program_set.h"
#include "model/stop_request.h"
#include "model/user_message.h"
#include "sim/run_compare.h"
#include "load/run_source.h"
#include "sim/floor_path.h"
#include "sim/sim_options.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zunavrex {

enum class GradeResult { Same, Different, DoesNotCompile, Unreadable };

struct ExpectationOutcome {
    const Expectation* expectation = nullptr; // in the setup's expectations
    bool holds = false;
    std::string measured; // "durée 23400 ms" (Windows-1252)
    std::string failure;  // when it fails: "durée 23400 ms, attendu au plus 20000 ms"
};

struct ProgramGrade {
    int program = 0;
    GradeResult result = GradeResult::Same;
    // Nothing for "conforme"; else compare's first difference and each expectation that
    // fails, joined by " ; ", the compiler's first error, or why the file cannot be read
    // (Windows-1252).
    std::string detail;
    std::string difference; // compare's first difference with the reference; empty when none
    std::vector<ExpectationOutcome> expectations; // empty unless the file was run
};

struct FileGrade {
    std::string file; // as given
    // The behaviour analysis's errors and warnings; nothing when the file cannot be read (or is
    // a HEX file, which has no lines to analyse).
    std::optional<int> errors;
    std::optional<int> warnings;
    std::vector<int> programsWithLines;
    std::vector<ProgramGrade> programs; // one per graded program, in the setup's order

    bool Conforms() const;
    int Conforming() const; // programs that conform
};

struct GradeOptions {
    SimOptions sim;
    std::optional<int> program; // -p N: only this program
    RobotGeometry robot;        // the robot's build, for "position à la fin"
};

// The reference and the expectations, read once and shared read-only by every file's grading.
struct GradeSetup {
    GradeOptions options;
    std::optional<std::string> referenceFile;
    std::optional<std::string> expectationsFile;
    std::unique_ptr<RunSource> reference; // nothing without a reference
    std::vector<Expectation> expectations;
    std::vector<int> graded;                                   // the programs graded
    std::array<std::vector<BehaviourChange>, 16> referenceRuns; // of each graded program
};

// Reads the reference (a program file, a text form or a HEX file) and the expectations, and
// chooses the programs graded: -p N, else every program with lines in the reference or named
// by an expectation. The message when one cannot be read, the reference does not compile, the
// expectations hold an error, or nothing is left to grade.
std::optional<UserMessage> PrepareGrading(GradeSetup& setup,
                                          const std::optional<std::string>& reference,
                                          const std::optional<std::string>& expectations,
                                          const GradeOptions& options);

// One file's grading. Never fails: a file that cannot be read is its result.
FileGrade GradeFile(const GradeSetup& setup, const std::string& file);

// Every file graded on `jobs` threads (at least one), in the files' order. `done` is called
// from the worker threads after each file, with the count graded so far. When `stop` is set
// the files not yet begun are left out: the result then holds fewer entries.
std::vector<FileGrade> GradeFiles(const GradeSetup& setup, const std::vector<std::string>& files,
                                  unsigned jobs, const StopFlag* stop = nullptr,
                                  const std::function<void(std::size_t)>& done = {});

// Folders among `arguments` stand for the .pgm files in them, in name order; a folder that
// cannot be read is kept as it is, and grades as a file that cannot be read.
std::vector<std::string> ExpandFolders(const std::vector<std::string>& arguments);

// The programs of a program file or text form, as the printout lists them; false when it
// cannot be read (or is a HEX file).
bool LoadGradedPrograms(const std::string& file, ProgramSet& programs);

// Where a run leaves the robot on the floor: its path from the motors' states over time.
FloorPose FinalPose(const std::vector<BehaviourChange>& run, const RobotGeometry& robot);

// "conforme", "différent", "ne compile pas", "illisible"
const std::string& ResultWords(GradeResult result);

} // namespace zunavrex
