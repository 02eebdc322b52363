#include "compiler/compiler_texts.h"

#include "model/cp1252.h"
#include "model/language.h"

#include <initializer_list>

namespace zunavrex {

namespace {

std::string LabelLine(const std::string& text, std::string_view name, int program, int line) {
    return FillText(text, {name, std::to_string(program), std::to_string(line)});
}

const std::string& OpenCaption() {
    static const std::string text = CatalogText("compiler_texts", "Erreur d'ouverture du fichier");
    return text;
}

const std::string& WriteCaption() {
    static const std::string text = CatalogText("compiler_texts", "Erreur d'écriture du fichier");
    return text;
}

const std::string& ReadCaption() {
    static const std::string text = CatalogText("compiler_texts", "Erreur lors de la lecture");
    return text;
}

const std::string& ImportCaption() {
    static const std::string text = CatalogText("compiler_texts", "Erreur lors de l'importation");
    return text;
}

const std::string& TemplateCaption() {
    static const std::string text = CatalogText("compiler_texts", "Erreur dans le modèle");
    return text;
}

// A read failure about line `line`, its text's %1, filled with the rest.
UserMessage LineMessage(const std::string& text, std::size_t line, std::string_view second = {},
                        std::string_view third = {}) {
    return {FillText(text, {std::to_string(line), second, third}), ReadCaption()};
}

} // namespace

// Each text becomes Windows-1252 once, on first use.
const std::string& SizeMessage() {
    static const std::string text =
        CatalogText("compiler_texts",
                    "La taille des programmes dépasse les capacités de la mémoire de l'appareil");
    return text;
}

std::string UndefinedLabelMessage(std::string_view name, int program, int line) {
    static const std::string text =
        CatalogText("compiler_texts", "Le label <%1> n'est pas défini (pgm:%2 ligne:%3)");
    return LabelLine(text, name, program, line);
}

std::string DuplicateLabelMessage(std::string_view name, int program, int line) {
    static const std::string text =
        CatalogText("compiler_texts", "Le label <%1> est défini plusieurs fois (pgm:%2 ligne:%3)");
    return LabelLine(text, name, program, line);
}

const std::string& VerifyStartLine() {
    static const std::string text = CatalogText("compiler_texts", "Début de la vérification");
    return text;
}

const std::string& LabelsOkLine() {
    static const std::string text = CatalogText("compiler_texts", "Vérification des labels : OK");
    return text;
}

const std::string& FinalOkLine() {
    static const std::string text = CatalogText("compiler_texts", "Vérification finale : OK");
    return text;
}

std::string VerifySummaryLine(int errors) {
    static const std::string none =
        CatalogText("compiler_texts", "Pas d'erreur dans les programmes");
    static const std::string one = CatalogText("compiler_texts", "%1 erreur trouvée");
    static const std::string many = CatalogText("compiler_texts", "%1 erreurs trouvées");
    if (errors == 0) return none;
    return FillText(UsesPlural(errors) ? many : one, {std::to_string(errors)});
}

UserMessage NoTemplateMessage() {
    static const UserMessage m = {
        CatalogText("compiler_texts", "Impossible d'ouvrir le fichier 'robot.hxx'"), OpenCaption()};
    return m;
}

UserMessage HexCannotCreateMessage() {
    static const UserMessage m = {
        CatalogText("compiler_texts", "Impossible de créer le fichier demandé"), OpenCaption()};
    return m;
}

UserMessage HexWriteFailedMessage() {
    static const UserMessage m = {
        CatalogText("compiler_texts", "Impossible d'écrire le fichier demandé en entier"),
        WriteCaption()};
    return m;
}

UserMessage TemplateEndRecordMessage(const std::string& name, std::size_t line) {
    static const std::string text =
        CatalogText("compiler_texts",
                    "Le modèle '%1' contient à la ligne %2 un enregistrement de fin de fichier");
    return {FillText(text, {name, std::to_string(line)}), TemplateCaption()};
}

UserMessage TemplateReservedDataMessage(const std::string& name, std::size_t line) {
    static const std::string text =
        CatalogText("compiler_texts",
                    "Le modèle '%1' contient à la ligne %2 des données entre 0x7F00 et 0xFFFF, "
                    "où vont la table des programmes et l'image");
    return {FillText(text, {name, std::to_string(line)}), TemplateCaption()};
}

UserMessage HexCannotOpenMessage() {
    static const UserMessage m = {
        CatalogText("compiler_texts", "Impossible d'ouvrir le fichier demandé"), ReadCaption()};
    return m;
}

UserMessage HexNoEndMessage() {
    static const UserMessage m = {
        CatalogText("compiler_texts",
                    "Fichier HEX non valide : l'enregistrement de fin (:00000001FF) manque, le "
                    "fichier est sans doute incomplet"),
        ReadCaption()};
    return m;
}

UserMessage HexNoColonMessage(std::size_t line) {
    static const std::string text = CatalogText(
        "compiler_texts", "Fichier HEX non valide, ligne %1 : elle ne commence pas par ':'");
    return LineMessage(text, line);
}

UserMessage HexLengthMessage(std::size_t line) {
    static const std::string text = CatalogText(
        "compiler_texts",
        "Fichier HEX non valide, ligne %1 : la longueur de l'enregistrement est incorrecte");
    return LineMessage(text, line);
}

UserMessage HexDigitMessage(std::size_t line) {
    static const std::string text =
        CatalogText("compiler_texts", "Fichier HEX non valide, ligne %1 : elle contient "
                                      "un caractère qui n'est pas hexadécimal");
    return LineMessage(text, line);
}

UserMessage HexCountMessage(std::size_t line, unsigned count) {
    static const std::string text = CatalogText(
        "compiler_texts", "Fichier HEX non valide, ligne %1 : le nombre d'octets annoncé (%2) ne "
                          "correspond pas à la longueur de l'enregistrement");
    return LineMessage(text, line, std::to_string(count));
}

UserMessage HexChecksumMessage(std::size_t line, std::string_view given, std::string_view wanted) {
    static const std::string text = CatalogText(
        "compiler_texts",
        "Fichier HEX non valide, ligne %1 : somme de contrôle %2 incorrecte (attendue %3)");
    return LineMessage(text, line, given, wanted);
}

UserMessage HexSecondValueMessage(std::size_t line, std::string_view address) {
    static const std::string text = CatalogText(
        "compiler_texts",
        "Fichier HEX non valide, ligne %1 : l'adresse %2 reçoit une seconde valeur différente");
    return LineMessage(text, line, address);
}

UserMessage HexEndDataMessage(std::size_t line) {
    static const std::string text =
        CatalogText("compiler_texts",
                    "Fichier HEX non valide, ligne %1 : l'enregistrement de fin porte des données");
    return LineMessage(text, line);
}

UserMessage HexExtendedSizeMessage(std::size_t line) {
    static const std::string text = CatalogText(
        "compiler_texts",
        "Fichier HEX non valide, ligne %1 : l'enregistrement d'adresse étendue doit porter 2 "
        "octets");
    return LineMessage(text, line);
}

UserMessage HexStartSizeMessage(std::size_t line) {
    static const std::string text = CatalogText(
        "compiler_texts",
        "Fichier HEX non valide, ligne %1 : l'enregistrement d'adresse de départ doit porter 4 "
        "octets");
    return LineMessage(text, line);
}

UserMessage HexUnknownTypeMessage(std::size_t line, std::string_view type) {
    static const std::string text =
        CatalogText("compiler_texts",
                    "Fichier HEX non valide, ligne %1 : le type d'enregistrement %2 est inconnu");
    return LineMessage(text, line, type);
}

UserMessage ImportMessage(std::string text) {
    return {std::move(text), ImportCaption()};
}

std::string ImportBadOperand(std::string_view offset, int program, std::string_view value) {
    static const std::string text = CatalogText(
        "compiler_texts", "L'instruction à l'offset 0x%1 (programme %2) porte l'octet 0x%3, que le "
                          "compilateur n'écrit jamais");
    return FillText(text, {offset, std::to_string(program), value});
}

const std::string& ImportNoTable() {
    static const std::string text = CatalogText(
        "compiler_texts", "La table des départs (adresses 0x7F00 à 0x7F1F) manque dans le fichier");
    return text;
}

std::string ImportCodeWithoutProgram(std::string_view offset) {
    static const std::string text = CatalogText(
        "compiler_texts", "La table des départs ne correspond pas à l'image : aucun programme n'y "
                          "commence, mais l'image contient du code à l'offset 0x%1");
    return FillText(text, {offset});
}

std::string ImportStartOutsideImage(int program, std::string_view offset) {
    static const std::string text =
        CatalogText("compiler_texts",
                    "La table des départs ne correspond pas à l'image : le programme %1 commence "
                    "à l'offset 0x%2, hors de l'image");
    return FillText(text, {std::to_string(program), offset});
}

std::string ImportFirstNotAtZero(int program, std::string_view offset) {
    static const std::string text =
        CatalogText("compiler_texts",
                    "La table des départs ne correspond pas à l'image : le programme %1 commence "
                    "à l'offset 0x%2, alors que le premier programme commence à l'offset 0x0000");
    return FillText(text, {std::to_string(program), offset});
}

std::string ImportStartBefore(int program, std::string_view offset, int previous,
                              std::string_view previousOffset) {
    static const std::string text =
        CatalogText("compiler_texts",
                    "La table des départs ne correspond pas à l'image : le programme %1 commence "
                    "à l'offset 0x%2, avant le programme %3 (0x%4)");
    return FillText(text,
                    {std::to_string(program), offset, std::to_string(previous), previousOffset});
}

std::string ImportNotInstruction(std::string_view value, std::string_view offset, int program) {
    static const std::string text = CatalogText(
        "compiler_texts", "L'octet 0x%1 à l'offset 0x%2 (programme %3) n'est pas une instruction");
    return FillText(text, {value, offset, std::to_string(program)});
}

std::string ImportPastEnd(std::string_view offset, int program) {
    static const std::string text = CatalogText(
        "compiler_texts", "L'instruction à l'offset 0x%1 (programme %2) dépasse la fin de l'image");
    return FillText(text, {offset, std::to_string(program)});
}

std::string ImportStartInside(int next, std::string_view nextOffset, std::string_view offset,
                              int program) {
    static const std::string text =
        CatalogText("compiler_texts",
                    "Le départ du programme %1 (offset 0x%2) tombe au milieu de l'instruction à "
                    "l'offset 0x%3 (programme %4)");
    return FillText(text, {std::to_string(next), nextOffset, offset, std::to_string(program)});
}

std::string ImportTargetOutside(bool call, std::string_view offset, int program,
                                std::string_view target) {
    static const std::string callText =
        CatalogText("compiler_texts",
                    "L'appel à l'offset 0x%1 (programme %2) vise l'offset 0x%3, hors de l'image");
    static const std::string jumpText =
        CatalogText("compiler_texts",
                    "Le saut à l'offset 0x%1 (programme %2) vise l'offset 0x%3, hors de l'image");
    return FillText(call ? callText : jumpText, {offset, std::to_string(program), target});
}

std::string ImportTargetNotBoundary(bool call, std::string_view offset, int program,
                                    std::string_view target) {
    static const std::string callText =
        CatalogText("compiler_texts",
                    "L'appel à l'offset 0x%1 (programme %2) vise l'offset 0x%3, qui n'est pas le "
                    "début d'une instruction");
    static const std::string jumpText =
        CatalogText("compiler_texts",
                    "Le saut à l'offset 0x%1 (programme %2) vise l'offset 0x%3, qui n'est pas le "
                    "début d'une instruction");
    return FillText(call ? callText : jumpText, {offset, std::to_string(program), target});
}

} // namespace zunavrex
