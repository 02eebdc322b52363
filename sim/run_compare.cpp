/*
 * Runs a program in a Simulator, writes down what the robot shows as a list of states in time
 * order, and finds the first moment two such lists disagree. RecordBehaviour listens through the
 * simulator's sink: events of one moment are folded into one open entry, and the steps a moving
 * stepper makes between entries are filled in. FirstDifference walks two lists together by time.
 * Programs, lines and offsets travel along to say where each run was; they do not decide whether
 * two states differ.
 */
#include "sim/run_compare.h"

#include "sim/sim_texts.h"
#include "sim/simulator.h"

#include <algorithm>

namespace zunavrex {

namespace {

// The aspect of the robot in which two states differ first.
enum class Aspect { Dc1, Dc2, Stepper, Debug, Stop };

// Expects two states that differ: when several aspects do, the first in this order is reported,
// and Stop is what remains once the others agree.
Aspect FirstAspect(const Behaviour& a, const Behaviour& b) {
    if (a.dc1 != b.dc1) return Aspect::Dc1;
    if (a.dc2 != b.dc2) return Aspect::Dc2;
    if (a.position != b.position || a.stepperFree != b.stepperFree) return Aspect::Stepper;
    if (a.debug != b.debug) return Aspect::Debug;
    return Aspect::Stop;
}

std::string Value(Aspect aspect, const Behaviour& s) {
    switch (aspect) {
    case Aspect::Dc1:
        return sim_texts::DcStateWords(s.dc1);
    case Aspect::Dc2:
        return sim_texts::DcStateWords(s.dc2);
    case Aspect::Stepper:
        return sim_texts::StepperAt(s.position, s.stepperFree);
    case Aspect::Debug:
        return sim_texts::DebugWords(s.debug);
    case Aspect::Stop:
        break;
    }
    return sim_texts::StopWords(s.stop);
}

// An offset of kNoProgram comes from the stop of a program whose start entry leads nowhere, so
// there is no offset to name.
std::string Place(const BehaviourChange& c) {
    if (c.line > 0) return sim_texts::LinePlace(c.line);
    if (c.offset == kNoProgram) return sim_texts::NoLinePlace();
    return sim_texts::OffsetPlace(c.offset);
}

sim_texts::DifferenceKind KindOf(Aspect aspect) {
    switch (aspect) {
    case Aspect::Dc1:
    case Aspect::Dc2:
        return sim_texts::DifferenceKind::Dc;
    case Aspect::Stepper:
        return sim_texts::DifferenceKind::Stepper;
    case Aspect::Debug:
        return sim_texts::DifferenceKind::Debug;
    case Aspect::Stop:
        break;
    }
    return sim_texts::DifferenceKind::Stop;
}

} // namespace

std::vector<BehaviourChange> RecordBehaviour(const Image& image, const StartTable& starts,
                                             const ImageOrigins& origins, int program,
                                             const SimOptions& options) {
    std::vector<BehaviourChange> changes;
    BehaviourChange now;
    bool open = false;
    // The stepper's move in force after the moment last written, whose steps before the next
    // moment are written one by one.
    StepperMove move;
    StepperMove nowMove; // as the last event of the open moment left it
    // Takes only steps before `t`, since the event at `t` already counts a step made at `t`. A
    // move of 3 steps at pace 10 begun at 0 gets entries at 10 and 20 here; its end event gives
    // the one at 30.
    const auto stepsBefore = [&](std::int64_t t) {
        if (changes.empty()) return;
        BehaviourChange step = changes.back();
        while (move.Running() && move.nextStepAt < t) {
            step.timeMs = move.nextStepAt;
            step.state.position += move.direction;
            changes.push_back(step);
            --move.stepsLeft;
            move.nextStepAt += move.pace;
        }
    };
    Simulator sim(image, starts, origins, program, options);
    const auto close = [&] {
        if (!open) return;
        open = false;
        stepsBefore(now.timeMs);
        changes.push_back(now);
        move = now.state.stop == StopKind::None ? nowMove : StepperMove{};
    };
    sim.SetSink([&](const SimEvent& e) {
        // Events of one time overwrite each other in `now`, so the entry is written only once the
        // clock has moved on.
        if (open && e.timeMs != now.timeMs) close();
        now.timeMs = e.timeMs;
        now.state.dc1 = e.dc1;
        now.state.dc2 = e.dc2;
        now.state.debug = e.debug;
        now.state.stepperFree = e.stepperFree;
        now.state.position = e.stepperPosition;
        // The simulator fills in its stop record before it sends the Stop event, so the kind can
        // be read here.
        now.state.stop = e.kind == SimEventKind::Stop ? sim.Stop().kind : StopKind::None;
        nowMove = sim.State().move;
        // A finished move names the stepper's line; the run is still where it was.
        if (e.kind != SimEventKind::StepperDone) {
            now.program = e.program;
            now.line = e.line;
            now.offset = e.offset;
        }
        open = true;
    });
    // The constructor's own restart ran before the sink was set; without this one the Stop event
    // of a program with nothing to run would be missed.
    sim.Restart();
    sim.Run();
    // No later event comes to close the last moment.
    close();
    return changes;
}

std::optional<BehaviourDifference> FirstDifference(int program,
                                                   const std::vector<BehaviourChange>& a,
                                                   const std::vector<BehaviourChange>& b) {
    BehaviourChange inA, inB; // in force: the robot at rest at time 0 before any change
    std::size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        // Both lists must be in time order. With changes at 0 and 1000 in `a` and at 0 and 1500 in
        // `b`, t=1000 moves only inA, which is compared with b's state from 0; a list that has run
        // out keeps its last state in force.
        std::int64_t t = i < a.size() ? a[i].timeMs : b[j].timeMs;
        if (j < b.size()) t = std::min(t, b[j].timeMs);
        if (i < a.size() && a[i].timeMs == t) inA = a[i++];
        if (j < b.size() && b[j].timeMs == t) inB = b[j++];
        const Behaviour& sa = inA.state;
        const Behaviour& sb = inB.state;
        if (sa == sb) continue;
        BehaviourDifference d;
        d.timeMs = t;
        d.a = inA;
        d.b = inB;
        const Aspect aspect = FirstAspect(sa, sb);
        d.text =
            sim_texts::Difference(KindOf(aspect), program, t, aspect == Aspect::Dc2 ? 2 : 1,
                                  Value(aspect, sa), Place(inA), Value(aspect, sb), Place(inB));
        return d;
    }
    return std::nullopt;
}

} // namespace zunavrex
