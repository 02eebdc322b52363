#include "analysis/analysis_texts.h"

#include "compiler/compiler_texts.h"
#include "model/fill_text.h"
#include "model/cp1252.h"

namespace zunavrex::analysis_texts {

// Each text becomes Windows-1252 once, on first use.
const std::string& Title() {
    static const std::string text = CatalogText("Analyse du comportement des programmes");
    return text;
}

const std::string& NoFinding() {
    static const std::string text =
        CatalogText("Aucune remarque sur le comportement des programmes");
    return text;
}

std::string Summary(int errors, int warnings, int informations) {
    static const std::string text = CatalogText("%1, %2, %3");
    const auto count = [](int n, const std::string& word) {
        return std::to_string(n) + " " + word + (n > 1 ? "s" : "");
    };
    return FillText(text, {count(errors, ErrorWord()), count(warnings, WarningWord()),
                           count(informations, InformationWord())});
}

const std::string& ErrorWord() {
    static const std::string text = CatalogText("erreur");
    return text;
}

const std::string& WarningWord() {
    static const std::string text = CatalogText("avertissement");
    return text;
}

const std::string& InformationWord() {
    static const std::string text = CatalogText("information");
    return text;
}

std::string FindingLine(std::string_view word, std::string_view text, int program, int line) {
    static const std::string line_ = CatalogText("%1 : %2 (pgm:%3 ligne:%4)");
    return FillText(line_, {word, text, std::to_string(program), std::to_string(line)});
}

std::string RunsPastEnd(int program, std::string_view onward) {
    static const std::string text = CatalogText("Le programme %1 peut aller au-delà de sa dernière "
                                                "ligne sans \"Fin du programme\" : il continue %2");
    return FillText(text, {std::to_string(program), onward});
}

std::string IntoProgram(int program) {
    static const std::string text = CatalogText("dans le programme %1");
    return FillText(text, {std::to_string(program)});
}

const std::string& PastLastProgram() {
    static const std::string text = CatalogText("au-delà du dernier programme");
    return text;
}

std::string ReturnWithoutCall(int program) {
    static const std::string text = CatalogText(
        "\"Retour de sous programme\" atteint sans appel depuis le début du programme %1");
    return FillText(text, {std::to_string(program)});
}

std::string SubProgramReachesEnd(std::string_view name) {
    static const std::string text =
        CatalogText("Le sous-programme %1 peut atteindre \"Fin du programme\" avant son retour");
    return FillText(text, {name});
}

std::string SubProgramLoops(std::string_view name) {
    static const std::string text =
        CatalogText("Le sous-programme %1 ne revient jamais : il boucle sans fin");
    return FillText(text, {name});
}

std::string RecursiveCall(std::string_view name) {
    static const std::string text =
        CatalogText("Appel récursif de %1 : le sous-programme est appelé pendant qu'il s'exécute, "
                    "la pile du robot déborde");
    return FillText(text, {name});
}

const std::string& TimelessLoop() {
    static const std::string text = CatalogText("Boucle sans attente ni mouvement du moteur pas à "
                                                "pas : le temps ne passe pas dans cette boucle");
    return text;
}

const std::string& UnreachableLine() {
    static const std::string text = CatalogText("Ligne jamais exécutée : aucun chemin n'y mène");
    return text;
}

std::string UnreachableLines(int first, int last) {
    static const std::string text =
        CatalogText("Lignes %1 à %2 jamais exécutées : aucun chemin n'y mène");
    return FillText(text, {std::to_string(first), std::to_string(last)});
}

std::string UnusedLabel(std::string_view name) {
    static const std::string text = CatalogText("Le label %1 est défini mais jamais utilisé");
    return FillText(text, {name});
}

std::string OtherProgram(bool call, std::string_view name, int program) {
    static const std::string callText = CatalogText("Appel de %1, défini dans le programme %2");
    static const std::string jumpText = CatalogText("Saut vers %1, défini dans le programme %2");
    return FillText(call ? callText : jumpText, {name, std::to_string(program)});
}

const std::string& NoDcMotor() {
    static const std::string text =
        CatalogText("Mise en route des moteurs DC sans moteur sélectionné");
    return text;
}

const std::string& StopNoMotor() {
    static const std::string text = CatalogText("Arrêt des moteurs sans moteur sélectionné");
    return text;
}

const std::string& FreewheelNoMotor() {
    static const std::string text = CatalogText("Mise en roue libre sans moteur sélectionné");
    return text;
}

const std::string& ZeroSteps() {
    static const std::string text = CatalogText("Mouvement du moteur pas à pas de 0 pas");
    return text;
}

std::string OddValue(std::string_view why) {
    static const std::string text = CatalogText("Valeur que l'éditeur ne peut pas produire : %1");
    return FillText(text, {why});
}

std::string UnusedField(std::string_view field, std::uint32_t value) {
    static const std::string text =
        CatalogText("champ %1 = %2 pour une action qui ne s'en sert pas");
    return FillText(text, {field, std::to_string(value)});
}

std::string NotAFlag(std::string_view field, std::uint32_t value) {
    static const std::string text = CatalogText("champ %1 = %2 (0 ou 1)");
    return FillText(text, {field, std::to_string(value)});
}

const std::string& Steps128() {
    static const std::string text = CatalogText("nombre de pas -128 (-127 à 127)");
    return text;
}

std::string DelayRange(std::uint32_t delay) {
    static const std::string text = CatalogText("délai de %1 ms (1 à 32767)");
    return FillText(text, {std::to_string(delay)});
}

const std::string& EmptyLabel() {
    static const std::string text = CatalogText("label vide");
    return text;
}

const std::string& LongLabel() {
    static const std::string text = CatalogText("label de plus de 40 caractères");
    return text;
}

const std::string& BytesAfterLabel() {
    static const std::string text = CatalogText("octets après la fin du label");
    return text;
}

const std::string& UnusedLabelText() {
    static const std::string text =
        CatalogText("texte de label pour une action qui ne s'en sert pas");
    return text;
}

const std::string& ReservedBytes() {
    static const std::string text = CatalogText("octets réservés non nuls");
    return text;
}

} // namespace zunavrex::analysis_texts
