#pragma once
// Random program sets that compile: every call and jump names a label that some program
// defines. The choices come from a source of numbers, so that a seeded generator (the property
// test) and a fuzzer's bytes (the fuzz target) drive the same builder.

#include "model/program_set.h"
#include "sim/sim_options.h"
#include "test_lines.h"

#include <string>

namespace zunavrex::test {

// Source: anything with `int Below(int n)` giving a number in [0, n).
template <class Source> item RandomLine(Source& src, int labels) {
    const std::string name(1, static_cast<char>('A' + src.Below(labels)));
    switch (src.Below(13)) {
    case 0:
        return Stop(src.Below(2), src.Below(2), src.Below(2));
    case 1:
        return Freewheel(src.Below(2), src.Below(2), src.Below(2));
    case 2:
        return Stepper(src.Below(255) - 127, src.Below(4) == 0 ? 0 : src.Below(40));
    case 3:
    case 4:
        return DcStart(src.Below(2), src.Below(2), src.Below(2), src.Below(2));
    case 5:
    case 6:
        return Wait(static_cast<std::uint32_t>(src.Below(8) == 0 ? 0 : 1 + src.Below(300)));
    case 7:
        return Call(name);
    case 8:
        return Jump(name);
    case 9:
        return Return();
    case 10:
        return Debug(src.Below(2));
    case 11:
        return Label(name);
    default:
        return End();
    }
}

// A set of a few short programs; every label that a call or jump names is defined.
template <class Source> ProgramSet RandomSet(Source& src) {
    ProgramSet set;
    const int labels = 1 + src.Below(6);
    const int programs = 1 + src.Below(5);
    for (int k = 0; k < programs; ++k) {
        const int p = src.Below(kProgramCount);
        const int lines = src.Below(12);
        for (int i = 0; i < lines; ++i)
            set.Append(p, RandomLine(src, labels));
    }
    for (int l = 0; l < labels; ++l) {
        const int p = src.Below(kProgramCount);
        set.InsertItem(p, src.Below(set.Count(p) + 1),
                       Label(std::string(1, static_cast<char>('A' + l))));
    }
    return set;
}

template <class Source> SimOptions RandomOptions(Source& src) {
    SimOptions o;
    o.blockingStepper = src.Below(2) == 1;
    o.stackLimit = 1 + src.Below(16);
    o.timeLimitMs = 1 + src.Below(5000);
    o.instructionLimit = 1 + src.Below(400);
    return o;
}

} // namespace zunavrex::test
