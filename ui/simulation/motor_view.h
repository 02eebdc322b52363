#pragma once
// The motors at the timeline's cursor: each DC motor as a wheel turning in its direction
// (still when off, drawn with a dashed outline when freewheeling) and the stepper as a dial
// whose needle shows its position (200 steps a turn; dashed when it is not held).

#include "sim/sim_event.h"

#include <QWidget>

#include <cstdint>
#include <vector>

namespace zunavrex {

class MotorView : public QWidget {
    Q_OBJECT

  public:
    // What the view shows.
    struct Shown {
        std::int64_t timeMs = 0;
        DcState dc1 = DcState::Off;
        DcState dc2 = DcState::Off;
        std::int32_t position = 0;
        bool stepperFree = false;
        double wheel1 = 0; // the wheels' turn, in degrees
        double wheel2 = 0;
        double needle = 0; // the stepper's needle, in degrees
    };

    explicit MotorView(QWidget* parent = nullptr);

    // The events must stay alive and unchanged until the next call.
    void SetEvents(const std::vector<SimEvent>* events);
    const Shown& State() const { return shown_; }

  public slots:
    // The robot at this time: the state the last event at or before it left.
    void ShowAt(std::int64_t ms);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const std::vector<SimEvent>* events_ = nullptr;
    Shown shown_;
};

} // namespace zunavrex
