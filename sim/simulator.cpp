/*
 * Interprets a program's bytes from its start entry, on a clock that moves only when a wait or a
 * blocking stepper move lets time pass. Step, Run, RunTo and RunUntil all go through Execute and
 * differ in budget, breakpoints and time bound. Execute works on local copies of the program
 * counter, clock and counters, so they must be synced before a helper reads them from the members.
 * PassTime moves the clock and the stepper together, StopAt settles how a run ends, and Record
 * turns the current state into an event for the sink or the stored list.
 */
#include "sim/simulator.h"

#include "model/instruction_set.h"
#include "model/item.h"
#include "sim/sim_texts.h"

#include <algorithm>
#include <array>
#include <limits>

namespace zunavrex {

namespace {

// Bytes each byte code takes; 0 for a byte that is no instruction and for the end byte, which
// the loop handles before looking at sizes.
constexpr std::array<std::uint8_t, 256> kCodeSize = [] {
    std::array<std::uint8_t, 256> size{};
    for (const Instruction& i : kInstructions)
        if (i.flow != Flow::End) size[static_cast<std::size_t>(i.code & 0xFF)] = i.size;
    return size;
}();

// A clear plus bit means Minus, so the caller must first check that the motor is selected at all.
DcState Direction(std::uint8_t mask, std::uint8_t plusBit) {
    return (mask & plusBit) != 0 ? DcState::Plus : DcState::Minus;
}

} // namespace

// The image and the origins are kept as pointers and must outlive the simulator. The restart here
// runs before a sink can be set, so a stop it records goes to the stored events.
Simulator::Simulator(const Image& image, const StartTable& starts, const ImageOrigins& origins,
                     int program, SimOptions options)
    : image_(&image), origins_(&origins), starts_(starts), program_(program), options_(options) {
    Restart();
}

// Stored events hold views into stop_.text and notes_, so all of them are dropped together. The
// options and the sink stay.
void Simulator::Restart() {
    state_ = RobotState{};
    stop_ = SimStop{};
    events_.clear();
    notes_.clear();
    dropped_ = 0;
    executed_ = 0;
    sinceTime_ = 0;
    // -1 means that no instruction has run yet: pc came from the start table.
    from_ = -1;
    moveOffset_ = 0;
    const std::uint16_t entry = starts_[static_cast<std::size_t>(program_)];
    state_.pc = entry;
    if (entry == kNoProgram) {
        stop_.kind = StopKind::NoProgram;
        stop_.offset = entry;
        stop_.program = program_;
        stop_.text = sim_texts::NoProgram(program_);
        // The program is passed explicitly because this offset is no place in the program's code
        // from which it could be looked up.
        Record(SimEventKind::Stop, entry, 0, stop_.text, program_);
    }
}

// True while the run can go on. The end byte is met on a turn of its own, so the step over the
// last instruction still returns true and the next one false.
bool Simulator::Step() {
    return Execute(1, nullptr) != Pause::Stopped;
}

void Simulator::Run() {
    Execute(std::numeric_limits<std::int64_t>::max(), nullptr);
}

bool Simulator::RunTo(const std::vector<int>& offsets) {
    // One flag per offset keeps the test in the loop to a single lookup; offsets outside the image
    // are ignored.
    std::vector<char> breaks(kImageSize, 0);
    for (int o : offsets)
        if (o >= 0 && o < kImageSize) breaks[static_cast<std::size_t>(o)] = 1;
    return Execute(std::numeric_limits<std::int64_t>::max(), &breaks) == Pause::Breakpoint;
}

// With `resume`, a breakpoint at the current pc is passed over once; otherwise a run halted there
// would never leave it. False means either a stop or that the clock went past timeMs. Time is
// checked between instructions only: a wait of 1000 begun at 0 with timeMs 500 leaves the clock at
// 1000.
bool Simulator::RunUntil(std::int64_t timeMs, const std::vector<int>& offsets, bool resume) {
    std::vector<char> breaks;
    if (!offsets.empty()) {
        breaks.assign(kImageSize, 0);
        for (int o : offsets)
            if (o >= 0 && o < kImageSize) breaks[static_cast<std::size_t>(o)] = 1;
    }
    return Execute(std::numeric_limits<std::int64_t>::max(), breaks.empty() ? nullptr : &breaks,
                   timeMs, !resume) == Pause::Breakpoint;
}

Simulator::Pause Simulator::Execute(std::int64_t budget, const std::vector<char>* breaks,
                                    std::int64_t until, bool first) {
    // A stopped run stays stopped until Restart.
    if (Stopped()) return Pause::Stopped;
    const std::uint8_t* code = image_->bytes.data();
    const std::int8_t* owner = origins_->Owners();
    RobotState& s = state_;
    // The hot values live in locals, so that stores to the motors' bytes do not make the
    // compiler read them back from memory; Sync writes them back before any slower path.
    int pc = s.pc;
    std::int64_t time = s.timeMs;
    std::int64_t since = sinceTime_;
    std::int64_t executed = executed_;
    int from = from_;
    const std::int64_t instructionLimit = options_.instructionLimit;
    const std::int64_t timeLimit = options_.timeLimitMs;
    const bool record = recording_;
    const auto sync = [&] {
        s.pc = pc;
        s.timeMs = time;
        sinceTime_ = since;
        executed_ = executed;
        from_ = from;
    };
    const auto stop = [&](StopKind kind, int offset, std::string text) {
        sync();
        StopAt(kind, offset, std::move(text));
        return Pause::Stopped;
    };
    for (std::int64_t n = 0; n < budget; ++n) {
        if (time > until) break;
        // Must come before the breakpoint and byte lookups, which use pc as an index.
        if (pc >= kImageSize) {
            // ReachedFrom reads from_, and it is evaluated before `stop` is entered, so the sync
            // inside `stop` would come too late.
            sync();
            return stop(StopKind::OutsideImage, pc, sim_texts::OutsideImage(pc, ReachedFrom()));
        }
        if (breaks && (n > 0 || first) && (*breaks)[static_cast<std::size_t>(pc)]) {
            sync();
            return Pause::Breakpoint;
        }
        // Tested before the instruction runs: with a limit of 100000, that many run without time
        // passing and the next one does not.
        if (since >= instructionLimit)
            return stop(StopKind::InstructionLimit, pc,
                        sim_texts::InstructionLimit(since, sim_texts::Offset(pc) + Where(pc)));
        const std::uint8_t op = code[pc];
        const int size = kCodeSize[op];
        if (size == 0) {
            const std::string at = sim_texts::Offset(pc) + Where(pc);
            if (op == 0xFF) return stop(StopKind::End, pc, sim_texts::End(at));
            return stop(StopKind::UnknownByte, pc, sim_texts::UnknownByte(op, at));
        }
        if (pc + size > kImageSize) {
            // The cut instruction itself is the place the outside offset was reached from. With an
            // image of 32768 bytes, three bytes at 0x7FFE would need offset 0x8000.
            from = pc;
            sync();
            return stop(StopKind::OutsideImage, kImageSize,
                        sim_texts::OutsideImage(kImageSize, ReachedFrom()));
        }
        const std::uint8_t a = code[pc + 1];
        const std::uint8_t b = size == 3 ? code[pc + 2] : 0;
        int next = pc + size;
        // The instruction whose next byte `next` is, when the program goes on in line order:
        // this one, or after a return the call; -1 after a call or jump.
        int lineBefore = pc;
        std::int64_t passes = -1; // robot time the instruction lets pass, after its event
        switch (op) {
        case acStop:
        case acFreewheel: {
            const DcState to = op == acStop ? DcState::Off : DcState::Freewheel;
            if (a & kMotorMaskDc1) s.dc1 = to;
            if (a & kMotorMaskDc2) s.dc2 = to;
            // Stop holds the stepper where it is, freewheel releases it. A move cut short here
            // gives no StepperDone event.
            if (a & kMotorMaskStepper) EndMove(op == acFreewheel);
            break;
        }
        case acStepper:
            // StartStepper reckons the first step from the clock in the state, which the local
            // `time` may have left behind.
            s.timeMs = time;
            StartStepper(static_cast<std::int8_t>(a), b, pc);
            if (options_.blockingStepper && s.move.Running())
                passes = static_cast<std::int64_t>(s.move.stepsLeft) * s.move.pace;
            break;
        case acDcStart:
            if (a & kDcMaskDc1) s.dc1 = Direction(a, kDcMaskDc1Plus);
            if (a & kDcMaskDc2) s.dc2 = Direction(a, kDcMaskDc2Plus);
            break;
        case acWait:
            // The high byte comes first: 0x03 0xE8 is 3 * 256 + 232 = 1000 ms.
            passes = a << 8 | b;
            break;
        case acCall:
            if (static_cast<int>(s.calls.size()) >= options_.stackLimit)
                return stop(
                    StopKind::StackLimit, pc,
                    sim_texts::StackLimit(options_.stackLimit, sim_texts::Offset(pc) + Where(pc)));
            s.calls.push_back(static_cast<std::uint16_t>(next));
            next = a << 8 | b;
            lineBefore = -1;
            break;
        case acReturn:
            if (s.calls.empty())
                return stop(StopKind::ReturnWithoutCall, pc,
                            sim_texts::ReturnWithoutCall(sim_texts::Offset(pc) + Where(pc)));
            next = s.calls.back();
            s.calls.pop_back();
            // A call takes three bytes, its code and a two-byte target, so the call lies three
            // before the return offset.
            lineBefore = next - 3;
            break;
        case acJump:
            next = a << 8 | b;
            lineBefore = -1;
            break;
        case acDebug:
            s.debug = a != 0;
            break;
        }
        ++executed;
        ++since;
        from = pc;
        if (record) {
            // Recorded before any time passes, so the event bears the time at which the
            // instruction began.
            sync();
            Record(SimEventKind::Instruction, pc, time, origins_->TextAt(pc));
        }
        if (passes >= 0) {
            // The short way, for when no step can fall due and the limit is not reached. A wait of
            // 0 leaves `since` alone, so a loop of zero waits still meets the instruction limit.
            if (time + passes < timeLimit && !s.move.Running()) {
                if (passes > 0) since = 0;
                time += passes;
            } else {
                sync();
                // On a stop, pc stays on this instruction. Otherwise PassTime has changed the
                // clock and the counter in the members, so both locals are read back.
                if (!PassTime(passes, pc)) return Pause::Stopped;
                time = s.timeMs;
                since = sinceTime_;
            }
        }
        if (lineBefore >= 0 && record && next < kImageSize && owner[next] != owner[lineBefore] &&
            owner[next] >= 0) {
            // The event only views its text; notes_ owns it.
            notes_.push_back(sim_texts::Continue(owner[next]));
            sync();
            Record(SimEventKind::Continue, next, time, notes_.back());
        }
        pc = next;
    }
    sync();
    // Also the result when the clock has passed `until`.
    return Pause::Budget;
}

// Replaces a move still in progress, dropping its remaining steps without an event. Zero steps
// just hold the motor, and a pace of 0 jumps to the target at once. Steps -5 at pace 10 from t=100
// give 5 steps of -1, the first at 110.
void Simulator::StartStepper(std::int8_t steps, std::uint8_t pace, int offset) {
    RobotState& s = state_;
    s.stepperFree = false;
    s.move = StepperMove{};
    moveOffset_ = offset;
    if (steps == 0) return;
    const int direction = steps > 0 ? 1 : -1;
    const int count = steps > 0 ? steps : -steps;
    if (pace == 0) {
        s.stepperPosition += direction * count;
        return;
    }
    s.move.stepsLeft = count;
    s.move.direction = static_cast<std::int8_t>(direction);
    s.move.pace = pace;
    s.move.nextStepAt = s.timeMs + pace;
}

void Simulator::EndMove(bool freewheel) {
    state_.move = StepperMove{};
    state_.stepperFree = freewheel;
}

bool Simulator::PassTime(std::int64_t ms, int offset) {
    RobotState& s = state_;
    std::int64_t to = s.timeMs + ms;
    const bool limit = to >= options_.timeLimitMs;
    // Reaching the limit exactly counts: from 59500, a wait of 1000 is cut to 60000 and stops the
    // run. The max keeps the clock from going back when the limit is already behind it.
    if (limit) to = std::max(options_.timeLimitMs, s.timeMs);
    // Before the Stop event, so that a move finishing within this span is reported first.
    AdvanceStepper(to);
    if (to > s.timeMs) sinceTime_ = 0;
    s.timeMs = to;
    if (!limit) return true;
    StopAt(StopKind::TimeLimit, offset,
           sim_texts::TimeLimit(options_.timeLimitMs, sim_texts::Offset(offset) + Where(offset)));
    return false;
}

void Simulator::AdvanceStepper(std::int64_t to) {
    StepperMove& m = state_.move;
    if (!m.Running() || m.nextStepAt > to) return;
    // All due steps are taken in one go. With 10 left, pace 20, the next at 20 and `to` 70, this
    // is (70 - 20) / 20 + 1 = 3 steps, at 20, 40 and 60, and the next is due at 80.
    const std::int64_t steps =
        std::min<std::int64_t>(m.stepsLeft, (to - m.nextStepAt) / m.pace + 1);
    state_.stepperPosition += static_cast<std::int32_t>(m.direction * steps);
    m.stepsLeft -= static_cast<std::int32_t>(steps);
    m.nextStepAt += steps * m.pace;
    if (m.Running()) return;
    // nextStepAt is already one pace past the last step. This is worked out before the move is
    // cleared, and the move is cleared before the event, which then shows no steps left.
    const std::int64_t doneAt = m.nextStepAt - m.pace;
    m = StepperMove{};
    if (recording_)
        Record(SimEventKind::StepperDone, moveOffset_, doneAt, sim_texts::StepperDone());
}

void Simulator::Record(SimEventKind kind, int offset, std::int64_t timeMs, std::string_view text,
                       int program) {
    const RobotState& s = state_;
    SimEvent e;
    e.timeMs = timeMs;
    e.offset = offset;
    // -1 and above is taken as given; a lower value, such as StopAt's -2, asks for a lookup by
    // offset.
    e.program = program >= -1 ? program : origins_->LineProgramAt(offset);
    e.line = origins_->LineAt(offset);
    e.kind = kind;
    e.dc1 = s.dc1;
    e.dc2 = s.dc2;
    e.debug = s.debug;
    e.stepperFree = s.stepperFree;
    e.stepperPosition = s.stepperPosition;
    e.stepperLeft = s.move.stepsLeft;
    e.text = text;
    if (sink_) {
        sink_(e);
        // The sink has seen the text: only the note of the last Continue stays.
        while (notes_.size() > 1)
            notes_.pop_front();
        return;
    }
    // A full list still takes the Stop event, so it ends with the reason. A dropped Continue takes
    // back the note just pushed for it, which nothing views.
    if (events_.size() >= eventLimit_ && kind != SimEventKind::Stop) {
        ++dropped_;
        if (kind == SimEventKind::Continue) notes_.pop_back();
        return;
    }
    events_.push_back(e);
}

std::string Simulator::ReachedFrom() const {
    if (from_ < 0) return sim_texts::FromStartTable();
    return sim_texts::FromOffset(sim_texts::Offset(from_) + Where(from_));
}

// With no line at the offset, the search goes back through the same program's bytes to the nearest
// line start; an image without lines yields the program alone.
std::string Simulator::Where(int offset) const {
    const int program = origins_->LineProgramAt(offset);
    if (origins_->LineAt(offset) > 0 || program < 0 || offset >= kImageSize)
        return sim_texts::Position(program, origins_->LineAt(offset));
    // Bytes that no line made (past a program's last line): the last line before them.
    for (int o = offset - 1; o >= 0 && origins_->ProgramAt(o) == program; --o)
        if (origins_->LineAt(o) > 0 && origins_->LineProgramAt(o) == program)
            return sim_texts::PositionAfter(program, origins_->LineAt(o));
    return sim_texts::Position(program, 0);
}

void Simulator::StopAt(StopKind kind, int offset, std::string text) {
    stop_.kind = kind;
    stop_.offset = offset;
    // An offset outside the image has no line, so the instruction that led there is named instead.
    // If the start table led there, from_ is -1 and the event falls back on the offset and
    // program_.
    const int at = kind == StopKind::OutsideImage ? from_ : offset;
    stop_.program = origins_->LineProgramAt(at);
    stop_.line = origins_->LineAt(at);
    stop_.stepperLeft = state_.move.stepsLeft;
    if (stop_.stepperLeft > 0) text = sim_texts::Unfinished(text, stop_.stepperLeft);
    // Stored before Record, because the event keeps a view of this string.
    stop_.text = std::move(text);
    Record(SimEventKind::Stop, at < 0 ? offset : at, state_.timeMs, stop_.text,
           at < 0 ? program_ : -2);
}

} // namespace zunavrex
