#pragma once
// The compiler's user texts, Windows-1252: the report lines of both passes and of the verifier,
// and the HEX writer's failures. They are written as they read in compiler_texts.cpp, the one
// place that holds them. Positions read "(pgm:P ligne:L)", P the 0-based program and L the
// 1-based line.

#include "user_message.h"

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

} // namespace zunavrex
