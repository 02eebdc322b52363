#pragma once
// The text form of the sixteen programs: a second file format, UTF-8 with LF line ends, that a
// person reads and writes and that version control diffs line by line. Its first line says
// what it is ("# Zunavrex programmes 1"); each program that has lines follows as a line
// "Programme n°N" and then one line per program line, its listing text with the annotations
// of listing_text.h for whatever the text does not show, the `number` expected being the
// line's position in its program. Every set of programs goes to text and back to the same
// records.
//
// On input, blank lines and lines starting with '#' are skipped, the programs may come in any
// order, a "ligne:N ->" prefix is allowed, and trailing blanks, CR and a leading byte order
// mark are ignored, so the output of `zunavrexc list` and a file from any text editor read too.

#include "model/program_file_view.h"
#include "model/program_set.h"
#include "model/user_message.h"

#include <functional>
#include <string>
#include <string_view>

namespace zunavrex {

class InputFile;

// The text form's own words, UTF-8: a file format, never a message, so they stay as they are
// whatever the catalogs say. The first line, the start every version's first line shares, and
// the header that starts a program, its number after it. A program line's words are those of
// listing_format.h.
inline constexpr std::string_view kTextFormFirstLine = "# Zunavrex programmes 1";
inline constexpr std::string_view kTextFormFirstLinePrefix = "# Zunavrex programmes";
inline constexpr std::string_view kTextFormProgramHeader = "Programme n\xC2\xB0";

// What the text form says of each line's `number`: where it is not the line's position
// (`Kept`, the form that reads back to the same records), or nothing (`Left`, the view for
// comparing versions: the editor keeps a line's number when lines before it come or go, so
// one inserted line would otherwise change the text of every line after it).
enum class LineNumbers { Kept, Left };

// The text form, UTF-8.
std::string WriteTextForm(const ProgramSet& programs, LineNumbers numbers = LineNumbers::Kept);
// The same text in pieces of about 64 KB, each handed to `piece` in order, so that a long set
// is written out without a copy of it whole.
void WriteTextForm(const ProgramSet& programs, LineNumbers numbers,
                   const std::function<void(std::string_view)>& piece);
// The same from a program file's records where they lie, without a copy of them.
void WriteTextForm(const ProgramFileView& programs, LineNumbers numbers,
                   const std::function<void(std::string_view)>& piece);
void AppendProgramText(std::string& utf8, const ProgramSet& programs, int program,
                       LineNumbers numbers = LineNumbers::Kept);

// Reads a text form (UTF-8); on success `programs` holds exactly its programs, on failure it
// is untouched and the message ("ligne 12 : action inconnue « Moteur DC1 »", caption "Erreur
// lors de la lecture") names the first line that could not be read.
Result ReadTextForm(std::string_view utf8, ProgramSet& programs);

// True when the bytes read as text rather than as a program file or a HEX file: the first line
// that is not blank starts with '#' or "Programme n°".
bool LooksLikeTextForm(std::string_view bytes);

// Writes the text form with the safe replacement, as SavePrograms does.
Result SaveTextForm(const ProgramSet& programs, const std::string& path,
                    LineNumbers numbers = LineNumbers::Kept);
// Reads a text form file; as ReadTextForm, the message naming the file too.
Result LoadTextForm(const std::string& path, ProgramSet& programs);
// The same from a file already open; `path` names it in a message.
Result ReadTextFormFile(InputFile& file, const std::string& path, ProgramSet& programs);
// Whether an open file is a text form, as LooksLikeTextForm tells from its bytes, read only
// as far as its first line that is not blank decides (so a file of any size, or thousands of
// blank lines first, costs no more memory than that line's start); the file is then back at
// its start. False too when it cannot be read, which file.Error() then tells.
bool StartsAsTextForm(InputFile& file);
// A program file or, told by StartsAsTextForm, a text form: the whole of either or nothing,
// a program file's counts checked against its size before any record is read (see
// LoadWholePrograms). How `diff`, `compare` and `simulate` read a file of programs.
Result LoadProgramsOrTextForm(const std::string& path, ProgramSet& programs);
// The whole content of a regular file, or the load message (caption "Erreur lors de la
// lecture") naming the file and its cause.
Result ReadWholeFile(const std::string& path, std::string& bytes);

} // namespace zunavrex
