#include "compiler/compiler_texts.h"

#include "model/cp1252.h"

#include <initializer_list>

namespace zunavrex {

namespace {

std::string LabelLine(const std::string& text, std::string_view name, int program, int line) {
    return FillText(text, {name, std::to_string(program), std::to_string(line)});
}

const std::string& OpenCaption() {
    static const std::string text = CatalogText("Erreur d'ouverture du fichier");
    return text;
}

const std::string& WriteCaption() {
    static const std::string text = CatalogText("Erreur d'écriture du fichier");
    return text;
}

const std::string& ReadCaption() {
    static const std::string text = CatalogText("Erreur lors de la lecture");
    return text;
}

const std::string& ImportCaption() {
    static const std::string text = CatalogText("Erreur lors de l'importation");
    return text;
}

const std::string& TemplateCaption() {
    static const std::string text = CatalogText("Erreur dans le modèle");
    return text;
}

} // namespace

// Each text becomes Windows-1252 once, on first use.
const std::string& SizeMessage() {
    static const std::string text =
        CatalogText("La taille des programmes dépasse les capacités de la mémoire de l'appareil");
    return text;
}

std::string UndefinedLabelMessage(std::string_view name, int program, int line) {
    static const std::string text = CatalogText("Le label <%1> n'est pas défini (pgm:%2 ligne:%3)");
    return LabelLine(text, name, program, line);
}

std::string DuplicateLabelMessage(std::string_view name, int program, int line) {
    static const std::string text =
        CatalogText("Le label <%1> est défini plusieurs fois (pgm:%2 ligne:%3)");
    return LabelLine(text, name, program, line);
}

const std::string& VerifyStartLine() {
    static const std::string text = CatalogText("Début de la vérification");
    return text;
}

const std::string& LabelsOkLine() {
    static const std::string text = CatalogText("Vérification des labels : OK");
    return text;
}

const std::string& FinalOkLine() {
    static const std::string text = CatalogText("Vérification finale : OK");
    return text;
}

std::string VerifySummaryLine(int errors) {
    static const std::string none = CatalogText("Pas d'erreur dans les programmes");
    static const std::string one = CatalogText("%1 erreur trouvée");
    static const std::string many = CatalogText("%1 erreurs trouvées");
    if (errors == 0) return none;
    return FillText(errors > 1 ? many : one, {std::to_string(errors)});
}

UserMessage NoTemplateMessage() {
    static const UserMessage m = {CatalogText("Impossible d'ouvrir le fichier 'robot.hxx'"),
                                  OpenCaption()};
    return m;
}

UserMessage HexCannotCreateMessage() {
    static const UserMessage m = {CatalogText("Impossible de créer le fichier demandé"),
                                  OpenCaption()};
    return m;
}

UserMessage HexWriteFailedMessage() {
    static const UserMessage m = {CatalogText("Impossible d'écrire le fichier demandé en entier"),
                                  WriteCaption()};
    return m;
}

UserMessage TemplateEndRecordMessage(const std::string& name, std::size_t line) {
    static const std::string text =
        CatalogText("Le modèle '%1' contient à la ligne %2 un enregistrement de fin de fichier");
    return {FillText(text, {name, std::to_string(line)}), TemplateCaption()};
}

UserMessage TemplateReservedDataMessage(const std::string& name, std::size_t line) {
    static const std::string text =
        CatalogText("Le modèle '%1' contient à la ligne %2 des données entre 0x7F00 et 0xFFFF, "
                    "où vont la table des programmes et l'image");
    return {FillText(text, {name, std::to_string(line)}), TemplateCaption()};
}

UserMessage HexCannotOpenMessage() {
    static const UserMessage m = {CatalogText("Impossible d'ouvrir le fichier demandé"),
                                  ReadCaption()};
    return m;
}

UserMessage HexNoEndMessage() {
    static const UserMessage m = {
        CatalogText("Fichier HEX non valide : l'enregistrement de fin (:00000001FF) manque, le "
                    "fichier est sans doute incomplet"),
        ReadCaption()};
    return m;
}

UserMessage HexLineMessage(int line, std::string_view why) {
    static const std::string text = CatalogText("Fichier HEX non valide, ligne %1 : %2");
    return {FillText(text, {std::to_string(line), why}), ReadCaption()};
}

const std::string& HexNoColonReason() {
    static const std::string text = CatalogText("elle ne commence pas par ':'");
    return text;
}

const std::string& HexLengthReason() {
    static const std::string text = CatalogText("la longueur de l'enregistrement est incorrecte");
    return text;
}

const std::string& HexDigitReason() {
    static const std::string text =
        CatalogText("elle contient un caractère qui n'est pas hexadécimal");
    return text;
}

std::string HexCountReason(unsigned count) {
    static const std::string text = CatalogText(
        "le nombre d'octets annoncé (%1) ne correspond pas à la longueur de l'enregistrement");
    return FillText(text, {std::to_string(count)});
}

std::string HexChecksumReason(std::string_view given, std::string_view wanted) {
    static const std::string text = CatalogText("somme de contrôle %1 incorrecte (attendue %2)");
    return FillText(text, {given, wanted});
}

std::string HexOutsideReason(std::string_view address) {
    static const std::string text =
        CatalogText("l'adresse %1 est hors de la mémoire de l'appareil (0x0000 à 0xFFFF)");
    return FillText(text, {address});
}

std::string HexSecondValueReason(std::string_view address) {
    static const std::string text =
        CatalogText("l'adresse %1 reçoit une seconde valeur différente");
    return FillText(text, {address});
}

const std::string& HexEndDataReason() {
    static const std::string text = CatalogText("l'enregistrement de fin porte des données");
    return text;
}

const std::string& HexExtendedSizeReason() {
    static const std::string text =
        CatalogText("l'enregistrement d'adresse étendue doit porter 2 octets");
    return text;
}

const std::string& HexStartSizeReason() {
    static const std::string text =
        CatalogText("l'enregistrement d'adresse de départ doit porter 4 octets");
    return text;
}

std::string HexUnknownTypeReason(std::string_view type) {
    static const std::string text = CatalogText("le type d'enregistrement %1 est inconnu");
    return FillText(text, {type});
}

UserMessage ImportMessage(std::string text) {
    return {std::move(text), ImportCaption()};
}

std::string ImportAt(std::string_view offset, int program) {
    static const std::string text = CatalogText("à l'offset 0x%1 (programme %2)");
    return FillText(text, {offset, std::to_string(program)});
}

std::string ImportBadOperand(std::string_view at, std::string_view value) {
    static const std::string text =
        CatalogText("L'instruction %1 porte l'octet 0x%2, que le compilateur n'écrit jamais");
    return FillText(text, {at, value});
}

const std::string& ImportNoTable() {
    static const std::string text =
        CatalogText("La table des départs (adresses 0x7F00 à 0x7F1F) manque dans le fichier");
    return text;
}

std::string ImportTableMismatch(std::string_view why) {
    static const std::string text =
        CatalogText("La table des départs ne correspond pas à l'image : %1");
    return FillText(text, {why});
}

std::string ImportCodeWithoutProgram(std::string_view offset) {
    static const std::string text =
        CatalogText("aucun programme n'y commence, mais l'image contient du code à l'offset 0x%1");
    return FillText(text, {offset});
}

std::string ImportProgramStart(int program, std::string_view offset) {
    static const std::string text = CatalogText("le programme %1 commence à l'offset 0x%2");
    return FillText(text, {std::to_string(program), offset});
}

const std::string& ImportOutsideImage() {
    static const std::string text = CatalogText(", hors de l'image");
    return text;
}

const std::string& ImportFirstNotAtZero() {
    static const std::string text =
        CatalogText(", alors que le premier programme commence à l'offset 0x0000");
    return text;
}

std::string ImportBefore(int program, std::string_view offset) {
    static const std::string text = CatalogText(", avant le programme %1 (0x%2)");
    return FillText(text, {std::to_string(program), offset});
}

std::string ImportNotInstruction(std::string_view value, std::string_view at) {
    static const std::string text = CatalogText("L'octet 0x%1 %2 n'est pas une instruction");
    return FillText(text, {value, at});
}

std::string ImportPastEnd(std::string_view at) {
    static const std::string text = CatalogText("L'instruction %1 dépasse la fin de l'image");
    return FillText(text, {at});
}

std::string ImportStartInside(int program, std::string_view offset, std::string_view at) {
    static const std::string text =
        CatalogText("Le départ du programme %1 (offset 0x%2) tombe au milieu de l'instruction %3");
    return FillText(text, {std::to_string(program), offset, at});
}

std::string ImportTarget(bool call, std::string_view at, std::string_view target) {
    static const std::string callText = CatalogText("L'appel %1 vise l'offset 0x%2");
    static const std::string jumpText = CatalogText("Le saut %1 vise l'offset 0x%2");
    return FillText(call ? callText : jumpText, {at, target});
}

const std::string& ImportNotBoundary() {
    static const std::string text = CatalogText(", qui n'est pas le début d'une instruction");
    return text;
}

} // namespace zunavrex
