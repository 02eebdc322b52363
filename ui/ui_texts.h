#pragma once
// The windows' own texts beside the layout's captions: confirmations, file dialogs and window
// titles, written as they read in ui_texts.cpp, the one place that holds them. The captions of
// the controls stand with their geometry in the layout files.

#include <QString>

namespace zunavrex::ui_texts {

QString
ClearQuestion(); // "Le contenu des programmes a été modifié\nVoulez-vous vraiment tout effacer ?"
QString ClearCaption(); // "Confirmation d'effacement"
QString QuitQuestion(); // "... modifié\nVoulez-vous vraiment quitter sans enregistrer?"
QString QuitCaption();  // "Confirmation de sortie"

QString ProgramFilter(); // "Fichier pgm (*.pgm)|*.pgm|Tous (*.*)|*.*"
QString HexFilter();     // "Fichier hexa (*.hex)|*.hex|Tous les fichiers (*.*)|*.*"
QString OpenTitle();     // "Ouvrir un fichier de programmes"
QString SaveTitle();     // "Enregistrer les programmes"
QString HexTitle();      // "Enregistrer le fichier HEX"

QString VerificationTitle(); // "Vérification des programmes"
QString AboutTitle();        // "A Propos ..."
QString AboutProduct();      // "Zunavrex Version 1.0"
QString AboutComments();     // "Éditeur et compilateur"
QString AboutComments2();    // "des programmes du robot"

QString UnexpectedFailure(const QString& what); // "Erreur inattendue", then " : " + what

// The steps of the history, as "Annuler" and "Rétablir" name them.
QString InsertionStep();   // "l'insertion"
QString DeletionStep();    // "la suppression"
QString ReplacementStep(); // "le remplacement"
QString MoveStep();        // "le déplacement"
QString PasteStep();       // "le collage"
QString ImportStep();      // "l'importation"

// "Des modifications non enregistrées ont été retrouvées. Voulez-vous les récupérer ?"
QString RecoveryQuestion();
QString RecoveryCaption(); // "Récupération"
// "Impossible d'écrire le fichier de récupération '<path>' : ..."
QString RecoveryWriteFailed(const QString& path);

} // namespace zunavrex::ui_texts
