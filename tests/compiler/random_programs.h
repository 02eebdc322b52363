#pragma once
// Random program sets that compile, for the round trip through the HEX file: the tests draw
// from a seeded generator, the fuzz target from its input bytes.

#include "compiler/image.h"
#include "model/program_set.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zunavrex::test {

// `next(n)` gives a number in [0, n). Every call and jump names a label that some program
// defines; the fields hold any byte, as a file can; about one set in eight grows until its
// code ends exactly at the end of the image or just before it.
template <class Next> ProgramSet RandomCompilableSet(Next&& next) {
    static const char* const kNames[] = {"A", "a", "Boucle", "boucle", "x1", "Fin", "L0000"};
    constexpr int kNameCount = sizeof kNames / sizeof kNames[0];
    const int names = 1 + static_cast<int>(next(kNameCount));
    const auto randomItem = [&]() {
        item it;
        const std::uint32_t kind = next(12);
        static const std::int32_t kCodes[] = {acStop,      acStepper, acDcStart, acWait,
                                              acCall,      acReturn,  acJump,    acDebug,
                                              acFreewheel, acLabel,   acEnd,     acEnd};
        it.code = kCodes[kind];
        it.steps = static_cast<std::int8_t>(next(256));
        it.speed = static_cast<std::uint8_t>(next(256));
        const std::uint32_t flags = next(256);
        it.dc1 = flags & 1 ? static_cast<std::uint8_t>(1 + next(255)) : 0;
        it.dc1Plus = (flags >> 1) & 1;
        it.dc2 = (flags >> 2) & 1;
        it.dc2Plus = (flags >> 3) & 1;
        it.stepper = (flags >> 4) & 1;
        it.delay = next(1u << 16) | (next(4) == 0 ? next(1u << 16) << 16 : 0);
        it.debugOn = static_cast<std::uint8_t>(next(3));
        if (it.code == acCall || it.code == acJump || it.code == acLabel)
            SetLabel(it, kNames[next(static_cast<std::uint32_t>(names))]);
        return it;
    };

    ProgramSet set;
    for (int p = 0; p < kProgramCount; ++p) {
        const std::uint32_t shape = next(8);
        if (shape < 2) continue; // empty
        if (shape == 2) {        // labels only
            item it = randomItem();
            it.code = acLabel;
            SetLabel(it, kNames[next(static_cast<std::uint32_t>(names))]);
            set.Append(p, it);
            continue;
        }
        const int lines = static_cast<int>(next(30));
        for (int i = 0; i < lines; ++i)
            set.Append(p, randomItem());
    }
    // Every name gets a definition somewhere, so every call and jump resolves.
    for (int n = 0; n < names; ++n) {
        item it;
        it.code = acLabel;
        SetLabel(it, kNames[n]);
        const int p = static_cast<int>(next(kProgramCount));
        set.InsertItem(p, static_cast<int>(next(static_cast<std::uint32_t>(set.Count(p) + 1))), it);
    }
    if (next(8) == 0) {
        int size = 0;
        for (int p = 0; p < kProgramCount; ++p)
            for (const item& it : set.Items(p))
                size += ItemSize(it.code);
        const int goal = kImageSize - static_cast<int>(next(4));
        const int p = kProgramCount - 1; // a line after the padding would start past the image
        while (size < goal) {
            item it = randomItem();
            if (it.code == acCall || it.code == acJump || it.code == acLabel) it.code = acStop;
            if (size + ItemSize(it.code) > goal) it.code = acEnd;
            size += ItemSize(it.code);
            set.Append(p, it);
        }
    }
    return set;
}

} // namespace zunavrex::test
