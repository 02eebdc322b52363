#pragma once
// The model's user texts, Windows-1252: the French text of a program line, as the listing, the
// printout, the compiler and the verifier show it, and the messages of the line entry and of
// the program file. Each is a whole sentence, written as it reads in texts.cpp, the one place
// that holds them, with numbered placeholders filled by FillText.

#include "model/item.h"
#include "model/listing_text.h"
#include "model/user_message.h"

#include <string>

namespace zunavrex {

// The text of a program line, in the language of the texts (the editor's listing, the
// printouts). What a file or another program reads back uses FormatDescription and
// FormatListingLine (model/listing_text.h), the same in every language.
std::string Describe(const item& it);
// The listing's line: the line's number, then its description; for an unknown code the
// number's part stands alone. In the language of the texts too.
std::string ListingLine(int n, const item& it);
// The same line appended to `line`.
void AppendListingLine(std::string& line, int n, const item& it);
// Program N's name, as the program selector and the command line's listing give it.
std::string ProgramTitle(int program);
// A line whose code no action has, as the compiler and the verifier report it.
std::string UnknownCodeMessage(std::int32_t code);

// Why a text is not a listing line, the text shown (escaped) in place of %1; one sentence per
// fault.
std::string ListingFaultText(ListingFault fault, const std::string& shown);
// Which line of a text could not be read, followed by why.
std::string TextLineMessage(int line, const std::string& reason);
// The caption of a refused paste of plain text, the line entry's.
const std::string& PasteErrorCaption();
// The text form's own refusals, each naming its text line.
std::string TextFormVersionMessage(int line, const std::string& shown);
std::string TextFormNoHeaderMessage(int line);
std::string TextFormProgramMessage(int line, const std::string& shown);
std::string TextFormTwiceMessage(int line, int program);

// The line entry's refusals, all with the line entry's caption.
UserMessage NoActionMessage();       // no action chosen
UserMessage NoMotorMessage();        // a motor line with no motor chosen
UserMessage StepsMessage();          // steps outside -127..127
UserMessage SpeedMessage();          // a stepper's time between steps outside 0..255 ms
UserMessage DelayMessage();          // a wait outside 1..32767 ms
UserMessage NoLabelMessage();        // a call, jump or label line with no label
UserMessage LabelLengthMessage();    // a label longer than 40 characters
UserMessage LabelCharacterMessage(); // a label holding a character it may not hold
UserMessage NotANumberMessage();     // a number field that holds no number
// The same naming the first character refused, as U+XXXX, and its 1-based position.
UserMessage LabelCharacterMessage(char32_t character, int position);
// The program selector has no item chosen; the printout gives it too for a program outside
// 0..15.
UserMessage NoProgramSelectedMessage();
// "<<" with no listing line selected.
UserMessage NoLineSelectedMessage();
// The replace command with no program line selected.
UserMessage NoLineToReplaceMessage();

// The program file's failures, with the caption of saving or of loading.
UserMessage SaveCannotCreateMessage(); // no new file can be made
UserMessage SaveWriteFailedMessage();  // the new file could not be written whole
UserMessage LoadCannotOpenMessage();   // the file cannot be opened
UserMessage LoadIncoherentMessage();   // its blocks are not sixteen programs in order
// Another program cut the file short or wrote to it while it was being read.
UserMessage LoadChangedMessage();

// Why a file could not be read or written, from an errno value (or
// ReplacementFile::kNotRegularFile), in a few French words; an errno without words of its own
// is given by its number.
std::string FileCause(int error);

enum class InputKind { ProgramFile, Template, HexFile, TextForm };
// An output that names one of its inputs, of the given kind: nothing is written. OUT is named
// as given.
UserMessage OutputIsInputMessage(const std::string& output, InputKind input);

} // namespace zunavrex
