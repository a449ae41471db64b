#pragma once
// The mouse wheel as the X window system reports it to Qt (checked with
// xdotool on Xvfb): a turn of 120 a notch in angleDelta, no pixelDelta, no
// scroll phase, no buttons.

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>

namespace testutil {

// Turns the wheel by `notches` towards the user (negative: away) with the
// pointer at `at` of the widget.
inline void turnWheel(QWidget* w, QPoint at, int notches) {
    QWheelEvent ev(at, w->mapToGlobal(at), QPoint(0, 0), QPoint(0, -120 * notches), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false, Qt::MouseEventNotSynthesized);
    QApplication::sendEvent(w, &ev);
}

} // namespace testutil
