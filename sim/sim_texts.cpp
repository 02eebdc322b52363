/*
 * Builds the French wording of run positions, stop reasons, comparisons and robot settings by
 * filling numbered templates. Small pieces are made first and passed as values into larger
 * sentences: an offset and its position form the `at` of a stop reason, and state words and places
 * go into a difference. Texts with accents pass through CatalogText and are kept in function-local
 * statics, while some plain ASCII ones are used directly, their bytes being the same in
 * Windows-1252. Values handed in are inserted as they are, so they must already be in that
 * encoding.
 */
#include "sim/sim_texts.h"

#include "model/cp1252.h"
#include "model/fill_text.h"

#include <cstdio>

namespace zunavrex::sim_texts {

// The texts are written here as they read, each a whole sentence whose numbered places
// FillText fills; they become Windows-1252 once, on first use, through the one codec. `at` is
// where the run stopped: an offset and its place in the programs, as Position gives it.

std::string Offset(int offset) {
    // "0x", at most eight digits and the terminator take 11 bytes, so 16 hold any value. The width
    // is a minimum: 7 gives 0x0007.
    char text[16];
    std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(offset));
    return text;
}

// Starts with a blank so that it can be appended straight to an offset, as in "0x0003 (pgm:0
// ligne:2)"; it is empty when no program is known, whatever the line.
std::string Position(int program, int line) {
    if (program < 0) return {};
    if (line > 0)
        return FillText(" (pgm:%1 ligne:%2)", {std::to_string(program), std::to_string(line)});
    return FillText(" (pgm:%1)", {std::to_string(program)});
}

// `line` is the nearest earlier line, not the line of the bytes themselves, hence a wording of its
// own. The caller must have found both numbers.
std::string PositionAfter(int program, int line) {
    static const std::string text = CatalogText("sim_texts", " (pgm:%1, après la ligne %2)");
    return FillText(text, {std::to_string(program), std::to_string(line)});
}

// Returned by value, so whoever makes an event of it must keep the string alive: an event holds
// only a view of its text.
std::string Continue(int program) {
    static const std::string text = CatalogText("sim_texts", "continue dans le Programme n°%1");
    return FillText(text, {std::to_string(program)});
}

// Returns a reference to a static string because the event that reports it keeps only a view; a
// temporary would be gone by the time the event is read.
const std::string& StepperDone() {
    static const std::string s = CatalogText("sim_texts", "Pas à pas : déplacement terminé");
    return s;
}

// Wraps a finished reason, which becomes the start of the longer sentence. The simulator calls it
// only when steps are left, so there is no wording for zero.
std::string Unfinished(const std::string& reason, int steps) {
    static const std::string text =
        CatalogText("sim_texts", "%1 ; déplacement du pas à pas inachevé (%2 pas restants)");
    return FillText(text, {reason, std::to_string(steps)});
}

std::string End(const std::string& at) {
    static const std::string text = CatalogText("sim_texts", "Fin du programme à l'offset %1");
    return FillText(text, {at});
}

std::string NoProgram(int program) {
    static const std::string text =
        CatalogText("sim_texts", "Le Programme n°%1 n'a rien à exécuter");
    return FillText(text, {std::to_string(program)});
}

std::string UnknownByte(std::uint8_t byte, const std::string& at) {
    char value[8];
    std::snprintf(value, sizeof value, "0x%02X", byte);
    static const std::string text =
        CatalogText("sim_texts", "Octet %1 qui n'est pas une instruction à l'offset %2");
    return FillText(text, {value, at});
}

// `from` must bring its own article, as FromOffset and FromStartTable do: "Offset 0x8000 en dehors
// de l'image, atteint depuis l'offset 0x7FFE".
std::string OutsideImage(int offset, const std::string& from) {
    return FillText("Offset %1 en dehors de l'image, atteint depuis %2", {Offset(offset), from});
}

std::string FromOffset(const std::string& at) {
    return FillText("l'offset %1", {at});
}

std::string FromStartTable() {
    return "la table des programmes";
}

std::string ReturnWithoutCall(const std::string& at) {
    static const std::string text = CatalogText("sim_texts", "Retour sans appel à l'offset %1");
    return FillText(text, {at});
}

// `limit` is the number of calls allowed, not the number reached: with 16, the seventeenth nested
// call gives "plus de 16 appels".
std::string StackLimit(int limit, const std::string& at) {
    static const std::string text = CatalogText(
        "sim_texts", "Pile d'appels dépassée (plus de %1 appels imbriqués) à l'offset %2");
    return FillText(text, {std::to_string(limit), at});
}

// Names the configured limit, which is also the time the clock is cut to when a wait would run
// past it.
std::string TimeLimit(std::int64_t limitMs, const std::string& at) {
    static const std::string text =
        CatalogText("sim_texts", "Limite de temps atteinte (%1 ms) à l'offset %2");
    return FillText(text, {std::to_string(limitMs), at});
}

// `count` is the run of instructions since time last passed, not the total of the whole run.
std::string InstructionLimit(std::int64_t count, const std::string& at) {
    static const std::string text = CatalogText(
        "sim_texts", "%1 instructions sans que le temps passe : boucle sans attente à l'offset %2");
    return FillText(text, {std::to_string(count), at});
}

std::string StopLine(std::int64_t timeMs, std::string_view reason) {
    static const std::string text = CatalogText("sim_texts", "Arrêt à t=%1 ms : %2");
    return FillText(text, {std::to_string(timeMs), reason});
}

std::string DcStateWords(DcState state) {
    static const std::string plus = "+", minus = "-", off = CatalogText("sim_texts", "arrêt"),
                             free = CatalogText("sim_texts", "roue libre");
    switch (state) {
    case DcState::Plus:
        return plus;
    case DcState::Minus:
        return minus;
    case DcState::Freewheel:
        return free;
    // Off shares the default branch, so every value gets a word.
    default:
        return off;
    }
}

std::string StepperAt(std::int32_t position, bool free) {
    static const std::string held = CatalogText("sim_texts", "en position %1");
    static const std::string loose = CatalogText("sim_texts", "en position %1, libre");
    return FillText(free ? loose : held, {std::to_string(position)});
}

std::string DebugWords(bool on) {
    return on ? "On" : "Off";
}

// Short phrases rather than the full stop reasons above, because they are set inside a Difference
// sentence. None has words too: one run may have stopped while the other still goes on.
std::string StopWords(StopKind kind) {
    switch (kind) {
    case StopKind::None:
        return "en cours";
    case StopKind::End:
        return "fin du programme";
    case StopKind::NoProgram: {
        static const std::string s = CatalogText("sim_texts", "rien à exécuter");
        return s;
    }
    case StopKind::UnknownByte:
        return "octet qui n'est pas une instruction";
    case StopKind::OutsideImage:
        return "sortie de l'image";
    case StopKind::ReturnWithoutCall:
        return "retour sans appel";
    case StopKind::StackLimit: {
        static const std::string s = CatalogText("sim_texts", "pile d'appels dépassée");
        return s;
    }
    case StopKind::TimeLimit:
        return "limite de temps atteinte";
    case StopKind::InstructionLimit:
        return "boucle sans attente";
    }
    // Reached only by a value that is none of the enumerators; the switch has no default, so each
    // kind needs its own case.
    return {};
}

// Like the two places below, this is a bare phrase: Difference puts the parentheses around it.
std::string LinePlace(int line) {
    return FillText("ligne %1", {std::to_string(line)});
}

std::string OffsetPlace(int offset) {
    return FillText("offset %1", {Offset(offset)});
}

std::string NoLinePlace() {
    return "aucune ligne";
}

// The DC sentence has one more place than the others, the motor as %3, so its values start at %4
// where the others start at %3. Adding a place to a template means shifting the argument list in
// its case as well. `motor` is ignored for the other kinds.
std::string Difference(DifferenceKind kind, int program, std::int64_t timeMs, int motor,
                       const std::string& valueA, const std::string& placeA,
                       const std::string& valueB, const std::string& placeB) {
    static const std::string dc =
        CatalogText("sim_texts", "Programme n°%1, t=%2 ms : DC%3 %4 dans A (%5), %6 dans B (%7)");
    static const std::string stepper = CatalogText(
        "sim_texts", "Programme n°%1, t=%2 ms : pas à pas %3 dans A (%4), %5 dans B (%6)");
    static const std::string debug =
        CatalogText("sim_texts", "Programme n°%1, t=%2 ms : debug %3 dans A (%4), %5 dans B (%6)");
    static const std::string stop =
        CatalogText("sim_texts", "Programme n°%1, t=%2 ms : %3 dans A (%4), %5 dans B (%6)");
    const std::string p = std::to_string(program);
    const std::string t = std::to_string(timeMs);
    switch (kind) {
    case DifferenceKind::Dc:
        return FillText(dc, {p, t, std::to_string(motor), valueA, placeA, valueB, placeB});
    case DifferenceKind::Stepper:
        return FillText(stepper, {p, t, valueA, placeA, valueB, placeB});
    case DifferenceKind::Debug:
        return FillText(debug, {p, t, valueA, placeA, valueB, placeB});
    case DifferenceKind::Stop:
        break;
    }
    // The Stop sentence stands after the switch so that every path returns a text.
    return FillText(stop, {p, t, valueA, placeA, valueB, placeB});
}

std::string SameBehaviour(int program) {
    static const std::string text = CatalogText("sim_texts", "Programme n°%1 : même comportement");
    return FillText(text, {std::to_string(program)});
}

// The numbers arrive already written out, so rounding and the number of decimals are the caller's
// choice.
std::string FinalPosition(const std::string& x, const std::string& y, const std::string& cap) {
    static const std::string text =
        CatalogText("sim_texts", "Position finale : x = %1 mm, y = %2 mm, cap = %3°");
    return FillText(text, {x, y, cap});
}

// The accepted keys are spelled out in the text; a new key must be added here and, if it takes
// words instead of a number, to the choice in BadRobotValue.
std::string UnknownRobotSetting(const std::string& key) {
    static const std::string text = CatalogText(
        "sim_texts", "Réglage du robot inconnu : « %1 » (vitesse, ecartement, gauche, dc1 ou dc2)");
    return FillText(text, {key});
}

std::string BadRobotValue(const std::string& key, const std::string& value) {
    static const std::string lengths =
        CatalogText("sim_texts", "Valeur incorrecte pour « %1 » : « %2 » (un nombre de 1 à 10000)");
    static const std::string left =
        CatalogText("sim_texts", "Valeur incorrecte pour « %1 » : « %2 » (DC1 ou DC2)");
    static const std::string sense =
        CatalogText("sim_texts", "Valeur incorrecte pour « %1 » : « %2 » (normal ou inverse)");
    // Any key other than these three gets the number wording, so an unknown key belongs in
    // UnknownRobotSetting instead. For "dc1" the text asks for "normal ou inverse". The range 1 to
    // 10000 is only quoted here, not checked.
    const std::string& text = key == "gauche"                ? left
                              : key == "dc1" || key == "dc2" ? sense
                                                             : lengths;
    return FillText(text, {key, value});
}

std::string RobotWords(const std::string& speed, const std::string& track, const char* left,
                       bool dc1Forward, bool dc2Forward) {
    static const std::string text = CatalogText(
        "sim_texts", "vitesse %1 mm/s, écartement %2 mm, roue gauche %3, DC1 %4, DC2 %5");
    static const std::string forward = CatalogText("sim_texts", "« + » en avant"),
                             backward = CatalogText("sim_texts", "« + » en arrière");
    // Each motor picks its own phrase, as the two may be mounted in opposite senses.
    return FillText(text, {speed, track, left, dc1Forward ? forward : backward,
                           dc2Forward ? forward : backward});
}

} // namespace zunavrex::sim_texts
