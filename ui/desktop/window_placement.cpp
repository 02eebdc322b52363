#include "ui/desktop/window_placement.h"

#include <algorithm>

namespace zunavrex {

QRect PlaceBeside(const QRect& available, const QRect& main, QSize size) {
    size = size.boundedTo(available.size());
    const int w = size.width();
    const int h = size.height();
    // Aligned with the main window's top (or left) where that fits, else moved in.
    const int top = std::clamp(main.top(), available.top(), available.bottom() + 1 - h);
    const int left = std::clamp(main.left(), available.left(), available.right() + 1 - w);
    if (available.right() - main.right() >= w) return QRect(main.right() + 1, top, w, h);
    if (main.left() - available.left() >= w) return QRect(main.left() - w, top, w, h);
    if (available.bottom() - main.bottom() >= h) return QRect(left, main.bottom() + 1, w, h);
    if (main.top() - available.top() >= h) return QRect(left, main.top() - h, w, h);
    // No room beside: over the main window's lower right part, inside the screen.
    return QRect(available.right() + 1 - w, available.bottom() + 1 - h, w, h);
}

} // namespace zunavrex
