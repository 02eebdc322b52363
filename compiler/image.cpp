/*
 * Builds the size report's sentence on the first call and hands out the same string from then on.
 */
#include "image.h"

namespace zunavrex {

const std::string& SizeMessage() {
    static const std::string text = "La taille des programmes d\xE9"
                                    "passe les capacit\xE9"
                                    "s de la m\xE9"
                                    "moire de l'appareil";
    return text;
}

} // namespace zunavrex
