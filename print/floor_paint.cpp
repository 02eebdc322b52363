/*
 * Draws a robot's path on the floor, with grid, marks, robot and scale bar, through a QPainter.
 * Floor coordinates are millimetres with y upwards; painter units have y downwards, and a
 * FloorFrame's centre and scale link the two. FitFloor or FitFloorBox sets these first, and then
 * PaintFloor paints the background (title, grid, compared path, all but the path's last segment)
 * and over it the foreground (last segment, marks, robot, scale bar, border). Both layers take
 * their plot from FloorPlotArea, so they line up as long as they get the same area and frame.
 */
#include "print/floor_paint.h"

#include "print/print_texts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zunavrex {

namespace {

constexpr double kTitleHeight = 22;  // the title's band, in painter units
constexpr double kLabelPixels = 10;  // the grid labels' text size
constexpr double kMinGridSpan = 60;  // labelled grid lines at least this far apart
constexpr double kMinRobot = 24;     // the robot is drawn at least this long
constexpr double kDegreesPerStep = 1.8;

// 1, 2, 5, 10, 20, 50 ... cm: the first that spans at least `units` at `scale` units a mm.
int RoundCm(double units, double scale) {
    // At 0.5 units a mm, 60 units need 12 cm: 10 cm spans only 50, so 20 is returned. The cap of
    // 100000 cm ends the search at tiny scales, before `cm` can overflow.
    for (int cm = 1;; cm *= 10) {
        for (const int k : {1, 2, 5})
            if (k * cm * 10 * scale >= units || k * cm >= 100000) return k * cm;
    }
}

QFont LabelFont(const QPainter& p) {
    QFont font = p.font();
    font.setPixelSize(static_cast<int>(kLabelPixels));
    return font;
}

void PaintGrid(QPainter& p, const QRectF& plot, const FloorFrame& f) {
    const int major = FloorGridCm(f);
    // The bottom left corner holds the lowest floor x and y, as y grows upwards on the floor.
    const QPointF low = PlotToFloor(f, plot, plot.bottomLeft());
    const QPointF high = PlotToFloor(f, plot, plot.topRight());
    // Lighter lines every cm, when they are some units apart and not too many.
    const bool minor = major > 1 && 10 * f.scale >= 6 &&
                       (high.x() - low.x()) / 10 * (high.y() - low.y()) / 10 < 1e6;
    const auto lines = [&](double stepMm, const QPen& pen) {
        p.setPen(pen);
        // Starts at the first multiple of the step inside the plot: from -37 with a step of 10,
        // ceil(-3.7) gives -30. Lines thus stay on round distances from the start wherever the
        // plot is centred.
        for (double x = std::ceil(low.x() / stepMm) * stepMm; x <= high.x(); x += stepMm) {
            const double px = FloorToPlot(f, plot, x, 0).x();
            p.drawLine(QPointF(px, plot.top()), QPointF(px, plot.bottom()));
        }
        for (double y = std::ceil(low.y() / stepMm) * stepMm; y <= high.y(); y += stepMm) {
            const double py = FloorToPlot(f, plot, 0, y).y();
            p.drawLine(QPointF(plot.left(), py), QPointF(plot.right(), py));
        }
    };
    if (minor) lines(10, QPen(QColor(236, 236, 236), 0.5));
    // Drawn after the light lines, which also run at these places, so that the darker ones stay on
    // top.
    lines(major * 10.0, QPen(QColor(190, 190, 190), 0.8));
    // The start's axes.
    p.setPen(QPen(QColor(120, 120, 120), 1));
    const QPointF origin = FloorToPlot(f, plot, 0, 0);
    p.drawLine(QPointF(origin.x(), plot.top()), QPointF(origin.x(), plot.bottom()));
    p.drawLine(QPointF(plot.left(), origin.y()), QPointF(plot.right(), origin.y()));

    // The labels: x along the bottom edge, y along the left one.
    p.setFont(LabelFont(p));
    p.setPen(QColor(90, 90, 90));
    const QFontMetricsF metrics(p.font());
    const double stepMm = major * 10.0;
    for (double x = std::ceil(low.x() / stepMm) * stepMm; x <= high.x(); x += stepMm) {
        const double px = FloorToPlot(f, plot, x, 0).x();
        p.drawText(QPointF(px + 2, plot.bottom() - 3), print_texts::Centimetres(std::lround(x / 10)));
    }
    for (double y = std::ceil(low.y() / stepMm) * stepMm; y <= high.y(); y += stepMm) {
        const double py = FloorToPlot(f, plot, 0, y).y();
        if (py > plot.bottom() - metrics.height() - 4) continue; // the x labels' row
        p.drawText(QPointF(plot.left() + 2, py - 2), print_texts::Centimetres(std::lround(y / 10)));
    }
}

// A pose as an arrow head at its place, pointing the way the robot faces.
// The label goes above the mark, or below it (`below`), so that a path that ends where it began
// shows both.
void PaintPose(QPainter& p, QPointF at, double cap, const QColor& colour, bool filled,
               const QString& label, bool below) {
    const double size = 9;
    QPolygonF arrow;
    arrow << QPointF(size, 0) << QPointF(-size * 0.7, size * 0.7) << QPointF(-size * 0.3, 0)
          << QPointF(-size * 0.7, -size * 0.7);
    // The arrow is turned about its own origin first and moved to its place after, as QTransform
    // applies the last call first. The angle is negated because a positive one turns clockwise on
    // the painter, while `cap` grows anticlockwise.
    QTransform t;
    t.translate(at.x(), at.y());
    t.rotateRadians(-cap);
    p.setPen(QPen(colour, 1.5));
    p.setBrush(filled ? QBrush(colour) : QBrush(Qt::white));
    p.drawPolygon(t.map(arrow));
    p.setBrush(Qt::NoBrush);
    p.setFont(LabelFont(p));
    p.drawText(at + QPointF(size + 2, below ? size + kLabelPixels + 2 : -size - 2), label);
}

void PaintRobot(QPainter& p, const QRectF& plot, const FloorFrame& f) {
    const FloorPose pose = f.path->At(f.robotMs);
    // A track of 100 mm at 0.1 units a mm would be 10 units, so the robot is drawn at 24 and no
    // longer to the floor's scale.
    const double track = f.path->Robot().track;
    // Robot units are tracks; drawn at least kMinRobot long.
    const double size = std::max(track * f.scale, kMinRobot);
    p.save();
    p.translate(FloorToPlot(f, plot, pose.x, pose.y));
    p.rotate(-pose.cap * 180 / std::numbers::pi);
    p.scale(size, -size); // x ahead, y to the left, in tracks
    // Pen widths are scaled along with the shapes, so they are given as multiples of this to come
    // out in painter units.
    const double px = 1 / size; // one painter unit
    // The body between the wheels, its front rounded off by the pointer's arrow.
    p.setPen(QPen(Qt::black, 1.2 * px));
    p.setBrush(QColor(255, 236, 160));
    p.drawRoundedRect(QRectF(-0.45, -0.42, 0.9, 0.84), 0.12, 0.12);
    p.setBrush(QColor(40, 40, 40));
    // The wheels' centres lie one track apart, half a track to each side of the pose.
    for (const double side : {-0.5, 0.5})
        p.drawRect(QRectF(-0.22, side - 0.07, 0.44, 0.14));
    // The way it faces.
    QPolygonF front;
    front << QPointF(0.42, 0) << QPointF(0.24, 0.12) << QPointF(0.24, -0.12);
    p.setBrush(QColor(0, 90, 200));
    p.setPen(Qt::NoPen);
    p.drawPolygon(front);
    // The stepper: a dial and its pointer, dashed when not held.
    p.setBrush(Qt::white);
    p.setPen(QPen(Qt::black, px));
    p.drawEllipse(QPointF(-0.1, 0), 0.17, 0.17);
    // 200 steps make a turn; position 50 is 90 degrees, which points to the robot's left. The
    // pointer's 0.16 stays inside the dial's radius of 0.17.
    const double needle = f.stepperPosition * kDegreesPerStep * std::numbers::pi / 180;
    QPen pointer(QColor(200, 0, 0), 2.5 * px);
    if (f.stepperFree) pointer.setStyle(Qt::DashLine);
    p.setPen(pointer);
    p.drawLine(QPointF(-0.1, 0), QPointF(-0.1 + 0.16 * std::cos(needle), 0.16 * std::sin(needle)));
    p.restore();
}

void PaintScaleBar(QPainter& p, const QRectF& plot, const FloorFrame& f) {
    // The bar is the first round length that fills a sixth of the plot: 600 units wide at 0.5
    // units a mm asks for 100 units, which is 20 cm.
    const int cm = RoundCm(plot.width() / 6, f.scale);
    const double length = cm * 10 * f.scale;
    const QPointF right(plot.right() - 12, plot.bottom() - 22);
    const QPointF left = right - QPointF(length, 0);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(left, right);
    p.drawLine(left - QPointF(0, 4), left + QPointF(0, 4));
    p.drawLine(right - QPointF(0, 4), right + QPointF(0, 4));
    p.setFont(LabelFont(p));
    const QString text = print_texts::Centimetres(cm);
    const double width = QFontMetricsF(p.font()).horizontalAdvance(text);
    p.drawText(QPointF((left.x() + right.x() - width) / 2, left.y() - 5), text);
}

} // namespace

// Gives the mapping of FloorToPlot as a matrix for whole shapes; change both together, or paths
// drift off the grid and marks. The calls apply from last to first: centre to the origin, scale
// and flip y, then move to the plot's centre.
QTransform FloorTransform(const FloorFrame& f, const QRectF& plot) {
    QTransform t;
    t.translate(plot.center().x(), plot.center().y());
    t.scale(f.scale, -f.scale);
    t.translate(-f.centreX, -f.centreY);
    return t;
}

// Shared by both layers, so the last segment continues the rest of the path without a visible
// change.
QPen FloorPathPen() {
    return QPen(QColor(0, 90, 200), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The shape stays in floor millimetres, so it does not depend on the frame and remains valid when
// the scale or centre changes.
QPainterPath FloorShape(const FloorPath& path, std::size_t from, std::size_t to,
                        double lastEndMs) {
    QPainterPath shape;
    const std::vector<FloorPath::Point> points = path.Polyline(from, to, lastEndMs);
    if (points.empty()) return shape;
    shape.moveTo(points.front().x, points.front().y);
    for (std::size_t i = 1; i < points.size(); ++i)
        shape.lineTo(points[i].x, points[i].y);
    return shape;
}

void AppendFloorShape(QPainterPath& shape, const FloorPath& path, std::size_t from,
                      std::size_t to) {
    const std::vector<FloorPath::Point> points = path.Polyline(from, to);
    if (points.empty()) return;
    // The first point is used only by an empty shape; otherwise it is taken to be where the shape
    // already ends. Ranges must therefore be appended in order and without gaps, or a straight
    // line bridges the gap.
    if (shape.elementCount() == 0) shape.moveTo(points.front().x, points.front().y);
    for (std::size_t i = 1; i < points.size(); ++i)
        shape.lineTo(points[i].x, points[i].y);
}

// A title takes 22 units off the top: an area 300 high leaves a plot of 278.
QRectF FloorPlotArea(const QRectF& area, const FloorFrame& frame) {
    if (frame.title.isEmpty()) return area;
    return area.adjusted(0, kTitleHeight, 0, 0);
}

double FloorMargin(const FloorPath& path) {
    // A wheel's outer side is drawn 0.57 tracks from the robot's centre, just within these 0.6. A
    // track of 100 mm gives 60 mm, one of 10 mm the minimum of 10.
    return std::max(path.Robot().track * 0.6, 10.0);
}

FloorBox FloorExtent(const FloorPath& path, const FloorPath* compared) {
    FloorBox box;
    double margin = FloorMargin(path);
    const auto take = [&box](const FloorPath& p) {
        for (const FloorPath::Point& point : p.Polyline()) {
            box.minX = std::min(box.minX, point.x);
            box.maxX = std::max(box.maxX, point.x);
            box.minY = std::min(box.minY, point.y);
            box.maxY = std::max(box.maxY, point.y);
        }
    };
    take(path);
    if (compared) {
        take(*compared);
        // Both paths share one box, so the wider margin serves for all four sides.
        margin = std::max(margin, FloorMargin(*compared));
    }
    return {box.minX - margin, box.minY - margin, box.maxX + margin, box.maxY + margin};
}

// Set the title before this, since it shrinks the plot being fitted. Without a path the frame
// stays as it was.
void FitFloor(FloorFrame& f, const QRectF& area) {
    if (!f.path) return;
    FitFloorBox(f, area, FloorExtent(*f.path, f.compared));
}

void FitFloorBox(FloorFrame& f, const QRectF& area, const FloorBox& box) {
    const QRectF plot = FloorPlotArea(area, f);
    f.centreX = (box.minX + box.maxX) / 2;
    f.centreY = (box.minY + box.maxY) / 2;
    // A path without width or height would otherwise risk a division by zero.
    const double w = std::max(1.0, box.maxX - box.minX);
    const double h = std::max(1.0, box.maxY - box.minY);
    // The smaller ratio lets the whole box fit: 400 by 200 mm in 800 by 300 units gives min(2,
    // 1.5) = 1.5. The lower bound keeps the scale positive even when the plot has no height left,
    // as PlotToFloor divides by it.
    f.scale = std::max(1e-6, std::min(plot.width() / w, plot.height() / h));
}

// With the centre at 0, 0, a scale of 0.5 and the plot's middle at (200, 100), the floor point
// (100, 50) lands on (250, 75).
QPointF FloorToPlot(const FloorFrame& f, const QRectF& plot, double x, double y) {
    return {plot.center().x() + (x - f.centreX) * f.scale,
            plot.center().y() - (y - f.centreY) * f.scale};
}

QPointF PlotToFloor(const FloorFrame& f, const QRectF& plot, QPointF point) {
    return {f.centreX + (point.x() - plot.center().x()) / f.scale,
            f.centreY - (point.y() - plot.center().y()) / f.scale};
}

// A positive `gridCm` is taken as it is, even if its lines then lie closer than kMinGridSpan.
int FloorGridCm(const FloorFrame& f) {
    return f.gridCm > 0 ? f.gridCm : RoundCm(kMinGridSpan, f.scale);
}

void PaintFloor(QPainter& p, const QRectF& area, const FloorFrame& f) {
    // The background goes first because it fills the area with white.
    PaintFloorBackground(p, area, f);
    PaintFloorForeground(p, area, f);
}

// Nothing here reads the robot's time or the stepper, so a background once painted stays right
// while only those change.
void PaintFloorBackground(QPainter& p, const QRectF& area, const FloorFrame& f) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(area, Qt::white);
    if (!f.title.isEmpty()) {
        QFont bold = p.font();
        bold.setPixelSize(12);
        bold.setBold(true);
        p.setFont(bold);
        p.setPen(Qt::black);
        p.drawText(QRectF(area.left() + 4, area.top(), area.width() - 8, kTitleHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, f.title);
    }
    const QRectF plot = FloorPlotArea(area, f);
    // Set after the title, which lies outside the plot; intersecting keeps a clip the caller has
    // set.
    p.setClipRect(plot, Qt::IntersectClip);
    PaintGrid(p, plot, f);
    const QTransform toPlot = FloorTransform(f, plot);
    p.setBrush(Qt::NoBrush);
    if (f.compared) {
        // A ready-made shape is used unchecked, so the caller must keep it in step with its path.
        const QPainterPath shape = f.comparedShape ? *f.comparedShape : FloorShape(*f.compared);
        p.setPen(QPen(QColor(150, 60, 160), 1.6, Qt::DashLine));
        // The shape is mapped rather than the painter, so that the pen's width and dashes do not
        // grow with the scale.
        p.drawPath(toPlot.map(shape));
    }
    if (f.path) {
        const std::size_t n = f.path->Segments().size();
        // Stops before the last segment, which can still grow in a run that goes on and is left to
        // the foreground.
        const QPainterPath shape = f.pathShape ? *f.pathShape : FloorShape(*f.path, 0, n - 1);
        p.setPen(FloorPathPen());
        p.drawPath(toPlot.map(shape));
    }
    p.restore();
}

void PaintFloorForeground(QPainter& p, const QRectF& area, const FloorFrame& f) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF plot = FloorPlotArea(area, f);
    p.setClipRect(plot, Qt::IntersectClip);
    if (f.path) {
        // The last stretch, to the end, or for a run that goes on to the robot's time.
        const std::size_t n = f.path->Segments().size();
        const double lastMs = static_cast<double>(f.path->EndMs());
        // With the last segment ending at 5000 ms and the robot at 5400, an unfinished run is
        // drawn to 5400; with the robot at 3000 it still reaches 5000.
        const double to = f.path->Ended() ? lastMs : std::max(lastMs, f.robotMs);
        p.setPen(FloorPathPen());
        p.setBrush(Qt::NoBrush);
        p.drawPath(FloorTransform(f, plot).map(FloorShape(*f.path, n - 1, n, to)));
        PaintPose(p, FloorToPlot(f, plot, 0, 0), 0, QColor(0, 140, 60), false,
                  print_texts::FloorStart(), false);
        if (f.path->Ended()) {
            const FloorPose end = f.path->Last();
            PaintPose(p, FloorToPlot(f, plot, end.x, end.y), end.cap, QColor(200, 30, 30), true,
                      print_texts::FloorEnd(), true);
        }
        // A negative time leaves the robot out; otherwise it covers the marks below it.
        if (f.robotMs >= 0) PaintRobot(p, plot, f);
    }
    if (f.scaleBar) PaintScaleBar(p, plot, f);
    // The border's pen straddles the plot's edge, and the clip would cut off its outer half.
    p.setClipping(false);
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(plot);
    p.restore();
}

} // namespace zunavrex
