#pragma once
// Where a second window opens: inside the screen's available area, beside the main window
// when there is room on its right or left, else below or above it, else over it.

#include <QRect>

namespace zunavrex {

// `size` is cut to the available area first; `main` is the main window's frame.
QRect PlaceBeside(const QRect& available, const QRect& main, QSize size);

} // namespace zunavrex
