#pragma once
// A reference count for the tests: the verifier keeps its own count of every name in one pass.

#include "model/program_set.h"

#include <string_view>

namespace zunavrex::test {

// The number of label lines, over all sixteen programs, that define exactly `name`.
inline int CountLabelDefinitions(const ProgramSet& programs, std::string_view name) {
    int n = 0;
    for (int p = 0; p < kProgramCount; ++p)
        for (const item& it : programs.Items(p))
            if (it.code == acLabel && LabelView(it) == name) ++n;
    return n;
}

} // namespace zunavrex::test
