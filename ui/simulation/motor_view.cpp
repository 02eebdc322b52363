/*
 * Shows the two DC motors and the stepper as they stand at one moment of a run. ShowAt finds the
 * last event at or before that moment, turns its states and the time into angles, keeps the result
 * in shown_ and asks for a repaint; paintEvent then draws from shown_ without looking at the
 * events. Nothing is carried over from the moment shown before, so moving back in time works like
 * moving forward.
 */
#include "ui/simulation/motor_view.h"

#include "print/print_texts.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace zunavrex {

namespace {

// A running wheel turns once a second on the screen: fast enough to see, slow enough to
// follow its direction.
constexpr double kDegreesPerMs = 0.36;
// At 200 steps a turn, position 50 puts the needle at 90 degrees, a quarter turn clockwise.
constexpr double kDegreesPerStep = 1.8;

// The angle comes from the time itself, not from when the motor started: at 250 ms Plus gives 90
// degrees and Minus 270. The test for 0 keeps Minus from giving 360.
double WheelAngle(DcState state, std::int64_t ms) {
    const double turn = std::fmod(static_cast<double>(ms) * kDegreesPerMs, 360.0);
    switch (state) {
    case DcState::Plus:
        return turn;
    case DcState::Minus:
        return turn == 0 ? 0 : 360.0 - turn;
    default:
        return 0;
    }
}

void DrawWheel(QPainter& p, const QRectF& box, const QString& name, DcState state, double angle) {
    // The top 18 pixels are the name's and 4 are left around the wheel: a box of 150 by 78 gives a
    // radius of 26.
    const double r = std::min(box.width(), box.height() - 18) / 2 - 4;
    const QPointF c(box.center().x(), box.top() + 18 + r + 2);
    p.setPen(Qt::black);
    p.drawText(QRectF(box.left(), box.top(), box.width(), 16), Qt::AlignCenter, name);
    const bool running = state == DcState::Plus || state == DcState::Minus;
    // The legend's colours: green for +, red for -.
    const QColor turning = state == DcState::Plus ? QColor(30, 120, 50) : QColor(225, 90, 80);
    QPen rim(running ? turning : QColor(90, 90, 90), 3);
    if (state == DcState::Freewheel) rim.setStyle(Qt::DashLine);
    p.setPen(rim);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r, r);
    // Three spokes, turned by the wheel's angle (clockwise for +).
    p.setPen(QPen(QColor(60, 60, 60), 2));
    for (int k = 0; k < 3; ++k) {
        // With y growing downwards, sin for x and -cos for y put angle 0 at the top and 90 at the
        // right.
        const double a = (angle + k * 120.0) * M_PI / 180.0;
        p.drawLine(c, c + QPointF(std::sin(a) * r * 0.9, -std::cos(a) * r * 0.9));
    }
    if (running) {
        // An arrow over the rim in the turning direction.
        const double sign = state == DcState::Plus ? 1 : -1;
        const QPointF tip = c + QPointF(sign * r * 0.5, -r - 5);
        p.drawLine(c + QPointF(-sign * r * 0.5, -r - 5), tip);
        p.drawLine(tip, tip + QPointF(-sign * 5, -4));
        p.drawLine(tip, tip + QPointF(-sign * 5, 4));
    }
}

} // namespace

MotorView::MotorView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MotorView"));
    setMinimumSize(150, 220);
}

void MotorView::SetEvents(const std::vector<SimEvent>* events) {
    events_ = events;
    // Looks the same moment up again in the new events; with none, the motors show as off.
    ShowAt(shown_.timeMs);
}

void MotorView::ShowAt(std::int64_t ms) {
    Shown s;
    s.timeMs = ms;
    if (events_ && !events_->empty()) {
        // Needs the events in time order. Of several at one time the last counts: with times 0, 5,
        // 5 and 9, a cursor at 5 takes the second 5.
        const auto after =
            std::upper_bound(events_->begin(), events_->end(), ms,
                             [](std::int64_t t, const SimEvent& e) { return t < e.timeMs; });
        if (after != events_->begin()) {
            const SimEvent& e = *(after - 1);
            s.dc1 = e.dc1;
            s.dc2 = e.dc2;
            s.position = e.stepperPosition;
            s.stepperFree = e.stepperFree;
        }
    }
    // The cursor's time, not the event's, so that a wheel keeps turning between two events.
    s.wheel1 = WheelAngle(s.dc1, ms);
    s.wheel2 = WheelAngle(s.dc2, ms);
    s.needle = std::fmod(s.position * kDegreesPerStep, 360.0);
    // fmod keeps the sign: position -50 gives -90, which becomes 270.
    if (s.needle < 0) s.needle += 360.0;
    shown_ = s;
    update();
}

void MotorView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    const double third = height() / 3.0;
    DrawWheel(p, QRectF(0, 0, width(), third), QStringLiteral("DC1"), shown_.dc1, shown_.wheel1);
    DrawWheel(p, QRectF(0, third, width(), third), QStringLiteral("DC2"), shown_.dc2,
              shown_.wheel2);
    // The stepper's dial.
    const QRectF box(0, 2 * third, width(), third);
    const double r = std::min(box.width(), box.height() - 18) / 2 - 4;
    const QPointF c(box.center().x(), box.top() + 18 + r + 2);
    p.setPen(Qt::black);
    p.drawText(QRectF(box.left(), box.top(), box.width(), 16), Qt::AlignCenter,
               print_texts::StepperRow() + QStringLiteral(" : ") +
                   QString::number(shown_.position));
    QPen rim(QColor(20, 20, 20), 2);
    if (shown_.stepperFree) rim.setStyle(Qt::DashLine);
    p.setPen(rim);
    p.drawEllipse(c, r, r);
    for (int k = 0; k < 8; ++k) {
        const double a = k * 45.0 * M_PI / 180.0;
        p.drawLine(c + QPointF(std::sin(a) * r * 0.85, -std::cos(a) * r * 0.85),
                   c + QPointF(std::sin(a) * r, -std::cos(a) * r));
    }
    const double a = shown_.needle * M_PI / 180.0;
    p.setPen(QPen(QColor(200, 0, 0), 3));
    p.drawLine(c, c + QPointF(std::sin(a) * r * 0.8, -std::cos(a) * r * 0.8));
}

} // namespace zunavrex
