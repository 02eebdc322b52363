#pragma once
// The program file: sixteen blocks of program index, line count and 64-byte records, in
// program order, little-endian, with no header.

#include "model/program_file_view.h"
#include "model/program_set.h"
#include "model/user_message.h"

#include <functional>
#include <string>
#include <string_view>

namespace zunavrex {

class InputFile;

// Writes all sixteen programs; on failure leaves the file that was at `path` untouched.
Result SavePrograms(const ProgramSet& programs, const std::string& path);

// Appends the file's lines to the programs; on failure the lines read before the fault stay.
// The editor's state is the window's: it clears Modified after a save or load that succeeded.
Result LoadPrograms(ProgramSet& programs, const std::string& path);
// The same from a file already open at its start; `path` names it in a message.
Result LoadPrograms(ProgramSet& programs, InputFile& file, const std::string& path);
// The whole file or nothing, for a command that judges it as a whole: the sixteen block
// headers are checked against the file's size before any record is read, so that a file whose
// counts do not fit is refused at once, whatever its size; on success `programs` holds exactly
// the file's programs, on failure it is untouched.
Result LoadWholePrograms(ProgramSet& programs, const std::string& path);
Result LoadWholePrograms(ProgramSet& programs, InputFile& file, const std::string& path);

// Reads the file whole, with the same checks and messages as LoadPrograms, into a view of its
// records; on failure the view is empty. The editor's state is not touched.
Result ReadProgramFile(const std::string& path, ProgramFileView& view);

// The file's bytes, as SavePrograms writes them.
std::string EncodeProgramFile(const ProgramSet& programs);
// The same bytes in pieces of about 64 KB, in order, each handed to `piece`, so that a long
// set is written out without a copy of it; stops and gives false as soon as `piece` does.
bool EncodeProgramFile(const ProgramSet& programs,
                       const std::function<bool(std::string_view)>& piece);

} // namespace zunavrex
