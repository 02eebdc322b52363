#include "texts.h"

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

} // namespace

std::string Describe(const item& it) {
    std::string s;
    switch (it.code) {
    case acStop:
        s = "Arret :";
        AppendMotors(s, it);
        break;
    case acStepper:
        s = kPasAPas;
        s += " : " + std::to_string(it.steps) + " (t=" + std::to_string(it.speed) +
             " ms entre les pas)";
        break;
    case acDcStart:
        s = "Moteur :";
        if (it.dc1) s += it.dc1Plus ? " DC1(+)" : " DC1(-)";
        if (it.dc2) s += it.dc2Plus ? " DC2(+)" : " DC2(-)";
        break;
    case acWait:
        s = "Attente : " + std::to_string(it.delay) + " (ms)";
        break;
    case acCall:
        s = "Appel sous pgm :" + LabelOf(it);
        break;
    case acReturn:
        s = "Retour de sous pgm";
        break;
    case acJump:
        s = "Saut en :" + LabelOf(it);
        break;
    case acDebug:
        s = std::string("Passage en mode debug = ") + (it.debugOn ? "On" : "Off");
        break;
    case acFreewheel:
        s = "Roue libre :";
        AppendMotors(s, it);
        break;
    case acLabel:
        s = "Label: " + LabelOf(it);
        break;
    case acEnd:
        s = "Fin";
        break;
    default:
        break;
    }
    return s;
}

std::string ListingLine(int n, const item& it) {
    return "ligne:" + std::to_string(n) + " ->" + Describe(it);
}

std::string UnknownCodeMessage(std::int32_t code) {
    return "Erreur de logique interne (Code inconnu:" + std::to_string(code) + ")";
}

} // namespace zunavrex
