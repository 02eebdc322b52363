#pragma once
// The two-pass compiler: pass 1 measures the code and records every label's offset, pass 2
// emits the byte code and resolves calls and jumps through the labels.

#include "compiler/compiler_texts.h"
#include "compiler/image.h"
#include "compiler/label_table.h"
#include "compiler/report.h"
#include "compiler/source_map.h"
#include "model/program_file_view.h"
#include "model/program_set.h"

#include <memory>

namespace zunavrex {

// What one compile owns: the labels pass 1 found, the image and the start table pass 2 wrote.
struct Compilation {
    bool ok = false; // every line fitted and every call and jump resolved
    LabelTable labels;
    std::unique_ptr<Image> image = std::make_unique<Image>(); // 32 KB, kept off the stack
    StartTable starts{};
    SourceMap sources; // the program and line of each emitted line's bytes
};

// Both passes, as the compile command runs them, reporting through one report.
Compilation CompilePrograms(const ProgramSet& programs, const Report& report);
// The same from a program file's records as they were read, without a ProgramSet, for the
// compile command: its `sources` stay empty, since only the editor and the simulator read them.
Compilation CompilePrograms(const ProgramFileView& programs, const Report& report);

// Pass 1. Stops at the first line that starts past the image or has an unknown code.
void BuildLabelTable(const ProgramSet& programs, LabelTable& labels, const Report& report);

// Pass 2. True when every line fitted and every call and jump resolved. `sources`, when given,
// receives the offset, program and line of every line that emitted bytes.
bool CompileImage(const ProgramSet& programs, const LabelTable& labels, Image& image,
                  StartTable& starts, const Report& report, SourceMap* sources = nullptr);

} // namespace zunavrex
