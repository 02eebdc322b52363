#include "analysis/analyse.h"

#include "analysis/analysis_texts.h"
#include "analysis/control_flow.h"
#include "analysis/line_checks.h"
#include "analysis/stepper_trap.h"

#include <algorithm>
#include <iterator>

namespace zunavrex {

namespace {

std::string Quoted(const item& it) {
    std::string quoted = "<";
    quoted += LabelView(it);
    quoted += '>';
    return quoted;
}

class Analysis {
  public:
    Analysis(const ProgramSet& programs, const StopFlag* stop)
        : stop_(stop),
          // The checks of single lines are made as the flow reads the records, in one pass.
          flow_(programs, stop, [this](const item& it, int program, int line, int index) {
              CheckLineFields(it, program, line, lineOut_);
              lineAt_.resize(lineOut_.size(), index);
          }) {
        out_.reserve(static_cast<std::size_t>(flow_.Size()) / 2);
        at_.reserve(out_.capacity());
    }

    std::vector<Finding> Run() {
        for (void (Analysis::*pass)() :
             {&Analysis::RunPastTheLastLine, &Analysis::ReturnsWithoutCall,
              &Analysis::SubPrograms, &Analysis::Recursion, &Analysis::TimelessLoops,
              &Analysis::Unreachable, &Analysis::Labels, &Analysis::StepperTraps}) {
            (this->*pass)();
            StopIfAsked(stop_);
        }
        // The single lines' findings come after the passes' on each line.
        out_.insert(out_.end(), std::make_move_iterator(lineOut_.begin()),
                    std::make_move_iterator(lineOut_.end()));
        at_.insert(at_.end(), lineAt_.begin(), lineAt_.end());
        return InLineOrder();
    }

  private:
    void Add(Severity severity, int i, std::string text) {
        out_.push_back({severity, flow_.Program(i), flow_.LineNumber(i), std::move(text)});
        at_.push_back(i);
    }

    // A counting sort on the line each finding is about, keeping the checks' order on a line:
    // the lines are in program and line order already.
    std::vector<Finding> InLineOrder() {
        std::vector<int> first(static_cast<std::size_t>(flow_.Size()) + 1, 0);
        for (int i : at_)
            ++first[static_cast<std::size_t>(i) + 1];
        for (std::size_t k = 1; k < first.size(); ++k)
            first[k] += first[k - 1];
        std::vector<Finding> sorted(out_.size());
        for (std::size_t k = 0; k < out_.size(); ++k)
            sorted[static_cast<std::size_t>(first[static_cast<std::size_t>(at_[k])]++)] =
                std::move(out_[k]);
        return sorted;
    }

    // True the first time for line i.
    bool FirstTime(std::vector<std::uint8_t>& seen, int i) {
        if (seen.empty()) seen.assign(static_cast<std::size_t>(flow_.Size()), 0);
        auto& s = seen[static_cast<std::size_t>(i)];
        if (s) return false;
        s = 1;
        return true;
    }

    // A reachable last line that lets execution go on: into the next program's first line,
    // since the programs lie back to back in the image, or past the last program.
    void RunPastTheLastLine() {
        for (int p = 0; p < kProgramCount; ++p) {
            const int last = flow_.Last(p);
            if (last < 0 || !flow_.Reachable(last)) continue;
            const std::int32_t code = flow_.Code(last);
            const bool goesOn = code == acCall
                                    ? flow_.CallReturns(last)
                                    : code != acEnd && code != acReturn && code != acJump;
            if (!goesOn) continue;
            Add(Severity::Error, last,
                last + 1 < flow_.Size()
                    ? analysis_texts::RunsIntoProgram(p, flow_.Program(last + 1))
                    : analysis_texts::RunsPastLastProgram(p));
        }
    }

    // A program that starts with a sub-program other programs call is a library of
    // sub-programs: it reaches its return without a call only when started on its own.
    void ReturnsWithoutCall() {
        std::vector<std::uint8_t> seen;
        for (int p = 0; p < kProgramCount; ++p) {
            const int first = flow_.First(p);
            if (first < 0) continue;
            const PathResult& path = flow_.PathFrom(first);
            if (path.end != PathEnd::Return || !FirstTime(seen, path.at)) continue;
            if (CalledFromOtherPrograms(first))
                Add(Severity::Warning, path.at,
                    analysis_texts::LibraryProgramReturn(p, Quoted(flow_.Item(first))));
            else
                Add(Severity::Error, path.at, analysis_texts::ReturnWithoutCall(p));
        }
    }

    // Line `first` is a label's first definition and a call in another program names it.
    bool CalledFromOtherPrograms(int first) {
        if (flow_.Code(first) != acLabel || flow_.Target(first) != first) return false;
        if (calledFrom_.empty()) {
            calledFrom_.assign(static_cast<std::size_t>(flow_.Size()), 0);
            for (int i = 0; i < flow_.Size(); ++i) {
                const int target = flow_.Target(i);
                if (flow_.Code(i) == acCall && target >= 0 &&
                    flow_.TargetProgram(i) != flow_.Program(i))
                    calledFrom_[static_cast<std::size_t>(target)] = 1;
            }
        }
        return calledFrom_[static_cast<std::size_t>(first)] != 0;
    }

    // Each label some call names, once: its own frame must reach a return.
    void SubPrograms() {
        std::vector<std::uint8_t> seen;
        for (int i = 0; i < flow_.Size(); ++i) {
            const int target = flow_.Target(i);
            if (flow_.Code(i) != acCall || target < 0 || !FirstTime(seen, target)) continue;
            const PathResult& path = flow_.PathFrom(target);
            if (path.viaCall) continue; // reported for the sub-program it runs into
            const std::string name = Quoted(flow_.Item(target));
            if (path.end == PathEnd::End)
                Add(Severity::Warning, target, analysis_texts::SubProgramReachesEnd(name));
            else if (path.end == PathEnd::Loop)
                Add(Severity::Warning, target, analysis_texts::SubProgramLoops(name));
        }
    }

    void Recursion() {
        std::vector<std::uint8_t> seen;
        for (int call : flow_.RecursiveCalls()) {
            if (!FirstTime(seen, call)) continue;
            Add(Severity::Error, call, analysis_texts::RecursiveCall(Quoted(flow_.Item(call))));
        }
    }

    void TimelessLoops() {
        for (const FlowLoop& loop : flow_.Loops())
            if (!loop.passesTime) Add(Severity::Warning, loop.jump, analysis_texts::TimelessLoop());
    }

    // Runs of lines no program's start leads to; a run of label lines alone is left to the
    // unused-label finding.
    void Unreachable() {
        for (int p = 0; p < kProgramCount; ++p) {
            const int first = flow_.First(p);
            if (first < 0) continue;
            int runStart = -1;
            int runEnd = -1;
            const auto flush = [&] {
                if (runStart < 0) return;
                const int a = flow_.LineNumber(runStart);
                const int b = flow_.LineNumber(runEnd);
                Add(Severity::Warning, runStart,
                    a == b ? analysis_texts::UnreachableLine()
                           : analysis_texts::UnreachableLines(a, b));
                runStart = runEnd = -1;
            };
            for (int i = first; i <= flow_.Last(p); ++i) {
                if (flow_.Reachable(i)) {
                    flush();
                    continue;
                }
                if (flow_.Code(i) == acLabel) continue;
                if (runStart < 0) runStart = i;
                runEnd = i;
            }
            flush();
        }
    }

    // A label is used when a call or a jump names it; calls and jumps resolve to the first
    // definition of a name, and every definition knows the first one of its name.
    void Labels() {
        std::vector<std::uint8_t> used(static_cast<std::size_t>(flow_.Size()), 0);
        for (int i = 0; i < flow_.Size(); ++i) {
            const std::int32_t code = flow_.Code(i);
            if ((code == acCall || code == acJump) && flow_.Target(i) >= 0)
                used[static_cast<std::size_t>(flow_.Target(i))] = 1;
        }
        // Walks the flow's own copies of the codes; a record is read only for a finding's name.
        for (int i = 0; i < flow_.Size(); ++i) {
            const std::int32_t code = flow_.Code(i);
            const int target = flow_.Target(i);
            if (code == acLabel && !used[static_cast<std::size_t>(target)])
                Add(Severity::Information, i, analysis_texts::UnusedLabel(Quoted(flow_.Item(i))));
            if (code == acLabel || target < 0 || flow_.TargetProgram(i) == flow_.Program(i))
                continue;
            const std::string name = Quoted(flow_.Item(i));
            const int other = flow_.TargetProgram(i);
            Add(Severity::Information, i,
                code == acCall ? analysis_texts::CallToOtherProgram(name, other)
                               : analysis_texts::JumpToOtherProgram(name, other));
        }
    }

    // On the default firmware, whose stepper moves run while the program goes on.
    void StepperTraps() {
        for (const StepperTrap& trap : FindStepperTraps(flow_)) {
            const int line = flow_.LineNumber(trap.at);
            Add(Severity::Warning, trap.at,
                trap.byEnd ? analysis_texts::StepperMoveCutByEnd(line, trap.stepsLeft, trap.wait)
                           : analysis_texts::StepperMoveReplaced(line, trap.stepsLeft, trap.wait));
        }
    }

    const StopFlag* stop_;
    // Made while flow_ is built, so declared before it.
    std::vector<Finding> lineOut_;
    std::vector<int> lineAt_;
    ControlFlow flow_;
    std::vector<Finding> out_;
    std::vector<int> at_;                  // the flat index of each finding's line
    std::vector<std::uint8_t> calledFrom_; // a call in another program names this line's label
};

} // namespace

std::vector<Finding> AnalysePrograms(const ProgramSet& programs, const StopFlag* stop) {
    return Analysis(programs, stop).Run();
}

bool HasError(const std::vector<Finding>& findings) {
    return std::any_of(findings.begin(), findings.end(),
                       [](const Finding& f) { return f.severity == Severity::Error; });
}

const std::string& AnalysisTitle() {
    return analysis_texts::Title();
}

std::string AnalysisSummary(const std::vector<Finding>& findings) {
    if (findings.empty()) return analysis_texts::NoFinding();
    int counts[3] = {0, 0, 0};
    for (const Finding& f : findings)
        ++counts[static_cast<int>(f.severity)];
    return analysis_texts::Summary(counts[0], counts[1], counts[2]);
}

} // namespace zunavrex
