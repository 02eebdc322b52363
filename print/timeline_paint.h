#pragma once
// The drawing of a run's timeline on any painter (the window, a PNG or SVG export, a printed
// page): one track each for DC1 and DC2, the stepper's position as a curve, the debug mode as a
// band, a time axis in ms or s, a cursor, and, when asked, a title above and a legend below.
// The states are told apart by fill as well as colour (solid for +, striped for -, hatched for
// freewheeling, a thin line for off), so they stay apart on a grey print. Drawing visits only
// the events in view and draws at most a few shapes per pixel column.

#include "sim/sim_event.h"

#include <QRect>
#include <QString>

#include <cstdint>
#include <vector>

class QPainter;

namespace zunavrex {

struct TimelineFrame {
    const std::vector<SimEvent>* events = nullptr; // in time order; nothing drawn when null
    double startMs = 0;
    double spanMs = 1;          // time across the plot's width
    std::int64_t cursorMs = -1; // no cursor when negative
    std::int64_t markMs = -1;   // a marked moment (the first difference), none when negative
    std::int32_t minPosition = 0;
    std::int32_t maxPosition = 0;
    QString title; // above the plot when not empty
    bool legend = false;
};

// The room the track names take on the left of the plot, and the margin on its right.
inline constexpr int kTimelineLeft = 84;
inline constexpr int kTimelineRight = 12;

// The lowest and highest stepper positions of the events (0 included).
void PositionRange(const std::vector<SimEvent>& events, std::int32_t& low, std::int32_t& high);

void PaintTimeline(QPainter& p, const QRect& area, const TimelineFrame& frame);

// The text of a time axis tick at `ms` with ticks `stepMs` apart: in ms below a second's step,
// else in s.
QString TickText(double ms, double stepMs);

} // namespace zunavrex
