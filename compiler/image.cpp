#include "image.h"

namespace zunavrex {

int ItemSize(std::int32_t code) {
    switch (code) {
    case acStop:
    case acDcStart:
    case acDebug:
    case acFreewheel:
        return 2;
    case acStepper:
    case acWait:
    case acCall:
    case acJump:
        return 3;
    case acReturn:
    case acEnd:
        return 1;
    case acLabel:
        return 0;
    default:
        return -1;
    }
}

const std::string& SizeMessage() {
    static const std::string text = "La taille des programmes d\xE9" "passe les capacit\xE9"
                                    "s de la m\xE9" "moire de l'appareil";
    return text;
}

} // namespace zunavrex
