#pragma once
// One program line as text and back: the listing text that Describe gives, read back to the
// line it describes, and the text form's annotations for every byte that the listing text
// does not show. The texts here are Windows-1252, as everywhere in the core.
//
// A line's text is its description, optionally after a "ligne:N ->" prefix, then optionally
// the annotations " {numero=7, octet15=3, champ="AB\x00C"}". A label, call or jump target
// may be quoted ("Label: \" DEBUT \"") with \" \\ and \xHH escapes; the writer quotes it when
// it is empty, has blanks at either end, starts with a quote or holds a control byte or a
// brace. Unknown codes have no description, only their annotation ({code=300}); the printout's
// text "Erreur de logique interne (Code inconnu:N)" reads as code N too.

#include "model/item.h"
#include "model/user_message.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zunavrex {

// Why a text is not a listing line.
enum class ListingFault {
    UnknownAction, // no description starts the text
    Steps,         // the stepper's count is not a number from -128 to 127
    Speed,         // the time between steps is not a number from 0 to 255
    Delay,         // the wait is not a number from 0 to 4294967295
    Motors,        // Arret / Roue libre: not DC1, DC2, Pas à pas in that order
    Directions,    // Moteur: not DC1(+)/DC1(-), DC2(+)/DC2(-) in that order
    Debug,         // not On or Off
    LabelLength,   // a label of more than 41 bytes, or holding a NUL
    Quote,         // a quoted label without its closing quote, or a bad escape
    Annotation,    // an annotation that is not one of the known fields with a fitting value
    Encoding,      // a character Windows-1252 cannot hold, or text that is not UTF-8
    PastedDelay,   // a pasted wait outside the panel's 1 to 32767 ms
};

struct ListingError {
    ListingFault fault = ListingFault::UnknownAction;
    std::string text; // the text that could not be read, Windows-1252

    bool operator==(const ListingError&) const = default;
};

// The code an unknown-code line without annotation reads as: the first code no action uses.
inline constexpr std::int32_t kUnshownCode = 10;

// Reads one listing text (Windows-1252): every text that Describe or ListingLine gives reads
// back to a line that gives that text (except a label that itself starts with a quote or ends
// with a brace annotation, which the writer quotes). Leading blanks are skipped; trailing
// blanks are ignored after everything but an unquoted label. The line's `number` is `number`
// unless annotated.
std::variant<item, ListingError> ReadListingText(std::string_view text, std::int32_t number);

// Appends the text form of a line: its description, the label quoted where the plain text
// would not read back, and the annotations of every byte that differs from what the plain
// text gives (with `number` as the number expected). Never ends with a blank.
void AppendListingText(std::string& out, const item& it, std::int32_t number);
std::string ListingText(const item& it, std::int32_t number);

// A line's description and its listing line in the text form's French words, the same in every
// language: Describe and ListingLine as they are in French. What a file or another program reads
// back (`zunavrexc list`, `zunavrexc text`) is written in these words, while Describe and
// ListingLine, which a person reads, follow the language of the texts.
std::string FormatDescription(const item& it);
std::string FormatListingLine(int n, const item& it);
void AppendFormatListingLine(std::string& line, int n, const item& it);

// The line `zunavrexc list` writes: FormatListingLine, but with the label, call or jump target
// quoted as the text form quotes it wherever the plain line, once written (its control bytes
// escaped) and read back, would not give the same label: one that would read as annotations
// ("a {code=300}"), holds a control byte or a byte Windows-1252 leaves undefined, ends with a
// blank, starts with a quote. Every other line is FormatListingLine's, byte for byte.
std::string ListedLine(int n, const item& it);
// The same line appended to `line`.
void AppendListedLine(std::string& line, int n, const item& it);

// A UTF-8 text in Windows-1252 for a message: "?" for each character the code page lacks.
std::string ShownUtf8(std::string_view utf8);

// "action inconnue « Moteur DC1 »" and the like, Windows-1252.
std::string ListingErrorText(const ListingError& error);
// "ligne 12 : " + ListingErrorText: `line` counts the lines of the text read from 1.
std::string ListingErrorLine(int line, const ListingError& error);

// The lines that plain text holds (UTF-8, as pasted from an e-mail or a word processor:
// listing texts one a line, with or without "ligne:N ->", annotations allowed, CR LF or LF,
// blank lines skipped). A line that does not read as it stands is read again as a person
// writes it: after a quoted reply's "> ", with blanks of any kind (a non-breaking one before
// ":") as one blank, "Arrêt" for "Arret", and a wait as "Attente : 2000 ms" or
// "Attente : 2 000 (ms)". The English listing's texts read as well ("line:3 ->Stop: DC1",
// "Stepper: 10 (t=5 ms between steps)", "Wait: 2000 ms"), whatever the language of the texts.
// A wait reads only from 1 to 32767 ms, as the panel takes it. The
// lines that read are numbered firstNumber, firstNumber + 1, ... unless annotated; the others
// are skipped and named. Only when no line reads: no lines and the message naming the first
// (caption "Erreur de saisie").
struct SkippedLine {
    int line = 0;       // counted from 1 in the text
    ListingError error; // its text, Windows-1252
};
struct ListingLines {
    std::vector<item> lines;
    std::vector<SkippedLine> skipped;
    bool ok = false;
    UserMessage error; // when not ok
};
ListingLines ReadListingLines(std::string_view utf8, std::int32_t firstNumber);

} // namespace zunavrex
