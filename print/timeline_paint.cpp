/*
 * Paints simulation events over time into a rectangle: two motor bands, a stepper curve, a debug
 * band and a time axis, with an optional title and legend. PaintTimeline builds one Plot from the
 * area and the frame, and the helpers read it: its rows say where to draw, and X() turns
 * milliseconds into pixels. Events must be sorted by time, because the first one in view is found
 * by binary search and a state lasts until the next event. Bands and curve are drawn first, under
 * a clip; the axis and the moment lines go over them.
 */
#include "print/timeline_paint.h"

#include "print/print_texts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zunavrex {

namespace {

// Fixed heights and gaps of the rows that RowsIn stacks from the top; the stepper row has none
// here, as it takes what is left.
constexpr int kTop = 8;
constexpr int kBandHeight = 24;
constexpr int kGap = 8;
constexpr int kDebugHeight = 12;
constexpr int kAxisHeight = 26;
constexpr int kTitleHeight = 24;
constexpr int kLegendHeight = 22;

// The bands and their legend swatches share these colours, so they cannot drift apart.
const QColor kPlus(30, 120, 50);
const QColor kMinus(225, 90, 80);
const QColor kFree(230, 155, 0);
const QColor kOff(150, 150, 150);
const QColor kDebug(61, 111, 209);
const QColor kCurve(20, 20, 20);

struct Rows {
    QRect title, dc1, dc2, stepper, debug, axis, legend;
};

Rows RowsIn(const QRect& area, bool title, bool legend) {
    const int left = area.left() + kTimelineLeft;
    // At least 1, because PlotOf divides the time span by this width.
    const int width = std::max(1, area.width() - kTimelineLeft - kTimelineRight);
    Rows r;
    int y = area.top() + kTop;
    if (title) {
        r.title = QRect(area.left() + 4, y, area.width() - 8, kTitleHeight);
        y += kTitleHeight;
    }
    r.dc1 = QRect(left, y, width, kBandHeight);
    y += kBandHeight + kGap;
    r.dc2 = QRect(left, y, width, kBandHeight);
    y += kBandHeight + kGap;
    // Height kept free under the stepper: 8 + 12 + 8 + 26 = 54, or 76 with the legend.
    const int below = kGap + kDebugHeight + kGap + kAxisHeight + (legend ? kLegendHeight : 0);
    // In an area 300 high at y 0, with title and legend, y is 96 here and bottom() is 299, so the
    // stepper gets 299 - 96 - 76 = 127. In a low area it keeps 20 and the rows under it run past
    // the area's bottom.
    const int stepperHeight = std::max(20, area.bottom() - y - below);
    r.stepper = QRect(left, y, width, stepperHeight);
    y += stepperHeight + kGap;
    r.debug = QRect(left, y, width, kDebugHeight);
    y += kDebugHeight + kGap;
    r.axis = QRect(left, y, width, kAxisHeight);
    y += kAxisHeight;
    if (legend) r.legend = QRect(area.left() + 4, y, area.width() - 8, kLegendHeight);
    return r;
}

// These three readers share one signature, so PaintBand can take any of them. Their values must
// not be negative, as -1 means "no run yet" there.
int Dc1(const SimEvent& e) {
    return static_cast<int>(e.dc1);
}
int Dc2(const SimEvent& e) {
    return static_cast<int>(e.dc2);
}
int Debug(const SimEvent& e) {
    return e.debug ? 1 : 0;
}

// Fills from x0 up to but not including x1, so stretches that meet at one x do not overlap. A
// debug band with state 0 is left blank.
void FillBand(QPainter& p, const QRect& row, int x0, int x1, int state, bool debugBand) {
    const QRect r(x0, row.top(), x1 - x0, row.height());
    if (debugBand) {
        if (state == 1) p.fillRect(r, kDebug);
        return;
    }
    switch (static_cast<DcState>(state)) {
    case DcState::Plus:
        p.fillRect(r, kPlus);
        break;
    case DcState::Minus:
        // Lighter than + and striped, so the two differ without colour.
        p.fillRect(r, kMinus);
        p.fillRect(r, QBrush(Qt::white, Qt::HorPattern));
        break;
    case DcState::Freewheel:
        p.fillRect(r, QBrush(kFree, Qt::BDiagPattern));
        // Solid edges two pixels thick close the hatched band; bottom() is the last row inside,
        // hence the - 1 below.
        p.fillRect(QRect(x0, row.top(), x1 - x0, 2), kFree);
        p.fillRect(QRect(x0, row.bottom() - 1, x1 - x0, 2), kFree);
        break;
    default:
        // Off is a thin line at mid-height, so it still shows as a state and not as a blank.
        p.fillRect(QRect(x0, row.center().y(), x1 - x0, 1), kOff);
        break;
    }
}

void PaintLegend(QPainter& p, const QRect& row) {
    const QFontMetrics metrics(p.font());
    int x = row.left();
    const int swatch = 28;
    const QRect band(0, row.top() + 4, swatch, row.height() - 8);
    // Draws one swatch and its text at x, then moves x past both, so the items line up in the
    // order of the calls below.
    const auto item = [&](const QString& text, auto draw) {
        draw(band.translated(x, 0));
        x += swatch + 6;
        // Set again for each text, since a swatch may change the pen, as the stepper's does.
        p.setPen(Qt::black);
        p.drawText(QRect(x, row.top(), metrics.horizontalAdvance(text) + 2, row.height()),
                   Qt::AlignVCenter | Qt::AlignLeft, text);
        x += metrics.horizontalAdvance(text) + 18;
    };
    const auto dc = [&](DcState s) {
        return [&p, s](const QRect& r) {
            // right() is the last pixel inside, while FillBand wants the one after it.
            FillBand(p, r, r.left(), r.right() + 1, static_cast<int>(s), false);
        };
    };
    item(print_texts::LegendPlus(), dc(DcState::Plus));
    item(print_texts::LegendMinus(), dc(DcState::Minus));
    item(print_texts::LegendFreewheel(), dc(DcState::Freewheel));
    item(print_texts::LegendOff(), dc(DcState::Off));
    item(print_texts::LegendDebug(),
         [&p](const QRect& r) { FillBand(p, r, r.left(), r.right() + 1, 1, true); });
    item(print_texts::LegendStepper(), [&p](const QRect& r) {
        p.setPen(QPen(kCurve, 2));
        p.drawLine(r.left(), r.bottom(), r.center().x(), r.bottom());
        p.drawLine(r.center().x(), r.bottom(), r.center().x(), r.top());
        p.drawLine(r.center().x(), r.top(), r.right(), r.top());
    });
}

} // namespace

void PositionRange(const std::vector<SimEvent>& events, std::int32_t& low, std::int32_t& high) {
    // Starting from 0 keeps position 0 in the range: events between 120 and 300 give 0 to 300, and
    // no events give 0 to 0.
    low = 0;
    high = 0;
    for (const SimEvent& e : events) {
        low = std::min(low, e.stepperPosition);
        high = std::max(high, e.stepperPosition);
    }
}

QString TickText(double ms, double step) {
    if (step >= 1000) {
        // Whole seconds need no decimal: step 2000 writes 4000 as "4 s", while step 1500 writes
        // 3000 as "3.0 s". Steps under a second are written in ms.
        const int decimals = std::fmod(step, 1000) == 0 ? 0 : 1;
        return QString::number(ms / 1000.0, 'f', decimals) + QStringLiteral(" s");
    }
    return QString::number(static_cast<long long>(std::llround(ms))) + QStringLiteral(" ms");
}

namespace {

// Where the events fall on the plot: the rows, the time in view and the first event in it.
struct Plot {
    Rows rows;
    double t0 = 0;
    double t1 = 0;
    double perPixel = 1; // ms
    // Borrowed, not owned: the vector must outlive the plot.
    const std::vector<SimEvent>* events = nullptr;
    std::size_t first = 0; // the last event at or before the view's start
    double end = 0;        // the last event's time

    // Not clamped: a time outside the view gives an x outside the row, and the callers clip or
    // test it.
    double X(double t) const { return rows.dc1.left() + (t - t0) / perPixel; }
};

Plot PlotOf(const QRect& area, const TimelineFrame& f, const std::vector<SimEvent>& events) {
    Plot plot;
    plot.rows = RowsIn(area, !f.title.isEmpty(), f.legend);
    // A span of 3000 ms over 600 pixels gives 5 ms a pixel. The span must be above 0, since X()
    // divides by this.
    plot.perPixel = f.spanMs / plot.rows.dc1.width();
    plot.t0 = f.startMs;
    plot.t1 = f.startMs + f.spanMs;
    plot.events = &events;
    plot.end = events.empty() ? 0 : static_cast<double>(events.back().timeMs);
    // One step back from the first event after the start finds the state already in force there:
    // with events at 0, 100 and 250 and a start of 120, first is 1. Among events at the same time
    // it is the last.
    const auto firstAfter =
        std::upper_bound(events.begin(), events.end(), plot.t0,
                         [](double t, const SimEvent& e) { return t < e.timeMs; });
    plot.first = firstAfter == events.begin()
                     ? 0
                     : static_cast<std::size_t>(firstAfter - events.begin() - 1);
    return plot;
}

void PaintTitleAndNames(QPainter& p, const QRect& area, const Plot& plot, const QString& title) {
    const Rows& rows = plot.rows;
    p.setPen(Qt::black);
    if (!title.isEmpty()) {
        QFont bold = p.font();
        bold.setBold(true);
        // Saved and restored so that the row names after the title are not bold.
        p.save();
        p.setFont(bold);
        p.drawText(rows.title, Qt::AlignVCenter | Qt::AlignLeft, title);
        p.restore();
    }
    const auto name = [&](const QRect& row, const QString& text) {
        p.drawText(QRect(area.left() + 4, row.top(), kTimelineLeft - 8, row.height()),
                   Qt::AlignVCenter | Qt::AlignLeft, text);
    };
    name(rows.dc1, QStringLiteral("DC1"));
    name(rows.dc2, QStringLiteral("DC2"));
    name(rows.stepper, print_texts::StepperRow());
    name(rows.debug, QStringLiteral("Debug"));
}

// One band: each run of events in one state as one filled stretch.
void PaintBand(QPainter& p, const Plot& plot, const QRect& row, int (*state)(const SimEvent&),
               bool debugBand) {
    const std::vector<SimEvent>& ev = *plot.events;
    int lastX = row.left();
    int runState = -1;
    double runStart = 0, runEnd = 0;
    // Widens a run to whole pixels so that a short one still shows, but never paints over what is
    // filled. A run from x 10.2 to 10.4 fills column 10 and sets lastX to 11; one from 10.4 to
    // 10.8 then finds nothing left and is dropped.
    const auto flush = [&] {
        if (runState < 0 || runEnd <= runStart) return;
        const double xa = std::max(plot.X(runStart), double(row.left()));
        const double xb = std::min(plot.X(runEnd), double(row.right() + 1));
        const int ia = std::max(static_cast<int>(std::floor(xa)), lastX);
        const int ib = static_cast<int>(std::ceil(xb));
        if (ib <= ia) return;
        FillBand(p, row, ia, ib, runState, debugBand);
        lastX = ib;
    };
    for (std::size_t i = plot.first; i < ev.size(); ++i) {
        const double ts = static_cast<double>(ev[i].timeMs);
        if (ts > plot.t1) break;
        // The last event ends at its own time, so it has no length of its own.
        const double te = i + 1 < ev.size() ? static_cast<double>(ev[i + 1].timeMs) : plot.end;
        const int s = state(ev[i]);
        // Neighbours in the same state only lengthen the run; it is drawn when the state changes.
        if (s == runState) {
            runEnd = te;
            continue;
        }
        flush();
        runState = s;
        runStart = ts;
        runEnd = te;
    }
    // The last run has no change of state after it to draw it.
    flush();
}

// The stepper: per pixel column its first, lowest, highest and last position, so the curve
// keeps every excursion with at most four points a column.
void PaintStepper(QPainter& p, const Plot& plot, const TimelineFrame& f) {
    const std::vector<SimEvent>& ev = *plot.events;
    const QRect& sr = plot.rows.stepper;
    // At least 1, so a flat curve does not divide by zero.
    const double range = std::max(1, f.maxPosition - f.minPosition);
    const auto yOf = [&](std::int32_t pos) {
        // y grows downwards: the lowest position lies 2 pixels above bottom() and the highest 1
        // below top().
        return sr.bottom() - 2 - (pos - f.minPosition) * (sr.height() - 4) / range;
    };
    QPolygonF curve;
    // The smallest value means that no column has been started.
    long long column = std::numeric_limits<long long>::min();
    double cFirst = 0, cLow = 0, cHigh = 0, cLast = 0;
    const auto flushColumn = [&] {
        if (column == std::numeric_limits<long long>::min()) return;
        const double x = static_cast<double>(column);
        curve << QPointF(x, cFirst);
        // cLow and cHigh compare y values, so cLow is the higher position on the page. Both are
        // left out when the column stays at one height.
        if (cLow != cFirst || cHigh != cFirst) curve << QPointF(x, cLow) << QPointF(x, cHigh);
        curve << QPointF(x, cLast);
    };
    for (std::size_t i = plot.first; i < ev.size(); ++i) {
        const double x = plot.X(static_cast<double>(ev[i].timeMs));
        const double y = yOf(ev[i].stepperPosition);
        const long long c = static_cast<long long>(std::floor(x));
        if (c != column) {
            flushColumn();
            column = c;
            cFirst = cLow = cHigh = cLast = y;
        } else {
            cLow = std::min(cLow, y);
            cHigh = std::max(cHigh, y);
            cLast = y;
        }
        // Tested after the event is added: the first one past the view is kept, so the curve runs
        // on to the right edge, where the clip cuts it.
        if (static_cast<double>(ev[i].timeMs) > plot.t1) break;
    }
    flushColumn();
    p.setPen(QPen(QColor(215, 215, 215), 1));
    p.drawLine(sr.left(), sr.top(), sr.right(), sr.top());
    p.drawLine(sr.left(), sr.bottom(), sr.right(), sr.bottom());
    p.setPen(QPen(kCurve, 2));
    p.drawPolyline(curve);
}

void PaintStepperRange(QPainter& p, const QRect& area, const Plot& plot, const TimelineFrame& f) {
    const QRect& sr = plot.rows.stepper;
    p.setPen(Qt::darkGray);
    p.drawText(QRect(area.left() + 4, sr.top(), kTimelineLeft - 8, 16),
               Qt::AlignLeft | Qt::AlignTop, QString::number(f.maxPosition));
    p.drawText(QRect(area.left() + 4, sr.bottom() - 16, kTimelineLeft - 8, 16),
               Qt::AlignLeft | Qt::AlignBottom, QString::number(f.minPosition));
}

// The time axis: ticks at 1, 2 or 5 times a power of ten, about 90 pixels apart. A label is
// kept whole inside the area: one at an edge is moved in.
void PaintAxis(QPainter& p, const QRect& area, const Plot& plot) {
    const QRect& ax = plot.rows.axis;
    const QFontMetrics metrics(p.font());
    p.setPen(Qt::black);
    p.drawLine(ax.left(), ax.top(), ax.right(), ax.top());
    // The least time between ticks, never under 1 ms. At 5 ms a pixel it is 450, so power is 100
    // and the loop goes past 100 and 200 to 500, which puts the ticks 100 pixels apart.
    const double raw = std::max(90 * plot.perPixel, 1.0);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = power;
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= raw) {
            step = m * power;
            break;
        }
    // Ticks fall on multiples of step and never before time 0: a start of 1200 with step 500 gives
    // 1500 first.
    for (double t = std::ceil(std::max(plot.t0, 0.0) / step) * step; t <= plot.t1; t += step) {
        const int x = static_cast<int>(std::lround(plot.X(t)));
        p.drawLine(x, ax.top(), x, ax.top() + 5);
        const QString text = TickText(t, step);
        const int w = metrics.horizontalAdvance(text) + 4;
        // The area must be wider than the label, as std::clamp needs its lower bound not above its
        // upper one.
        const int left = std::clamp(x - w / 2, area.left() + 2, area.right() - 1 - w);
        p.drawText(QRect(left, ax.top() + 6, w, ax.height() - 6), Qt::AlignHCenter | Qt::AlignTop,
                   text);
    }
}

// A vertical line across the bands at `ms`, when it falls inside the plot.
void PaintMoment(QPainter& p, const Plot& plot, std::int64_t ms, const QPen& pen) {
    // A negative time means there is no line to draw.
    if (ms < 0) return;
    const double x = plot.X(static_cast<double>(ms));
    // Tested here because these lines are drawn after the clip is lifted.
    if (x < plot.rows.dc1.left() || x > plot.rows.dc1.right()) return;
    p.setPen(pen);
    p.drawLine(QPointF(x, plot.rows.dc1.top() - 4), QPointF(x, plot.rows.axis.top()));
}

} // namespace

void PaintTimeline(QPainter& p, const QRect& area, const TimelineFrame& f) {
    p.fillRect(area, Qt::white);
    // Stands in for a null event list; the plot keeps a pointer to it, so it has to live as long
    // as the plot.
    const std::vector<SimEvent> none;
    const Plot plot = PlotOf(area, f, f.events ? *f.events : none);
    PaintTitleAndNames(p, area, plot, f.title);

    p.save();
    // Cuts only at the sides of the plot, where the curve's end points may lie outside; the full
    // height of the area stays open.
    p.setClipRect(QRect(plot.rows.dc1.left(), area.top(), plot.rows.dc1.width(), area.height()));
    PaintBand(p, plot, plot.rows.dc1, Dc1, false);
    PaintBand(p, plot, plot.rows.dc2, Dc2, false);
    PaintBand(p, plot, plot.rows.debug, Debug, true);
    PaintStepper(p, plot, f);
    p.restore();

    PaintStepperRange(p, area, plot, f);
    PaintAxis(p, area, plot);
    PaintMoment(p, plot, f.markMs, QPen(QColor(200, 0, 0), 2));
    // Drawn after the mark, so the dashed cursor stays visible when both are at the same time.
    PaintMoment(p, plot, f.cursorMs, QPen(QColor(20, 20, 20), 1, Qt::DashLine));
    if (f.legend) PaintLegend(p, plot.rows.legend);
}

} // namespace zunavrex
