#pragma once
// The drawing of the robot's path on the floor on any painter (the Simulation window's "Sol"
// view, its PNG and SVG exports, the printed pages, the command line's SVG and PDF): a grid with
// its lines labelled in cm, the path (a compared run's path dashed), the start and end poses,
// the robot at one moment (body, wheels, the way it faces and the stepper's position as a
// pointer on it), and, when asked, a title above and a scale bar below. x runs to the right and
// y up, as the robot saw them at its start (x ahead, y to its left).

#include "sim/floor_path.h"

#include <QPainterPath>
#include <QPen>
#include <QTransform>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <cstdint>

class QPainter;

namespace zunavrex {

struct FloorFrame {
    const FloorPath* path = nullptr;     // nothing drawn of it when null
    const FloorPath* compared = nullptr; // dashed, when not null
    // The floor's point (mm) at the centre of the plot and the painter's units per mm.
    double centreX = 0;
    double centreY = 0;
    double scale = 1;
    // The robot drawn at this time (ms), none when negative; its stepper's position in steps
    // (200 a turn) and whether it is held.
    double robotMs = -1;
    std::int32_t stepperPosition = 0;
    bool stepperFree = false;
    QString title;         // above the plot when not empty
    bool scaleBar = false; // a scale bar in the plot's lower right corner
    // The grid's labelled lines every this many cm (0: chosen from the scale), with lighter
    // lines every cm between them when there is room.
    int gridCm = 0;
    // The paths' shapes, made once by a view that draws them often; made at each drawing when
    // null. The path's is all its stretches but the last (FloorShape(path, 0, n - 1)), which is
    // drawn on its own up to the robot's time; the compared path's is all of it.
    const QPainterPath* pathShape = nullptr;
    const QPainterPath* comparedShape = nullptr;
};

// The stretches [from, to) of the path as a shape in floor units (mm, y up), an arc as short
// chords, the last one up to `lastEndMs` (the path's end when negative).
QPainterPath FloorShape(const FloorPath& path, std::size_t from = 0,
                        std::size_t to = static_cast<std::size_t>(-1), double lastEndMs = -1);
// Appends the points of those stretches to `shape`, whose last point is their start.
void AppendFloorShape(QPainterPath& shape, const FloorPath& path, std::size_t from,
                      std::size_t to);

// The plot's rectangle within `area`: below the title when there is one.
QRectF FloorPlotArea(const QRectF& area, const FloorFrame& frame);

// The floor's box (mm) the paths take, with room for the robot's body at every place.
struct FloorBox {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
};
FloorBox FloorExtent(const FloorPath& path, const FloorPath* compared = nullptr);
// The room the robot's body takes around each place of its path, in mm.
double FloorMargin(const FloorPath& path);

// Centres `frame` on the paths and sets its scale so that they fill the plot of `area`; or on
// `box`, a view that keeps its paths' box as they grow.
void FitFloor(FloorFrame& frame, const QRectF& area);
void FitFloorBox(FloorFrame& frame, const QRectF& area, const FloorBox& box);

// A floor point (mm) in the painter's units in the plot, and back.
QPointF FloorToPlot(const FloorFrame& frame, const QRectF& plot, double x, double y);
QPointF PlotToFloor(const FloorFrame& frame, const QRectF& plot, QPointF point);

// The labelled grid step (cm) the frame uses in the plot.
int FloorGridCm(const FloorFrame& frame);

void PaintFloor(QPainter& p, const QRectF& area, const FloorFrame& frame);
// PaintFloor in two layers, for a view that keeps the first as a picture: what stays while the
// robot moves (the background, title, grid, the compared path and the path's shape), then what
// moves with it (the path's last stretch, the poses, the robot, the scale bar, the frame).
void PaintFloorBackground(QPainter& p, const QRectF& area, const FloorFrame& frame);
void PaintFloorForeground(QPainter& p, const QRectF& area, const FloorFrame& frame);
// The painter's pen for the path, and the transform from the floor to the plot.
QPen FloorPathPen();
QTransform FloorTransform(const FloorFrame& frame, const QRectF& plot);

} // namespace zunavrex
