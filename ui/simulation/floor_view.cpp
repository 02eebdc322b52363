/*
 * Draws the robot's path over the floor, with an optional second path for comparison, and lets the
 * user zoom and pan. Events are turned into a path piece by piece, and finished segments collect
 * in a shape, a bounding box and a cached picture. ShowAt sets the time for which the robot is
 * drawn. The view fits itself to the paths until the user moves it, which sets userView_; fitting
 * clears that flag again. Each drawing or conversion takes its state from a FloorFrame filled by
 * FillFrame.
 */
#include "ui/simulation/floor_view.h"

#include "ui/desktop/ui_texts.h"

#include <QAccessibleWidget>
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
constexpr double kFitShare = 0.95;    // the fitted paths leave a little room around them
constexpr double kGrowingShare = 0.6; // and a growing path some room to grow into

void Take(FloorBox& box, double x, double y) {
    box.minX = std::min(box.minX, x);
    box.maxX = std::max(box.maxX, x);
    box.minY = std::min(box.minY, y);
    box.maxY = std::max(box.maxY, y);
}

FloorBox BoxOf(const FloorPath& path) {
    FloorBox box;
    for (const FloorPath::Point& p : path.Polyline())
        Take(box, p.x, p.y);
    return box;
}

// An assistive tool reads the view as a picture: its name, and the robot's place at the
// cursor's time as its description.
QAccessibleInterface* FloorViewAccessible(const QString& className, QObject* object) {
    // Qt asks the factory about other classes too; null leaves those to the other factories.
    if (className != QLatin1String(FloorView::staticMetaObject.className()) || !object ||
        !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
}

} // namespace

FloorView::FloorView(QWidget* parent) : QWidget(parent), path_(std::make_unique<FloorPath>()) {
    // The static initialiser runs once, so the factory is installed a single time however many
    // views are made.
    static const bool installed = [] {
        QAccessible::installFactory(FloorViewAccessible);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("FloorView"));
    setMinimumSize(220, 220);
    setFocusPolicy(Qt::StrongFocus);
}

void FloorView::SetEvents(const std::vector<SimEvent>* events) {
    // The same vector, no shorter than before, is taken as the same run gone on, and only its new
    // events are read. A caller that refills the vector with another run of equal or greater
    // length would therefore keep the old path.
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
    comparedBox_ = {};
    if (events) {
        compared_ = std::make_unique<FloorPath>(BuildFloorPath(*events, robot_));
        comparedShape_ = FloorShape(*compared_);
        comparedBox_ = BoxOf(*compared_);
    }
    // The cache test in paintEvent does not look at the compared path, so a change of it has to
    // drop the picture here.
    cacheValid_ = false;
    if (!userView_) Fit();
    update();
}

void FloorView::SetRobot(const RobotGeometry& robot) {
    if (robot == robot_) return;
    robot_ = robot;
    Rebuild();
    // Passing the same events again rebuilds the compared path with the new geometry.
    SetCompared(comparedEvents_);
}

void FloorView::Rebuild() {
    path_ = std::make_unique<FloorPath>(robot_);
    followed_ = 0;
    shape_ = QPainterPath();
    shapeSegments_ = 0;
    box_ = {};
    cacheValid_ = false;
    // The user's view survives a new path, but not the loss of all events.
    userView_ = userView_ && events_;
    Follow();
    if (!userView_) Fit();
}

void FloorView::Follow() {
    if (events_) {
        for (std::size_t i = followed_; i < events_->size(); ++i)
            path_->Add((*events_)[i]);
        followed_ = events_->size();
    }
    // The stretches that another one followed are drawn for good.
    const std::size_t complete = path_->Segments().size() - 1;
    // The last segment is still open and is left out. With 5 segments and 2 already drawn,
    // complete is 4, so segments 2 and 3 are added. This needs a path with at least one segment,
    // as the count is unsigned.
    if (complete > shapeSegments_) {
        for (const FloorPath::Point& p : path_->Polyline(shapeSegments_, complete))
            Take(box_, p.x, p.y);
        AppendFloorShape(shape_, *path_, shapeSegments_, complete);
        shapeSegments_ = complete;
    }
    const FloorPose last = path_->Last();
    // The open segment is not in the box yet, so its end is taken in separately.
    Take(box_, last.x, last.y);
    KeepInView();
    ShowAt(shownMs_);
}

FloorBox FloorView::Box() const {
    FloorBox box = box_;
    if (compared_) {
        Take(box, comparedBox_.minX, comparedBox_.minY);
        Take(box, comparedBox_.maxX, comparedBox_.maxY);
    }
    const double margin = std::max(FloorMargin(*path_), compared_ ? FloorMargin(*compared_) : 0);
    return {box.minX - margin, box.minY - margin, box.maxX + margin, box.maxY + margin};
}

void FloorView::KeepInView() {
    if (userView_) return;
    FloorFrame f;
    FillFrame(f);
    const QRectF area(rect());
    // Floor y grows upwards and widget y downwards, so the bottom left corner has the lowest floor
    // coordinates and the top right the highest.
    const QPointF low = PlotToFloor(f, area, area.bottomLeft());
    const QPointF high = PlotToFloor(f, area, area.topRight());
    const FloorBox box = Box();
    if (box.minX < low.x() || box.minY < low.y() || box.maxX > high.x() || box.maxY > high.y())
        FitWithRoom();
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
        // The events must be in order of time for this search. With times 0, 100, 100 and 250 and
        // ms at 100, after points at 250, and the one before it is the later of the two at 100.
        // Before the first event the stepper keeps position 0 and is not free.
        if (after != events_->begin()) {
            stepperPosition_ = (after - 1)->stepperPosition;
            stepperFree_ = (after - 1)->stepperFree;
        }
    }
    const FloorPose pose = RobotPose();
    long cap = std::lround(pose.CapDegrees());
    // Rounding can give -180, the same heading as 180; one of the two is used so that the
    // description does not switch between them.
    if (cap == -180) cap = 180;
    setAccessibleDescription(ui_texts::FloorViewDescription(ms, std::lround(pose.x),
                                                            std::lround(pose.y), cap));
    // Until the user moves the view, it takes in the robot wherever it drives.
    if (!userView_ && !path_->Ended()) {
        const QPointF place = RobotPlace();
        // An 8 pixel border makes the view refit shortly before the robot reaches the edge. Its
        // place is added to box_ first, as the fit goes by that box.
        if (!QRectF(rect()).adjusted(8, 8, -8, -8).contains(place)) {
            Take(box_, pose.x, pose.y);
            FitWithRoom();
        }
    }
    update();
}

FloorPose FloorView::RobotPose() const {
    return path_->At(static_cast<double>(shownMs_));
}

// The frame borrows pointers to this view's paths and shapes, so it is for use at once and must
// not be kept across a change of events or geometry.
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
    FitShare(kFitShare);
}

void FloorView::FitWithRoom() {
    // A run that goes on gets room to grow into, so that the view need not move at each step.
    FitShare(path_->Ended() ? kFitShare : kGrowingShare);
}

void FloorView::FitShare(double share) {
    FloorFrame f;
    FillFrame(f);
    FitFloorBox(f, QRectF(rect()), Box());
    centreX_ = f.centreX;
    centreY_ = f.centreY;
    // The share shrinks the exact fit: at 2 pixels a mm, a share of 0.6 gives 1.2, leaving 40% of
    // the tighter dimension free. The limits also hold for a path that has barely any extent.
    scale_ = std::clamp(f.scale * share, kMinScale, kMaxScale);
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
    // The y term has the opposite sign because the axes run in opposite directions. For x, with
    // the area's centre at 200, at = 300, scale 1 and centreX_ 0, the floor point is 100; doubling
    // the scale gives a centre of 100 - 100 / 2 = 50, which puts 100 back at 200 + 50 * 2 = 300.
    centreY_ = floor.y() + (at.y() - area.center().y()) / scale_;
    userView_ = true;
    update();
}

void FloorView::Paint(QPainter& p, const QRectF& area, const QString& title, bool fit) const {
    FloorFrame f;
    FillFrame(f);
    f.title = title;
    f.scaleBar = true;
    // Fits only the local frame, so painting to another area leaves the view on screen alone.
    if (fit) FitFloorBox(f, area, Box());
    PaintFloor(p, area, f);
}

void FloorView::paintEvent(QPaintEvent*) {
    FloorFrame f;
    FillFrame(f);
    f.scaleBar = true;
    const QRectF area(rect());
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    // The picture can be kept only while the size, pixel ratio, centre and scale are unchanged. A
    // new path sets cacheValid_ to false itself, as its segment count may catch up with the old
    // one.
    const bool sameView = cacheValid_ && cache_.size() == pixels &&
                          cache_.devicePixelRatio() == ratio && cacheCentreX_ == centreX_ &&
                          cacheCentreY_ == centreY_ && cacheScale_ == scale_ &&
                          cachedSegments_ <= shapeSegments_;
    if (!sameView) {
        cache_ = QImage(pixels, QImage::Format_RGB32);
        cache_.setDevicePixelRatio(ratio);
        QPainter c(&cache_);
        PaintFloorBackground(c, area, f);
        cacheValid_ = true;
        cacheCentreX_ = centreX_;
        cacheCentreY_ = centreY_;
        cacheScale_ = scale_;
        cachedSegments_ = shapeSegments_;
    } else if (cachedSegments_ < shapeSegments_) {
        // Only the stretches added since: the rest of the picture stays as it is.
        QPainter c(&cache_);
        c.setRenderHint(QPainter::Antialiasing, true);
        c.setClipRect(area);
        c.setPen(FloorPathPen());
        c.drawPath(FloorTransform(f, area).map(
            FloorShape(*path_, cachedSegments_, shapeSegments_)));
        cachedSegments_ = shapeSegments_;
    }
    QPainter p(this);
    p.drawImage(QPointF(0, 0), cache_);
    // Painted over the cached picture each time, so a change of the robot's time alone does not
    // redraw the finished path.
    PaintFloorForeground(p, area, f);
    if (hasFocus()) {
        p.setPen(QPen(palette().highlight().color(), 2));
        p.drawRect(area.adjusted(1, 1, -1, -1));
    }
}

void FloorView::wheelEvent(QWheelEvent* event) {
    const double notches = event->angleDelta().y() / 120.0;
    // One wheel notch is 120 units, and zooms by 1.25; two give 1.5625 and one backwards 0.8.
    // Finer wheels send parts of a notch, which pow turns into matching smaller steps.
    if (notches != 0) ZoomAt(event->position(), std::pow(1.25, notches));
    event->accept();
}

void FloorView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    dragging_ = true;
    dragFrom_ = event->position();
    // The drag is worked out from the centre at the press, not from the last move, so rounding
    // does not add up.
    dragCentre_ = QPointF(centreX_, centreY_);
}

void FloorView::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) return;
    const QPointF d = event->position() - dragFrom_;
    // A click that shakes by less than 3 pixels does not end the automatic fit. Once the user has
    // moved the view, even small moves count.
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
    // An arrow moves the view by 40 pixels at any zoom: 20 mm at 2 pixels a mm.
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
        // Returns instead of breaking, because the lines after the switch would set userView_ and
        // undo the return to automatic fitting.
        return;
    default:
        // Other keys go to the base class, which leaves them for the parent to handle.
        QWidget::keyPressEvent(event);
        return;
    }
    userView_ = true;
    update();
}

void FloorView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A view the user has chosen keeps its centre and scale when the widget changes size.
    if (!userView_) Fit();
}

} // namespace zunavrex
