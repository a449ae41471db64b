#pragma once
// Qt's pointer input in the runtime's terms (layer-internal): where the
// pointer is in a part, and the wheel's event. The input filter and the
// scroll bar that hands its wheel to the part it serves both go through
// these, so a turn reaches a part alike whichever widget Qt gave it to.

#include "runtime/core/Value.h"

#include <optional>

class QPointF;
class QWheelEvent;
class QWidget;

namespace rt {

class XbpIWindow;

// The point `local` of `receiver` (the part's widget or a widget inside it)
// in the part's coordinates: from the bottom left of the part's widget, y
// upward, in whole pixels: the pixel the pointer is in ({x, y}).
Value pointInPart(const QWidget* receiver, const XbpIWindow& part, const QPointF& local);

// EVENT_WHEEL's parameters for Qt's wheel event `we` that `receiver` got,
// for `part`.
struct WheelParams {
    Value pos;  // pointInPart
    Value turn; // {horizontal, vertical}: angleDelta, 120 a notch, positive
                // away from the user; a finer wheel's parts as they come,
                // added up by the part
};
// nullopt for an event without a turn (a window system that reports only
// pixels): no EVENT_WHEEL.
std::optional<WheelParams> wheelParams(const QWheelEvent& we, const QWidget* receiver,
                                       const XbpIWindow& part);

} // namespace rt
