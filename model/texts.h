#pragma once
// The model's user texts, Windows-1252: the French text of a program line, as the listing, the
// printout, the compiler and the verifier show it, and the messages of the line entry and of
// the program file. They are written as they read in texts.cpp, the one place that holds them.

#include "model/item.h"
#include "model/listing_text.h"
#include "model/user_message.h"

#include <string>

namespace zunavrex {

std::string Describe(const item& it);
// "ligne:" + n + " ->" + the description; for an unknown code the prefix stands alone.
std::string ListingLine(int n, const item& it);
// "Programme n°N", as the program selector and the command line's listing name program N.
std::string ProgramTitle(int program);
// "Erreur de logique interne (Code inconnu:N)"
std::string UnknownCodeMessage(std::int32_t code);

// Why a text is not a listing line, the text shown (escaped) in place of %1: "action inconnue
// « Moteur DC1 »" and one sentence per fault.
std::string ListingFaultText(ListingFault fault, const std::string& shown);
// "ligne 12 : " followed by why that line of a text could not be read.
std::string TextLineMessage(int line, const std::string& reason);
// The caption of a refused paste of plain text: "Erreur de saisie", as the line entry's.
const std::string& PasteErrorCaption();
// The text form's own refusals, each naming its text line.
std::string TextFormVersionMessage(int line, const std::string& shown);
std::string TextFormNoHeaderMessage(int line);
std::string TextFormProgramMessage(int line, const std::string& shown);
std::string TextFormTwiceMessage(int line, int program);

// The line entry's refusals, all captioned "Erreur de saisie".
UserMessage NoActionMessage();       // "Sélectionnez une action"
UserMessage NoMotorMessage();        // "Au moins un moteur doit être sélectionné"
UserMessage StepsMessage();          // "Le nb de pas est limité à +/-127"
UserMessage SpeedMessage();          // "Le temps d'attente entre les pas doit être ..."
UserMessage DelayMessage();          // "Le delai doit être compris entre 1ms et 32767ms"
UserMessage NoLabelMessage();        // "Le label doit être défini"
UserMessage LabelLengthMessage();    // "Le label doit être limité à 40 caractères"
UserMessage LabelCharacterMessage(); // "Le label contient un caractère non autorisé"
UserMessage NotANumberMessage();     // "Vérifiez la saisie des valeurs numériques"
// "Selectionnez un numéro de programme": the program selector has no item chosen; the
// printout gives it too for a program outside 0..15.
UserMessage NoProgramSelectedMessage();
// "Selectionnez la ligne de programme à effacer": "<<" with no listing line selected.
UserMessage NoLineSelectedMessage();
// "Selectionnez la ligne de programme à remplacer": "Remplacer la ligne" with no program line
// selected.
UserMessage NoLineToReplaceMessage();

// The program file's failures: saving captioned "Erreur lors de l'enregistrement", loading
// "Erreur lors de la lecture".
UserMessage SaveCannotCreateMessage(); // "Impossible de créer le fichier"
UserMessage SaveWriteFailedMessage();  // "Impossible d'écrire le fichier en entier"
UserMessage LoadCannotOpenMessage();   // "Impossible d'ouvrir le fichier"
UserMessage LoadIncoherentMessage();   // "Le contenu du fichier n'est pas cohérent"
// "Le fichier a été modifié pendant la lecture": another program cut it short or wrote to it
// while it was being read.
UserMessage LoadChangedMessage();

// Why a file could not be read or written, from an errno value (or
// ReplacementFile::kNotRegularFile): "fichier ou dossier introuvable", "permission refusée",
// "système de fichiers en lecture seule", "disque plein", "nom trop long", "c'est un dossier", ...
std::string FileCause(int error);

enum class InputKind { ProgramFile, Template, HexFile, TextForm };
// "Le fichier de sortie 'OUT' est le fichier des programmes (le modèle, le fichier HEX lu, le
// texte lu) :
// rien n'est écrit", caption "Erreur d'ouverture du fichier"; OUT as given.
UserMessage OutputIsInputMessage(const std::string& output, InputKind input);

} // namespace zunavrex
