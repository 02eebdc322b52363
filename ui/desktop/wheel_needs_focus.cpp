/*
 * Swallows wheel events for a control until it, or a widget inside it, has the keyboard focus.
 */
#include "ui/desktop/wheel_needs_focus.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace zunavrex {

WheelNeedsFocus::WheelNeedsFocus(QWidget* control) : QObject(control) {
    control->setFocusPolicy(Qt::StrongFocus);
    control->installEventFilter(this);
}

bool WheelNeedsFocus::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel) return false;
    auto* control = static_cast<QWidget*>(watched);
    const QWidget* focus = QApplication::focusWidget();
    const bool focused = focus && (focus == control || control->isAncestorOf(focus));
    if (focused) return false;
    // Left ignored, the event goes on to the parent, so a surrounding scroll area still scrolls.
    event->ignore();
    return true;
}

} // namespace zunavrex
