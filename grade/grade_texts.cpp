/*
 * Words the sentences of grading: what the expectations parser wanted and found, the titles of the
 * class's results, and measured values against wanted ones. Fixed phrases come from CatalogText
 * and are kept in function-local statics, so their wording is settled the first time each function
 * runs. Sentences with values pass a numbered template to FillText, and some are built from
 * phrases made by other functions here: BadLine takes an Expect phrase and the text from Found or
 * EndOfLine, and Failed sets a measured text beside a wanted one.
 */
#include "grade/grade_texts.h"

#include "model/cp1252.h"
#include "model/fill_text.h"

#include <charconv>
#include <cmath>

namespace zunavrex::grade_texts {

// The lookup runs once, at the first call, and the reference stays valid until the program exits.
// A later change of language would not alter a string already fetched; the functions below follow
// the same pattern.
const std::string& ExpectationsError() {
    static const std::string text =
        CatalogText("grade_texts", "Erreur dans le fichier des attentes");
    return text;
}
// Takes the place of a quoted token when the line stops too early, so it carries no quotation
// marks.
const std::string& EndOfLine() {
    static const std::string text = CatalogText("grade_texts", "la fin de la ligne");
    return text;
}
const std::string& ExpectProgramWord() {
    static const std::string text = CatalogText("grade_texts", "« programme »");
    return text;
}
// The bounds repeat the test in LineParser::Parse; the two must change together.
const std::string& ExpectProgramNumber() {
    static const std::string text = CatalogText("grade_texts", "un numéro de programme de 0 à 15");
    return text;
}
const std::string& ExpectColon() {
    static const std::string text = CatalogText("grade_texts", "« : »");
    return text;
}
// Lists the words Parse accepts after the colon. A new branch there needs its word here, or the
// message will hide it.
const std::string& ExpectWhat() {
    static const std::string text = CatalogText(
        "grade_texts", "« durée », « fin », « à », « lignes », « position » ou « sans »");
    return text;
}
// The same five signs that LineParser::Compare takes.
const std::string& ExpectComparison() {
    static const std::string text =
        CatalogText("grade_texts", "« <= », « >= », « = », « < » ou « > »");
    return text;
}
const std::string& ExpectNumber() {
    static const std::string text = CatalogText("grade_texts", "un nombre");
    return text;
}
// For a duration, where "la fin" would make no sense; ExpectMoment is the phrase that offers it.
const std::string& ExpectTime() {
    static const std::string text = CatalogText("grade_texts", "un temps en ms ou en s");
    return text;
}
const std::string& ExpectUnit() {
    static const std::string text = CatalogText("grade_texts", "« ms » ou « s »");
    return text;
}
// Used where "=" is the only sign accepted: endings, motor states and positions.
const std::string& ExpectEquals() {
    static const std::string text = CatalogText("grade_texts", "« = »");
    return text;
}
const std::string& ExpectEnding() {
    static const std::string text =
        CatalogText("grade_texts", "« fin du programme », « erreur » ou « limite de temps »");
    return text;
}
// After "à" both a time and "la fin" are possible, so this phrase names both.
const std::string& ExpectMoment() {
    static const std::string text =
        CatalogText("grade_texts", "un temps en ms ou en s, ou « la fin »");
    return text;
}
// These are the things State can read after a moment; keep the list in step with it.
const std::string& ExpectState() {
    static const std::string text = CatalogText("grade_texts", "« DC1 », « DC2 » ou « pas à pas »");
    return text;
}
const std::string& ExpectMotorState() {
    static const std::string text =
        CatalogText("grade_texts", "« + », « - », « arrêt » ou « roue libre »");
    return text;
}
const std::string& ExpectPosition() {
    static const std::string text = CatalogText("grade_texts", "une position en pas");
    return text;
}
const std::string& ExpectWithout() {
    static const std::string text = CatalogText("grade_texts", "« erreur » ou « avertissement »");
    return text;
}
const std::string& ExpectAtTheEnd() {
    static const std::string text = CatalogText("grade_texts", "« à la fin »");
    return text;
}
const std::string& ExpectX() {
    static const std::string text = CatalogText("grade_texts", "la position x en mm");
    return text;
}
const std::string& ExpectY() {
    static const std::string text = CatalogText("grade_texts", "la position y en mm");
    return text;
}
// Shown when the sign itself is missing; ExpectDistance is for a sign that is there without a
// valid number after it.
const std::string& ExpectTolerance() {
    static const std::string text = CatalogText("grade_texts", "« ± » et un écart en mm");
    return text;
}
const std::string& ExpectDistance() {
    static const std::string text = CatalogText("grade_texts", "un écart en mm");
    return text;
}
const std::string& ExpectMillimetres() {
    static const std::string text = CatalogText("grade_texts", "« mm »");
    return text;
}
// Same words as EndOfLine but in the other role: here the line should have ended and something
// more was found.
const std::string& ExpectLineEnd() {
    static const std::string text = CatalogText("grade_texts", "la fin de la ligne");
    return text;
}
// This and the next three results go through the catalogue, unlike the fixed words of the CSV's
// result column, so the two may differ in another language.
const std::string& Same() {
    static const std::string text = CatalogText("grade_texts", "conforme");
    return text;
}
const std::string& Different() {
    static const std::string text = CatalogText("grade_texts", "différent");
    return text;
}
const std::string& DoesNotCompile() {
    static const std::string text = CatalogText("grade_texts", "ne compile pas");
    return text;
}
const std::string& Unreadable() {
    static const std::string text = CatalogText("grade_texts", "illisible");
    return text;
}
const std::string& FolderUnreadable() {
    static const std::string text = CatalogText("grade_texts", "Impossible de lire le dossier");
    return text;
}
const std::string& NothingToGrade() {
    // The adjacent literals join into one string, so CatalogText receives the whole sentence as a
    // single text.
    static const std::string text = CatalogText(
        "grade_texts", "Aucun programme à noter : la référence n'a aucune ligne et aucune "
                       "attente ne nomme de programme");
    return text;
}
const std::string& ReferenceDoesNotCompile() {
    static const std::string text = CatalogText("grade_texts", "La référence ne compile pas");
    return text;
}

const std::string& ClassTitle() {
    static const std::string text = CatalogText("grade_texts", "Bilan de la classe");
    return text;
}
const std::string& FileColumn() {
    static const std::string text = CatalogText("grade_texts", "Fichier");
    return text;
}
const std::string& ConformingColumn() {
    static const std::string text = CatalogText("grade_texts", "Conformes");
    return text;
}
const std::string& ResultsColumn() {
    static const std::string text = CatalogText("grade_texts", "Résultats par programme");
    return text;
}
const std::string& FindingsTitle() {
    static const std::string text = CatalogText("grade_texts", "Remarques :");
    return text;
}

// The placeholder lets a translation put the name where its own grammar wants it, which plain
// joining would not.
std::string ReferenceLine(const std::string& file) {
    static const std::string text = CatalogText("grade_texts", "Référence : %1");
    return FillText(text, {file});
}

std::string ExpectationsLine(const std::string& file) {
    static const std::string text = CatalogText("grade_texts", "Attentes : %1");
    return FillText(text, {file});
}

std::string FileTitle(const std::string& file) {
    static const std::string text = CatalogText("grade_texts", "Fichier : %1");
    return FillText(text, {file});
}

// `result` is inserted as it comes, already worded: 3 and "conforme" give "Programme n°3 :
// conforme".
std::string ProgramResult(int program, const std::string& result) {
    static const std::string text = CatalogText("grade_texts", "Programme n°%1 : %2");
    return FillText(text, {std::to_string(program), result});
}

// Both templates take the expectation first and the measured value second, so the choice between
// them changes only the verdict.
std::string ExpectationLine(bool holds, const std::string& text, const std::string& measured) {
    static const std::string held = CatalogText("grade_texts", "tenue : %1 (%2)"),
                             failed = CatalogText("grade_texts", "non tenue : %1 (%2)");
    return FillText(holds ? held : failed, {text, measured});
}

// French keeps the singular for 0 as well as 1, hence the test on more than one: "0 ligne", "1
// ligne", "2 lignes".
std::string ListingTitle(std::size_t lines) {
    static const std::string one = CatalogText("grade_texts", "Listing (%1 ligne) :"),
                             many = CatalogText("grade_texts", "Listing (%1 lignes) :");
    return FillText(lines > 1 ? many : one, {std::to_string(lines)});
}

// The Expect phrases and Found bring their own quotation marks, so the template adds none: "ligne
// 4 : attendu « : », trouvé « <= »".
std::string BadLine(int line, const std::string& expected, const std::string& found) {
    static const std::string text = CatalogText("grade_texts", "ligne %1 : attendu %2, trouvé %3");
    return FillText(text, {std::to_string(line), expected, found});
}

// The token goes in as written, capitals included, between the same marks the Expect phrases use.
std::string Found(const std::string& token) {
    static const std::string text = CatalogText("grade_texts", "« %1 »");
    return FillText(text, {token});
}

// Stays in whole milliseconds however long the time, so nothing is rounded: 20000 gives "20000
// ms".
std::string Milliseconds(std::int64_t ms) {
    return std::to_string(ms) + " ms";
}

// `value` must already carry its unit. Equal adds no words: 1500 ms reads "au plus 1500 ms" for
// AtMost and plain "1500 ms" for Equal.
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

// With 21000 this gives "durée 21000 ms", which can serve as the measured half of Failed.
std::string DurationMeasured(std::int64_t ms) {
    static const std::string text = CatalogText("grade_texts", "durée %1");
    return FillText(text, {Milliseconds(ms)});
}

std::string EndingMeasured(const std::string& how) {
    static const std::string text = CatalogText("grade_texts", "fin : %1");
    return FillText(text, {how});
}

// TimeLimit leaves the switch for the last return, so a value is returned on each path.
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

// Tests whether a time is present, not whether it is zero: 0 gives "à 0 ms", and only an empty
// optional gives "à la fin".
std::string Moment(const std::optional<std::int64_t>& atMs) {
    static const std::string at = CatalogText("grade_texts", "à %1"),
                             end = CatalogText("grade_texts", "à la fin");
    return atMs ? FillText(at, {Milliseconds(*atMs)}) : end;
}

// The template holds no words to translate, so it skips the catalogue; `moment` and `state` come
// already worded, as in "à 1500 ms DC1 +".
std::string MotorMeasured(const std::string& moment, int motor, const std::string& state) {
    return FillText("%1 DC%2 %3", {moment, std::to_string(motor), state});
}

// A position below zero keeps its minus sign through to_string.
std::string StepperMeasured(const std::string& moment, std::int32_t position) {
    static const std::string text = CatalogText("grade_texts", "%1 pas à pas %2");
    return FillText(text, {moment, std::to_string(position)});
}

std::string LinesMeasured(std::int64_t lines) {
    static const std::string text = CatalogText("grade_texts", "lignes %1");
    return FillText(text, {std::to_string(lines)});
}

namespace {

// A length as the French texts write it: to `decimals` places at most, a decimal comma, no
// "-0"; exactly `decimals` places when `fixed`.
std::string Length(double mm, int decimals, bool fixed) {
    // Made for the 0, 1 or 3 places asked for below. Another count would be rounded to thousandths
    // here and then again by to_chars.
    const double scale = decimals == 0 ? 1 : decimals == 1 ? 10 : 1000;
    // std::round sends halves away from zero, so 2.5 becomes 3, where to_chars alone would write
    // "2" for zero places.
    double rounded = std::round(mm * scale) / scale;
    // A small negative such as -0.4 rounds to negative zero, which equals 0 but would print as
    // "-0"; the assignment drops its sign.
    if (rounded == 0) rounded = 0;
    char text[48];
    const auto end =
        std::to_chars(text, text + sizeof text, rounded, std::chars_format::fixed, decimals).ptr;
    std::string s(text, end);
    // Zeros are cut only behind a point, or "100" would shrink to "1". "0.100" becomes "0.1";
    // "10.000" becomes "10." and then "10". The point itself stops the loop.
    if (!fixed && s.find('.') != std::string::npos) {
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    // to_chars writes a point whatever the locale, so the comma is put in by hand, after the
    // trimming that looks for the point.
    if (const std::size_t point = s.find('.'); point != std::string::npos) s[point] = ',';
    return s;
}

} // namespace

// The point is shown in whole millimetres and the distance always with one decimal: 499.6 reads
// "500", 3 reads "3,0" and 3.25 reads "3,3".
std::string PositionMeasured(double x, double y, double distance) {
    static const std::string text =
        CatalogText("grade_texts", "position à la fin x = %1 mm, y = %2 mm, écart %3 mm");
    return FillText(text, {Length(x, 0, true), Length(y, 0, true), Length(distance, 1, true)});
}

// Three decimals are as many as the expectations file accepts, so the point reads back without
// loss: "500 0 ± 10 mm", or "0,1" for a tenth.
std::string PositionWanted(double x, double y, double tolerance) {
    static const std::string text = CatalogText("grade_texts", "%1 %2 ± %3 mm");
    return FillText(text, {Length(x, 3, false), Length(y, 3, false), Length(tolerance, 3, false)});
}

// Takes no number, since the sentence says there is none to give.
std::string LinesInHex() {
    static const std::string text = CatalogText("grade_texts", "un fichier HEX n'a pas de lignes");
    return text;
}

// `line` and `first` describe the first finding and are ignored when `count` is 0. Errors and
// warnings need separate texts because French gender changes "aucune" and "la première". The
// placeholders shift too: %1 is the line in the singular and the count in the plural.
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

// The bare word for "none", agreeing with "erreur" (feminine) or "avertissement" (masculine).
std::string NoneWanted(bool errors) {
    static const std::string none = CatalogText("grade_texts", "aucune"),
                             noneMasculine = CatalogText("grade_texts", "aucun");
    return errors ? none : noneMasculine;
}

// Both halves come already worded: "durée 21000 ms" and "au plus 20000 ms" give "durée 21000 ms,
// attendu au plus 20000 ms".
std::string Failed(const std::string& measured, const std::string& wanted) {
    static const std::string text = CatalogText("grade_texts", "%1, attendu %2");
    return FillText(text, {measured, wanted});
}

// Each half picks its own singular or plural, so 1 and 3 give "1 erreur, 3 avertissements". The
// comma between them is not part of a catalogue text.
std::string Counts(int errors, int warnings) {
    static const std::string oneError = CatalogText("grade_texts", "%1 erreur"),
                             manyErrors = CatalogText("grade_texts", "%1 erreurs"),
                             oneWarning = CatalogText("grade_texts", "%1 avertissement"),
                             manyWarnings = CatalogText("grade_texts", "%1 avertissements");
    return FillText(errors > 1 ? manyErrors : oneError, {std::to_string(errors)}) + ", " +
           FillText(warnings > 1 ? manyWarnings : oneWarning, {std::to_string(warnings)});
}

// The agreement follows the number conforming, not the total: 1 of 24 reads "1 fichier sur 24
// conforme".
std::string Summary(std::size_t conforming, std::size_t files) {
    static const std::string one = CatalogText("grade_texts", "%1 fichier sur %2 conforme"),
                             many = CatalogText("grade_texts", "%1 fichiers sur %2 conformes");
    return FillText(conforming > 1 ? many : one,
                    {std::to_string(conforming), std::to_string(files)});
}

// The blanks belong to the text: French sets one before the colon, and another language can leave
// it out.
const std::string& Separator() {
    static const std::string text = CatalogText("grade_texts", " : ");
    return text;
}

// The two leading blanks indent the line and the last one parts it from what the caller appends,
// so a translation must keep them.
std::string ProgramLineStart(int program) {
    static const std::string text = CatalogText("grade_texts", "  programme %1 : ");
    return FillText(text, {std::to_string(program)});
}

} // namespace zunavrex::grade_texts
