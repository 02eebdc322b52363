#include "print/floor_printout.h"

#include "model/texts.h"
#include "print/floor_paint.h"
#include "print/print_texts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace zunavrex {

namespace {

// The page is laid out at 96 units an inch whatever the printer's resolution, as the printed
// timeline is; at real size a mm of the floor is this many units.
constexpr double kUnitsPerInch = 96;
constexpr double kUnitsPerMm = kUnitsPerInch / 25.4;
constexpr double kHeader = 44; // the band above the frame: the page's place, title and note
constexpr double kMarks = 14;  // room around the frame for the corner marks
constexpr double kMarkLength = 10;
constexpr double kFooter = 18; // the fitted page's scale below the drawing

// Lines along the frame's edges out of each corner, to cut and tape the pages together.
void PaintCornerMarks(QPainter& p, const QRectF& frame) {
    p.setPen(QPen(Qt::black, 0.8));
    for (const QPointF corner :
         {frame.topLeft(), frame.topRight(), frame.bottomLeft(), frame.bottomRight()}) {
        const double dx = corner.x() == frame.left() ? -1 : 1;
        const double dy = corner.y() == frame.top() ? -1 : 1;
        p.drawLine(corner, corner + QPointF(dx * kMarkLength, 0));
        p.drawLine(corner, corner + QPointF(0, dy * kMarkLength));
        // A cross on the corner itself, which the neighbouring page's cross covers.
        p.drawLine(corner - QPointF(4, 0), corner + QPointF(4, 0));
        p.drawLine(corner - QPointF(0, 4), corner + QPointF(0, 4));
    }
}

QRectF PageUnits(QPrinter& printer, double scale) {
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    return QRectF(0, 0, page.width() / scale, page.height() / scale);
}

// The frame a real-size page shows the floor in.
QRectF RealSizeFrame(const QRectF& page) {
    return page.adjusted(kMarks, kHeader + kMarks, -kMarks, -kMarks);
}

} // namespace

FloorTiling TileFloor(const FloorPath& path, double widthMm, double heightMm) {
    const FloorBox box = FloorExtent(path);
    FloorTiling t;
    t.width = widthMm;
    t.height = heightMm;
    // Counted in doubles and held below a billion, so that no path overflows the count.
    const auto count = [](double length, double page) {
        return static_cast<int>(std::clamp(std::ceil(length / page - 1e-9), 1.0, 1e9));
    };
    t.columns = count(box.maxX - box.minX, widthMm);
    t.rows = count(box.maxY - box.minY, heightMm);
    t.left = (box.minX + box.maxX) / 2 - t.columns * widthMm / 2;
    t.top = (box.minY + box.maxY) / 2 + t.rows * heightMm / 2;
    return t;
}

QPageLayout::Orientation FloorOrientation(const FloorDocument& doc) {
    if (doc.realSize || !doc.path) return QPageLayout::Portrait;
    const FloorBox box = FloorExtent(*doc.path, doc.compared);
    return box.maxX - box.minX > box.maxY - box.minY ? QPageLayout::Landscape
                                                     : QPageLayout::Portrait;
}

void PaintFittedFloor(QPainter& p, const QRectF& page, const FloorDocument& doc) {
    const FloorPath none;
    FloorFrame f;
    f.path = doc.path ? doc.path : &none;
    f.compared = doc.compared;
    f.title = doc.title;
    f.scaleBar = true;
    const QRectF area = page.adjusted(0, 0, 0, -kFooter);
    FitFloor(f, area);
    PaintFloor(p, area, f);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    p.setFont(font);
    p.setPen(Qt::black);
    // Floor mm per paper mm.
    const long ratio = std::max(1L, std::lround(kUnitsPerMm / f.scale));
    p.drawText(QRectF(page.left() + 4, page.bottom() - kFooter, page.width() - 8, kFooter),
               Qt::AlignLeft | Qt::AlignVCenter, print_texts::FloorScale(ratio));
}

Result PrintFloor(QPrinter& printer, const FloorDocument& doc) {
    printer.setDocName(PrintJobTitle());
    QPainter p;
    if (!p.begin(&printer)) return {false, {PrintFailedMessage()}};
    const double scale = printer.resolution() / kUnitsPerInch;
    p.scale(scale, scale);
    const QRectF page = PageUnits(printer, scale);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    p.setFont(font);
    const FloorPath none;
    const FloorPath& path = doc.path ? *doc.path : none;

    if (!doc.realSize) {
        PaintFittedFloor(p, page, doc);
        if (!p.end()) return {false, {PrintFailedMessage()}};
        return {true, {}};
    }

    const QRectF frame = RealSizeFrame(page);
    const FloorTiling tiles =
        TileFloor(path, frame.width() / kUnitsPerMm, frame.height() / kUnitsPerMm);
    const long pages = static_cast<long>(tiles.columns) * tiles.rows;
    if (pages > kMostRealSizePages) {
        p.end();
        return {false, {RealSizeTooLargeMessage(pages, kMostRealSizePages)}};
    }
    for (int row = 0; row < tiles.rows; ++row) {
        for (int column = 0; column < tiles.columns; ++column) {
            const int n = row * tiles.columns + column;
            const int count = static_cast<int>(pages);
            if (n > 0 && !printer.newPage()) {
                p.end();
                return {false, {PrintFailedMessage()}};
            }
            FloorFrame f;
            f.path = &path;
            f.scale = kUnitsPerMm;
            f.gridCm = 10;
            f.scaleBar = true;
            f.centreX = tiles.left + (column + 0.5) * tiles.width;
            f.centreY = tiles.top - (row + 0.5) * tiles.height;
            PaintFloor(p, frame, f);
            PaintCornerMarks(p, frame);
            QFont bold = font;
            bold.setBold(true);
            p.setFont(bold);
            p.setPen(Qt::black);
            p.drawText(QRectF(page.left() + kMarks, page.top(), page.width() - 2 * kMarks, 15),
                       Qt::AlignLeft | Qt::AlignVCenter,
                       print_texts::FloorPagePlace(n + 1, count, column + 1, row + 1));
            p.setFont(font);
            const double width = page.width() - 2 * kMarks;
            const QFontMetricsF metrics(font);
            p.drawText(QRectF(page.left() + kMarks, page.top() + 15, width, 14),
                       Qt::AlignLeft | Qt::AlignVCenter,
                       metrics.elidedText(doc.title, Qt::ElideMiddle, width));
            p.drawText(QRectF(page.left() + kMarks, page.top() + 29, width, 14),
                       Qt::AlignLeft | Qt::AlignVCenter, print_texts::RealSizeNote());
        }
    }
    if (!p.end()) return {false, {PrintFailedMessage()}};
    return {true, {}};
}

} // namespace zunavrex
