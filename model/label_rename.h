#pragma once
// Renaming a label across the sixteen programs: its definition and every call and jump that
// names it exactly.

#include "model/program_set.h"

#include <string>

namespace zunavrex {

// True when a line of any program defines the label `name`.
bool LabelDefined(const ProgramSet& programs, const std::string& name);
// True when a line of any program defines, calls or jumps to `name`.
bool LabelNamed(const ProgramSet& programs, const std::string& name);
// Gives `to` to every line that defines, calls or jumps to `from`; the number of lines changed.
int RenameLabel(ProgramSet& programs, const std::string& from, const std::string& to);
// The label a line defines, calls or jumps to; empty for any other line.
std::string LabelNamedBy(const item& line);

} // namespace zunavrex
