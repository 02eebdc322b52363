#include "cli/cli_texts.h"

#include "model/cp1252.h"

namespace zunavrex {

const std::string& CliUsage() {
    static const std::string text = Cp1252ToUtf8(cli_texts::Usage());
    return text;
}

const std::string& Separator() {
    static const std::string text = Cp1252ToUtf8(cli_texts::Separator());
    return text;
}

namespace cli_texts {

const std::string& Separator() {
    static const std::string text = CatalogText("cli_texts", " : ");
    return text;
}

const std::string& Usage() {
    static const std::string text = CatalogText(
        "cli_texts",
        "Usage :\n"
        "  zunavrexc verify FICHIER.pgm... [--format=text|--format=json]\n"
        "  zunavrexc compile FICHIER.pgm -o SORTIE.hex [-t MODELE.hxx]\n"
        "  zunavrexc list FICHIER.pgm [-p N]\n"
        "  zunavrexc print FICHIER.pgm --pdf SORTIE.pdf [-p N]\n"
        "  zunavrexc check FICHIER.pgm... [--format=text|--format=json|--format=gcc]\n"
        "  zunavrexc import FICHIER.hex|FICHIER.txt -o SORTIE.pgm\n"
        "  zunavrexc text FICHIER.pgm [-o SORTIE.txt] [--sans-numeros]\n"
        "  zunavrexc diff A.pgm|A.txt B.pgm|B.txt [-p N] [--numeros]\n"
        "  zunavrexc simulate FICHIER.pgm|FICHIER.hex [-p N] [--until MS] [--stack N]\n"
        "                     [--blocking-stepper] [--csv SORTIE.csv] [--pdf SORTIE.pdf]\n"
        "  zunavrexc compare A.pgm|A.txt|A.hex B.pgm|B.txt|B.hex [-p N] [--until MS]\n"
        "                    [--stack N] [--blocking-stepper]\n"
        "  zunavrexc upload FICHIER.pgm|FICHIER.hex [--programmer 'COMMANDE']\n"
        "                   [--port PORT] [--timeout S] [--keep-hex SORTIE.hex]\n"
        "                   [-t MODELE.hxx]\n"
        "  zunavrexc --help\n"
        "  zunavrexc --version\n"
        "N : numéro de programme, de 0 à 15.\n"
        "COMMANDE : l'outil de programmation et ses arguments, {hex} pour le fichier\n"
        "HEX, {port} pour le port série ; par défaut, celle des préférences de\n"
        "l'éditeur.\n");
    return text;
}

const std::string& PrintUnavailable() {
    static const std::string text = CatalogText("cli_texts", "Impression indisponible");
    return text;
}

const std::string& CannotStart() {
    static const std::string text = CatalogText("cli_texts", "Impossible de lancer %1");
    return text;
}

const std::string& CannotCreate() {
    static const std::string text = CatalogText("cli_texts", "Impossible de créer le fichier %1");
    return text;
}

const std::string& WriteFailed() {
    static const std::string text =
        CatalogText("cli_texts", "Impossible d'écrire le fichier %1 en entier");
    return text;
}

const std::string& CannotOpenTemplate() {
    static const std::string text = CatalogText("cli_texts", "Impossible d'ouvrir le fichier '%1'");
    return text;
}

const std::string& OutputFailed() {
    static const std::string text = CatalogText("cli_texts", "Impossible d'écrire la sortie");
    return text;
}

const std::string& CommandFailed() {
    static const std::string text = CatalogText("cli_texts", "Impossible de terminer la commande");
    return text;
}

const std::string& OutOfMemory() {
    static const std::string text = CatalogText("cli_texts", "mémoire insuffisante");
    return text;
}

const std::string& Unreadable() {
    static const std::string text = CatalogText("cli_texts", "fichier illisible : %1");
    return text;
}

} // namespace cli_texts

} // namespace zunavrex
