#include "compiler_texts.h"

#include "cp1252.h"

#include <initializer_list>

namespace zunavrex {

namespace {

// `text` with %1, %2, ... replaced by the arguments, in one pass, so that an argument holding
// a '%' is copied as it is.
std::string Fill(const std::string& text, std::initializer_list<std::string_view> arguments) {
    std::string s;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const auto k = static_cast<std::size_t>(next - '1');
        if (text[i] == '%' && next >= '1' && k < arguments.size()) {
            s += arguments.begin()[k];
            ++i;
        } else {
            s += text[i];
        }
    }
    return s;
}

std::string LabelLine(const std::string& text, std::string_view name, int program, int line) {
    return Fill(text, {name, std::to_string(program), std::to_string(line)});
}

const std::string& OpenCaption() {
    static const std::string text = CatalogText("Erreur d'ouverture du fichier");
    return text;
}

const std::string& WriteCaption() {
    static const std::string text = CatalogText("Erreur d'écriture du fichier");
    return text;
}

const std::string& TemplateCaption() {
    static const std::string text = CatalogText("Erreur dans le modèle");
    return text;
}

} // namespace

// Each text becomes Windows-1252 once, on first use.
const std::string& SizeMessage() {
    static const std::string text =
        CatalogText("La taille des programmes dépasse les capacités de la mémoire de l'appareil");
    return text;
}

std::string UndefinedLabelMessage(std::string_view name, int program, int line) {
    static const std::string text = CatalogText("Le label <%1> n'est pas défini (pgm:%2 ligne:%3)");
    return LabelLine(text, name, program, line);
}

std::string DuplicateLabelMessage(std::string_view name, int program, int line) {
    static const std::string text =
        CatalogText("Le label <%1> est défini plusieurs fois (pgm:%2 ligne:%3)");
    return LabelLine(text, name, program, line);
}

const std::string& VerifyStartLine() {
    static const std::string text = CatalogText("Début de la vérification");
    return text;
}

const std::string& LabelsOkLine() {
    static const std::string text = CatalogText("Vérification des labels : OK");
    return text;
}

const std::string& FinalOkLine() {
    static const std::string text = CatalogText("Vérification finale : OK");
    return text;
}

std::string VerifySummaryLine(int errors) {
    static const std::string none = CatalogText("Pas d'erreur dans les programmes");
    static const std::string one = CatalogText("%1 erreur trouvée");
    static const std::string many = CatalogText("%1 erreurs trouvées");
    if (errors == 0) return none;
    return Fill(errors > 1 ? many : one, {std::to_string(errors)});
}

UserMessage NoTemplateMessage() {
    static const UserMessage m = {CatalogText("Impossible d'ouvrir le fichier 'robot.hxx'"),
                                  OpenCaption()};
    return m;
}

UserMessage HexCannotCreateMessage() {
    static const UserMessage m = {CatalogText("Impossible de créer le fichier demandé"),
                                  OpenCaption()};
    return m;
}

UserMessage HexWriteFailedMessage() {
    static const UserMessage m = {CatalogText("Impossible d'écrire le fichier demandé en entier"),
                                  WriteCaption()};
    return m;
}

UserMessage TemplateEndRecordMessage(const std::string& name, std::size_t line) {
    static const std::string text =
        CatalogText("Le modèle '%1' contient à la ligne %2 un enregistrement de fin de fichier");
    return {Fill(text, {name, std::to_string(line)}), TemplateCaption()};
}

UserMessage TemplateReservedDataMessage(const std::string& name, std::size_t line) {
    static const std::string text =
        CatalogText("Le modèle '%1' contient à la ligne %2 des données entre 0x7F00 et 0xFFFF, "
                    "où vont la table des programmes et l'image");
    return {Fill(text, {name, std::to_string(line)}), TemplateCaption()};
}

} // namespace zunavrex
