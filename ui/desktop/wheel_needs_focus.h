#pragma once
// A control that takes the mouse wheel only once it has the keyboard focus, so that a wheel
// turned while the pointer passes over it does not change its value.

#include <QObject>

class QWidget;

namespace zunavrex {

class WheelNeedsFocus final : public QObject {
    Q_OBJECT

  public:
    // Filters `control`'s wheel events and keeps it from taking the focus by the wheel.
    explicit WheelNeedsFocus(QWidget* control);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace zunavrex
