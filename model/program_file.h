#pragma once
// The program file: sixteen blocks of program index, line count and 64-byte records, in
// program order, little-endian, with no header.

#include "program_file_view.h"
#include "program_set.h"
#include "user_message.h"

#include <string>

namespace zunavrex {

// Writes all sixteen programs; on success clears state.Modified, on failure leaves it and the
// file that was at `path` untouched.
FileResult SavePrograms(const ProgramSet& programs, EditorState& state, const std::string& path);

// Appends the file's lines to the programs. On success clears state.Modified; on failure the
// lines read before the fault stay and state.Modified keeps its value.
FileResult LoadPrograms(ProgramSet& programs, EditorState& state, const std::string& path);

// Reads the file whole, with the same checks and messages as LoadPrograms, into a view of its
// records; on failure the view is empty. The editor's state is not touched.
FileResult ReadProgramFile(const std::string& path, ProgramFileView& view);

// The file's bytes, as SavePrograms writes them.
std::string EncodeProgramFile(const ProgramSet& programs);

} // namespace zunavrex
