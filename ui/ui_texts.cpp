/*
 * Hands out the French wording of dialogs, captions, file filters and history steps, one free
 * function for each text. No state is kept between calls, so their order does not matter. Both
 * confirmation questions build on one shared first line. The accented literals need the compiler
 * to read the file in the encoding it is saved in.
 */
#include "ui_texts.h"

namespace zunavrex::ui_texts {

namespace {

// The closing newline puts the question appended to it on a line of its own.
QString Modified() {
    return QStringLiteral("Le contenu des programmes a été modifié\n");
}

} // namespace

QString ClearQuestion() {
    return Modified() + QStringLiteral("Voulez-vous vraiment tout effacer ?");
}

QString ClearCaption() {
    return QStringLiteral("Confirmation d'effacement");
}

QString QuitQuestion() {
    return Modified() + QStringLiteral("Voulez-vous vraiment quitter sans enregistrer?");
}

QString QuitCaption() {
    return QStringLiteral("Confirmation de sortie");
}

QString ProgramFilter() {
    return QStringLiteral("Fichier pgm (*.pgm)|*.pgm|Tous (*.*)|*.*");
}

QString HexFilter() {
    return QStringLiteral("Fichier hexa (*.hex)|*.hex|Tous les fichiers (*.*)|*.*");
}

QString OpenTitle() {
    return QStringLiteral("Ouvrir un fichier de programmes");
}

QString SaveTitle() {
    return QStringLiteral("Enregistrer les programmes");
}

QString HexTitle() {
    return QStringLiteral("Enregistrer le fichier HEX");
}

QString VerificationTitle() {
    return QStringLiteral("Vérification des programmes");
}

QString AboutTitle() {
    return QStringLiteral("A Propos ...");
}

QString AboutProduct() {
    return QStringLiteral("Zunavrex Version 1.0");
}

QString AboutComments() {
    return QStringLiteral("Éditeur et compilateur");
}

QString AboutComments2() {
    return QStringLiteral("des programmes du robot");
}

// With an empty `what` the " : " goes too, so the text never ends in a bare colon.
QString UnexpectedFailure(const QString& what) {
    return QStringLiteral("Erreur inattendue") +
           (what.isEmpty() ? QString() : QStringLiteral(" : ") + what);
}

// Step names carry their article and begin in lower case so that they can follow a verb, as in
// "Annuler l'insertion".
QString InsertionStep() {
    return QStringLiteral("l'insertion");
}

QString DeletionStep() {
    return QStringLiteral("la suppression");
}

QString ReplacementStep() {
    return QStringLiteral("le remplacement");
}

QString MoveStep() {
    return QStringLiteral("le déplacement");
}

QString PasteStep() {
    return QStringLiteral("le collage");
}

QString ImportStep() {
    return QStringLiteral("l'importation");
}

QString RecoveryQuestion() {
    return QStringLiteral(
        "Des modifications non enregistrées ont été retrouvées. Voulez-vous les récupérer ?");
}

QString RecoveryCaption() {
    return QStringLiteral("Récupération");
}

// One arg() call fills the one marker, so a "%1" inside the path itself stays as it is.
QString RecoveryWriteFailed(const QString& path) {
    return QStringLiteral("Impossible d'écrire le fichier de récupération '%1' : les modifications "
                          "ne seront pas protégées en cas d'arrêt inattendu.")
        .arg(path);
}

} // namespace zunavrex::ui_texts
