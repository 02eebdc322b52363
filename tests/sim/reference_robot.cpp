/*
 * Interprets program lines directly and records the events that the run gives. The constructor
 * collects the labels, then Run takes one line at a time: it changes the robot state, records the
 * event, lets time pass and moves to the next position. Normalize turns a position into a line
 * that really runs, and AdvanceStepper plays the steps that fall within a wait. All of it shares
 * the state s_ and the result run_, and Event copies the state as it stands, so the order of
 * changes and events decides what is recorded.
 */
#include "reference_robot.h"

#include "sim/robot_state.h"

#include <algorithm>
#include <optional>
#include <string>

namespace zunavrex::test {

namespace {

// Where the robot is: a line of a program, or the unused bytes after the last program's code
// (which read as the end byte). Label lines are never a position: they run nothing.
struct Pos {
    int program = 0;
    int index = 0;     // 0-based line index
    bool fill = false; // past the last code
    bool operator==(const Pos&) const = default;
};

// One object serves one run, since the events, clock and call stack are never reset. It keeps a
// reference to the programs, which must outlive it.
class Reference {
  public:
    Reference(const ProgramSet& programs, int program, const SimOptions& options)
        : programs_(programs), options_(options) {
        for (int p = 0; p < kProgramCount; ++p)
            for (int i = 0; i < programs.Count(p); ++i)
                if (programs.Items(p)[static_cast<std::size_t>(i)].code == acLabel) {
                    const std::string name =
                        LabelOf(programs.Items(p)[static_cast<std::size_t>(i)]);
                    // Only the first definition of a name is kept, in order of program and then
                    // line, so a later duplicate is never a target.
                    if (std::none_of(labels_.begin(), labels_.end(),
                                     [&](const auto& l) { return l.first == name; }))
                        labels_.push_back({name, Pos{p, i}});
                }
        start_ = program;
    }

    ReferenceRun Run() {
        // Only a program without lines counts as absent. One made of labels alone runs on into the
        // next program that has code.
        if (programs_.Count(start_) == 0) {
            run_.stop = StopKind::NoProgram;
            Event(SimEventKind::Stop, start_, 0);
            return run_;
        }
        Pos pos = Normalize({start_, 0});
        // Instructions run since the clock last moved. The limit therefore catches loops that take
        // no time, not long runs.
        std::int64_t since = 0;
        while (true) {
            // Tested before the end line: with a limit of 1, a debug line followed by an end stops
            // at the limit and not at the end.
            if (since >= options_.instructionLimit) return Stop(StopKind::InstructionLimit, pos);
            if (pos.fill) return Stop(StopKind::End, pos);
            const item& it = Item(pos);
            if (it.code == acEnd) return Stop(StopKind::End, pos);
            ++since;
            Pos next = pos;
            ++next.index;
            int lineBefore = pos.program; // program of the line `next` follows; -1: none
            // -1 means that the line takes no time at all. A wait of 0 still goes through the
            // block below, which checks the time limit.
            std::int64_t passes = -1;
            switch (it.code) {
            case acStop:
            case acFreewheel: {
                const DcState to = it.code == acStop ? DcState::Off : DcState::Freewheel;
                if (it.dc1) s_.dc1 = to;
                if (it.dc2) s_.dc2 = to;
                // Dropping the move discards its remaining steps without a StepperDone event.
                if (it.stepper) {
                    s_.move = StepperMove{};
                    s_.stepperFree = it.code == acFreewheel;
                }
                break;
            }
            case acStepper:
                StartStepper(it, pos);
                // Five steps at a pace of 10 hold the program for 50 ms. A move with no steps or
                // with speed 0 is not running by now and holds nothing.
                if (options_.blockingStepper && s_.move.Running())
                    passes = static_cast<std::int64_t>(s_.move.stepsLeft) * s_.move.pace;
                break;
            case acDcStart:
                if (it.dc1) s_.dc1 = it.dc1Plus ? DcState::Plus : DcState::Minus;
                if (it.dc2) s_.dc2 = it.dc2Plus ? DcState::Plus : DcState::Minus;
                break;
            case acWait:
                // A delay of 65537 therefore waits 1 ms.
                passes = it.delay & 0xFFFF; // the byte code holds 16 bits
                break;
            case acCall:
                // This stop and the one for a return without a call leave before the Instruction
                // event, so the refused line appears only in the Stop event.
                if (static_cast<int>(calls_.size()) >= options_.stackLimit)
                    return Stop(StopKind::StackLimit, pos);
                // The calling program is kept beside the return position because they can differ:
                // after a call on the last line of program 0, the return may land in program 3,
                // and that is recorded as a Continue.
                calls_.push_back({Normalize(next), pos.program});
                next = Target(it);
                lineBefore = -1;
                break;
            case acReturn:
                if (calls_.empty()) return Stop(StopKind::ReturnWithoutCall, pos);
                next = calls_.back().first;
                lineBefore = calls_.back().second;
                calls_.pop_back();
                break;
            case acJump:
                next = Target(it);
                lineBefore = -1;
                break;
            case acDebug:
                s_.debug = it.debugOn != 0;
                break;
            }
            // Recorded after the state has changed but before time passes, so the event carries
            // the moment the line started.
            Event(SimEventKind::Instruction, pos.program, pos.index + 1);
            if (passes >= 0) {
                std::int64_t to = s_.timeMs + passes;
                const bool limit = to >= options_.timeLimitMs;
                // With a limit of 100, a wait of 50 begun at 80 is cut to end at 100. A wait that
                // ends exactly at 100 stops the run too. The maximum keeps the clock from going
                // back.
                if (limit) to = std::max(options_.timeLimitMs, s_.timeMs);
                // Must come before the clock is moved: it stamps the end of a move with its own
                // time and then restores the old one.
                AdvanceStepper(to);
                if (to > s_.timeMs) since = 0;
                s_.timeMs = to;
                if (limit) return Stop(StopKind::TimeLimit, pos);
            }
            const Pos landed = Normalize(next);
            // Running on into another program is recorded. Jumps and calls set lineBefore to -1,
            // so changing program through them is not.
            if (lineBefore >= 0 && Owner(landed) != lineBefore)
                Event(SimEventKind::Continue, Owner(landed), Line(landed));
            pos = landed;
        }
    }

  private:
    const item& Item(const Pos& p) const {
        return programs_.Items(p.program)[static_cast<std::size_t>(p.index)];
    }
    static int Line(const Pos& p) { return p.fill ? 0 : p.index + 1; }

    bool Emits(int program) const {
        return std::any_of(programs_.Items(program).begin(), programs_.Items(program).end(),
                           [](const item& it) { return it.code != acLabel; });
    }

    // Past label lines, and past the end of a program into the next one that has code.
    Pos Normalize(Pos p) const {
        // Ends because the program number grows on each pass until a line is found or the programs
        // run out.
        while (true) {
            const auto& lines = programs_.Items(p.program);
            while (p.index < static_cast<int>(lines.size()) &&
                   lines[static_cast<std::size_t>(p.index)].code == acLabel)
                ++p.index;
            if (p.index < static_cast<int>(lines.size())) return p;
            int q = p.program + 1;
            while (q < kProgramCount && !Emits(q))
                ++q;
            if (q == kProgramCount) return Pos{p.program, 0, true};
            p = Pos{q, 0};
        }
    }

    // The program whose bytes hold the position. The unused bytes after the code belong to
    // the last program that has lines: it is either the last with code, or one of labels
    // alone, which starts right there.
    int Owner(const Pos& p) const {
        if (!p.fill) return p.program;
        for (int q = kProgramCount - 1; q >= 0; --q)
            if (programs_.Count(q) > 0) return q;
        return p.program;
    }

    // The result may be a label line, and Run normalizes it afterwards. A name without a
    // definition gives the position past the code, where the run ends.
    Pos Target(const item& it) const {
        const std::string name = LabelOf(it);
        for (const auto& l : labels_)
            if (l.first == name) return l.second;
        return Pos{0, 0, true};
    }

    // A new move replaces one still running, whose remaining steps are lost without an event.
    void StartStepper(const item& it, const Pos& pos) {
        s_.stepperFree = false;
        s_.move = StepperMove{};
        moveLine_ = pos;
        if (it.steps == 0) return;
        const int direction = it.steps > 0 ? 1 : -1;
        const int count = it.steps > 0 ? it.steps : -it.steps;
        // Speed 0 makes the whole move at once: 3 steps from position 0 give 3, with no steps left
        // and no StepperDone event.
        if (it.speed == 0) {
            s_.stepperPosition += direction * count;
            return;
        }
        s_.move.stepsLeft = count;
        s_.move.direction = static_cast<std::int8_t>(direction);
        s_.move.pace = it.speed;
        // The first step comes one pace after the start, not at the start.
        s_.move.nextStepAt = s_.timeMs + it.speed;
    }

    // Step by step, where the simulator counts: a slow but plain model of the same clock.
    void AdvanceStepper(std::int64_t to) {
        StepperMove& m = s_.move;
        // A step due exactly at the end of the wait is included: with a pace of 10 from time 0, a
        // wait of 20 makes the steps at 10 and 20.
        while (m.Running() && m.nextStepAt <= to) {
            s_.stepperPosition += m.direction;
            --m.stepsLeft;
            if (!m.Running()) {
                const std::int64_t at = m.nextStepAt;
                // Reset before the event, which then shows no steps left. The clock is set to the
                // time of the last step only while the event is recorded.
                m = StepperMove{};
                const std::int64_t now = s_.timeMs;
                s_.timeMs = at;
                Event(SimEventKind::StepperDone, moveLine_.program, moveLine_.index + 1);
                s_.timeMs = now;
                return;
            }
            m.nextStepAt += m.pace;
        }
    }

    void Event(SimEventKind kind, int program, int line) {
        SimEvent e;
        e.timeMs = s_.timeMs;
        e.program = program;
        e.line = line;
        e.kind = kind;
        e.dc1 = s_.dc1;
        e.dc2 = s_.dc2;
        e.debug = s_.debug;
        e.stepperFree = s_.stepperFree;
        e.stepperPosition = s_.stepperPosition;
        e.stepperLeft = s_.move.stepsLeft;
        run_.events.push_back(e);
    }

    ReferenceRun Stop(StopKind kind, const Pos& at) {
        run_.stop = kind;
        // Past the last code the line is 0 and the program comes from Owner, not from the position
        // itself.
        Event(SimEventKind::Stop, Owner(at), Line(at));
        return run_;
    }

    const ProgramSet& programs_;
    SimOptions options_;
    std::vector<std::pair<std::string, Pos>> labels_;
    int start_ = 0;
    RobotState s_;
    std::vector<std::pair<Pos, int>> calls_; // where to return, and the calling program
    Pos moveLine_;
    ReferenceRun run_;
};

} // namespace

ReferenceRun RunReference(const ProgramSet& programs, int program, const SimOptions& options) {
    return Reference(programs, program, options).Run();
}

} // namespace zunavrex::test
