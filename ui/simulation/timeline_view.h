#pragma once
// The timeline of a run, as PaintTimeline draws it, in a widget: the mouse wheel zooms around
// the pointer, a drag pans, a click moves the cursor, and a drag that starts on the cursor
// moves it along.

#include "sim/sim_event.h"

#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zunavrex {

class TimelineView : public QWidget {
    Q_OBJECT

  public:
    explicit TimelineView(QWidget* parent = nullptr);

    // The events must stay alive and unchanged until the next call. The view keeps its zoom
    // when `keepView` and the new run starts like the old one (a step, a run to a line).
    void SetEvents(const std::vector<SimEvent>* events, bool keepView);
    void SetCursorTime(std::int64_t ms);
    std::int64_t CursorTime() const { return cursorMs_; }
    // Shows the whole run; the view follows the run again as it grows.
    void ZoomToFit();
    // Until the user zooms or pans, shows `pageMs` at a time, turning to the next page when
    // the cursor reaches it (a replay); 0 follows the whole run again.
    void FollowInPages(double pageMs);
    // The first and last time in view, in ms.
    double ViewStart() const { return startMs_; }
    double ViewEnd() const;
    // Zooms by `factor` (above 1 zooms in) keeping the time under x fixed.
    void ZoomAt(double x, double factor);

    // A moment marked across the tracks (the first difference from another run); none when
    // negative.
    void SetMarkTime(std::int64_t ms);
    std::int64_t MarkTime() const { return markMs_; }

    // Draws the timeline on any painter: the widget, a PNG image or an SVG file; with a title
    // above and the legend below when asked.
    void Paint(QPainter& p, const QRect& area, const QString& title = {},
               bool legend = false) const;

  signals:
    // The user clicked the plot at this time.
    void TimeClicked(std::int64_t ms);
    // The cursor moved, by the program or by the user.
    void CursorMoved(std::int64_t ms);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    double EndMs() const;
    double PlotWidth(const QRect& area) const;
    double TimeAt(double x) const;
    void ClampView();

    const std::vector<SimEvent>* events_ = nullptr;
    std::int32_t minPosition_ = 0;
    std::int32_t maxPosition_ = 0;
    double startMs_ = 0;
    double spanMs_ = 1; // time across the plot's width
    std::int64_t cursorMs_ = 0;
    std::int64_t markMs_ = -1;
    std::size_t scanned_ = 0; // events looked through for the stepper's range
    double pageMs_ = 0;       // following in pages of this span, when above 0
    bool userView_ = false;   // zoomed or panned by the user
    bool dragging_ = false;
    bool dragged_ = false;
    bool draggingCursor_ = false;
    double dragX_ = 0;
    double dragStartMs_ = 0;
};

} // namespace zunavrex
