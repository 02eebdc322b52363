/*
 * Keeps the stretch of time that a run's timeline shows, startMs_ and spanMs_, and hands it with
 * the events, cursor and mark to PaintTimeline for drawing. The view fits the whole run, shows
 * pages of pageMs_, or stays where the user put it (userView_, with pageMs_ at 0). Wheel and pan
 * enter that last mode; ZoomToFit, or SetEvents without keepView, leaves it. The mouse handlers
 * turn x into time through TimeAt.
 */
#include "ui/simulation/timeline_view.h"

#include "print/timeline_paint.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zunavrex {

namespace {

constexpr int kLeft = kTimelineLeft;
constexpr int kRight = kTimelineRight;
constexpr double kMinSpanMs = 2;

} // namespace

TimelineView::TimelineView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TimelineView"));
    setMinimumSize(400, 220);
    setMouseTracking(false);
    setFocusPolicy(Qt::StrongFocus);
}

void TimelineView::SetEvents(const std::vector<SimEvent>* events, bool keepView) {
    // A run that went on: only its new events can widen the stepper's range.
    const bool grown = keepView && events && events == events_ && events->size() >= scanned_;
    // Events already counted are skipped, so a step in a long run costs just its new events.
    // Another vector, a shorter one or a fresh run is counted from the start, with a range that
    // takes in position 0.
    if (!grown) {
        minPosition_ = 0;
        maxPosition_ = 0;
        scanned_ = 0;
    }
    events_ = events;
    if (events_) {
        for (std::size_t i = scanned_; i < events_->size(); ++i) {
            minPosition_ = std::min(minPosition_, (*events_)[i].stepperPosition);
            maxPosition_ = std::max(maxPosition_, (*events_)[i].stepperPosition);
        }
        scanned_ = events_->size();
    }
    if (!keepView) {
        userView_ = false;
        pageMs_ = 0;
    }
    // Until the user zooms or pans, the view follows the run as it grows.
    if (!userView_ && pageMs_ <= 0) ZoomToFit();
    update();
}

void TimelineView::FollowInPages(double pageMs) {
    pageMs_ = userView_ ? 0 : pageMs;
    if (pageMs_ <= 0) {
        if (!userView_) ZoomToFit();
        update();
        return;
    }
    spanMs_ = pageMs_;
    // A page starts at a whole multiple of its length: a cursor at 2500 with pages of 1000 shows
    // 2000 to 3000.
    startMs_ = std::floor(static_cast<double>(cursorMs_) / pageMs_) * pageMs_;
    update();
}

void TimelineView::SetMarkTime(std::int64_t ms) {
    markMs_ = ms;
    update();
}

void TimelineView::SetCursorTime(std::int64_t ms) {
    cursorMs_ = ms;
    // Following in pages, the view turns the page the cursor reaches; following the whole
    // run, it takes in a cursor past the last event (a replay's time).
    if (!userView_ && pageMs_ > 0) {
        const double page = std::floor(static_cast<double>(ms) / pageMs_) * pageMs_;
        if (page != startMs_ || spanMs_ != pageMs_) {
            startMs_ = page;
            spanMs_ = pageMs_;
        }
    } else if (!userView_ && static_cast<double>(ms) > ViewEnd()) {
        // The same margin as ZoomToFit, but taken from the cursor: 5000 ms gives a span of 5100.
        startMs_ = 0;
        spanMs_ = std::max(static_cast<double>(ms) * 1.02, 10.0);
    }
    // A cursor outside the view brings the view to it.
    if (ms < startMs_ || ms > ViewEnd()) {
        startMs_ = static_cast<double>(ms) - spanMs_ / 2;
        ClampView();
    }
    update();
    emit CursorMoved(ms);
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
    pageMs_ = 0;
    startMs_ = 0;
    // The minimum of 10 ms keeps the span above zero for an empty run; mousePressEvent divides by
    // it.
    spanMs_ = std::max(EndMs() * 1.02, 10.0);
}

double TimelineView::PlotWidth(const QRect& area) const {
    return std::max(1, area.width() - kLeft - kRight);
}

double TimelineView::TimeAt(double x) const {
    return startMs_ + (x - kLeft) * spanMs_ / PlotWidth(rect());
}

void TimelineView::ZoomAt(double x, double factor) {
    userView_ = true;
    pageMs_ = 0;
    // Read before the span changes, as TimeAt uses it. Zooming by 1.25 at the plot's middle takes
    // a span of 1000 to 800, and the start moves 100 ms later so that the middle stays.
    const double at = TimeAt(x);
    spanMs_ = std::clamp(spanMs_ / factor, kMinSpanMs, std::max(EndMs() * 4, 1000.0));
    startMs_ = at - (x - kLeft) * spanMs_ / PlotWidth(rect());
    ClampView();
    update();
}

void TimelineView::ClampView() {
    // Time 0 and the run's end may come as far as the middle of the view: an end of 1000 with a
    // span of 400 lets the start go from -200 to 800.
    startMs_ = std::clamp(startMs_, -spanMs_ / 2, std::max(0.0, EndMs() - spanMs_ / 2));
}

void TimelineView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    Paint(p, rect());
}

void TimelineView::Paint(QPainter& p, const QRect& area, const QString& title, bool legend) const {
    TimelineFrame f;
    f.events = events_;
    f.startMs = startMs_;
    f.spanMs = spanMs_;
    f.cursorMs = cursorMs_;
    f.markMs = markMs_;
    f.minPosition = minPosition_;
    f.maxPosition = maxPosition_;
    f.title = title;
    f.legend = legend;
    PaintTimeline(p, area, f);
}

void TimelineView::wheelEvent(QWheelEvent* event) {
    const double notches = event->angleDelta().y() / 120.0;
    if (notches != 0) ZoomAt(event->position().x(), std::pow(1.25, notches));
    event->accept();
}

void TimelineView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    dragging_ = true;
    dragged_ = false;
    dragX_ = event->position().x();
    // A pan is measured from the view's start at the press, not from the last move, so a clamped
    // move leaves no offset behind.
    dragStartMs_ = startMs_;
    // Pressed on the cursor's line: the drag carries the cursor.
    const double cursorX = kLeft + (cursorMs_ - startMs_) * PlotWidth(rect()) / spanMs_;
    draggingCursor_ = std::abs(dragX_ - cursorX) <= 4;
}

void TimelineView::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) return;
    const double dx = event->position().x() - dragX_;
    if (std::abs(dx) > 3) dragged_ = true;
    if (!dragged_) return;
    if (draggingCursor_) {
        // The time is kept within the run, and the cursor is set directly, without SetCursorTime's
        // shifting of the view under the pointer.
        const double t = std::clamp(TimeAt(event->position().x()), 0.0, EndMs());
        cursorMs_ = static_cast<std::int64_t>(std::llround(t));
        update();
        emit CursorMoved(cursorMs_);
        emit TimeClicked(cursorMs_);
        return;
    }
    userView_ = true;
    pageMs_ = 0;
    startMs_ = dragStartMs_ - dx * spanMs_ / PlotWidth(rect());
    ClampView();
    update();
}

void TimelineView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !dragging_) return;
    dragging_ = false;
    // A cursor drag has already sent its signals as it moved, and a pan is no click.
    if (dragged_) return;
    const double t = std::clamp(TimeAt(event->position().x()), 0.0, EndMs());
    cursorMs_ = static_cast<std::int64_t>(std::llround(t));
    update();
    emit CursorMoved(cursorMs_);
    emit TimeClicked(cursorMs_);
}

void TimelineView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    update();
}

} // namespace zunavrex
