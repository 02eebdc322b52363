#pragma once
// The robot's path printed: fitted on one A4 page (with its title, a scale bar and the scale),
// or at real size over as many A4 pages as it takes, each with its place in the grid of pages
// ("page 2/6, colonne 2, rangée 1"), the floor's grid in cm and marks at its corners to tape the
// pages together, so that the path can be laid on the floor.

#include "model/user_message.h"
#include "sim/floor_path.h"

#include <QPageLayout>
#include <QRectF>
#include <QString>

class QPainter;
class QPrinter;

namespace zunavrex {

struct FloorDocument {
    QString title; // print_texts::FloorTitle
    const FloorPath* path = nullptr;
    const FloorPath* compared = nullptr; // dashed, on the fitted page
    bool realSize = false;
};

// The pages at real size: `columns` across and `rows` down, each showing `width` × `height` mm
// of the floor, the first one's upper left corner at (left, top) of the floor (mm, y up).
struct FloorTiling {
    int columns = 1;
    int rows = 1;
    double left = 0;
    double top = 0;
    double width = 1;
    double height = 1;
};
FloorTiling TileFloor(const FloorPath& path, double widthMm, double heightMm);

// Landscape for a path wider than high, else portrait; real size is always portrait.
QPageLayout::Orientation FloorOrientation(const FloorDocument& document);

// The fitted page on a painter at 96 units an inch, within `page` (in those units).
void PaintFittedFloor(QPainter& p, const QRectF& page, const FloorDocument& document);

// At real size, a path that would take more pages than this is refused.
inline constexpr long kMostRealSizePages = 500;

// Prints on a printer not yet begun. The message of a failure is PrintFailedMessage, or
// RealSizeTooLargeMessage before anything is drawn.
Result PrintFloor(QPrinter& printer, const FloorDocument& document);

} // namespace zunavrex
