/*
 * Shows a run's events as two DC motor bands, a stepper curve and a debug band over a time axis,
 * with a movable cursor. The view is a start and a span in milliseconds, and Paint scales it to
 * the area it is given, so one view serves the widget and an exported picture. Until userView_ is
 * set by the wheel or a drag, SetEvents refits the view to the run. A click is reported through
 * TimeClicked, while SetCursorTime moves the cursor without a signal, so a receiver may call it
 * back. Painting relies on the events being in time order.
 */
#include "ui/timeline_view.h"

#include "ui/ui_texts.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zunavrex {

namespace {

constexpr int kLeft = 84; // room for the track names
constexpr int kRight = 12;
constexpr int kTop = 8;
constexpr int kBandHeight = 24;
constexpr int kGap = 8;
constexpr int kDebugHeight = 12;
constexpr int kAxisHeight = 26;
constexpr double kMinSpanMs = 2;

const QColor kPlus(46, 157, 72);
const QColor kMinus(208, 69, 59);
const QColor kFree(230, 155, 0);
const QColor kOff(176, 176, 176);
const QColor kDebug(61, 111, 209);
const QColor kCurve(90, 60, 160);

// The rows share one left edge and width, so a time falls on the same x in each of them.
struct Rows {
    QRect dc1, dc2, stepper, debug, axis;
};

// The stepper row takes the height the fixed rows leave. In an area 220 high starting at 0 it
// begins at 72 and gets 219 - 72 - 8 - 12 - 8 - 26 = 93. Its minimum of 20 means that the lower
// rows run past the bottom of a very low area.
Rows RowsIn(const QRect& area) {
    const int left = area.left() + kLeft;
    const int width = std::max(1, area.width() - kLeft - kRight);
    Rows r;
    int y = area.top() + kTop;
    r.dc1 = QRect(left, y, width, kBandHeight);
    y += kBandHeight + kGap;
    r.dc2 = QRect(left, y, width, kBandHeight);
    y += kBandHeight + kGap;
    const int stepperHeight =
        std::max(20, area.bottom() - y - kGap - kDebugHeight - kGap - kAxisHeight);
    r.stepper = QRect(left, y, width, stepperHeight);
    y += stepperHeight + kGap;
    r.debug = QRect(left, y, width, kDebugHeight);
    y += kDebugHeight + kGap;
    r.axis = QRect(left, y, width, kAxisHeight);
    return r;
}

// 0 off, 1 +, 2 -, 3 freewheel; the debug band uses 0 and 1.
int Dc1(const SimEvent& e) {
    return static_cast<int>(e.dc1);
}
int Dc2(const SimEvent& e) {
    return static_cast<int>(e.dc2);
}
int Debug(const SimEvent& e) {
    return e.debug ? 1 : 0;
}

// Fills from x0 up to but not including x1. A debug state of 0 draws nothing, while a motor that
// is off still gets a thin middle line.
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
        p.fillRect(r, kMinus);
        break;
    case DcState::Freewheel:
        p.fillRect(r, QBrush(kFree, Qt::BDiagPattern));
        p.fillRect(QRect(x0, row.top(), x1 - x0, 2), kFree);
        // QRect::bottom is the last row inside the rectangle, so starting one above it keeps the
        // two-pixel edge within the band.
        p.fillRect(QRect(x0, row.bottom() - 1, x1 - x0, 2), kFree);
        break;
    default:
        p.fillRect(QRect(x0, row.center().y(), x1 - x0, 1), kOff);
        break;
    }
}

QString TickText(double ms, double step) {
    // The unit follows the step, not the time, so one axis keeps one unit: 4000 reads "4 s" with a
    // step of 2000 but "4000 ms" with a step of 500.
    if (step >= 1000) {
        const int decimals = step >= 1000 * 1 && std::fmod(step, 1000) == 0 ? 0 : 1;
        return QString::number(ms / 1000.0, 'f', decimals) + QStringLiteral(" s");
    }
    return QString::number(static_cast<long long>(std::llround(ms))) + QStringLiteral(" ms");
}

} // namespace

TimelineView::TimelineView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TimelineView"));
    setMinimumSize(400, 220);
    setMouseTracking(false);
    setFocusPolicy(Qt::StrongFocus);
}

void TimelineView::SetEvents(const std::vector<SimEvent>* events, bool keepView) {
    events_ = events;
    // The range starts at 0 and so takes in position 0 even if the stepper stays on one side:
    // positions 10 to 40 give 0 to 40.
    minPosition_ = 0;
    maxPosition_ = 0;
    if (events_)
        for (const SimEvent& e : *events_) {
            minPosition_ = std::min(minPosition_, e.stepperPosition);
            maxPosition_ = std::max(maxPosition_, e.stepperPosition);
        }
    if (!keepView) userView_ = false;
    // Until the user zooms or pans, the view follows the run as it grows.
    if (!userView_) ZoomToFit();
    update();
}

void TimelineView::SetCursorTime(std::int64_t ms) {
    cursorMs_ = ms;
    // A cursor outside the view brings the view to it.
    if (ms < startMs_ || ms > ViewEnd()) {
        // Centres the view on the cursor, as far as ClampView allows.
        startMs_ = static_cast<double>(ms) - spanMs_ / 2;
        ClampView();
    }
    update();
}

double TimelineView::EndMs() const {
    if (!events_ || events_->empty()) return 0;
    return static_cast<double>(events_->back().timeMs);
}

double TimelineView::ViewEnd() const {
    return startMs_ + spanMs_;
}

void TimelineView::ZoomToFit() {
    userView_ = false;
    startMs_ = 0;
    // Leaves 2% free after the last event, so 3000 ms gives a span of 3060. The minimum keeps the
    // span usable for an empty run.
    spanMs_ = std::max(EndMs() * 1.02, 10.0);
}

double TimelineView::PlotWidth(const QRect& area) const {
    // The same margins as RowsIn, so the mouse and the drawing agree on where a time lies. The
    // minimum of 1 guards the divisions in a very narrow widget.
    return std::max(1, area.width() - kLeft - kRight);
}

double TimelineView::TimeAt(double x) const {
    // The inverse of xOf in Paint. In a widget 596 wide the plot is 500, so x = 334 lies 250
    // pixels in and gives the middle of the span.
    return startMs_ + (x - kLeft) * spanMs_ / PlotWidth(rect());
}

void TimelineView::ZoomAt(double x, double factor) {
    userView_ = true;
    // Must come before the span changes. The start is then set so that this time falls on x again,
    // unless ClampView has to move it.
    const double at = TimeAt(x);
    // The upper limit is four times the run, or 1000 ms for a short one, and so stays above the
    // lower limit as std::clamp requires.
    spanMs_ = std::clamp(spanMs_ / factor, kMinSpanMs, std::max(EndMs() * 4, 1000.0));
    startMs_ = at - (x - kLeft) * spanMs_ / PlotWidth(rect());
    ClampView();
    update();
}

void TimelineView::ClampView() {
    // Lets either end of the run reach the middle of the view but go no further: an end of 600 and
    // a span of 1000 allow starts from -500 to 100.
    startMs_ = std::clamp(startMs_, -spanMs_ / 2, std::max(0.0, EndMs() - spanMs_ / 2));
}

void TimelineView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    Paint(p, rect());
}

void TimelineView::Paint(QPainter& p, const QRect& area) const {
    p.fillRect(area, Qt::white);
    const Rows rows = RowsIn(area);
    p.setPen(Qt::black);
    const auto name = [&](const QRect& row, const QString& text) {
        p.drawText(QRect(area.left() + 4, row.top(), kLeft - 8, row.height()),
                   Qt::AlignVCenter | Qt::AlignLeft, text);
    };
    name(rows.dc1, QStringLiteral("DC1"));
    name(rows.dc2, QStringLiteral("DC2"));
    name(rows.stepper, ui_texts::StepperRow());
    name(rows.debug, QStringLiteral("Debug"));

    const double width = rows.dc1.width();
    const double perPixel = spanMs_ / width;
    const double t0 = startMs_;
    const double t1 = startMs_ + spanMs_;
    const auto xOf = [&](double t) { return rows.dc1.left() + (t - t0) / perPixel; };

    // Stands in for a null pointer, so the empty rows and the axis are still drawn.
    const std::vector<SimEvent> none;
    const std::vector<SimEvent>& ev = events_ ? *events_ : none;
    const double end = EndMs();
    // The first event in view: the last one at or before the view's start.
    const auto firstAfter = std::upper_bound(
        ev.begin(), ev.end(), t0, [](double t, const SimEvent& e) { return t < e.timeMs; });
    const std::size_t first =
        firstAfter == ev.begin() ? 0 : static_cast<std::size_t>(firstAfter - ev.begin() - 1);

    p.save();
    // Curve points can lie outside the view on both sides; the clip keeps them off the names and
    // the right margin.
    p.setClipRect(QRect(rows.dc1.left(), area.top(), rows.dc1.width(), area.height()));
    // Joins neighbouring events of equal state into one run and fills it once, so a long run does
    // not cost a fill per event.
    const auto bands = [&](const QRect& row, int (*state)(const SimEvent&), bool debugBand) {
        int lastX = row.left();
        int runState = -1;
        double runStart = 0, runEnd = 0;
        const auto flush = [&] {
            // A state of -1 means that no run has begun. Runs without duration, from events at the
            // same time, are left out.
            if (runState < 0 || runEnd <= runStart) return;
            const double xa = std::max(xOf(runStart), double(row.left()));
            const double xb = std::min(xOf(runEnd), double(row.right() + 1));
            // Rounding outwards gives a short pulse a pixel of its own: 100.2 to 100.6 fills 100
            // to 101. lastX then keeps the next run, 100.6 to 103.1, from painting over it, so
            // that one fills 101 to 104. A run that falls wholly on filled pixels is dropped.
            const int ia = std::max(static_cast<int>(std::floor(xa)), lastX);
            const int ib = static_cast<int>(std::ceil(xb));
            if (ib <= ia) return;
            FillBand(p, row, ia, ib, runState, debugBand);
            lastX = ib;
        };
        for (std::size_t i = first; i < ev.size(); ++i) {
            const double ts = static_cast<double>(ev[i].timeMs);
            if (ts > t1) break;
            // An event's state holds until the next event. The last one ends at its own time and
            // so adds no length.
            const double te = i + 1 < ev.size() ? static_cast<double>(ev[i + 1].timeMs) : end;
            const int s = state(ev[i]);
            if (s == runState) {
                runEnd = te;
                continue;
            }
            flush();
            runState = s;
            runStart = ts;
            runEnd = te;
        }
        // The loop flushes on a change of state, so the run still open at its end is drawn here.
        flush();
    };
    bands(rows.dc1, Dc1, false);
    bands(rows.dc2, Dc2, false);
    bands(rows.debug, Debug, true);

    // The stepper: per pixel column its first, lowest, highest and last position, so the
    // curve keeps every excursion with at most four points a column.
    const QRect& sr = rows.stepper;
    // At least 1, so a stepper that stays at 0 does not divide by zero.
    const double range = std::max(1, maxPosition_ - minPosition_);
    const auto yOf = [&](std::int32_t pos) {
        // y grows downwards, so the lowest position is drawn two pixels above the row's bottom and
        // the highest one pixel below its top.
        return sr.bottom() - 2 - (pos - minPosition_) * (sr.height() - 4) / range;
    };
    QPolygonF curve;
    long long column = std::numeric_limits<long long>::min();
    double cFirst = 0, cLow = 0, cHigh = 0, cLast = 0;
    const auto flushColumn = [&] {
        // The smallest value marks that no column has begun, as on the first event or in an empty
        // run.
        if (column == std::numeric_limits<long long>::min()) return;
        const double x = static_cast<double>(column);
        curve << QPointF(x, cFirst);
        // Left out when the column is flat. Values of 50, 40, 60 and 45 in one column become a
        // stroke through those four points.
        if (cLow != cFirst || cHigh != cFirst) curve << QPointF(x, cLow) << QPointF(x, cHigh);
        curve << QPointF(x, cLast);
    };
    for (std::size_t i = first; i < ev.size(); ++i) {
        const double x = xOf(static_cast<double>(ev[i].timeMs));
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
        // Tested after the point is added, so the first event past the view is included and the
        // curve reaches the right edge.
        if (static_cast<double>(ev[i].timeMs) > t1) break;
    }
    flushColumn();
    p.setPen(QPen(QColor(230, 230, 230), 1));
    p.drawLine(sr.left(), sr.top(), sr.right(), sr.top());
    p.drawLine(sr.left(), sr.bottom(), sr.right(), sr.bottom());
    p.setPen(QPen(kCurve, 2));
    p.drawPolyline(curve);
    // Ends the clip, as the labels that follow lie outside the plot.
    p.restore();

    p.setPen(Qt::darkGray);
    p.drawText(QRect(area.left() + 4, sr.top(), kLeft - 8, 16), Qt::AlignLeft | Qt::AlignTop,
               QString::number(maxPosition_));
    p.drawText(QRect(area.left() + 4, sr.bottom() - 16, kLeft - 8, 16),
               Qt::AlignLeft | Qt::AlignBottom, QString::number(minPosition_));

    // The time axis: ticks at 1, 2 or 5 times a power of ten, about 90 pixels apart.
    const QRect& ax = rows.axis;
    p.setPen(Qt::black);
    p.drawLine(ax.left(), ax.top(), ax.right(), ax.top());
    // The time that 90 pixels cover, at least 1 ms. A span of 5100 over 500 pixels gives 918,
    // hence a power of 100; 100, 200 and 500 are too small, so the step is 1000.
    const double raw = std::max(90 * perPixel, 1.0);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = power;
    // The 10 is needed when raw is above five times the power; raw is below ten times the power,
    // so a step is found.
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= raw) {
            step = m * power;
            break;
        }
    // Starts at the first multiple of the step in view, 2000 for a start of 1500 and a step of
    // 1000. Time before 0 gets no ticks, though the view may show it.
    for (double t = std::ceil(std::max(t0, 0.0) / step) * step; t <= t1; t += step) {
        const int x = static_cast<int>(std::lround(xOf(t)));
        p.drawLine(x, ax.top(), x, ax.top() + 5);
        p.drawText(QRect(x - 45, ax.top() + 6, 90, ax.height() - 6),
                   Qt::AlignHCenter | Qt::AlignTop, TickText(t, step));
    }

    // The cursor.
    const double cx = xOf(static_cast<double>(cursorMs_));
    // The clip is gone by now, so a cursor outside the plot has to be left out by this test.
    if (cx >= rows.dc1.left() && cx <= rows.dc1.right()) {
        p.setPen(QPen(QColor(20, 20, 20), 1, Qt::DashLine));
        p.drawLine(QPointF(cx, rows.dc1.top() - 4), QPointF(cx, ax.top()));
    }
}

void TimelineView::wheelEvent(QWheelEvent* event) {
    // Qt counts 120 for one notch of a usual wheel. One notch up zooms by 1.25, one down by 0.8,
    // and finer devices give fractions.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches != 0) ZoomAt(event->position().x(), std::pow(1.25, notches));
    event->accept();
}

void TimelineView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    dragging_ = true;
    dragged_ = false;
    dragX_ = event->position().x();
    dragStartMs_ = startMs_;
}

void TimelineView::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) return;
    const double dx = event->position().x() - dragX_;
    // Up to 3 pixels of movement still count as a click. Once passed, the flag stays set, so
    // coming back to the starting point does not turn the drag into a click.
    if (std::abs(dx) > 3) dragged_ = true;
    if (!dragged_) return;
    userView_ = true;
    // Dragging right shows earlier times: 100 pixels of a 500-pixel plot with a span of 1000 move
    // the start back by 200 ms.
    startMs_ = dragStartMs_ - dx * spanMs_ / PlotWidth(rect());
    ClampView();
    update();
}

void TimelineView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !dragging_) return;
    dragging_ = false;
    if (dragged_) return;
    // A click beside the run, before 0 or past the last event, goes to its nearer end; with no
    // events that is 0.
    const double t = std::clamp(TimeAt(event->position().x()), 0.0, EndMs());
    cursorMs_ = static_cast<std::int64_t>(std::llround(t));
    update();
    emit TimeClicked(cursorMs_);
}

void TimelineView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    update();
}

} // namespace zunavrex
