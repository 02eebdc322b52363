#pragma once
// The analysis's user texts, Windows-1252: the findings, their severity words and the summary.
// They are written as they read in analysis_texts.cpp, the one place that holds them. A label
// comes as the finding shows it, "<X>".

#include <cstdint>
#include <string>
#include <string_view>

namespace zunavrex::analysis_texts {

const std::string& Title();     // "Analyse du comportement des programmes"
const std::string& NoFinding(); // "Aucune remarque sur le comportement des programmes"
// "N erreur(s), N avertissement(s), N information(s)"
std::string Summary(int errors, int warnings, int informations);
const std::string& ErrorWord();       // "erreur"
const std::string& WarningWord();     // "avertissement"
const std::string& InformationWord(); // "information"
// "WORD : TEXT (pgm:P ligne:L)"
std::string FindingLine(std::string_view word, std::string_view text, int program, int line);
// "Le programme P peut aller au-delà de sa dernière ligne sans "Fin du programme" : il continue
// ONWARD"
std::string RunsPastEnd(int program, std::string_view onward);
// "dans le programme P"
std::string IntoProgram(int program);
const std::string& PastLastProgram(); // "au-delà du dernier programme"
// ""Retour de sous programme" atteint sans appel depuis le début du programme P"
std::string ReturnWithoutCall(int program);
// "Le sous-programme <X> peut atteindre "Fin du programme" avant son retour"
std::string SubProgramReachesEnd(std::string_view name);
// "Le sous-programme <X> ne revient jamais : il boucle sans fin"
std::string SubProgramLoops(std::string_view name);
// "Appel récursif de <X> : le sous-programme est appelé pendant qu'il s'exécute, ..."
std::string RecursiveCall(std::string_view name);
const std::string&
TimelessLoop(); // "Boucle sans attente ni mouvement du moteur pas à pas : le temps ne passe ..."
const std::string& UnreachableLine(); // "Ligne jamais exécutée : aucun chemin n'y mène"
// "Lignes A à B jamais exécutées : aucun chemin n'y mène"
std::string UnreachableLines(int first, int last);
// "Le label <X> est défini mais jamais utilisé"
std::string UnusedLabel(std::string_view name);
// "Appel de <X>, défini dans le programme P" or "Saut vers <X>, défini dans le programme P"
std::string OtherProgram(bool call, std::string_view name, int program);
const std::string& NoDcMotor();        // "Mise en route des moteurs DC sans moteur sélectionné"
const std::string& StopNoMotor();      // "Arrêt des moteurs sans moteur sélectionné"
const std::string& FreewheelNoMotor(); // "Mise en roue libre sans moteur sélectionné"
const std::string& ZeroSteps();        // "Mouvement du moteur pas à pas de 0 pas"
// "Valeur que l'éditeur ne peut pas produire : WHY"
std::string OddValue(std::string_view why);
// "champ F = V pour une action qui ne s'en sert pas"
std::string UnusedField(std::string_view field, std::uint32_t value);
// "champ F = V (0 ou 1)"
std::string NotAFlag(std::string_view field, std::uint32_t value);
const std::string& Steps128(); // "nombre de pas -128 (-127 à 127)"
// "délai de D ms (1 à 32767)"
std::string DelayRange(std::uint32_t delay);
const std::string& EmptyLabel();      // "label vide"
const std::string& LongLabel();       // "label de plus de 40 caractères"
const std::string& BytesAfterLabel(); // "octets après la fin du label"
const std::string& UnusedLabelText(); // "texte de label pour une action qui ne s'en sert pas"
const std::string& ReservedBytes();   // "octets réservés non nuls"

} // namespace zunavrex::analysis_texts
