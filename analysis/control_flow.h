#pragma once
// The control flow of the sixteen programs as the robot runs them. The lines are taken in image
// order, program 0 first, so that running past a program's last line leads into the next
// program's first line, as the image layout makes it. The language has no condition: every
// line has one way on in its own frame (a call goes on after the call once the sub-program has
// returned), so the path from any line is a single chain that ends at a return, an end, past
// the last program, at a jump to an undefined label, in a loop, or in a recursion.

#include "model/stop_request.h"
#include "model/program_set.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace zunavrex {

enum class PathEnd : std::uint8_t {
    Return,    // a "Retour de sous programme" of the same frame
    End,       // a "Fin du programme"
    Past,      // runs past the last line of the last program
    Undefined, // a jump to a label no program defines
    Loop,      // comes back to a line it has passed: loops for ever
    Recursion, // calls a sub-program that is already running: the stack overflows
};

// Eight bytes: one is kept for every line of the programs.
struct PathResult {
    PathEnd end = PathEnd::End;
    bool viaCall = false; // reached inside a sub-program that never returns
    int at = 0;           // the line where the path ends or closes its loop
};

// A loop of one frame, with the jump that closes it.
struct FlowLoop {
    int jump = 0;
    bool passesTime = false; // a wait, a stepper move or a called sub-program that takes time
};

class ControlFlow {
  public:
    // Each record as it is read, in the lines' order, with its program, its line number and
    // its flat index: a check of single lines done in the same pass over the records.
    using EachLine = std::function<void(const item& it, int program, int line, int index)>;

    // Throws AnalysisStopped when `stop` is set meanwhile.
    explicit ControlFlow(const ProgramSet& programs, const StopFlag* stop = nullptr,
                         const EachLine& eachLine = {});

    int Size() const { return static_cast<int>(lines_.size()); }
    const item& Item(int i) const {
        const Line& line = lines_[static_cast<std::size_t>(i)];
        return programs_.Items(line.program)[static_cast<std::size_t>(line.line) - 1];
    }
    std::int32_t Code(int i) const { return lines_[static_cast<std::size_t>(i)].code; }
    int Program(int i) const { return lines_[static_cast<std::size_t>(i)].program; }
    int LineNumber(int i) const { return lines_[static_cast<std::size_t>(i)].line; }
    // The flat index of program p's first and last line; -1 for an empty program.
    int First(int p) const { return first_[static_cast<std::size_t>(p)]; }
    int Last(int p) const { return last_[static_cast<std::size_t>(p)]; }
    // For a call or a jump, the first definition of the label it names, -1 when none; for a
    // label line, the first definition of its own name.
    int Target(int i) const { return lines_[static_cast<std::size_t>(i)].target; }
    // The program that holds Target(i), when there is one: known without reading that line.
    int TargetProgram(int i) const { return lines_[static_cast<std::size_t>(i)].targetProgram; }

    // Where the path from line i ends, in the frame line i belongs to.
    const PathResult& PathFrom(int i) const { return result_[static_cast<std::size_t>(i)]; }
    // True when a call returns to the line after it (or names no label: the verifier's case).
    bool CallReturns(int call) const;
    // Some program's start leads to line i.
    bool Reachable(int i) const { return reachable_[static_cast<std::size_t>(i)] != 0; }
    // The loops, each once, and the calls found calling a sub-program already running.
    const std::vector<FlowLoop>& Loops() const { return loops_; }
    const std::vector<int>& RecursiveCalls() const { return recursiveCalls_; }

  private:
    enum class Kind : std::uint8_t { Straight, Jump, Call, Return, End };
    // 20 bytes: one is kept for every line of the programs.
    struct Line {
        std::int32_t code = 0; // a copy, so that walking the lines touches no record
        int program = 0;
        int line = 0;
        int target = -1;
        Kind kind = Kind::Straight;
        bool ownTime = false;           // a wait or a stepper move that takes time
        std::uint8_t targetProgram = 0; // the program of `target`, when there is one
    };
    bool OwnTime(int i) const;
    void Resolve(int start);
    void Finish(std::size_t begin, const PathResult& result, int merged);
    void MarkReachable();

    const ProgramSet& programs_;
    std::vector<Line> lines_;
    std::vector<int> first_, last_;
    std::vector<PathResult> result_;
    // How far the walk has come at each line.
    enum class Visit : std::uint8_t {
        NotSeen,
        OnPath, // on a path still being followed (this walk's, or a suspended one's)
        Done,   // its path's end is known: result_ holds it
    };
    std::vector<Visit> state_;
    std::vector<int> walk_;           // for a line in progress, the walk it belongs to
    std::vector<std::uint8_t> time_;  // from this line to the end of its path, time passes
    std::vector<std::uint8_t> reachable_;
    struct Walk {
        int id;
        std::size_t begin; // where its lines start in path_
        int at;            // the line to go on from
        bool resume;       // `at` is a call whose sub-program has just been resolved
    };
    std::vector<Walk> walks_; // the walks in progress, innermost last
    int walkIds_ = 0;
    std::vector<int> path_; // the lines of the walks in progress, back to back
    std::vector<FlowLoop> loops_;
    std::vector<int> recursiveCalls_;
};

} // namespace zunavrex
