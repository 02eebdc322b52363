/*
 * Gives the command line its sentences, each looked up with CatalogText under "cli_texts" from its
 * French wording. Most are kept in a function-local static, so the lookup happens at the first
 * call and that result serves for the rest of the run, whatever changes later. Functions that take
 * arguments keep the pattern this way and fill it anew on each call, while those returning a
 * reference hand out the stored text, with any %1 still in place for the caller. Two functions
 * outside cli_texts convert their namesakes or the usage to UTF-8.
 */
#include "cli/cli_texts.h"

#include "model/cp1252.h"
#include "model/fill_text.h"
#include "model/texts.h"

namespace zunavrex {

// The conversion is done once and kept beside the Windows-1252 text, which Usage() holds
// separately.
const std::string& CliUsage() {
    static const std::string text = Cp1252ToUtf8(cli_texts::Usage());
    return text;
}

// The cli_texts:: prefix is needed: without it the name would find this function, which would call
// itself while its static is being initialised. Code inside cli_texts that writes plain
// Separator() gets the Windows-1252 one.
const std::string& Separator() {
    static const std::string text = Cp1252ToUtf8(cli_texts::Separator());
    return text;
}

namespace cli_texts {

// The spaces on both sides are part of the text.
const std::string& Separator() {
    static const std::string text = CatalogText("cli_texts", " : ");
    return text;
}

namespace {

// Adds a suggestion to a finished sentence, or returns the sentence unchanged when `meant` is
// empty. With "commande inconnue « chek »" and "check" it gives "commande inconnue « chek » ;
// vouliez-vous dire « check » ?".
std::string Meaning(const std::string& sentence, const std::string& meant) {
    static const std::string suggestion =
        CatalogText("cli_texts", "%1 ; vouliez-vous dire « %2 » ?");
    return meant.empty() ? sentence : FillText(suggestion, {sentence, meant});
}

} // namespace

// The sentence is filled first and then goes whole into the %1 of the suggestion, so the two
// patterns can number their places independently.
std::string UnknownCommand(const std::string& given, const std::string& meant) {
    static const std::string text = CatalogText("cli_texts", "commande inconnue « %1 »");
    return Meaning(FillText(text, {given}), meant);
}

// The option is %1 and the command %2, the reverse of OptionMissing.
std::string UnknownOption(const std::string& given, const std::string& command,
                          const std::string& meant) {
    static const std::string text =
        CatalogText("cli_texts", "option « %1 » inconnue de la commande %2");
    return Meaning(FillText(text, {given, command}), meant);
}

std::string OptionTwice(const std::string& option) {
    static const std::string text = CatalogText("cli_texts", "option « %1 » donnée deux fois");
    return FillText(text, {option});
}

std::string OptionNeedsValue(const std::string& option) {
    static const std::string text = CatalogText("cli_texts", "l'option « %1 » attend une valeur");
    return FillText(text, {option});
}

// The lower bound 0 is written into the sentence, which agrees with Decimal taking digits without
// a sign. For --until, a max of 500 and "abc", it reads "l'option « --until » attend un nombre de
// 0 à 500, pas « abc »".
std::string OptionNumber(const std::string& option, long long max, const std::string& given) {
    static const std::string text =
        CatalogText("cli_texts", "l'option « %1 » attend un nombre de 0 à %2, pas « %3 »");
    return FillText(text, {option, std::to_string(max), given});
}

// The places are numbered by argument, not by where they stand: --format and "xml" give "valeur «
// xml » inconnue pour l'option « --format »". A reworded sentence has to keep the numbers with
// their meaning.
std::string OptionChoice(const std::string& option, const std::string& given) {
    static const std::string text =
        CatalogText("cli_texts", "valeur « %2 » inconnue pour l'option « %1 »");
    return FillText(text, {option, given});
}

// With nothing to fill and no static, this text is looked up on each call and returned by value.
std::string EmptyFileName() {
    return CatalogText("cli_texts", "nom de fichier vide");
}

// `extra` is the first file beyond the command's limit; parsing stops there, so later ones are not
// named.
std::string TooManyFiles(const std::string& command, const std::string& extra) {
    static const std::string text =
        CatalogText("cli_texts", "trop de fichiers pour la commande %1 : « %2 » en plus");
    return FillText(text, {command, extra});
}

std::string FileMissing(const std::string& command) {
    static const std::string text =
        CatalogText("cli_texts", "fichier manquant pour la commande %1");
    return FillText(text, {command});
}

// The command is %1 and the option %2, in the order of the arguments.
std::string OptionMissing(const std::string& command, const std::string& option) {
    static const std::string text =
        CatalogText("cli_texts", "la commande %1 attend l'option « %2 »");
    return FillText(text, {command, option});
}

std::string OneFormatOnly() {
    return CatalogText("cli_texts", "une seule option --format=... à la fois");
}

// The option's name is part of the sentence here, so renaming --timeout means changing this text
// and its translations as well.
std::string TimeoutZero() {
    return CatalogText("cli_texts",
                       "l'option « --timeout » attend un nombre de secondes plus grand que 0");
}

// The text is written by hand, not built from the command table, so an option added there has to
// be added here too. The pieces are joined with nothing between them: each one carries its own
// line ends, and continuation lines are indented to stand under the command's first argument, 18
// spaces for check and 21 for simulate.
const std::string& Usage() {
    // One text per command and per note, so that a new option leaves the other commands' texts
    // translated.
    static const std::string text =
        CatalogText("cli_texts", "Usage :\n") +
        CatalogText(
            "cli_texts",
            "  zunavrexc verify FICHIER.pgm... [--format=text|--format=json] [-j TACHES]\n") +
        CatalogText("cli_texts",
                    "  zunavrexc compile FICHIER.pgm -o SORTIE.hex [-t MODELE.hxx]\n") +
        CatalogText("cli_texts", "  zunavrexc list FICHIER.pgm [-p N]\n") +
        CatalogText("cli_texts", "  zunavrexc print FICHIER.pgm --pdf SORTIE.pdf [-p N]\n") +
        CatalogText("cli_texts",
                    "  zunavrexc check FICHIER.pgm... [--format=text|--format=json|--format=gcc]\n"
                    "                  [-j TACHES]\n") +
        CatalogText("cli_texts", "  zunavrexc import FICHIER.hex|FICHIER.txt -o SORTIE.pgm\n") +
        CatalogText("cli_texts",
                    "  zunavrexc text FICHIER.pgm [-o SORTIE.txt] [--sans-numeros]\n") +
        CatalogText("cli_texts", "  zunavrexc diff A.pgm|A.txt B.pgm|B.txt [-p N] [--numeros]\n") +
        CatalogText(
            "cli_texts",
            "  zunavrexc simulate FICHIER.pgm|FICHIER.hex [-p N] [--until MS] [--stack N]\n"
            "                     [--blocking-stepper] [--csv SORTIE.csv] [--pdf SORTIE.pdf]\n"
            "                     [--floor] [--floor-csv SORTIE.csv] [--floor-svg SORTIE.svg]\n"
            "                     [--floor-pdf SORTIE.pdf] [--real-size] [--robot REGLAGES]\n") +
        CatalogText("cli_texts",
                    "  zunavrexc compare A.pgm|A.txt|A.hex B.pgm|B.txt|B.hex [-p N] [--until MS]\n"
                    "                    [--stack N] [--blocking-stepper]\n") +
        CatalogText(
            "cli_texts",
            "  zunavrexc grade FICHIER|DOSSIER... [--reference REF] [--expect ATTENDUS.txt]\n"
            "                  [-p N] [--until MS] [--stack N] [--blocking-stepper]\n"
            "                  [--format=text|--format=csv|--format=json] [-o BILAN]\n"
            "                  [--pdf BILAN.pdf] [-j TACHES] [--robot REGLAGES]\n") +
        CatalogText("cli_texts",
                    "  zunavrexc upload FICHIER.pgm|FICHIER.hex [--programmer 'COMMANDE']\n"
                    "                   [--port PORT] [--timeout S] [--keep-hex SORTIE.hex]\n"
                    "                   [-t MODELE.hxx] [--force]\n") +
        CatalogText("cli_texts", "  zunavrexc --help\n") +
        CatalogText("cli_texts", "  zunavrexc --version\n") +
        CatalogText("cli_texts", "N : numéro de programme, de 0 à 15.\n") +
        CatalogText(
            "cli_texts",
            "TACHES : nombre de fichiers lus et jugés à la fois ; par défaut, un par cœur.\n") +
        CatalogText("cli_texts",
                    "COMMANDE : l'outil de programmation et ses arguments, {hex} pour le fichier\n"
                    "HEX, {port} pour le port série ; par défaut, celle des préférences de\n"
                    "l'éditeur.\n") +
        CatalogText(
            "cli_texts",
            "REGLAGES : vitesse=MM_S,ecartement=MM,gauche=DC1|DC2,dc1=normal|inverse,\n"
            "dc2=normal|inverse (au choix) ; par défaut, ceux des préférences de l'éditeur.\n");
    return text;
}

const std::string& PrintUnavailable() {
    static const std::string text = CatalogText("cli_texts", "Impression indisponible");
    return text;
}

// The adjacent literals form a single string, so the whole sentence is one catalogue entry;
// changing either half changes the text that is looked up.
const std::string& UploadRefused() {
    static const std::string text = CatalogText(
        "cli_texts",
        "Les programmes contiennent des erreurs : ils ne sont pas envoyés (--force les envoie "
        "quand même)");
    return text;
}

// The key, %2, comes before the file, %1, in the French sentence. The caller fills the places by
// number, so a translation may order them differently.
const std::string& SettingUnreadable() {
    static const std::string text = CatalogText(
        "cli_texts", "Le réglage %2 de la ligne %3 de %1 ne se lit pas comme l'éditeur le lit");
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

// Says that the file could not be written in full, where CannotCreate says that it could not be
// created.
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

// OutOfMemoryMessage pairs this sentence with OutOfMemory as its cause.
const std::string& CommandFailed() {
    static const std::string text = CatalogText("cli_texts", "Impossible de terminer la commande");
    return text;
}

// Starts in lower case because it is a cause that follows the separator, as in "Impossible de
// terminer la commande : mémoire insuffisante".
const std::string& OutOfMemory() {
    static const std::string text = CatalogText("cli_texts", "mémoire insuffisante");
    return text;
}

// The place takes the reason, not a file name as in CannotCreate or WriteFailed.
const std::string& Unreadable() {
    static const std::string text = CatalogText("cli_texts", "fichier illisible : %1");
    return text;
}

} // namespace cli_texts

} // namespace zunavrex
