#pragma once
// The words of the listing grammar, Windows-1252: what the text form writes and what the text
// form, the paste and `import` read back. They are a file format, not messages: the catalog's
// descriptions (texts.cpp) are what a person reads and may be reworded or translated, while
// these stay the text form's own French words, so no message can break a file.

#include <string_view>

namespace zunavrex::listing_format {

// Each description starts with its action's words.
inline constexpr std::string_view kStop = "Arret :";
inline constexpr std::string_view kStepper = "Pas \xE0 pas : ";
inline constexpr std::string_view kDcStart = "Moteur :";
inline constexpr std::string_view kWait = "Attente : ";
inline constexpr std::string_view kCall = "Appel sous pgm :";
inline constexpr std::string_view kReturn = "Retour de sous pgm";
inline constexpr std::string_view kJump = "Saut en :";
inline constexpr std::string_view kDebug = "Passage en mode debug = ";
inline constexpr std::string_view kFreewheel = "Roue libre :";
inline constexpr std::string_view kLabel = "Label: ";
inline constexpr std::string_view kEnd = "Fin";
// The printout's text of a code no action has, the code between these two.
inline constexpr std::string_view kUnknown = "Erreur de logique interne (Code inconnu:";
inline constexpr std::string_view kUnknownEnd = ")";

// A stepper move: the steps, then the time between steps between these two.
inline constexpr std::string_view kSpeedOpen = " (t=";
inline constexpr std::string_view kSpeedClose = " ms entre les pas)";
// A wait: the delay, then this.
inline constexpr std::string_view kDelayClose = " (ms)";
// A debug line's value.
inline constexpr std::string_view kOn = "On";
inline constexpr std::string_view kOff = "Off";

// The motors a stop or freewheel line names, each with a blank before it, in this order.
inline constexpr std::string_view kDc1 = " DC1";
inline constexpr std::string_view kDc2 = " DC2";
inline constexpr std::string_view kStepperMotor = " Pas \xE0 pas";
// The motors a start line names, with their direction, in this order.
inline constexpr std::string_view kDc1Plus = " DC1(+)";
inline constexpr std::string_view kDc1Minus = " DC1(-)";
inline constexpr std::string_view kDc2Plus = " DC2(+)";
inline constexpr std::string_view kDc2Minus = " DC2(-)";

// The listing's "ligne:N ->" before a description, which a reader skips.
inline constexpr std::string_view kLinePrefix = "ligne:";
inline constexpr std::string_view kLineArrow = " ->";

} // namespace zunavrex::listing_format
