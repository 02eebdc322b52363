/*
 * Picks an icon by name; hasThemeIcon is asked first because fromTheme alone may settle for a less
 * specific icon.
 */
#include "ui/desktop/tool_icons.h"

#include <QString>

namespace zunavrex {

QIcon OwnToolIcon(const char* ownName) {
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(ownName)));
}

QIcon ToolIcon(const char* themeName, const char* ownName) {
    if (themeName && QIcon::hasThemeIcon(QLatin1String(themeName)))
        return QIcon::fromTheme(QLatin1String(themeName));
    return OwnToolIcon(ownName);
}

} // namespace zunavrex
