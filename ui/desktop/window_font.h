#pragma once
// The windows' font: "MS Sans Serif" at 11 pixels, or a sans-serif face of similar width where
// that font is not installed.

#include <QFont>
#include <QStringList>

namespace zunavrex {

inline QFont WindowFont() {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

} // namespace zunavrex
