#include "ui/simulation/floor_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace zunavrex {

namespace {

constexpr double kMinScale = 1e-3; // pixels a mm: some 300 m across the view
constexpr double kMaxScale = 50;   // a mm takes 50 pixels

} // namespace

FloorView::FloorView(QWidget* parent) : QWidget(parent), path_(std::make_unique<FloorPath>()) {
    setObjectName(QStringLiteral("FloorView"));
    setMinimumSize(220, 220);
    setFocusPolicy(Qt::StrongFocus);
}

void FloorView::SetEvents(const std::vector<SimEvent>* events) {
    const bool grown = events && events == events_ && events->size() >= followed_;
    events_ = events;
    if (grown)
        Follow();
    else
        Rebuild();
}

void FloorView::SetCompared(const std::vector<SimEvent>* events) {
    comparedEvents_ = events;
    compared_.reset();
    comparedShape_ = QPainterPath();
    if (events) {
        compared_ = std::make_unique<FloorPath>(BuildFloorPath(*events, robot_));
        comparedShape_ = FloorShape(*compared_);
    }
    if (!userView_) Fit();
    update();
}

void FloorView::SetRobot(const RobotGeometry& robot) {
    if (robot == robot_) return;
    robot_ = robot;
    Rebuild();
    SetCompared(comparedEvents_);
}

void FloorView::Rebuild() {
    path_ = std::make_unique<FloorPath>(robot_);
    followed_ = 0;
    shapeSegments_ = 0;
    shape_ = QPainterPath();
    userView_ = userView_ && events_;
    Follow();
}

void FloorView::Follow() {
    if (events_) {
        for (std::size_t i = followed_; i < events_->size(); ++i)
            path_->Add((*events_)[i]);
        followed_ = events_->size();
    }
    UpdateShape();
    if (!userView_) Fit();
    ShowAt(shownMs_);
}

void FloorView::UpdateShape() {
    // The shape is made again only when the path changed its way.
    const std::size_t segments = path_->Segments().size();
    if (segments == shapeSegments_ && !shape_.isEmpty() && !path_->Ended()) return;
    shape_ = FloorShape(*path_);
    shapeSegments_ = segments;
}

void FloorView::ShowAt(std::int64_t ms) {
    shownMs_ = ms;
    stepperPosition_ = 0;
    stepperFree_ = false;
    if (events_ && !events_->empty()) {
        // The stepper as the last event at or before the time left it.
        const auto after =
            std::upper_bound(events_->begin(), events_->end(), ms,
                             [](std::int64_t t, const SimEvent& e) { return t < e.timeMs; });
        if (after != events_->begin()) {
            stepperPosition_ = (after - 1)->stepperPosition;
            stepperFree_ = (after - 1)->stepperFree;
        }
    }
    // Until the user moves the view, it takes in the robot wherever it drives.
    if (!userView_ && !path_->Ended() && isVisible()) {
        const QPointF place = RobotPlace();
        if (!rect().adjusted(8, 8, -8, -8).contains(place.toPoint())) {
            const FloorPose pose = RobotPose();
            centreX_ = pose.x;
            centreY_ = pose.y;
        }
    }
    update();
}

FloorPose FloorView::RobotPose() const {
    return path_->At(static_cast<double>(shownMs_));
}

void FloorView::FillFrame(FloorFrame& f) const {
    f.path = path_.get();
    f.compared = compared_.get();
    f.pathShape = &shape_;
    f.comparedShape = compared_ ? &comparedShape_ : nullptr;
    f.centreX = centreX_;
    f.centreY = centreY_;
    f.scale = scale_;
    f.robotMs = static_cast<double>(shownMs_);
    f.stepperPosition = stepperPosition_;
    f.stepperFree = stepperFree_;
}

QPointF FloorView::RobotPlace() const {
    FloorFrame f;
    FillFrame(f);
    const FloorPose pose = RobotPose();
    return FloorToPlot(f, QRectF(rect()), pose.x, pose.y);
}

void FloorView::Fit() {
    FloorFrame f;
    FillFrame(f);
    FitFloor(f, QRectF(rect()));
    centreX_ = f.centreX;
    centreY_ = f.centreY;
    scale_ = std::clamp(f.scale * 0.95, kMinScale, kMaxScale);
    userView_ = false;
    update();
}

void FloorView::ZoomAt(QPointF at, double factor) {
    FloorFrame f;
    FillFrame(f);
    const QRectF area(rect());
    const QPointF floor = PlotToFloor(f, area, at);
    scale_ = std::clamp(scale_ * factor, kMinScale, kMaxScale);
    // The point under `at` stays there.
    centreX_ = floor.x() - (at.x() - area.center().x()) / scale_;
    centreY_ = floor.y() + (at.y() - area.center().y()) / scale_;
    userView_ = true;
    update();
}

void FloorView::Paint(QPainter& p, const QRectF& area, const QString& title, bool fit) const {
    FloorFrame f;
    FillFrame(f);
    f.title = title;
    f.scaleBar = true;
    if (fit) FitFloor(f, area);
    PaintFloor(p, area, f);
}

void FloorView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    FloorFrame f;
    FillFrame(f);
    f.scaleBar = true;
    PaintFloor(p, QRectF(rect()), f);
    if (hasFocus()) {
        p.setPen(QPen(palette().highlight().color(), 2));
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void FloorView::wheelEvent(QWheelEvent* event) {
    const double notches = event->angleDelta().y() / 120.0;
    if (notches != 0) ZoomAt(event->position(), std::pow(1.25, notches));
    event->accept();
}

void FloorView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    dragging_ = true;
    dragFrom_ = event->position();
    dragCentre_ = QPointF(centreX_, centreY_);
}

void FloorView::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) return;
    const QPointF d = event->position() - dragFrom_;
    if (std::abs(d.x()) + std::abs(d.y()) < 3 && !userView_) return;
    centreX_ = dragCentre_.x() - d.x() / scale_;
    centreY_ = dragCentre_.y() + d.y() / scale_;
    userView_ = true;
    update();
}

void FloorView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) dragging_ = false;
}

// From the keyboard: + and - zoom, the arrows pan, Home fits.
void FloorView::keyPressEvent(QKeyEvent* event) {
    const double step = 40 / scale_;
    switch (event->key()) {
    case Qt::Key_Plus:
        ZoomAt(QRectF(rect()).center(), 1.25);
        return;
    case Qt::Key_Minus:
        ZoomAt(QRectF(rect()).center(), 1 / 1.25);
        return;
    case Qt::Key_Left:
        centreX_ -= step;
        break;
    case Qt::Key_Right:
        centreX_ += step;
        break;
    case Qt::Key_Up:
        centreY_ += step;
        break;
    case Qt::Key_Down:
        centreY_ -= step;
        break;
    case Qt::Key_Home:
        Fit();
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    userView_ = true;
    update();
}

void FloorView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!userView_) Fit();
}

} // namespace zunavrex
