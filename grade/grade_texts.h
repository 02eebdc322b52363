#pragma once
// The grading's user texts, Windows-1252, written as they read in grade_texts.cpp.

#include "grade/expectations.h"

#include <cstdint>
#include <string>

namespace zunavrex::grade_texts {

// The expectations file at fault: the message's text; its cause names the line.
const std::string& ExpectationsError();
// "ligne 3 : attendu « durée », « fin », « à », « lignes », « position » ou « sans », trouvé «
// vitesse »"
std::string BadLine(int line, const std::string& expected, const std::string& found);
// What stands where something else was expected: « word », or the end of the line.
std::string Found(const std::string& token);
const std::string& EndOfLine();
// What each place of a line expects.
const std::string& ExpectProgramWord();
const std::string& ExpectProgramNumber();
const std::string& ExpectColon();
const std::string& ExpectWhat();
const std::string& ExpectComparison();
const std::string& ExpectNumber();
const std::string& ExpectTime();
const std::string& ExpectUnit();
const std::string& ExpectEquals();
const std::string& ExpectEnding();
const std::string& ExpectMoment();
const std::string& ExpectState();
const std::string& ExpectMotorState();
const std::string& ExpectPosition();
const std::string& ExpectWithout();
const std::string& ExpectAtTheEnd();
const std::string& ExpectX();
const std::string& ExpectY();
const std::string& ExpectTolerance();
const std::string& ExpectDistance();
const std::string& ExpectMillimetres();
const std::string& ExpectLineEnd();

// The results' words.
const std::string& Same();           // "conforme"
const std::string& Different();      // "différent"
const std::string& DoesNotCompile(); // "ne compile pas"
const std::string& Unreadable();     // "illisible"

// What was measured and what was expected, "durée 23400 ms, attendu au plus 20000 ms".
std::string Milliseconds(std::int64_t ms);
std::string ComparisonWords(Comparison comparison, const std::string& value);
std::string DurationMeasured(std::int64_t ms);
std::string EndingMeasured(const std::string& how);
std::string EndingWanted(Ending ending);
// "à 1500 ms" or "à la fin"
std::string Moment(const std::optional<std::int64_t>& atMs);
std::string MotorMeasured(const std::string& moment, int motor, const std::string& state);
std::string StepperMeasured(const std::string& moment, std::int32_t position);
std::string LinesMeasured(std::int64_t lines);
// "position à la fin x = 480 mm, y = 35 mm, écart 40,3 mm" and "500 0 ± 10 mm".
std::string PositionMeasured(double x, double y, double distance);
std::string PositionWanted(double x, double y, double tolerance);
std::string LinesInHex();
// "2 erreurs, la première ligne 5 : <text>" or "aucune erreur"; the same for warnings.
std::string FindingsMeasured(bool errors, int count, int line, const std::string& first);
std::string NoneWanted(bool errors);
std::string Failed(const std::string& measured, const std::string& wanted);
// "2 erreurs, 1 avertissement"
std::string Counts(int errors, int warnings);
// "18 fichiers sur 25 conformes"
std::string Summary(std::size_t conforming, std::size_t files);
// The text report's pieces: the separator after a file's name or a result (" : "), and the
// start of a program's line ("  programme 3 : ").
const std::string& Separator();
std::string ProgramLineStart(int program);
// The printed report's headings and lines.
const std::string& ClassTitle(); // "Bilan de la classe"
std::string ReferenceLine(const std::string& file);
std::string ExpectationsLine(const std::string& file);
const std::string& FileColumn();
const std::string& ConformingColumn();
const std::string& ResultsColumn();
std::string FileTitle(const std::string& file);
std::string ProgramResult(int program, const std::string& result); // "Programme n°0 : conforme"
// "tenue : programme 0 : durée <= 20 s (durée 2000 ms)", or "non tenue : ..." with the failure.
std::string ExpectationLine(bool holds, const std::string& text, const std::string& measured);
std::string ListingTitle(std::size_t lines);
const std::string& FindingsTitle();
// A folder named as a file that cannot be read, and a grading with nothing to grade.
const std::string& FolderUnreadable();
const std::string& NothingToGrade();
const std::string& ReferenceDoesNotCompile();

} // namespace zunavrex::grade_texts
