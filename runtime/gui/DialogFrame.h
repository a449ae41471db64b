#pragma once
// A dialog's size and position are those of its outer frame, title bar and
// borders included; its drawing area is what the frame leaves inside. Without
// a window manager's frame (the offscreen platform) the two are equal.

#include "runtime/gui/Geometry.h"

class QWidget;

namespace rt {

// The window manager's frame around a window's client area, in pixels.
struct FrameMargins {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const FrameMargins&) const = default;
};

// The frame of a shown top-level widget as the window manager reports it
// (frame geometry less client geometry); all zero while it is not shown or
// not yet framed.
FrameMargins frameMarginsOf(const QWidget& window);

// The client area a frame of `outer` size leaves: the outer size less the
// margins on each side, never below zero.
Size clientSizeFor(const Size& outer, const FrameMargins& frame);

} // namespace rt
