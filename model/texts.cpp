#include "model/texts.h"

#include "model/cp1252.h"
#include "model/fill_text.h"
#include "posix/replacement_file.h"

#include <cerrno>

#include <charconv>

namespace zunavrex {

namespace {

const std::string& PasAPas() {
    static const std::string text = CatalogText("Pas à pas");
    return text;
}

void AppendMotors(std::string& s, const item& it) {
    if (it.dc1) s += " DC1";
    if (it.dc2) s += " DC2";
    if (it.stepper) {
        s += ' ';
        s += PasAPas();
    }
}

// Decimal, as std::to_string writes it, without a temporary string.
void AppendNumber(std::string& s, long long value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    s.append(digits, static_cast<std::size_t>(end - digits));
}

// The description appended in place: the listing builds one line per program line, so every
// piece goes straight into one string instead of through temporaries.
void AppendDescription(std::string& s, const item& it) {
    switch (it.code) {
    case acStop:
        s += "Arret :";
        AppendMotors(s, it);
        break;
    case acStepper:
        s += PasAPas();
        s += " : ";
        AppendNumber(s, it.steps);
        s += " (t=";
        AppendNumber(s, it.speed);
        s += " ms entre les pas)";
        break;
    case acDcStart:
        s += "Moteur :";
        if (it.dc1) s += it.dc1Plus ? " DC1(+)" : " DC1(-)";
        if (it.dc2) s += it.dc2Plus ? " DC2(+)" : " DC2(-)";
        break;
    case acWait:
        s += "Attente : ";
        AppendNumber(s, it.delay);
        s += " (ms)";
        break;
    case acCall:
        s += "Appel sous pgm :";
        s += LabelView(it);
        break;
    case acReturn:
        s += "Retour de sous pgm";
        break;
    case acJump:
        s += "Saut en :";
        s += LabelView(it);
        break;
    case acDebug:
        s += "Passage en mode debug = ";
        s += it.debugOn ? "On" : "Off";
        break;
    case acFreewheel:
        s += "Roue libre :";
        AppendMotors(s, it);
        break;
    case acLabel:
        s += "Label: ";
        s += LabelView(it);
        break;
    case acEnd:
        s += "Fin";
        break;
    default:
        break;
    }
}

} // namespace

std::string Describe(const item& it) {
    std::string s;
    AppendDescription(s, it);
    return s;
}

std::string ListingLine(int n, const item& it) {
    std::string s;
    s.reserve(80);
    s += "ligne:";
    AppendNumber(s, n);
    s += " ->";
    AppendDescription(s, it);
    return s;
}

std::string ProgramTitle(int program) {
    static const std::string text = CatalogText("Programme n°");
    return text + std::to_string(program);
}

std::string UnknownCodeMessage(std::int32_t code) {
    return "Erreur de logique interne (Code inconnu:" + std::to_string(code) + ")";
}

namespace {

const std::string& EntryCaption() {
    static const std::string text = CatalogText("Erreur de saisie");
    return text;
}

} // namespace

std::string ListingFaultText(ListingFault fault, const std::string& shown) {
    static const std::string texts[] = {
        CatalogText("action inconnue « %1 »"),
        CatalogText("nombre de pas de -128 à 127 attendu dans « %1 »"),
        CatalogText("temps entre les pas de 0 à 255 ms attendu dans « %1 »"),
        CatalogText("délai de 0 à 4294967295 ms attendu dans « %1 »"),
        CatalogText("moteurs DC1, DC2 puis Pas à pas attendus dans « %1 »"),
        CatalogText("moteurs DC1(+) ou DC1(-) puis DC2(+) ou DC2(-) attendus dans « %1 »"),
        CatalogText("On ou Off attendu dans « %1 »"),
        CatalogText("label de 41 caractères au plus, sans octet nul, attendu dans « %1 »"),
        CatalogText("label entre guillemets mal fermé ou mal échappé dans « %1 »"),
        CatalogText("annotation incomprise dans « %1 »"),
        CatalogText("caractère que Windows-1252 ne connaît pas dans « %1 »"),
    };
    return FillText(texts[static_cast<int>(fault)], {shown});
}

std::string TextLineMessage(int line, const std::string& reason) {
    static const std::string text = CatalogText("ligne %1 : %2");
    return FillText(text, {std::to_string(line), reason});
}

const std::string& PasteErrorCaption() {
    return EntryCaption();
}

std::string TextFormVersionMessage(int line, const std::string& shown) {
    static const std::string text =
        CatalogText("ligne %1 : version inconnue du format texte dans « %2 »");
    return FillText(text, {std::to_string(line), shown});
}

std::string TextFormNoHeaderMessage(int line) {
    static const std::string text =
        CatalogText("ligne %1 : ligne de programme avant tout en-tête « Programme n°N »");
    return FillText(text, {std::to_string(line)});
}

std::string TextFormProgramMessage(int line, const std::string& shown) {
    static const std::string text =
        CatalogText("ligne %1 : numéro de programme de 0 à 15 attendu dans « %2 »");
    return FillText(text, {std::to_string(line), shown});
}

std::string TextFormTwiceMessage(int line, int program) {
    static const std::string text =
        CatalogText("ligne %1 : le programme n°%2 a déjà son en-tête plus haut");
    return FillText(text, {std::to_string(line), std::to_string(program)});
}

namespace {

const std::string& SaveCaption() {
    static const std::string text = CatalogText("Erreur lors de l'enregistrement");
    return text;
}

const std::string& LoadCaption() {
    static const std::string text = CatalogText("Erreur lors de la lecture");
    return text;
}

UserMessage Message(std::string_view utf8, const std::string& caption) {
    return {CatalogText(utf8), caption};
}

} // namespace

// Each message becomes Windows-1252 once, on first use.
UserMessage NoActionMessage() {
    static const UserMessage m = Message("Sélectionnez une action", EntryCaption());
    return m;
}

UserMessage NoMotorMessage() {
    static const UserMessage m =
        Message("Au moins un moteur doit être sélectionné", EntryCaption());
    return m;
}

UserMessage StepsMessage() {
    static const UserMessage m = Message("Le nb de pas est limité à +/-127", EntryCaption());
    return m;
}

UserMessage SpeedMessage() {
    static const UserMessage m = Message(
        "Le temps d'attente entre les pas doit être compris entre 0 et 255 ms", EntryCaption());
    return m;
}

UserMessage DelayMessage() {
    static const UserMessage m =
        Message("Le delai doit être compris entre 1ms et 32767ms", EntryCaption());
    return m;
}

UserMessage NoLabelMessage() {
    static const UserMessage m = Message("Le label doit être défini", EntryCaption());
    return m;
}

UserMessage LabelLengthMessage() {
    static const UserMessage m =
        Message("Le label doit être limité à 40 caractères", EntryCaption());
    return m;
}

UserMessage LabelCharacterMessage() {
    static const UserMessage m =
        Message("Le label contient un caractère non autorisé", EntryCaption());
    return m;
}

UserMessage NotANumberMessage() {
    static const UserMessage m =
        Message("Vérifiez la saisie des valeurs numériques", EntryCaption());
    return m;
}

UserMessage NoProgramSelectedMessage() {
    static const UserMessage m = Message("Selectionnez un numéro de programme", EntryCaption());
    return m;
}

UserMessage NoLineSelectedMessage() {
    static const UserMessage m =
        Message("Selectionnez la ligne de programme à effacer", EntryCaption());
    return m;
}

UserMessage NoLineToReplaceMessage() {
    static const UserMessage m =
        Message("Selectionnez la ligne de programme à remplacer", EntryCaption());
    return m;
}

UserMessage SaveCannotCreateMessage() {
    static const UserMessage m = Message("Impossible de créer le fichier", SaveCaption());
    return m;
}

UserMessage SaveWriteFailedMessage() {
    static const UserMessage m = Message("Impossible d'écrire le fichier en entier", SaveCaption());
    return m;
}

UserMessage LoadCannotOpenMessage() {
    static const UserMessage m = Message("Impossible d'ouvrir le fichier", LoadCaption());
    return m;
}

UserMessage LoadIncoherentMessage() {
    static const UserMessage m = Message("Le contenu du fichier n'est pas cohérent", LoadCaption());
    return m;
}

UserMessage LoadChangedMessage() {
    static const UserMessage m =
        Message("Le fichier a été modifié pendant la lecture", LoadCaption());
    return m;
}

std::string FileCause(int error) {
    const char* utf8 = nullptr;
    switch (error) {
    case ENOENT:
        utf8 = "fichier ou dossier introuvable";
        break;
    case ENOTDIR:
        utf8 = "un élément du chemin n'est pas un dossier";
        break;
    case EACCES:
    case EPERM:
        utf8 = "permission refusée";
        break;
    case EROFS:
        utf8 = "système de fichiers en lecture seule";
        break;
    case ENOSPC:
    case EDQUOT:
        utf8 = "disque plein";
        break;
    case ENAMETOOLONG:
        utf8 = "nom trop long";
        break;
    case EISDIR:
        utf8 = "c'est un dossier";
        break;
    case EFBIG:
        utf8 = "fichier trop grand";
        break;
    case ELOOP:
        utf8 = "trop de liens symboliques";
        break;
    case EIO:
        utf8 = "erreur d'entrée-sortie";
        break;
    case EMFILE:
    case ENFILE:
        utf8 = "trop de fichiers ouverts";
        break;
    case ReplacementFile::kNotRegularFile:
        utf8 = "ce n'est pas un fichier ordinaire";
        break;
    default:
        return CatalogText("erreur système ") + std::to_string(error);
    }
    return CatalogText(utf8);
}

UserMessage OutputIsInputMessage(const std::string& output, InputKind input) {
    const char* what = input == InputKind::ProgramFile ? "le fichier des programmes"
                       : input == InputKind::Template  ? "le modèle"
                       : input == InputKind::TextForm  ? "le texte lu"
                                                       : "le fichier HEX lu";
    return {CatalogText("Le fichier de sortie '") + Utf8ToCp1252(output).value_or(output) +
                CatalogText(std::string("' est ") + what + " : rien n'est écrit"),
            CatalogText("Erreur d'ouverture du fichier")};
}

} // namespace zunavrex
