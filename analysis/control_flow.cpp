/*
 * Lays the lines of all programs end to end in one flat list and works out, for each line, how the
 * path from it ends and whether time passes on the way. The constructor first reads the records,
 * then turns label names into line indexes, then resolves the paths, and last marks what the
 * programs' starts can reach; each step relies on the one before. Resolve walks the paths and
 * Finish stores a walk's outcome on its lines, so later walks that meet a finished line stop
 * there. Loops and recursive calls are noted along the way.
 */
#include "analysis/control_flow.h"

#include "model/instruction_set.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zunavrex {

namespace {

// Label names, each kept once in a table of its own: a look-up compares with a copy that lies
// with the table, not with a record somewhere in the program.
struct NameHash {
    using is_transparent = void;
    // Hashes through string_view so that, with the transparent std::equal_to<>, find can take a
    // label's view without building a std::string for each look-up.
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// A name's number is its index in firstDefinition_, so the map and the vector must grow together,
// as they do in Id.
class LabelNames {
  public:
    LabelNames() { ids_.reserve(1024); }
    // The name's number, given in order of first sight.
    int Id(std::string_view name) {
        const auto found = ids_.find(name);
        if (found != ids_.end()) return found->second;
        const int id = static_cast<int>(ids_.size());
        ids_.emplace(std::string(name), id);
        // An empty definition is added at once, so a name that is called but never defined keeps
        // line -1, which becomes the target of its calls and jumps.
        firstDefinition_.push_back({});
        return id;
    }
    // The line of the name's first definition (-1 before any) and its program.
    struct Definition {
        int line = -1;
        int program = 0;
    };
    // The reference holds until Id meets a new name, since the vector may then move its elements.
    Definition& FirstDefinition(int id) { return firstDefinition_[static_cast<std::size_t>(id)]; }

  private:
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> ids_;
    std::vector<Definition> firstDefinition_;
};

} // namespace

ControlFlow::ControlFlow(const ProgramSet& programs, const StopFlag* stop,
                         const EachLine& eachLine)
    : programs_(programs), first_(kProgramCount, -1), last_(kProgramCount, -1) {
    lines_.reserve(programs.TotalLines());
    // Each name is looked up once, on its own line: a call or a jump keeps its name's number
    // until every definition is known.
    LabelNames labels;
    for (int p = 0; p < kProgramCount; ++p) {
        int n = 0;
        for (const item& it : programs.Items(p)) {
            StopIfAsked(stop, n);
            Line line;
            line.code = it.code;
            line.program = p;
            line.line = ++n;
            // Unknown codes are left to the verifier and taken as emitting nothing.
            switch (FlowOf(it.code)) {
            case Flow::Jump:
                line.kind = Kind::Jump;
                // For now target holds the name's number, not a line; the loop after the reading
                // replaces it. A name numbered 0 and first defined at index 5 changes the target
                // from 0 to 5.
                line.target = labels.Id(LabelView(it));
                break;
            case Flow::Call:
                line.kind = Kind::Call;
                line.target = labels.Id(LabelView(it));
                break;
            case Flow::Return:
                line.kind = Kind::Return;
                break;
            case Flow::End:
                line.kind = Kind::End;
                break;
            case Flow::Label: {
                LabelNames::Definition& first = labels.FirstDefinition(labels.Id(LabelView(it)));
                // The first definition wins, and a later one of the same name keeps the first
                // one's index as its target. Analysis::Labels relies on this to judge duplicates
                // by one entry.
                if (first.line < 0) first = {static_cast<int>(lines_.size()), p};
                line.target = first.line;
                line.targetProgram = static_cast<std::uint8_t>(first.program);
                break;
            }
            case Flow::Next:
                break;
            }
            // Read here, in the records' order, so that the walks touch no record.
            if (it.code == acWait)
                line.ownTime = (it.delay & 0xFFFF) != 0; // the robot reads 16 bits of the delay
            else if (it.code == acStepper)
                line.ownTime = it.steps != 0;
            // Called before the line is added, so the list's size is this line's flat index. The
            // object is still being built, so the callback must not query the flow.
            if (eachLine) eachLine(it, p, n, static_cast<int>(lines_.size()));
            if (first_[static_cast<std::size_t>(p)] < 0)
                first_[static_cast<std::size_t>(p)] = static_cast<int>(lines_.size());
            last_[static_cast<std::size_t>(p)] = static_cast<int>(lines_.size());
            lines_.push_back(line);
        }
    }
    StopIfAsked(stop);
    // This has to wait until all programs are read, because a call may name a label defined
    // further on. Label lines already hold an index and are passed over.
    for (Line& line : lines_) {
        if (line.kind != Kind::Jump && line.kind != Kind::Call) continue;
        const LabelNames::Definition& first = labels.FirstDefinition(line.target);
        line.target = first.line;
        line.targetProgram = static_cast<std::uint8_t>(first.program);
    }
    const std::size_t n = lines_.size();
    result_.resize(n);
    state_.assign(n, Visit::NotSeen);
    walk_.assign(n, 0);
    time_.assign(n, 0);
    // Lines that no program reaches are resolved too, since callers ask for the path from any
    // called label.
    for (int i = 0; i < Size(); ++i) {
        StopIfAsked(stop, i);
        Resolve(i);
    }
    StopIfAsked(stop);
    MarkReachable();
}

// A call to an undefined label counts as returning, in line with Resolve, which steps over it. For
// a defined one the answer holds once the label has been resolved.
bool ControlFlow::CallReturns(int call) const {
    const int target = Target(call);
    return target < 0 || PathFrom(target).end == PathEnd::Return;
}

bool ControlFlow::OwnTime(int i) const {
    const Line& l = lines_[static_cast<std::size_t>(i)];
    switch (l.code) {
    case acWait:
    case acStepper:
        return l.ownTime;
    case acCall:
        // A call takes the time of its callee's whole path, if that path returns. time_ stays 0
        // until the callee is finished, so a recursive call adds none.
        return l.target >= 0 && CallReturns(i) && time_[static_cast<std::size_t>(l.target)];
    default:
        return false;
    }
}

// Follows the path from `start`; a call to a sub-program not yet resolved suspends the walk
// and starts one from the sub-program's label, so nesting costs no machine stack.
void ControlFlow::Resolve(int start) {
    if (state_[static_cast<std::size_t>(start)] == Visit::Done) return;
    std::vector<Walk>& walks = walks_;
    walks.push_back({walkIds_++, path_.size(), start, false});
    while (!walks.empty()) {
        // The walk is reached by index, because the push_back for a callee can move the elements
        // of walks.
        const std::size_t w = walks.size() - 1;
        int i = walks[w].at;
        PathResult result;
        int merged = -1;
        bool done = false;
        bool descended = false;
        const auto advance = [&] {
            if (i + 1 == Size()) {
                result = {PathEnd::Past, false, i};
                done = true;
            } else {
                ++i;
            }
        };
        while (!done) {
            const auto at = static_cast<std::size_t>(i);
            // This test must come before the state tests: the call line is already on the path of
            // this very walk and would otherwise be taken for a loop. A callee that returns lets
            // the walk go on at the next line; any other end becomes the caller's own, marked
            // viaCall.
            if (walks[w].resume) {
                walks[w].resume = false;
                const PathResult& callee = result_[static_cast<std::size_t>(Target(i))];
                if (callee.end == PathEnd::Return) {
                    advance();
                } else {
                    result = {callee.end, true, callee.at};
                    done = true;
                }
                continue;
            }
            if (state_[at] == Visit::Done) {
                result = result_[at];
                merged = i;
                break;
            }
            if (state_[at] == Visit::OnPath) {
                // Meeting a line of the same walk closes a loop; a line of an outer walk means
                // recursion. With label A at 0, a call to B at 1, label B at 3 and a jump to A at
                // 4, the walk of B comes back to 0, and the pending call at 1 is recorded.
                if (walk_[at] == walks[w].id) {
                    result = {PathEnd::Loop, false, i};
                } else {
                    // A line of a suspended walk: its pending call starts all over again.
                    result = {PathEnd::Recursion, false, i};
                    for (const Walk& outer : walks)
                        if (outer.id == walk_[at]) recursiveCalls_.push_back(outer.at);
                }
                break;
            }
            state_[at] = Visit::OnPath;
            walk_[at] = walks[w].id;
            path_.push_back(i);
            const Line& line = lines_[at];
            switch (line.kind) {
            case Kind::End:
                result = {PathEnd::End, false, i};
                done = true;
                break;
            case Kind::Return:
                result = {PathEnd::Return, false, i};
                done = true;
                break;
            case Kind::Jump:
                if (line.target < 0) {
                    result = {PathEnd::Undefined, false, i};
                    done = true;
                } else {
                    i = line.target;
                }
                break;
            case Kind::Call: {
                if (line.target < 0) {
                    advance();
                    break;
                }
                const Visit calleeState = state_[static_cast<std::size_t>(line.target)];
                // A finished callee takes the same resume route as one just walked, so its result
                // is handled in one place.
                if (calleeState == Visit::Done) {
                    walks[w].resume = true;
                } else if (calleeState == Visit::OnPath) {
                    // The path from that label has led to this call, so making the call would lead
                    // here again without end.
                    result = {PathEnd::Recursion, false, i};
                    recursiveCalls_.push_back(i);
                    done = true;
                } else {
                    // The caller's place is saved before the new walk starts. The callee's lines
                    // go on top of path_, and its Finish cuts them off again before the caller
                    // resumes.
                    walks[w].at = i;
                    walks[w].resume = true;
                    walks.push_back({walkIds_++, path_.size(), line.target, false});
                    descended = done = true;
                }
                break;
            }
            case Kind::Straight:
                advance();
                break;
            }
        }
        // A suspended walk is not finished yet: its lines must stay OnPath for recursion to be
        // seen.
        if (descended) continue;
        Finish(walks[w].begin, result, merged);
        walks.pop_back();
    }
}

// Every line of the walk shares its path's end; time passes from a line when it passes on the
// line itself or anywhere after it.
void ControlFlow::Finish(std::size_t begin, const PathResult& result, int merged) {
    bool time = merged >= 0 && time_[static_cast<std::size_t>(merged)];
    std::size_t loopStart = path_.size();
    for (std::size_t k = path_.size(); k-- > begin;) {
        const auto i = static_cast<std::size_t>(path_[k]);
        state_[i] = Visit::Done;
        result_[i] = result;
        time = time || OwnTime(path_[k]);
        time_[i] = time;
        if (result.end == PathEnd::Loop && !result.viaCall && path_[k] == result.at) loopStart = k;
    }
    // Walks that merge into a finished line or take over a callee's loop are left out, so a loop
    // is recorded once, by the walk that closed it.
    if (result.end == PathEnd::Loop && !result.viaCall && merged < 0 && loopStart < path_.size()) {
        FlowLoop loop;
        loop.jump = path_.back();
        for (std::size_t k = loopStart; k < path_.size(); ++k)
            loop.passesTime = loop.passesTime || OwnTime(path_[k]);
        // The first backward jump in the loop's order closes it for the reader.
        for (std::size_t k = loopStart; k < path_.size(); ++k) {
            const int i = path_[k];
            const Line& line = lines_[static_cast<std::size_t>(i)];
            if (line.kind == Kind::Jump && line.target <= i) {
                loop.jump = i;
                break;
            }
        }
        loops_.push_back(loop);
    }
    path_.resize(begin);
}

// Spreads from each program's first line with a list of its own instead of machine recursion. It
// needs the resolved paths, because the line after a call is reached only if the call returns.
void ControlFlow::MarkReachable() {
    reachable_.assign(lines_.size(), 0);
    std::vector<int> todo;
    for (int p = 0; p < kProgramCount; ++p)
        if (First(p) >= 0) todo.push_back(First(p));
    const auto push = [&](int i) {
        // Drops the -1 of an undefined target and the index past the last line, so the cases below
        // need no checks of their own.
        if (i >= 0 && i < Size() && !reachable_[static_cast<std::size_t>(i)]) todo.push_back(i);
    };
    while (!todo.empty()) {
        const int i = todo.back();
        todo.pop_back();
        // A line can be put on the list twice before it is first taken off, so the mark is tested
        // again here.
        if (reachable_[static_cast<std::size_t>(i)]) continue;
        reachable_[static_cast<std::size_t>(i)] = 1;
        const Line& line = lines_[static_cast<std::size_t>(i)];
        switch (line.kind) {
        case Kind::Straight:
            push(i + 1);
            break;
        case Kind::Jump:
            push(line.target);
            break;
        case Kind::Call:
            // The callee is reachable even if it never returns. Straight lines and returning calls
            // also lead from a program's last line into the next program.
            push(line.target);
            if (CallReturns(i)) push(i + 1);
            break;
        case Kind::Return:
        case Kind::End:
            break;
        }
    }
}

} // namespace zunavrex
