/*
 * Runs program files on the simulated robot and grades what each run does against a reference run
 * and a list of expectations. PrepareGrading must succeed first: it fills the GradeSetup with the
 * programs to grade and the reference's runs. GradeFile then only reads that setup, which lets
 * GradeFiles call it from several threads at once. Failures are gathered as pieces of text for
 * each graded program, and having no piece is what makes the result Same. A file that cannot be
 * loaded or compiled still gets one entry for each graded program.
 */
#include "grade/grading.h"

#include "analysis/analyse.h"
#include "grade/grade_texts.h"
#include "model/program_file.h"
#include "model/texts.h"
#include "model/text_form.h"
#include "posix/folder_files.h"
#include "sim/sim_texts.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace zunavrex {

namespace {

// Keeps only the text and the cause; FileGrade already carries the file's name.
std::string MessageText(const UserMessage& m) {
    std::string text = m.text;
    if (!m.cause.empty()) text += " : " + m.cause;
    return text;
}

// The state in force at `t`: the last change at or before it (the robot at rest before the
// first), or at the stop when `t` is nothing.
Behaviour StateAt(const std::vector<BehaviourChange>& run, const std::optional<std::int64_t>& t) {
    if (run.empty()) return {};
    if (!t) return run.back().state;
    // The run must be in time order. This finds the first change strictly later than *t, so the
    // one before it is in force: with changes at 0, 1000 and 1500, t = 1000 finds 1500 and steps
    // back to 1000. Among changes at the same time, the last one wins.
    const auto after = std::upper_bound(
        run.begin(), run.end(), *t,
        [](std::int64_t time, const BehaviourChange& c) { return time < c.timeMs; });
    return after == run.begin() ? Behaviour{} : std::prev(after)->state;
}

// A normal end and the time limit fall to the default and are not faults; Check tests both by
// themselves. A new StopKind counts as no fault until it is listed here.
bool IsFault(StopKind kind) {
    switch (kind) {
    case StopKind::UnknownByte:
    case StopKind::OutsideImage:
    case StopKind::ReturnWithoutCall:
    case StopKind::StackLimit:
    case StopKind::InstructionLimit:
        return true;
    default:
        return false;
    }
}

// LoadRunSource, with the message of a file that cannot be read in `error`.
RunSourceLoad Load(const std::string& path, RunSource& source, const Report& report,
                   UserMessage& error) {
    // A program that does not compile is a value here, not an error: `error` then stays untouched
    // and the compiler's lines have gone to `report`.
    const ResultOf<RunSourceLoad> loaded = LoadRunSource(path, source, report);
    if (!loaded.ok) {
        error = loaded.Error();
        return RunSourceLoad::Unreadable;
    }
    return loaded.value;
}

// What the file gives the expectations beyond its run: its lines and findings, and the
// robot's build for its place on the floor.
struct FileFacts {
    // Borrowed pointers into GradeFile's locals. `programs` and `findings` are set together or not
    // at all.
    const ProgramSet* programs = nullptr; // nothing for a HEX file
    const std::vector<Finding>* findings = nullptr;
    const RobotGeometry* robot = nullptr;
};

// A distance this close to the one allowed is within it: the closed form's rounding, a
// millionth of a mm, does not make a path that ends on the mark fail.
constexpr double kPositionSlackMm = 1e-6;

// `holds` starts false, so a case that cannot measure anything fails by leaving early. The outcome
// points at `e`, so the setup's expectations must outlive it and stay in place. `pose` is a cache
// for this run alone and must start empty for another run.
ExpectationOutcome Check(const Expectation& e, const std::vector<BehaviourChange>& run,
                         const FileFacts& facts, std::optional<FloorPose>& pose) {
    using namespace grade_texts;
    ExpectationOutcome o;
    o.expectation = &e;
    std::string wanted;
    // The last change gives both the duration, by its time, and the ending, by its stop state.
    const BehaviourChange last = run.empty() ? BehaviourChange{} : run.back();
    switch (e.kind) {
    case ExpectationKind::Duration:
        // The measured value goes first, the wanted one last: a last change at 23400 ms against
        // "at most 20000" does not hold, and both figures end up in the failure text.
        o.holds = Compare(last.timeMs, e.comparison, e.value);
        o.measured = DurationMeasured(last.timeMs);
        wanted = ComparisonWords(e.comparison, Milliseconds(e.value));
        break;
    case ExpectationKind::Ending: {
        const StopKind kind = last.state.stop;
        o.holds = e.ending == Ending::Normal  ? kind == StopKind::End
                  : e.ending == Ending::Fault ? IsFault(kind)
                                              : kind == StopKind::TimeLimit;
        o.measured = EndingMeasured(sim_texts::StopWords(kind));
        wanted = EndingWanted(e.ending);
        break;
    }
    case ExpectationKind::Motor: {
        const Behaviour s = StateAt(run, e.atMs);
        // Motor 1 reads dc1; any other number reads dc2.
        const DcState state = e.motor == 1 ? s.dc1 : s.dc2;
        o.holds = state == e.state;
        o.measured = MotorMeasured(Moment(e.atMs), e.motor, sim_texts::DcStateWords(state));
        wanted = sim_texts::DcStateWords(e.state);
        break;
    }
    case ExpectationKind::StepperPosition: {
        const Behaviour s = StateAt(run, e.atMs);
        // The stepper position must match exactly, unlike the floor position, which has a
        // tolerance.
        o.holds = s.position == e.value;
        o.measured = StepperMeasured(Moment(e.atMs), s.position);
        wanted = std::to_string(e.value);
        break;
    }
    case ExpectationKind::Lines:
        wanted = ComparisonWords(e.comparison, std::to_string(e.value));
        // A HEX file has no lines to count, so the expectation fails and the measured text says
        // why.
        if (!facts.programs) {
            o.measured = LinesInHex();
            break;
        }
        o.holds = Compare(static_cast<std::int64_t>(facts.programs->Count(e.program)),
                          e.comparison, e.value);
        o.measured = LinesMeasured(facts.programs->Count(e.program));
        break;
    case ExpectationKind::NoError:
    case ExpectationKind::NoWarning: {
        const bool errors = e.kind == ExpectationKind::NoError;
        wanted = NoneWanted(errors);
        if (!facts.findings) {
            o.measured = LinesInHex();
            break;
        }
        const Severity severity = errors ? Severity::Error : Severity::Warning;
        int count = 0;
        const Finding* first = nullptr;
        for (const Finding& f : *facts.findings) {
            if (f.program != e.program || f.severity != severity) continue;
            // The old count is tested before it grows, so `first` stays on the earliest matching
            // finding while the count goes on.
            if (count++ == 0) first = &f;
        }
        o.holds = count == 0;
        o.measured = FindingsMeasured(errors, count, first ? first->line : 0,
                                      first ? first->text : std::string());
        break;
    }
    case ExpectationKind::FinalPosition: {
        if (!pose) pose = FinalPose(run, *facts.robot);
        const double distance = std::hypot(pose->x - e.x, pose->y - e.y);
        // With 500 0 ± 10 wanted and the robot at x = 480, y = 35, the distance is the root of 20²
        // + 35², about 40.3 mm, so this fails.
        o.holds = distance <= e.tolerance + kPositionSlackMm;
        o.measured = PositionMeasured(pose->x, pose->y, distance);
        wanted = PositionWanted(e.x, e.y, e.tolerance);
        break;
    }
    }
    if (!o.holds) o.failure = Failed(o.measured, wanted);
    return o;
}

} // namespace

// Replays the run as events carrying only the time and the two DC motors' states; the stepper
// plays no part in the pose. The path is closed at the last change's time, or at 0 for an empty
// run.
FloorPose FinalPose(const std::vector<BehaviourChange>& run, const RobotGeometry& robot) {
    FloorPath path(robot, false);
    for (const BehaviourChange& c : run) {
        SimEvent e;
        e.timeMs = c.timeMs;
        e.dc1 = c.state.dc1;
        e.dc2 = c.state.dc2;
        path.Add(e);
    }
    path.End(run.empty() ? 0 : run.back().timeMs);
    return path.Last();
}

bool FileGrade::Conforms() const {
    return std::all_of(programs.begin(), programs.end(),
                       [](const ProgramGrade& p) { return p.result == GradeResult::Same; });
}

int FileGrade::Conforming() const {
    return static_cast<int>(std::count_if(programs.begin(), programs.end(), [](const ProgramGrade& p) {
        return p.result == GradeResult::Same;
    }));
}

const std::string& ResultWords(GradeResult result) {
    switch (result) {
    case GradeResult::Same:
        return grade_texts::Same();
    case GradeResult::Different:
        return grade_texts::Different();
    case GradeResult::DoesNotCompile:
        return grade_texts::DoesNotCompile();
    case GradeResult::Unreadable:
        break;
    }
    // Unreadable leaves the switch to reach this return, which also gives the function a value on
    // every path.
    return grade_texts::Unreadable();
}

std::optional<UserMessage> PrepareGrading(GradeSetup& setup,
                                          const std::optional<std::string>& reference,
                                          const std::optional<std::string>& expectations,
                                          const GradeOptions& options) {
    // Clears what an earlier preparation left, so a setup can be prepared again. The reference
    // runs are not cleared: GradeFile reads them only when there is a reference, and the graded
    // programs' entries are then refilled below.
    setup.options = options;
    setup.referenceFile = reference;
    setup.expectationsFile = expectations;
    setup.reference.reset();
    setup.expectations.clear();
    setup.graded.clear();
    if (expectations) {
        ExpectationsRead read = LoadExpectations(*expectations);
        if (!read.ok) return read.error;
        setup.expectations = std::move(read.expectations);
    }
    if (reference) {
        auto source = std::make_unique<RunSource>();
        UserMessage error;
        std::string firstError;
        const RunSourceLoad load = Load(
            *reference, *source,
            [&firstError](const std::string& line) {
                if (firstError.empty()) firstError = line;
            },
            error);
        if (load == RunSourceLoad::Unreadable) return error;
        if (load == RunSourceLoad::DoesNotCompile)
            return UserMessage{grade_texts::ReferenceDoesNotCompile(), {}, *reference, firstError};
        // Only the pointer moves. The RunSource must keep its address, because its `starts` can
        // point into its own `compiled` member.
        setup.reference = std::move(source);
    }
    for (int p = 0; p < kProgramCount; ++p) {
        const bool named = std::any_of(setup.expectations.begin(), setup.expectations.end(),
                                       [p](const Expectation& e) { return e.program == p; });
        const bool inReference = setup.reference && setup.reference->HasProgram(p);
        // A chosen program replaces the other two tests: with -p 5 only 5 is graded, even if
        // nothing names it. Without it, a reference with programs 0 and 3 and an expectation on 4
        // give 0, 3 and 4. The ascending loop sets the order of the results and lists no program
        // twice.
        if (options.program ? p == *options.program : named || inReference)
            setup.graded.push_back(p);
    }
    if (setup.graded.empty()) return UserMessage{grade_texts::NothingToGrade(), {}, {}, {}};
    // Recorded with the same simulation options as GradeFile uses, so that a difference comes from
    // the programs and not from the settings.
    if (setup.reference)
        for (const int p : setup.graded)
            setup.referenceRuns[static_cast<std::size_t>(p)] =
                RecordBehaviour(*setup.reference->image, *setup.reference->starts,
                                *setup.reference->origins, p, options.sim);
    return std::nullopt;
}

FileGrade GradeFile(const GradeSetup& setup, const std::string& file) {
    FileGrade grade;
    grade.file = file;
    // Gives each graded program the same result, for a failure that concerns the whole file.
    const auto all = [&](GradeResult result, const std::string& detail) {
        for (const int p : setup.graded)
            grade.programs.push_back({p, result, detail, {}, {}});
    };
    if (IsFolder(file)) {
        int error = 0;
        // Called only for its error code, which becomes the cause in the message; the list itself
        // is not used.
        FilesWithExtension(file, ".pgm", error);
        all(GradeResult::Unreadable,
            MessageText({grade_texts::FolderUnreadable(), {}, {}, error ? FileCause(error) : std::string()}));
        return grade;
    }
    RunSource source;
    UserMessage error;
    std::string firstError;
    const RunSourceLoad load = Load(
        file, source,
        [&firstError](const std::string& line) {
            if (firstError.empty()) firstError = line;
        },
        error);
    if (load == RunSourceLoad::Unreadable) {
        all(GradeResult::Unreadable, MessageText(error));
        return grade;
    }
    std::vector<Finding> findings;
    FileFacts facts;
    // The analysis comes before the compile result is looked at, so a file that does not compile
    // still shows its error and warning counts.
    if (!source.hex) {
        findings = AnalysePrograms(source.programs);
        grade.errors = static_cast<int>(std::count_if(
            findings.begin(), findings.end(), [](const Finding& f) { return f.severity == Severity::Error; }));
        grade.warnings = static_cast<int>(std::count_if(
            findings.begin(), findings.end(), [](const Finding& f) { return f.severity == Severity::Warning; }));
        facts.programs = &source.programs;
        facts.findings = &findings;
    }
    facts.robot = &setup.options.robot;
    for (int p = 0; p < kProgramCount; ++p)
        if (source.HasProgram(p)) grade.programsWithLines.push_back(p);
    // Must return before the runs below: after a failed compile, the image, starts and origins
    // they dereference have not been set.
    if (load == RunSourceLoad::DoesNotCompile) {
        all(GradeResult::DoesNotCompile, firstError);
        return grade;
    }
    for (const int p : setup.graded) {
        ProgramGrade g;
        g.program = p;
        const std::vector<BehaviourChange> run =
            RecordBehaviour(*source.image, *source.starts, *source.origins, p, setup.options.sim);
        std::vector<std::string> pieces;
        // The difference with the reference comes first in the detail, then the failed
        // expectations in the setup's order.
        if (setup.reference) {
            const std::optional<BehaviourDifference> d =
                FirstDifference(p, run, setup.referenceRuns[static_cast<std::size_t>(p)]);
            if (d) {
                g.difference = d->text;
                pieces.push_back(d->text);
            }
        }
        std::optional<FloorPose> pose; // found once, for the first expectation that needs it
        for (const Expectation& e : setup.expectations) {
            if (e.program != p) continue;
            g.expectations.push_back(Check(e, run, facts, pose));
            if (!g.expectations.back().holds) pieces.push_back(g.expectations.back().failure);
        }
        g.result = pieces.empty() ? GradeResult::Same : GradeResult::Different;
        for (std::size_t k = 0; k < pieces.size(); ++k)
            g.detail += (k ? " ; " : "") + pieces[k];
        grade.programs.push_back(std::move(g));
    }
    return grade;
}

std::vector<FileGrade> GradeFiles(const GradeSetup& setup, const std::vector<std::string>& files,
                                  unsigned jobs, const StopFlag* stop,
                                  const std::function<void(std::size_t)>& done) {
    // Each worker takes the next file by its index and writes only that file's slot.
    std::vector<std::optional<FileGrade>> slots(files.size());
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> finished{0};
    const auto work = [&] {
        for (;;) {
            // The stop is looked at between files only; a file already begun is finished and kept.
            if (stop && stop->load(std::memory_order_relaxed)) return;
            // The atomic add hands each index to a single worker. Relaxed order is enough, since
            // the slots are read only after the threads are joined.
            const std::size_t k = next.fetch_add(1, std::memory_order_relaxed);
            if (k >= files.size()) return;
            slots[k] = GradeFile(setup, files[k]);
            const std::size_t count = finished.fetch_add(1, std::memory_order_acq_rel) + 1;
            // Workers call this concurrently, so `done` must be thread-safe, and a higher count
            // can arrive before a lower one.
            if (done) done(count);
        }
    };
    // No more threads than files, and at least one: 8 jobs for 3 files give 3 threads, 0 jobs give
    // 1.
    const unsigned threads =
        static_cast<unsigned>(std::min<std::size_t>(std::max(jobs, 1u), std::max<std::size_t>(files.size(), 1)));
    {
        // The calling thread is one of the workers, hence the loop from 1. Leaving this block
        // joins the others, and the slots must not be read before that.
        std::vector<std::jthread> workers;
        for (unsigned t = 1; t < threads; ++t)
            workers.emplace_back(work);
        work();
    }
    std::vector<FileGrade> grades;
    grades.reserve(files.size());
    // Slots left empty by a stop are skipped, so an entry's index may differ from its index in
    // `files`; its `file` member tells which one it is.
    for (std::optional<FileGrade>& slot : slots)
        if (slot) grades.push_back(std::move(*slot));
    return grades;
}

std::vector<std::string> ExpandFolders(const std::vector<std::string>& arguments) {
    std::vector<std::string> files;
    for (const std::string& argument : arguments) {
        if (!IsFolder(argument)) {
            files.push_back(argument);
            continue;
        }
        int error = 0;
        const auto inside = FilesWithExtension(argument, ".pgm", error);
        // A failed listing keeps the folder's own name, so that GradeFile reports it; a successful
        // but empty one adds nothing.
        if (!inside) {
            files.push_back(argument);
            continue;
        }
        files.insert(files.end(), inside->begin(), inside->end());
    }
    return files;
}

// Only the .hex ending is judged by name; the content decides between a text form and a program
// file. Use `programs` only when this returns true.
bool LoadGradedPrograms(const std::string& file, ProgramSet& programs) {
    if (IsHexFileName(file)) return false;
    std::string bytes;
    Result read = ReadWholeFile(file, bytes);
    if (!read.ok) return false;
    if (LooksLikeTextForm(bytes)) return ReadTextForm(bytes, programs).ok;
    return LoadPrograms(programs, file).ok;
}

} // namespace zunavrex
