/*
 * Builds the Windows-1252 texts shown to a user: the listing of program lines, the faults found in
 * a text, and messages with their captions. Fixed texts come from CatalogText and stay in
 * function-local statics, except in FileCause, which asks for its text at each call. Values
 * replace %1 and %2 through FillText or AppendFilledText. A listing line is put together by
 * AppendListingLine, which writes the number and leaves the rest to AppendDescription and its
 * switch on the line's code. Messages are returned by value, so a caller can add a file or a cause
 * to its own copy.
 */
#include "model/texts.h"

#include "model/cp1252.h"
#include "model/fill_text.h"
#include "posix/replacement_file.h"

#include <cerrno>

#include <charconv>
#include <cstdio>

namespace zunavrex {

namespace {

// Each text becomes Windows-1252 once, on first use.
// The program lines' descriptions; %1 is the line's value or its motors.
const std::string& StopText() {
    // The static is filled at the first call and keeps that text for the rest of the process, so
    // the catalog has to be ready before a text is first asked for. C++ lets one thread fill it
    // while others wait. The same holds for the functions below.
    static const std::string text = CatalogText("model_texts", "Arret :%1");
    return text;
}

const std::string& StepperText() {
    // %1 is the number of steps and %2 the time between them; AppendDescription gives its values
    // in that order.
    static const std::string text =
        CatalogText("model_texts", "Pas à pas : %1 (t=%2 ms entre les pas)");
    return text;
}

const std::string& DcStartText() {
    static const std::string text = CatalogText("model_texts", "Moteur :%1");
    return text;
}

const std::string& WaitText() {
    static const std::string text = CatalogText("model_texts", "Attente : %1 (ms)");
    return text;
}

const std::string& CallText() {
    static const std::string text = CatalogText("model_texts", "Appel sous pgm :%1");
    return text;
}

const std::string& ReturnText() {
    static const std::string text = CatalogText("model_texts", "Retour de sous pgm");
    return text;
}

const std::string& JumpText() {
    static const std::string text = CatalogText("model_texts", "Saut en :%1");
    return text;
}

const std::string& DebugText() {
    static const std::string text = CatalogText("model_texts", "Passage en mode debug = %1");
    return text;
}

const std::string& FreewheelText() {
    static const std::string text = CatalogText("model_texts", "Roue libre :%1");
    return text;
}

const std::string& LabelText() {
    static const std::string text = CatalogText("model_texts", "Label: %1");
    return text;
}

const std::string& EndText() {
    static const std::string text = CatalogText("model_texts", "Fin");
    return text;
}

// The motors a line names, each with a blank before it, in this order.
const std::string& Dc1Word() {
    // Used where a line only names its motors (stop and freewheel); a DC start uses the signed
    // words below instead.
    static const std::string text = CatalogText("model_texts", " DC1");
    return text;
}

const std::string& Dc2Word() {
    static const std::string text = CatalogText("model_texts", " DC2");
    return text;
}

const std::string& StepperWord() {
    static const std::string text = CatalogText("model_texts", " Pas à pas");
    return text;
}

const std::string& Dc1PlusWord() {
    static const std::string text = CatalogText("model_texts", " DC1(+)");
    return text;
}

const std::string& Dc1MinusWord() {
    static const std::string text = CatalogText("model_texts", " DC1(-)");
    return text;
}

const std::string& Dc2PlusWord() {
    static const std::string text = CatalogText("model_texts", " DC2(+)");
    return text;
}

const std::string& Dc2MinusWord() {
    static const std::string text = CatalogText("model_texts", " DC2(-)");
    return text;
}

const std::string& OnWord() {
    static const std::string text = CatalogText("model_texts", "On");
    return text;
}

const std::string& OffWord() {
    static const std::string text = CatalogText("model_texts", "Off");
    return text;
}

// %1 the line's number, %2 its description.
const std::string& ListingLineText() {
    // AppendListingLine cuts this text at %2 rather than filling it, so what stands before and
    // after %2 is copied around the description.
    static const std::string text = CatalogText("model_texts", "ligne:%1 ->%2");
    return text;
}

const std::string& ProgramTitleText() {
    static const std::string text = CatalogText("model_texts", "Programme n°%1");
    return text;
}

const std::string& UnknownCodeText() {
    static const std::string text =
        CatalogText("model_texts", "Erreur de logique interne (Code inconnu:%1)");
    return text;
}

// No separator is added, as the words bring their own blank: with dc1 and stepper set, a stop
// reads "Arret : DC1 Pas à pas". With no motor set the result is empty and the line ends at the
// colon.
std::string Motors(const item& it) {
    std::string s;
    if (it.dc1) s += Dc1Word();
    if (it.dc2) s += Dc2Word();
    if (it.stepper) s += StepperWord();
    return s;
}

// Decimal, as std::to_string writes it, without a temporary string.
struct Number {
    // The initializer of `size` also writes `digits`, so giving `digits` an initializer of its own
    // would need care with their order. 24 bytes are enough: the longest value,
    // -9223372036854775808, takes 20 characters.
    explicit Number(long long value)
        : size(static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, value).ptr -
                                        digits)) {}
    // No null byte ends the digits, so the size goes along. The view points into this object; a
    // temporary Number lasts until the end of the call it is passed to.
    operator std::string_view() const { return {digits, size}; }
    char digits[24];
    std::size_t size;
};

// The description appended in place: the listing builds one line per program line, so every
// piece goes straight into one string.
void AppendDescription(std::string& s, const item& it) {
    // A code that has no case adds nothing, so its listing line stops after the arrow.
    // UnknownCodeMessage is the text for such a code.
    switch (it.code) {
    case acStop:
        AppendFilledText(s, StopText(), {Motors(it)});
        break;
    case acStepper:
        AppendFilledText(s, StepperText(), {Number(it.steps), Number(it.speed)});
        break;
    // The braces are required: without them the later cases would jump over the initialization of
    // `motors`.
    case acDcStart: {
        std::string motors;
        // The direction is read only for a motor that is switched on. With dc1 on and dc1Plus
        // false, dc2 on and dc2Plus true, the line reads "Moteur : DC1(-) DC2(+)".
        if (it.dc1) motors += it.dc1Plus ? Dc1PlusWord() : Dc1MinusWord();
        if (it.dc2) motors += it.dc2Plus ? Dc2PlusWord() : Dc2MinusWord();
        AppendFilledText(s, DcStartText(), {motors});
        break;
    }
    case acWait:
        AppendFilledText(s, WaitText(), {Number(it.delay)});
        break;
    case acCall:
        AppendFilledText(s, CallText(), {LabelView(it)});
        break;
    case acReturn:
        s += ReturnText();
        break;
    case acJump:
        AppendFilledText(s, JumpText(), {LabelView(it)});
        break;
    case acDebug:
        // Both branches are references to static strings, so no string is built here.
        AppendFilledText(s, DebugText(), {it.debugOn ? OnWord() : OffWord()});
        break;
    case acFreewheel:
        AppendFilledText(s, FreewheelText(), {Motors(it)});
        break;
    case acLabel:
        AppendFilledText(s, LabelText(), {LabelView(it)});
        break;
    case acEnd:
        s += EndText();
        break;
    default:
        break;
    }
}

} // namespace

// The description without the line number; an empty string for a code AppendDescription does not
// know.
std::string Describe(const item& it) {
    std::string s;
    AppendDescription(s, it);
    return s;
}

// Appends to `s` without clearing it, so a caller can gather lines in one string or clear and
// reuse a buffer. No line end is added.
void AppendListingLine(std::string& s, int n, const item& it) {
    // The line's text is split where its description goes, so that the description is
    // appended where it stands.
    static const std::string& text = ListingLineText();
    static const std::size_t at = text.find("%2");
    // The part before the description, split once where the number goes when it holds one.
    static const std::string_view head = std::string_view(text).substr(0, at);
    static const std::size_t number = head.find("%1");
    // The quick way, for a `head` with no further percent sign after its %1; otherwise
    // AppendFilledText does the filling.
    if (number != std::string_view::npos && head.find('%', number + 2) == std::string_view::npos) {
        s.append(head.substr(0, number));
        s.append(std::string_view(Number(n)));
        s.append(head.substr(number + 2));
    } else {
        AppendFilledText(s, head, {Number(n)});
    }
    AppendDescription(s, it);
    // Skips the two characters of %2 and appends what follows, which is nothing when the text ends
    // there. Without a %2 there is no rest to append.
    if (at != std::string::npos) s.append(text, at + 2);
}

std::string ListingLine(int n, const item& it) {
    std::string s;
    // Room for a usual line in one allocation; a longer one still grows the string.
    s.reserve(80);
    AppendListingLine(s, n, it);
    return s;
}

// The program number goes in as it is, counted from 0, so the first program is "Programme n°0".
std::string ProgramTitle(int program) {
    return FillText(ProgramTitleText(), {Number(program)});
}

// Shows the raw number, since a code outside the switch has no word of its own.
std::string UnknownCodeMessage(std::int32_t code) {
    return FillText(UnknownCodeText(), {Number(code)});
}

namespace {

// One caption for the entry messages below and for PasteErrorCaption, so a change here shows in
// all of them.
const std::string& EntryCaption() {
    static const std::string text = CatalogText("model_texts", "Erreur de saisie");
    return text;
}

} // namespace

std::string ListingFaultText(ListingFault fault, const std::string& shown) {
    // The enum's value is the index, so these texts must stand in the order of ListingFault, and a
    // new fault needs its text at the same place. A value beyond the twelve here would read past
    // the array.
    static const std::string texts[] = {
        CatalogText("model_texts", "action inconnue « %1 »"),
        CatalogText("model_texts", "nombre de pas de -128 à 127 attendu dans « %1 »"),
        CatalogText("model_texts", "temps entre les pas de 0 à 255 ms attendu dans « %1 »"),
        CatalogText("model_texts", "délai de 0 à 4294967295 ms attendu dans « %1 »"),
        CatalogText("model_texts", "moteurs DC1, DC2 puis Pas à pas attendus dans « %1 »"),
        CatalogText("model_texts",
                    "moteurs DC1(+) ou DC1(-) puis DC2(+) ou DC2(-) attendus dans « %1 »"),
        CatalogText("model_texts", "On ou Off attendu dans « %1 »"),
        CatalogText("model_texts",
                    "label de 41 caractères au plus, sans octet nul, attendu dans « %1 »"),
        CatalogText("model_texts", "label entre guillemets mal fermé ou mal échappé dans « %1 »"),
        CatalogText("model_texts", "annotation incomprise dans « %1 »"),
        CatalogText("model_texts", "caractère que Windows-1252 ne connaît pas dans « %1 »"),
        CatalogText("model_texts", "délai de 1 à 32767 ms attendu dans « %1 »"),
    };
    // `shown` goes into a Windows-1252 text and must be in that encoding already; ReadTextForm
    // converts the line first when it reports an encoding fault.
    return FillText(texts[static_cast<int>(fault)], {shown});
}

// Puts the line number before a finished reason: 12 and "action inconnue « X »" give "ligne 12 :
// action inconnue « X »".
std::string TextLineMessage(int line, const std::string& reason) {
    static const std::string text = CatalogText("model_texts", "ligne %1 : %2");
    return FillText(text, {std::to_string(line), reason});
}

// Hands out a reference to the static caption, which stays valid for the life of the process.
const std::string& PasteErrorCaption() {
    return EntryCaption();
}

std::string TextFormVersionMessage(int line, const std::string& shown) {
    static const std::string text =
        CatalogText("model_texts", "ligne %1 : version inconnue du format texte dans « %2 »");
    return FillText(text, {std::to_string(line), shown});
}

std::string TextFormNoHeaderMessage(int line) {
    // The N after "n°" is part of the words, not a place to fill; %1 is the one value here.
    static const std::string text = CatalogText(
        "model_texts", "ligne %1 : ligne de programme avant tout en-tête « Programme n°N »");
    return FillText(text, {std::to_string(line)});
}

std::string TextFormProgramMessage(int line, const std::string& shown) {
    static const std::string text =
        CatalogText("model_texts", "ligne %1 : numéro de programme de 0 à 15 attendu dans « %2 »");
    return FillText(text, {std::to_string(line), shown});
}

std::string TextFormTwiceMessage(int line, int program) {
    // %1 is the line of the second header and %2 the program it repeats.
    static const std::string text =
        CatalogText("model_texts", "ligne %1 : le programme n°%2 a déjà son en-tête plus haut");
    return FillText(text, {std::to_string(line), std::to_string(program)});
}

namespace {

const std::string& SaveCaption() {
    static const std::string text = CatalogText("model_texts", "Erreur lors de l'enregistrement");
    return text;
}

const std::string& LoadCaption() {
    static const std::string text = CatalogText("model_texts", "Erreur lors de la lecture");
    return text;
}

// Sets the text and the caption only. File and cause depend on the call, and SaveTextForm and
// CannotOpen fill them in on their copies.
UserMessage Message(const std::string& text, const std::string& caption) {
    return {text, caption};
}

} // namespace

// Each message becomes Windows-1252 once, on first use.
UserMessage NoActionMessage() {
    // Built at the first call; the return copies it, so what a caller changes does not reach the
    // next one.
    static const UserMessage m =
        Message(CatalogText("model_texts", "Sélectionnez une action"), EntryCaption());
    return m;
}

UserMessage NoMotorMessage() {
    static const UserMessage m = Message(
        CatalogText("model_texts", "Au moins un moteur doit être sélectionné"), EntryCaption());
    return m;
}

UserMessage StepsMessage() {
    // The limits stand in the words, here and in the speed, delay and label texts below, so a
    // check that changes its range needs its text changed too.
    static const UserMessage m =
        Message(CatalogText("model_texts", "Le nb de pas est limité à +/-127"), EntryCaption());
    return m;
}

UserMessage SpeedMessage() {
    static const UserMessage m =
        Message(CatalogText("model_texts",
                            "Le temps d'attente entre les pas doit être compris entre 0 et 255 ms"),
                EntryCaption());
    return m;
}

UserMessage DelayMessage() {
    static const UserMessage m =
        Message(CatalogText("model_texts", "Le delai doit être compris entre 1ms et 32767ms"),
                EntryCaption());
    return m;
}

UserMessage NoLabelMessage() {
    static const UserMessage m =
        Message(CatalogText("model_texts", "Le label doit être défini"), EntryCaption());
    return m;
}

UserMessage LabelLengthMessage() {
    static const UserMessage m = Message(
        CatalogText("model_texts", "Le label doit être limité à 40 caractères"), EntryCaption());
    return m;
}

UserMessage LabelCharacterMessage() {
    static const UserMessage m = Message(
        CatalogText("model_texts", "Le label contient un caractère non autorisé"), EntryCaption());
    return m;
}

UserMessage LabelCharacterMessage(char32_t character, int position) {
    // Only the pattern is static, as the character and its position differ from call to call.
    static const std::string text = CatalogText(
        "model_texts", "Le label contient un caractère non autorisé (%1) en position %2");
    // "U+", at most eight hex digits of a 32-bit value and the null byte make 11, so 16 is enough.
    char code[16];
    // At least four digits, padded with zeros: é gives U+00E9 and a character above U+FFFF gives
    // five or six. %X expects an unsigned int, hence the cast.
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(character));
    return {FillText(text, {code, std::to_string(position)}), EntryCaption()};
}

UserMessage NotANumberMessage() {
    static const UserMessage m = Message(
        CatalogText("model_texts", "Vérifiez la saisie des valeurs numériques"), EntryCaption());
    return m;
}

UserMessage NoProgramSelectedMessage() {
    static const UserMessage m =
        Message(CatalogText("model_texts", "Selectionnez un numéro de programme"), EntryCaption());
    return m;
}

UserMessage NoLineSelectedMessage() {
    static const UserMessage m = Message(
        CatalogText("model_texts", "Selectionnez la ligne de programme à effacer"), EntryCaption());
    return m;
}

UserMessage NoLineToReplaceMessage() {
    static const UserMessage m =
        Message(CatalogText("model_texts", "Selectionnez la ligne de programme à remplacer"),
                EntryCaption());
    return m;
}

UserMessage SaveCannotCreateMessage() {
    // The text for a save that fails before a byte is written; SaveWriteFailedMessage is the one
    // for a failure during Commit.
    static const UserMessage m =
        Message(CatalogText("model_texts", "Impossible de créer le fichier"), SaveCaption());
    return m;
}

UserMessage SaveWriteFailedMessage() {
    static const UserMessage m = Message(
        CatalogText("model_texts", "Impossible d'écrire le fichier en entier"), SaveCaption());
    return m;
}

UserMessage LoadCannotOpenMessage() {
    // Also used by text_form.cpp when a file opens but cannot be read; the cause added there tells
    // the two apart.
    static const UserMessage m =
        Message(CatalogText("model_texts", "Impossible d'ouvrir le fichier"), LoadCaption());
    return m;
}

UserMessage LoadIncoherentMessage() {
    // Its caption is also the one ReadTextForm gives its errors, so changing it here changes those
    // messages too.
    static const UserMessage m = Message(
        CatalogText("model_texts", "Le contenu du fichier n'est pas cohérent"), LoadCaption());
    return m;
}

UserMessage LoadChangedMessage() {
    static const UserMessage m = Message(
        CatalogText("model_texts", "Le fichier a été modifié pendant la lecture"), LoadCaption());
    return m;
}

std::string FileCause(int error) {
    // Takes errno values and ReplacementFile's own code in one switch, so that code must differ
    // from the errno values listed or this will not compile. Zero has no case and would come out
    // as "erreur système 0"; SaveTextForm tests for it before calling.
    switch (error) {
    case ENOENT:
        return CatalogText("model_texts", "fichier ou dossier introuvable");
    case ENOTDIR:
        return CatalogText("model_texts", "un élément du chemin n'est pas un dossier");
    case EACCES:
    case EPERM:
        return CatalogText("model_texts", "permission refusée");
    case EROFS:
        return CatalogText("model_texts", "système de fichiers en lecture seule");
    case ENOSPC:
    // A used-up quota is reported as a full disk.
    case EDQUOT:
        return CatalogText("model_texts", "disque plein");
    case ENAMETOOLONG:
        return CatalogText("model_texts", "nom trop long");
    case EISDIR:
        return CatalogText("model_texts", "c'est un dossier");
    case EFBIG:
        return CatalogText("model_texts", "fichier trop grand");
    case ELOOP:
        return CatalogText("model_texts", "trop de liens symboliques");
    case EIO:
        return CatalogText("model_texts", "erreur d'entrée-sortie");
    case EMFILE:
    case ENFILE:
        return CatalogText("model_texts", "trop de fichiers ouverts");
    case ReplacementFile::kNotRegularFile:
        return CatalogText("model_texts", "ce n'est pas un fichier ordinaire");
    default:
        // The number is kept so that an error without a text of its own can still be looked up.
        // The blank at the end of the text separates the two.
        return CatalogText("model_texts", "erreur système ") + std::to_string(error);
    }
}

UserMessage OutputIsInputMessage(const std::string& output, InputKind input) {
    static const std::string programs =
        CatalogText("model_texts",
                    "Le fichier de sortie '%1' est le fichier des programmes : rien n'est écrit");
    static const std::string templ =
        CatalogText("model_texts", "Le fichier de sortie '%1' est le modèle : rien n'est écrit");
    static const std::string hex = CatalogText(
        "model_texts", "Le fichier de sortie '%1' est le fichier HEX lu : rien n'est écrit");
    static const std::string textForm =
        CatalogText("model_texts", "Le fichier de sortie '%1' est le texte lu : rien n'est écrit");
    static const std::string caption = CatalogText("model_texts", "Erreur d'ouverture du fichier");
    // The HEX text is the last resort of this chain, so a new InputKind would get it until it has
    // a branch of its own.
    const std::string& text = input == InputKind::ProgramFile ? programs
                              : input == InputKind::Template  ? templ
                              : input == InputKind::TextForm  ? textForm
                                                              : hex;
    // The path arrives as UTF-8. Where Windows-1252 cannot hold it, its bytes go in unchanged, so
    // the message still names the file rather than leaving a gap.
    return {FillText(text, {Utf8ToCp1252(output).value_or(output)}), caption};
}

} // namespace zunavrex
