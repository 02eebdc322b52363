#include "texts.h"

#include <charconv>

namespace zunavrex {

namespace {

// "Pas à pas" in Windows-1252.
constexpr const char* kPasAPas = "Pas \xE0 pas";

void AppendMotors(std::string& s, const item& it) {
    if (it.dc1) s += " DC1";
    if (it.dc2) s += " DC2";
    if (it.stepper) {
        s += ' ';
        s += kPasAPas;
    }
}

// Decimal, as std::to_string writes it, without a temporary string.
void AppendNumber(std::string& s, long long value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    s.append(digits, static_cast<std::size_t>(end - digits));
}

// The description appended in place: the listing builds one line per program line, so every
// piece goes straight into one string instead of through temporaries.
void AppendDescription(std::string& s, const item& it) {
    switch (it.code) {
    case acStop:
        s += "Arret :";
        AppendMotors(s, it);
        break;
    case acStepper:
        s += kPasAPas;
        s += " : ";
        AppendNumber(s, it.steps);
        s += " (t=";
        AppendNumber(s, it.speed);
        s += " ms entre les pas)";
        break;
    case acDcStart:
        s += "Moteur :";
        if (it.dc1) s += it.dc1Plus ? " DC1(+)" : " DC1(-)";
        if (it.dc2) s += it.dc2Plus ? " DC2(+)" : " DC2(-)";
        break;
    case acWait:
        s += "Attente : ";
        AppendNumber(s, it.delay);
        s += " (ms)";
        break;
    case acCall:
        s += "Appel sous pgm :";
        s += LabelView(it);
        break;
    case acReturn:
        s += "Retour de sous pgm";
        break;
    case acJump:
        s += "Saut en :";
        s += LabelView(it);
        break;
    case acDebug:
        s += "Passage en mode debug = ";
        s += it.debugOn ? "On" : "Off";
        break;
    case acFreewheel:
        s += "Roue libre :";
        AppendMotors(s, it);
        break;
    case acLabel:
        s += "Label: ";
        s += LabelView(it);
        break;
    case acEnd:
        s += "Fin";
        break;
    default:
        break;
    }
}

} // namespace

std::string Describe(const item& it) {
    std::string s;
    AppendDescription(s, it);
    return s;
}

std::string ListingLine(int n, const item& it) {
    std::string s;
    s.reserve(80);
    s += "ligne:";
    AppendNumber(s, n);
    s += " ->";
    AppendDescription(s, it);
    return s;
}

std::string UnknownCodeMessage(std::int32_t code) {
    return "Erreur de logique interne (Code inconnu:" + std::to_string(code) + ")";
}

} // namespace zunavrex
