#pragma once
// The timeline of a run: one track each for DC1 and DC2 (running +, running -, off and
// freewheeling told apart by colour and by fill), the stepper's position as a curve, the debug
// mode as a band, a time axis in ms or s and a cursor. The mouse wheel zooms around the
// pointer, a drag pans, a click moves the cursor. Drawing visits only the events in view and
// draws at most a few shapes per pixel column, so a run of 100,000 events draws at once.

#include "sim/sim_event.h"

#include <QWidget>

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
    // The first and last time in view, in ms.
    double ViewStart() const { return startMs_; }
    double ViewEnd() const;
    // Zooms by `factor` (above 1 zooms in) keeping the time under x fixed.
    void ZoomAt(double x, double factor);

    // Draws the timeline on any painter: the widget, a PNG image or an SVG file.
    void Paint(QPainter& p, const QRect& area) const;

  signals:
    // The user clicked the plot at this time.
    void TimeClicked(std::int64_t ms);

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
    bool userView_ = false; // zoomed or panned by the user
    bool dragging_ = false;
    bool dragged_ = false;
    double dragX_ = 0;
    double dragStartMs_ = 0;
};

} // namespace zunavrex
