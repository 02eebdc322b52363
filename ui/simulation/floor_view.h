#pragma once
// The robot on the floor ("Sol"), as PaintFloor draws it, in a widget: the path of the run so
// far, the compared run's path dashed, and the robot at the timeline's cursor, so that it
// drives along during a replay and follows the cursor when it is dragged. The mouse wheel zooms
// around the pointer, a drag pans, and Fit ("Ajuster") shows the whole path again; until the
// user zooms or pans, the view keeps the whole path in sight as it grows.

#include "print/floor_paint.h"
#include "sim/floor_path.h"
#include "sim/sim_event.h"

#include <QImage>
#include <QPainterPath>
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace zunavrex {

class FloorView : public QWidget {
    Q_OBJECT

  public:
    explicit FloorView(QWidget* parent = nullptr);

    // The events must stay alive and unchanged until the next call. A run that went on (the
    // same events, grown) is followed from where it was.
    void SetEvents(const std::vector<SimEvent>* events);
    // The compared run's events; none when null.
    void SetCompared(const std::vector<SimEvent>* events);
    // Draws the paths again for another build of the robot.
    void SetRobot(const RobotGeometry& robot);
    const RobotGeometry& Robot() const { return robot_; }
    const FloorPath& Path() const { return *path_; }
    const FloorPath* ComparedPath() const { return compared_.get(); }

    // Where the robot is drawn at the cursor's time, and its place in the widget.
    std::int64_t TimeShown() const { return shownMs_; }
    FloorPose RobotPose() const;
    QPointF RobotPlace() const;
    // The floor's point (mm) at the centre of the view, and the pixels a mm.
    QPointF Centre() const { return {centreX_, centreY_}; }
    double Scale() const { return scale_; }
    bool UserView() const { return userView_; }

    // Draws the view on any painter: the widget, a PNG image or an SVG file, or a printed page;
    // with a title above when asked. Fitted to `area` when `fit`.
    void Paint(QPainter& p, const QRectF& area, const QString& title = {},
               bool fit = false) const;

  public slots:
    // The robot at this time.
    void ShowAt(std::int64_t ms);
    // Shows the whole path.
    void Fit();
    // Zooms by `factor` (above 1 zooms in) keeping the floor's point under `at` fixed.
    void ZoomAt(QPointF at, double factor);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // Builds the path again from all the events.
    void Rebuild();
    // Follows the events added since the last look.
    void Follow();
    // The box of the paths with room for the robot's body.
    FloorBox Box() const;
    // The view takes in the paths again when they have grown out of it.
    void KeepInView();
    void FitWithRoom();
    // The paths' box takes `share` of the view.
    void FitShare(double share);
    void FillFrame(FloorFrame& f) const;

    RobotGeometry robot_;
    const std::vector<SimEvent>* events_ = nullptr;
    const std::vector<SimEvent>* comparedEvents_ = nullptr;
    std::size_t followed_ = 0; // events added to the path
    std::unique_ptr<FloorPath> path_;
    std::unique_ptr<FloorPath> compared_;
    // The path's stretches but the last, made as they come; the last is drawn on its own.
    QPainterPath shape_;
    std::size_t shapeSegments_ = 0;
    FloorBox box_; // of the shape's points and the path's last place, in mm
    QPainterPath comparedShape_;
    FloorBox comparedBox_;
    // What stays while the robot moves, as a picture: made again when the view or the paths
    // change, and drawn on when stretches are added.
    QImage cache_;
    bool cacheValid_ = false;
    double cacheCentreX_ = 0;
    double cacheCentreY_ = 0;
    double cacheScale_ = 0;
    std::size_t cachedSegments_ = 0;
    std::int64_t shownMs_ = 0;
    std::int32_t stepperPosition_ = 0;
    bool stepperFree_ = false;
    double centreX_ = 0;
    double centreY_ = 0;
    double scale_ = 1;
    bool userView_ = false;
    bool dragging_ = false;
    QPointF dragFrom_;
    QPointF dragCentre_;
};

} // namespace zunavrex
