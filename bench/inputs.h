#pragma once
// Generated program sets at the sizes the file format and the device memory allow. Every set is
// built from a fixed seed, so each run measures the same bytes.

#include "model/program_set.h"

#include <string>

namespace zunavrex::bench {

// Mixed codes over all sixteen programs whose compiled bytes fill the 32768-byte image exactly:
// 12,500 lines, 1,000 distinct labels, 5,000 calls and jumps to them, every program ending with
// an end line. It verifies and compiles without a report line.
ProgramSet FullImageSet();

// `lines` lines over the sixteen programs, `labels` of them label definitions; calls and jumps
// name those labels. A few labels are defined twice and a few calls name no label, so the
// verifier reports both kinds of error; the total is far past the image size.
ProgramSet LargeSet(int lines, int labels);

// A program of `lines` mixed lines (labels, calls and jumps included) in program `program`.
ProgramSet SingleProgram(int program, int lines);

std::string LabelName(int n);

} // namespace zunavrex::bench
