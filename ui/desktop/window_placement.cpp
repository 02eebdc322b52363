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

Arrangement ArrangeBeside(const QRect& available, const QRect& main, const QRect& keep,
                          QSize wanted, QSize minimum) {
    wanted = wanted.boundedTo(available.size()).expandedTo(minimum.boundedTo(available.size()));
    const QRect beside = PlaceBeside(available, main, wanted);
    if (!beside.intersects(main)) return {beside, main.topLeft()};
    // The main window against the screen's right edge and top, the second one on its left.
    const QPoint moved(std::max(available.left(), available.right() + 1 - main.width()),
                       available.top());
    const int height = std::min(wanted.height(), available.height());
    const int room = moved.x() - available.left();
    if (room >= minimum.width())
        return {QRect(available.left(), available.top(), std::min(wanted.width(), room), height),
                moved};
    // Over the main window's part left of what must stay in view.
    const int keptLeft = keep.left() - main.left() + moved.x();
    const int width = std::max(std::min(wanted.width(), keptLeft - available.left()),
                               std::min(minimum.width(), available.width()));
    return {QRect(available.left(), available.top(), width, height), moved};
}

} // namespace zunavrex
