#include "runtime/gui/PointerEvent.h"

#include "runtime/gui/Geometry.h"
#include "runtime/gui/XbpIWindow.h"

#include <QPointF>
#include <QWheelEvent>
#include <QWidget>

#include <cmath>

namespace rt {

Value pointInPart(const QWidget* receiver, const XbpIWindow& part, const QPointF& local) {
    const QWidget* pw = part.widget();
    const QPointF p = pw && receiver && receiver != pw ? receiver->mapTo(pw, local) : local;
    const double h = pw ? pw->height() : part.currentSize().h;
    return toValue(Point{std::floor(p.x()), h - 1 - std::floor(p.y())});
}

std::optional<WheelParams> wheelParams(const QWheelEvent& we, const QWidget* receiver,
                                       const XbpIWindow& part) {
    const QPoint turn = we.angleDelta();
    if (turn.isNull())
        return std::nullopt;
    return WheelParams{pointInPart(receiver, part, we.position()),
                       Value(Array{Value(turn.x()), Value(turn.y())})};
}

} // namespace rt
