/*
 * Builds the user messages for sending programs to the robot: each function looks up a French
 * sentence with CatalogText and returns it as a UserMessage by value. Most go through
 * UploadMessage, which adds the shared caption and puts a program, port or command line in the
 * file field. The three that carry a number fill it in with FillText and build the message
 * directly. Nothing here displays a message or decides which one applies; callers do both.
 */
#include "upload/upload_texts.h"

#include "model/cp1252.h"
#include "model/fill_text.h"
#include "model/texts.h"

namespace zunavrex {

namespace {

// The caption is looked up on the first call and kept for the rest of the run. The braces fill
// UserMessage by position, so text, caption and file must stay in this order; all three are
// strings, and a swap would still compile. Without a second argument, file is empty.
UserMessage UploadMessage(const std::string& text, const std::string& file = {}) {
    static const std::string caption = CatalogText("upload_texts", "Envoi au robot");
    return {text, caption, file};
}

} // namespace

UserMessage NoProgrammerMessage() {
    // Adjacent literals join into one string before the call, so CatalogText gets the whole
    // sentence. {hex} and {port} are shown to the user as written: this text does not pass through
    // FillText.
    return UploadMessage(CatalogText(
        "upload_texts",
        "Aucune commande de programmation n'est réglée : indiquez dans Outils > Préférences ... "
        "(ou par --programmer) la ligne qui lance l'outil de programmation du robot, avec {hex} "
        "à la place du fichier HEX et {port} à la place du port série, par exemple : "
        "avrdude -c arduino -p m328p -P {port} -b 115200 -U flash:w:{hex}:i"));
}

// Differs from NoProgrammerMessage only in the parenthesis, which points to the button instead of
// --programmer; a change to the example command belongs in both.
UserMessage NoProgrammerInEditorMessage() {
    return UploadMessage(CatalogText(
        "upload_texts",
        "Aucune commande de programmation n'est réglée : indiquez dans Outils > Préférences ... "
        "(le bouton « Préférences ... » ci-dessous) la ligne qui lance l'outil de programmation du "
        "robot, avec {hex} à la place du fichier HEX et "
        "{port} à la place du port série, par exemple : "
        "avrdude -c arduino -p m328p -P {port} -b 115200 -U flash:w:{hex}:i"));
}

UserMessage UnclosedQuoteMessage(const std::string& line) {
    // The line goes in file rather than into the sentence, so its own quotes, braces or percent
    // signs cannot disturb the text.
    return UploadMessage(
        CatalogText("upload_texts", "La commande de programmation a un guillemet non fermé"), line);
}

UserMessage NoHexPlaceholderMessage() {
    return UploadMessage(CatalogText(
        "upload_texts", "La commande de programmation ne contient pas {hex} : l'outil ne "
                        "recevrait pas le fichier HEX des programmes"));
}

UserMessage NoPortMessage() {
    return UploadMessage(CatalogText(
        "upload_texts", "La commande de programmation contient {port} mais aucun port série "
                        "n'est indiqué (Outils > Préférences ... ou --port)"));
}

UserMessage ToolNotFoundMessage(const std::string& program) {
    return UploadMessage(CatalogText("upload_texts", "Outil de programmation introuvable"),
                         program);
}

UserMessage ToolInstallMessage() {
    return UploadMessage(CatalogText(
        "upload_texts", "L'outil de programmation du robot s'installe à part, c'est un paquet "
                        "Debian : sudo apt install suivi du nom du paquet qui le fournit, ou "
                        "bien son chemin complet dans la commande de programmation"));
}

UserMessage ToolCannotStartMessage(const std::string& path, int error) {
    UserMessage m = UploadMessage(
        CatalogText("upload_texts", "Impossible de lancer l'outil de programmation"), path);
    // UploadMessage has no parameter for a cause, so it is added afterwards, from the error number
    // as received.
    m.cause = FileCause(error);
    return m;
}

// The status replaces %1: 2 gives "(code de sortie 2)".
UserMessage ToolFailedMessage(int exitStatus) {
    return {FillText(CatalogText("upload_texts",
                                 "L'outil de programmation a échoué (code de sortie %1)"),
                     {std::to_string(exitStatus)}),
            CatalogText("upload_texts", "Envoi au robot")};
}

// Shows the signal's number, not its name: 9 gives "le signal 9".
UserMessage ToolSignalledMessage(int signal) {
    return {FillText(CatalogText("upload_texts",
                                 "L'outil de programmation s'est arrêté sur le signal %1"),
                     {std::to_string(signal)}),
            CatalogText("upload_texts", "Envoi au robot")};
}

// The unit is fixed in the sentence, so the argument must be in whole seconds: 30 gives "en 30 s".
UserMessage ToolTimedOutMessage(long long seconds) {
    return {FillText(CatalogText("upload_texts",
                                 "L'outil de programmation n'a pas fini en %1 s : il a été "
                                 "arrêté, les programmes n'ont peut-être pas été envoyés"),
                     {std::to_string(seconds)}),
            CatalogText("upload_texts", "Envoi au robot")};
}

UserMessage UploadCancelledMessage() {
    return UploadMessage(CatalogText(
        "upload_texts", "Envoi annulé : l'outil de programmation a été arrêté, les programmes "
                        "n'ont peut-être pas été envoyés"));
}

UserMessage UploadDoneMessage() {
    return UploadMessage(CatalogText("upload_texts", "Les programmes ont été envoyés au robot"));
}

UserMessage PortPermissionMessage(const std::string& port) {
    return UploadMessage(
        CatalogText("upload_texts", "Le port série ne peut pas être ouvert faute de permission"),
        port);
}

UserMessage DialoutMessage() {
    // $USER is plain text here; the user's shell expands it when the command is run. Logging in
    // again is needed because a session keeps the groups it started with.
    return UploadMessage(CatalogText(
        "upload_texts", "L'utilisateur doit être dans le groupe dialout : sudo adduser $USER "
                        "dialout, puis fermer la session et se reconnecter"));
}

UserMessage PortAbsentMessage(const std::string& port) {
    return UploadMessage(
        CatalogText("upload_texts", "Le port série n'est pas un périphérique présent"), port);
}

// Takes names already joined into one string; an empty one would leave the sentence with nothing
// after it, the case NoPortPresentMessage words.
UserMessage PortsPresentMessage(const std::string& ports) {
    return UploadMessage(CatalogText("upload_texts", "Ports série présents"), ports);
}

UserMessage NoPortPresentMessage() {
    return UploadMessage(CatalogText(
        "upload_texts", "Aucun port série n'est présent : vérifiez que le robot est branché"));
}

} // namespace zunavrex
