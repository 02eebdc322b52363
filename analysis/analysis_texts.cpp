/*
 * Turns the numbers and label names of a finding into the sentence the user reads, and builds the
 * count lines and report lines around such sentences. The texts sit in function-local statics
 * filled by CatalogText on a function's first call; what that call gives is kept for the rest of
 * the run, so the catalogue must be ready before it. Fixed sentences are returned by reference,
 * and those with placeholders as a new string from FillText, whose arguments stand in the order of
 * %1, %2 and %3.
 */
#include "analysis/analysis_texts.h"

#include "model/cp1252.h"
#include "model/fill_text.h"
#include "model/language.h"

namespace zunavrex::analysis_texts {

namespace {

// A signed 64-bit parameter takes the int, std::uint32_t and std::int64_t values passed here
// without changing them: a field value of 4294967295 is written as such and does not turn
// negative.
std::string Number(std::int64_t n) {
    return std::to_string(n);
}

} // namespace

// Each text becomes Windows-1252 once, on first use.
const std::string& Title() {
    // C++ initialises a local static once even when two threads arrive together, so the reference
    // handed out is to a finished string that is not written again.
    static const std::string text =
        CatalogText("analysis_texts", "Analyse du comportement des programmes");
    return text;
}

const std::string& NoFinding() {
    static const std::string text =
        CatalogText("analysis_texts", "Aucune remarque sur le comportement des programmes");
    return text;
}

namespace {

// n both fills %1 and selects the noun's form, so the two agree. The choice is left to UsesPlural
// because languages differ, notably on zero: French writes "0 erreur" but "2 erreurs".
std::string ErrorCount(int n) {
    static const std::string one = CatalogText("analysis_texts", "%1 erreur");
    static const std::string many = CatalogText("analysis_texts", "%1 erreurs");
    return FillText(UsesPlural(n) ? many : one, {Number(n)});
}

std::string WarningCount(int n) {
    static const std::string one = CatalogText("analysis_texts", "%1 avertissement");
    static const std::string many = CatalogText("analysis_texts", "%1 avertissements");
    return FillText(UsesPlural(n) ? many : one, {Number(n)});
}

std::string InformationCount(int n) {
    static const std::string one = CatalogText("analysis_texts", "%1 information");
    static const std::string many = CatalogText("analysis_texts", "%1 informations");
    return FillText(UsesPlural(n) ? many : one, {Number(n)});
}

} // namespace

// AnalysisSummary fills these parameters from an array indexed by the Severity value, so their
// order has to stay in step with that enum.
std::string Summary(int errors, int warnings, int informations) {
    static const std::string text = CatalogText("analysis_texts", "%1, %2, %3");
    return FillText(text,
                    {ErrorCount(errors), WarningCount(warnings), InformationCount(informations)});
}

std::string Counts(int errors, int warnings) {
    static const std::string both = CatalogText("analysis_texts", "%1, %2");
    // A zero count is dropped together with its comma: 2 and 0 give "2 erreurs", 0 and 3 give "3
    // avertissements". The joining form serves when both counts are positive.
    if (errors > 0 && warnings > 0)
        return FillText(both, {ErrorCount(errors), WarningCount(warnings)});
    if (errors > 0) return ErrorCount(errors);
    if (warnings > 0) return WarningCount(warnings);
    return {};
}

const std::string& ErrorWord() {
    static const std::string text = CatalogText("analysis_texts", "erreur");
    return text;
}

const std::string& WarningWord() {
    static const std::string text = CatalogText("analysis_texts", "avertissement");
    return text;
}

const std::string& InformationWord() {
    static const std::string text = CatalogText("analysis_texts", "information");
    return text;
}

// The severity word is part of the form and is not taken from ErrorWord, so a change of wording
// has to be made in both. Program and line are written as given: 2 and 7 end the French line with
// "(pgm:2 ligne:7)".
std::string ErrorLine(std::string_view text, int program, int line) {
    static const std::string form = CatalogText("analysis_texts", "erreur : %1 (pgm:%2 ligne:%3)");
    return FillText(form, {text, Number(program), Number(line)});
}

std::string WarningLine(std::string_view text, int program, int line) {
    static const std::string form =
        CatalogText("analysis_texts", "avertissement : %1 (pgm:%2 ligne:%3)");
    return FillText(form, {text, Number(program), Number(line)});
}

// Text, program and line have the same places as in ErrorLine and WarningLine; a change to how the
// position is written belongs in all three.
std::string InformationLine(std::string_view text, int program, int line) {
    static const std::string form =
        CatalogText("analysis_texts", "information : %1 (pgm:%2 ligne:%3)");
    return FillText(form, {text, Number(program), Number(line)});
}

// next is the program of the following line in the flat list, not program + 1: when program 4 is
// empty, program 3 runs into 5.
std::string RunsIntoProgram(int program, int next) {
    // Adjacent literals are joined into one sentence before CatalogText sees it, so the space at
    // the end of a piece is what keeps two words apart.
    static const std::string text =
        CatalogText("analysis_texts", "Le programme %1 peut aller au-delà de sa dernière "
                                      "ligne sans \"Fin du programme\" : il continue "
                                      "dans le programme %2");
    return FillText(text, {Number(program), Number(next)});
}

// Used when no line follows in the flat list. That need not be the highest program number, since
// the programs after this one may be empty.
std::string RunsPastLastProgram(int program) {
    static const std::string text =
        CatalogText("analysis_texts", "Le programme %1 peut aller au-delà de sa dernière "
                                      "ligne sans \"Fin du programme\" : il continue "
                                      "au-delà du dernier programme");
    return FillText(text, {Number(program)});
}

// program is where the path started. The finding itself is placed on the return line, which can
// lie in another program after a jump or a run past the last line, so the sentence has to name the
// start.
std::string ReturnWithoutCall(int program) {
    static const std::string text = CatalogText(
        "analysis_texts",
        "\"Retour de sous programme\" atteint sans appel depuis le début du programme %1");
    return FillText(text, {Number(program)});
}

std::string LibraryProgramReturn(int program, std::string_view name) {
    static const std::string text =
        CatalogText("analysis_texts", "Le programme %1 commence par le sous-programme "
                                      "%2 : lancé seul, il atteint un retour sans appel");
    return FillText(text, {Number(program), name});
}

// The finding is placed on the sub-program's label, not on the end line it reaches. Ends met
// inside a deeper call are reported for that deeper sub-program.
std::string SubProgramReachesEnd(std::string_view name) {
    static const std::string text =
        CatalogText("analysis_texts",
                    "Le sous-programme %1 peut atteindre \"Fin du programme\" avant son retour");
    return FillText(text, {name});
}

std::string SubProgramLoops(std::string_view name) {
    static const std::string text = CatalogText(
        "analysis_texts", "Le sous-programme %1 ne revient jamais : il boucle sans fin");
    return FillText(text, {name});
}

// name is the label on the call line, where the finding is placed, so it tells which sub-program
// is entered again.
std::string RecursiveCall(std::string_view name) {
    static const std::string text =
        CatalogText("analysis_texts",
                    "Appel récursif de %1 : le sous-programme est appelé pendant qu'il s'exécute, "
                    "la pile du robot déborde");
    return FillText(text, {name});
}

const std::string& TimelessLoop() {
    static const std::string text =
        CatalogText("analysis_texts",
                    "Boucle sans attente ni mouvement du moteur pas à pas : le temps ne passe pas "
                    "dans cette boucle");
    return text;
}

const std::string& UnreachableLine() {
    static const std::string text =
        CatalogText("analysis_texts", "Ligne jamais exécutée : aucun chemin n'y mène");
    return text;
}

// Both are line numbers within one program, not flat indexes. The caller trims label lines from
// the ends of a run but keeps those inside it: actions on 5 and 7 around a label on 6 give 5 to 7.
std::string UnreachableLines(int first, int last) {
    static const std::string text =
        CatalogText("analysis_texts", "Lignes %1 à %2 jamais exécutées : aucun chemin n'y mène");
    return FillText(text, {Number(first), Number(last)});
}

// Use is judged by the name's first definition, so a name defined twice and never called or jumped
// to gets this text on both lines.
std::string UnusedLabel(std::string_view name) {
    static const std::string text =
        CatalogText("analysis_texts", "Le label %1 est défini mais jamais utilisé");
    return FillText(text, {name});
}

// program is that of the name's first definition, the one a call resolves to, even when a later
// definition stands in the caller's own program.
std::string CallToOtherProgram(std::string_view name, int program) {
    static const std::string text =
        CatalogText("analysis_texts", "Appel de %1, défini dans le programme %2");
    return FillText(text, {name, Number(program)});
}

std::string JumpToOtherProgram(std::string_view name, int program) {
    static const std::string text =
        CatalogText("analysis_texts", "Saut vers %1, défini dans le programme %2");
    return FillText(text, {name, Number(program)});
}

// line is where the move starts, which is also where the finding is placed; the stepper line that
// replaces the move is not named.
std::string StepperMoveReplaced(int line, int steps, std::int64_t wait) {
    static const std::string text =
        CatalogText("analysis_texts",
                    "Le déplacement du pas à pas de la ligne %1 est remplacé avant sa fin : %2 pas "
                    "non faits ; ajoutez une attente de %3 ms");
    return FillText(text, {Number(line), Number(steps), Number(wait)});
}

std::string StepperMoveCutByEnd(int line, int steps, std::int64_t wait) {
    static const std::string text =
        CatalogText("analysis_texts",
                    "Le déplacement du pas à pas de la ligne %1 est coupé par la fin du programme "
                    ": %2 pas non faits ; ajoutez une attente de %3 ms");
    return FillText(text, {Number(line), Number(steps), Number(wait)});
}

const std::string& NoDcMotor() {
    static const std::string text =
        CatalogText("analysis_texts", "Mise en route des moteurs DC sans moteur sélectionné");
    return text;
}

const std::string& StopNoMotor() {
    static const std::string text =
        CatalogText("analysis_texts", "Arrêt des moteurs sans moteur sélectionné");
    return text;
}

const std::string& FreewheelNoMotor() {
    static const std::string text =
        CatalogText("analysis_texts", "Mise en roue libre sans moteur sélectionné");
    return text;
}

const std::string& ZeroSteps() {
    static const std::string text =
        CatalogText("analysis_texts", "Mouvement du moteur pas à pas de 0 pas");
    return text;
}

// field goes into the sentence as it comes, without passing through the catalogue here.
std::string OddUnusedField(std::string_view field, std::uint32_t value) {
    static const std::string text =
        CatalogText("analysis_texts", "Valeur que l'éditeur ne peut pas produire : "
                                      "champ %1 = %2 pour une action qui ne s'en sert pas");
    return FillText(text, {field, Number(value)});
}

std::string OddFlag(std::string_view field, std::uint32_t value) {
    static const std::string text = CatalogText(
        "analysis_texts", "Valeur que l'éditeur ne peut pas produire : champ %1 = %2 (0 ou 1)");
    return FillText(text, {field, Number(value)});
}

// -128 is the one signed 8-bit value outside -127 to 127, so the number is written into the
// sentence and no argument is needed.
const std::string& OddSteps() {
    static const std::string text =
        CatalogText("analysis_texts",
                    "Valeur que l'éditeur ne peut pas produire : nombre de pas -128 (-127 à 127)");
    return text;
}

// The delay is written unmasked: 65536 is shown in full, although ControlFlow reads its low 16
// bits, 0, as no wait at all.
std::string OddDelay(std::uint32_t delay) {
    static const std::string text = CatalogText(
        "analysis_texts", "Valeur que l'éditeur ne peut pas produire : délai de %1 ms (1 à 32767)");
    return FillText(text, {Number(delay)});
}

const std::string& OddEmptyLabel() {
    static const std::string text =
        CatalogText("analysis_texts", "Valeur que l'éditeur ne peut pas produire : label vide");
    return text;
}

// The limit of 40 is part of the sentence, so a change of the label length has to be made here
// too.
const std::string& OddLongLabel() {
    static const std::string text =
        CatalogText("analysis_texts",
                    "Valeur que l'éditeur ne peut pas produire : label de plus de 40 caractères");
    return text;
}

const std::string& OddBytesAfterLabel() {
    static const std::string text =
        CatalogText("analysis_texts",
                    "Valeur que l'éditeur ne peut pas produire : octets après la fin du label");
    return text;
}

const std::string& OddLabelText() {
    static const std::string text =
        CatalogText("analysis_texts",
                    "Valeur que l'éditeur ne peut pas produire : texte de label pour une action "
                    "qui ne s'en sert pas");
    return text;
}

const std::string& OddReservedBytes() {
    static const std::string text = CatalogText(
        "analysis_texts", "Valeur que l'éditeur ne peut pas produire : octets réservés non nuls");
    return text;
}

} // namespace zunavrex::analysis_texts
