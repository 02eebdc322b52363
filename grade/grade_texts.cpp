#include "grade/grade_texts.h"

#include "model/cp1252.h"
#include "model/fill_text.h"

#include <charconv>
#include <cmath>

namespace zunavrex::grade_texts {

namespace {

#define ZUNAVREX_TEXT(Name, utf8)                                                                  \
    const std::string& Name() {                                                                    \
        static const std::string text = CatalogText("grade_texts", utf8);                          \
        return text;                                                                               \
    }

} // namespace

ZUNAVREX_TEXT(ExpectationsError, "Erreur dans le fichier des attentes")
ZUNAVREX_TEXT(EndOfLine, "la fin de la ligne")
ZUNAVREX_TEXT(ExpectProgramWord, "« programme »")
ZUNAVREX_TEXT(ExpectProgramNumber, "un numéro de programme de 0 à 15")
ZUNAVREX_TEXT(ExpectColon, "« : »")
ZUNAVREX_TEXT(ExpectWhat, "« durée », « fin », « à », « lignes », « position » ou « sans »")
ZUNAVREX_TEXT(ExpectComparison, "« <= », « >= », « = », « < » ou « > »")
ZUNAVREX_TEXT(ExpectNumber, "un nombre")
ZUNAVREX_TEXT(ExpectTime, "un temps en ms ou en s")
ZUNAVREX_TEXT(ExpectUnit, "« ms » ou « s »")
ZUNAVREX_TEXT(ExpectEquals, "« = »")
ZUNAVREX_TEXT(ExpectEnding, "« fin du programme », « erreur » ou « limite de temps »")
ZUNAVREX_TEXT(ExpectMoment, "un temps en ms ou en s, ou « la fin »")
ZUNAVREX_TEXT(ExpectState, "« DC1 », « DC2 » ou « pas à pas »")
ZUNAVREX_TEXT(ExpectMotorState, "« + », « - », « arrêt » ou « roue libre »")
ZUNAVREX_TEXT(ExpectPosition, "une position en pas")
ZUNAVREX_TEXT(ExpectWithout, "« erreur » ou « avertissement »")
ZUNAVREX_TEXT(ExpectAtTheEnd, "« à la fin »")
ZUNAVREX_TEXT(ExpectX, "la position x en mm")
ZUNAVREX_TEXT(ExpectY, "la position y en mm")
ZUNAVREX_TEXT(ExpectTolerance, "« ± » et un écart en mm")
ZUNAVREX_TEXT(ExpectDistance, "un écart en mm")
ZUNAVREX_TEXT(ExpectMillimetres, "« mm »")
ZUNAVREX_TEXT(ExpectLineEnd, "la fin de la ligne")
ZUNAVREX_TEXT(Same, "conforme")
ZUNAVREX_TEXT(Different, "différent")
ZUNAVREX_TEXT(DoesNotCompile, "ne compile pas")
ZUNAVREX_TEXT(Unreadable, "illisible")
ZUNAVREX_TEXT(FolderUnreadable, "Impossible de lire le dossier")
ZUNAVREX_TEXT(NothingToGrade, "Aucun programme à noter : la référence n'a aucune ligne et aucune "
                              "attente ne nomme de programme")
ZUNAVREX_TEXT(ReferenceDoesNotCompile, "La référence ne compile pas")

ZUNAVREX_TEXT(ClassTitle, "Bilan de la classe")
ZUNAVREX_TEXT(FileColumn, "Fichier")
ZUNAVREX_TEXT(ConformingColumn, "Conformes")
ZUNAVREX_TEXT(ResultsColumn, "Résultats par programme")
ZUNAVREX_TEXT(FindingsTitle, "Remarques :")

#undef ZUNAVREX_TEXT

std::string ReferenceLine(const std::string& file) {
    static const std::string text = CatalogText("grade_texts", "Référence : %1");
    return FillText(text, {file});
}

std::string ExpectationsLine(const std::string& file) {
    return FillText("Attentes : %1", {file});
}

std::string FileTitle(const std::string& file) {
    return FillText("Fichier : %1", {file});
}

std::string ProgramResult(int program, const std::string& result) {
    static const std::string text = CatalogText("grade_texts", "Programme n°%1 : %2");
    return FillText(text, {std::to_string(program), result});
}

std::string ExpectationLine(bool holds, const std::string& text, const std::string& measured) {
    static const std::string held = CatalogText("grade_texts", "tenue : %1 (%2)"),
                             failed = CatalogText("grade_texts", "non tenue : %1 (%2)");
    return FillText(holds ? held : failed, {text, measured});
}

std::string ListingTitle(std::size_t lines) {
    return FillText(lines > 1 ? "Listing (%1 lignes) :" : "Listing (%1 ligne) :",
                    {std::to_string(lines)});
}

std::string BadLine(int line, const std::string& expected, const std::string& found) {
    static const std::string text = CatalogText("grade_texts", "ligne %1 : attendu %2, trouvé %3");
    return FillText(text, {std::to_string(line), expected, found});
}

std::string Found(const std::string& token) {
    static const std::string text = CatalogText("grade_texts", "« %1 »");
    return FillText(text, {token});
}

std::string Milliseconds(std::int64_t ms) {
    return std::to_string(ms) + " ms";
}

std::string ComparisonWords(Comparison comparison, const std::string& value) {
    static const std::string atMost = CatalogText("grade_texts", "au plus %1"),
                             atLeast = CatalogText("grade_texts", "au moins %1"),
                             below = CatalogText("grade_texts", "moins de %1"),
                             above = CatalogText("grade_texts", "plus de %1");
    switch (comparison) {
    case Comparison::AtMost:
        return FillText(atMost, {value});
    case Comparison::AtLeast:
        return FillText(atLeast, {value});
    case Comparison::Below:
        return FillText(below, {value});
    case Comparison::Above:
        return FillText(above, {value});
    case Comparison::Equal:
        break;
    }
    return value;
}

std::string DurationMeasured(std::int64_t ms) {
    static const std::string text = CatalogText("grade_texts", "durée %1");
    return FillText(text, {Milliseconds(ms)});
}

std::string EndingMeasured(const std::string& how) {
    static const std::string text = CatalogText("grade_texts", "fin : %1");
    return FillText(text, {how});
}

std::string EndingWanted(Ending ending) {
    static const std::string normal = CatalogText("grade_texts", "fin du programme"),
                             fault = CatalogText("grade_texts", "une erreur"),
                             limit = CatalogText("grade_texts", "la limite de temps");
    switch (ending) {
    case Ending::Normal:
        return normal;
    case Ending::Fault:
        return fault;
    case Ending::TimeLimit:
        break;
    }
    return limit;
}

std::string Moment(const std::optional<std::int64_t>& atMs) {
    static const std::string at = CatalogText("grade_texts", "à %1"),
                             end = CatalogText("grade_texts", "à la fin");
    return atMs ? FillText(at, {Milliseconds(*atMs)}) : end;
}

std::string MotorMeasured(const std::string& moment, int motor, const std::string& state) {
    return FillText("%1 DC%2 %3", {moment, std::to_string(motor), state});
}

std::string StepperMeasured(const std::string& moment, std::int32_t position) {
    static const std::string text = CatalogText("grade_texts", "%1 pas à pas %2");
    return FillText(text, {moment, std::to_string(position)});
}

std::string LinesMeasured(std::int64_t lines) {
    return FillText("lignes %1", {std::to_string(lines)});
}

namespace {

// A length as the French texts write it: to `decimals` places at most, a decimal comma, no
// "-0"; exactly `decimals` places when `fixed`.
std::string Length(double mm, int decimals, bool fixed) {
    const double scale = decimals == 0 ? 1 : decimals == 1 ? 10 : 1000;
    double rounded = std::round(mm * scale) / scale;
    if (rounded == 0) rounded = 0;
    char text[48];
    const auto end =
        std::to_chars(text, text + sizeof text, rounded, std::chars_format::fixed, decimals).ptr;
    std::string s(text, end);
    if (!fixed && s.find('.') != std::string::npos) {
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    if (const std::size_t point = s.find('.'); point != std::string::npos) s[point] = ',';
    return s;
}

} // namespace

std::string PositionMeasured(double x, double y, double distance) {
    static const std::string text =
        CatalogText("grade_texts", "position à la fin x = %1 mm, y = %2 mm, écart %3 mm");
    return FillText(text, {Length(x, 0, true), Length(y, 0, true), Length(distance, 1, true)});
}

std::string PositionWanted(double x, double y, double tolerance) {
    static const std::string text = CatalogText("grade_texts", "%1 %2 ± %3 mm");
    return FillText(text, {Length(x, 3, false), Length(y, 3, false), Length(tolerance, 3, false)});
}

std::string LinesInHex() {
    static const std::string text = CatalogText("grade_texts", "un fichier HEX n'a pas de lignes");
    return text;
}

std::string FindingsMeasured(bool errors, int count, int line, const std::string& first) {
    static const std::string noError = CatalogText("grade_texts", "aucune erreur"),
                             noWarning = CatalogText("grade_texts", "aucun avertissement"),
                             oneError = CatalogText("grade_texts", "1 erreur, ligne %1 : %2"),
                             oneWarning =
                                 CatalogText("grade_texts", "1 avertissement, ligne %1 : %2"),
                             errorsText = CatalogText("grade_texts",
                                                      "%1 erreurs, la première ligne %2 : %3"),
                             warningsText = CatalogText(
                                 "grade_texts", "%1 avertissements, le premier ligne %2 : %3");
    if (count == 0) return errors ? noError : noWarning;
    if (count == 1) return FillText(errors ? oneError : oneWarning, {std::to_string(line), first});
    return FillText(errors ? errorsText : warningsText,
                    {std::to_string(count), std::to_string(line), first});
}

std::string NoneWanted(bool errors) {
    static const std::string none = CatalogText("grade_texts", "aucune"),
                             noneMasculine = CatalogText("grade_texts", "aucun");
    return errors ? none : noneMasculine;
}

std::string Failed(const std::string& measured, const std::string& wanted) {
    return FillText("%1, attendu %2", {measured, wanted});
}

std::string Counts(int errors, int warnings) {
    const std::string e = std::to_string(errors) + (errors > 1 ? " erreurs" : " erreur");
    const std::string w =
        std::to_string(warnings) + (warnings > 1 ? " avertissements" : " avertissement");
    return e + ", " + w;
}

std::string Summary(std::size_t conforming, std::size_t files) {
    return std::to_string(conforming) + (conforming > 1 ? " fichiers" : " fichier") + " sur " +
           std::to_string(files) + (conforming > 1 ? " conformes" : " conforme");
}

} // namespace zunavrex::grade_texts
