#pragma once
// The two-pass compiler: pass 1 measures the code and records every label's offset, pass 2
// emits the byte code and resolves calls and jumps through the labels.

#include "image.h"
#include "label_table.h"
#include "program_set.h"
#include "report.h"

namespace zunavrex {

// Pass 1. Stops at the first line that starts past the image or has an unknown code.
void BuildLabelTable(const ProgramSet& programs, LabelTable& labels, const Report& report);

// Pass 2. True when every line fitted and every call and jump resolved.
bool CompileImage(const ProgramSet& programs, const LabelTable& labels, Image& image,
                  StartTable& starts, const Report& report);

} // namespace zunavrex
