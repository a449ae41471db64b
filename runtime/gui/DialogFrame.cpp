#include "runtime/gui/DialogFrame.h"

#include <QWidget>

#include <algorithm>

namespace rt {

FrameMargins frameMarginsOf(const QWidget& window) {
    if (!window.isWindow() || !window.isVisible())
        return {};
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

Size clientSizeFor(const Size& outer, const FrameMargins& frame) {
    return {std::max(0.0, outer.w - frame.left - frame.right),
            std::max(0.0, outer.h - frame.top - frame.bottom)};
}

} // namespace rt
