#pragma once
// Where a second window opens: inside the screen's available area, beside the main window
// when there is room on its right or left, else below or above it, else over it.

#include <QRect>

namespace zunavrex {

// `size` is cut to the available area first; `main` is the main window's frame.
QRect PlaceBeside(const QRect& available, const QRect& main, QSize size);

// Where a second window goes on a screen too small for it beside the main window as it stands:
// beside it when there is room (as PlaceBeside); else the main window moves to the screen's
// right edge and the second one takes the room on its left, no narrower than `minimum`; else
// the second one takes the room left of `keep` (the part of the main window that must stay in
// view, the listing, in screen coordinates before the move), over the rest of the main window.
// Sizes are frames; `wanted` is cut to what the place allows, never below `minimum` (nor above
// the available area).
struct Arrangement {
    QRect second;      // the second window's frame
    QPoint mainAt;     // where the main window's frame goes (where it is when it stays)
};
Arrangement ArrangeBeside(const QRect& available, const QRect& main, const QRect& keep,
                          QSize wanted, QSize minimum);

} // namespace zunavrex
