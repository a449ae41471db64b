#pragma once
// Where a part's parent lies on the screen: the origin that statics on the
// desktop (the shared tooltip, a browse's cell hint) add to a place measured
// in that parent.

#include "runtime/gui/XbpIWindow.h"

namespace controls {

// What a dialog adds to the origin of its drawing area's children: half of
// what its frame takes off the drawing area's width (its side border) on
// both axes, and on y also what the frame's bottom edge has more than its
// left one (areaOrigin: the drawing area's corner inside the frame). A
// window manager may draw a thicker bottom edge; a drawn frame has none.
rt::Point dialogBorder(double frameW, double areaW, const rt::Point& areaOrigin);

// The sum of the positions of the control's ancestors up to the desktop,
// each dialog adding its border (dialogBorder).
// A chain that ends before the desktop stops there.
rt::Point CALCOLATEABSOLUTEPOSITION(const rt::PartRef& ctl);

} // namespace controls
