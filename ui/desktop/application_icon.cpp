#include "ui/desktop/application_icon.h"

#include <array>

namespace zunavrex {

QIcon ApplicationIcon() {
    QIcon icon(QStringLiteral(":/application/zunavrex.svg"));
    // The drawn sizes, for title bars and task lists that want a small one sharp.
    for (int size : std::array{16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/application/zunavrex-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace zunavrex
