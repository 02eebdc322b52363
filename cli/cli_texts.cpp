#include "cli/cli_texts.h"

namespace zunavrex {

const char* CliUsage() {
    return "Usage :\n"
           "  zunavrexc verify FICHIER.pgm\n"
           "  zunavrexc compile FICHIER.pgm -o SORTIE.hex [-t MODELE.hxx]\n"
           "  zunavrexc list FICHIER.pgm [-p N]\n"
           "  zunavrexc print FICHIER.pgm --pdf SORTIE.pdf [-p N]\n"
           "  zunavrexc check FICHIER.pgm\n"
           "  zunavrexc import FICHIER.hex -o SORTIE.pgm\n"
           "  zunavrexc simulate FICHIER.pgm|FICHIER.hex [-p N] [--until MS] [--stack N]\n"
           "                     [--blocking-stepper] [--csv SORTIE.csv]\n"
           "  zunavrexc upload FICHIER.pgm|FICHIER.hex [--programmer 'COMMANDE'] [--port PORT]\n"
           "                   [--timeout S] [--keep-hex SORTIE.hex] [-t MODELE.hxx]\n"
           "  zunavrexc --help\n"
           "  zunavrexc --version\n"
           "N : numéro de programme, de 0 à 15.\n"
           "COMMANDE : l'outil de programmation et ses arguments, {hex} pour le fichier HEX,\n"
           "{port} pour le port série ; par défaut celle des préférences de l'éditeur.\n";
}

namespace cli_texts {

// A file's name is written as given, byte for byte.
const char* PrintUnavailable() {
    return "Impression indisponible";
}

std::string CannotStart(const std::string& path) {
    return "Impossible de lancer " + path;
}

std::string CannotCreate(const std::string& path) {
    return "Impossible de créer le fichier " + path;
}

std::string WriteFailed(const std::string& path) {
    return "Impossible d'écrire le fichier " + path + " en entier";
}

std::string CannotOpenTemplate(const std::string& path) {
    return "Impossible d'ouvrir le fichier '" + path + "'";
}

} // namespace cli_texts

} // namespace zunavrex
