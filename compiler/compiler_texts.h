#pragma once
// The compiler's user texts, Windows-1252: the report lines of both passes and of the verifier,
// and the HEX writer's failures. They are written as they read in compiler_texts.cpp, the one
// place that holds them. Positions read "(pgm:P ligne:L)", P the 0-based program and L the
// 1-based line.

#include "model/fill_text.h"
#include "model/user_message.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace zunavrex {

// "La taille des programmes dépasse les capacités de la mémoire de l'appareil"
const std::string& SizeMessage();
// "Le label <X> n'est pas défini (pgm:P ligne:L)"; the compiler and the verifier word an
// undefined label the same way.
std::string UndefinedLabelMessage(std::string_view name, int program, int line);
// "Le label <X> est défini plusieurs fois (pgm:P ligne:L)"
std::string DuplicateLabelMessage(std::string_view name, int program, int line);

const std::string& VerifyStartLine(); // "Début de la vérification"
const std::string& LabelsOkLine();    // "Vérification des labels : OK"
const std::string& FinalOkLine();     // "Vérification finale : OK"
// "Pas d'erreur dans les programmes", "1 erreur trouvée", "N erreurs trouvées"
std::string VerifySummaryLine(int errors);

UserMessage NoTemplateMessage();      // "Impossible d'ouvrir le fichier 'robot.hxx'"
UserMessage HexCannotCreateMessage(); // "Impossible de créer le fichier demandé"
UserMessage HexWriteFailedMessage();  // "Impossible d'écrire le fichier demandé en entier"

// "Le modèle 'NAME' contient à la ligne L un enregistrement de fin de fichier", caption
// "Erreur dans le modèle"; `name` as the message shows it.
UserMessage TemplateEndRecordMessage(const std::string& name, std::size_t line);
// "Le modèle 'NAME' contient à la ligne L des données entre 0x7F00 et 0xFFFF, où vont la table
// des programmes et l'image", same caption.
UserMessage TemplateReservedDataMessage(const std::string& name, std::size_t line);

// The HEX reader's failures, captioned "Erreur lors de la lecture".
UserMessage HexCannotOpenMessage(); // "Impossible d'ouvrir le fichier demandé"
UserMessage HexNoEndMessage();      // "Fichier HEX non valide : l'enregistrement de fin ... manque"
// "Fichier HEX non valide, ligne L : WHY", WHY one of the reasons below.
UserMessage HexLineMessage(int line, std::string_view why);
const std::string& HexNoColonReason(); // "elle ne commence pas par ':'"
const std::string& HexLengthReason();  // "la longueur de l'enregistrement est incorrecte"
const std::string& HexDigitReason();   // "elle contient un caractère qui n'est pas hexadécimal"
std::string HexCountReason(unsigned count); // "le nombre d'octets annoncé (N) ne correspond ..."
// "somme de contrôle XX incorrecte (attendue YY)"
std::string HexChecksumReason(std::string_view given, std::string_view wanted);
// "l'adresse 0x... est hors de la mémoire de l'appareil (0x0000 à 0xFFFF)"
std::string HexOutsideReason(std::string_view address);
// "l'adresse 0x... reçoit une seconde valeur différente"
std::string HexSecondValueReason(std::string_view address);
const std::string& HexEndDataReason();      // "l'enregistrement de fin porte des données"
const std::string& HexExtendedSizeReason(); // "l'enregistrement d'adresse étendue doit ..."
const std::string& HexStartSizeReason();    // "l'enregistrement d'adresse de départ doit ..."
std::string HexUnknownTypeReason(std::string_view type); // "le type d'enregistrement XX ..."

// The image decoder's failures, captioned "Erreur lors de l'importation". Offsets and bytes
// come as their hex digits, without "0x".
UserMessage ImportMessage(std::string text);
std::string ImportAt(std::string_view offset, int program); // "à l'offset 0xOOOO (programme P)"
// "L'instruction AT porte l'octet 0xVV, que le compilateur n'écrit jamais"
std::string ImportBadOperand(std::string_view at, std::string_view value);
const std::string& ImportNoTable(); // "La table des départs (adresses 0x7F00 à 0x7F1F) manque ..."
// "La table des départs ne correspond pas à l'image : WHY"
std::string ImportTableMismatch(std::string_view why);
// "aucun programme n'y commence, mais l'image contient du code à l'offset 0xOOOO"
std::string ImportCodeWithoutProgram(std::string_view offset);
// "le programme P commence à l'offset 0xOOOO"
std::string ImportProgramStart(int program, std::string_view offset);
const std::string& ImportOutsideImage();   // ", hors de l'image"
const std::string& ImportFirstNotAtZero(); // ", alors que le premier programme commence ..."
std::string ImportBefore(int program, std::string_view offset); // ", avant le programme P (0x...)"
// "L'octet 0xVV AT n'est pas une instruction"
std::string ImportNotInstruction(std::string_view value, std::string_view at);
std::string ImportPastEnd(std::string_view at); // "L'instruction AT dépasse la fin de l'image"
// "Le départ du programme P (offset 0xOOOO) tombe au milieu de l'instruction AT"
std::string ImportStartInside(int program, std::string_view offset, std::string_view at);
// "L'appel AT vise l'offset 0xOOOO" or "Le saut AT vise l'offset 0xOOOO"
std::string ImportTarget(bool call, std::string_view at, std::string_view target);
const std::string& ImportNotBoundary(); // ", qui n'est pas le début d'une instruction"

} // namespace zunavrex
