#pragma once
// Where the shared tooltip goes: just above the control, pulled back inside
// the parent's right edge (CALCOLATEABSOLUTEPOSITION gives the origin).

#include "controls/base/AbsolutePosition.h"
#include "runtime/gui/Geometry.h"

namespace windows {

// Gap between the control's top and the tooltip, and between the tooltip and
// the parent's right edge when it is pulled back.
inline constexpr double kTooltipGapAbove = 1;
inline constexpr double kTooltipRightGap = 2;

// origin: the screen position of the control's parent; ctlPos/ctlSize the
// control's; mouseX the pointer's x in the control; parentW the parent's width.
rt::Point tooltipPos(const rt::Point& origin, const rt::Point& ctlPos, const rt::Size& ctlSize,
                     double mouseX, double tipW, double parentW);

} // namespace windows
