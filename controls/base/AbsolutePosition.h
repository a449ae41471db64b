#pragma once
// Where a part's parent lies on the screen: the origin that statics on the
// desktop (the shared tooltip, a browse's cell hint) add to a place measured
// in that parent.

#include "runtime/gui/XbpIWindow.h"

// The sum of the positions of the control's ancestors up to the desktop,
// each dialog adding its side border (half of what its frame takes off the
// width of its drawing area) on both axes.
// A chain that ends before the desktop stops there.
rt::Point CALCOLATEABSOLUTEPOSITION(const rt::PartRef& ctl);
