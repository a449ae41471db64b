#pragma once
// Where the drop-down window of the combo box with its own list goes, in the
// parent's coordinates: over the combo's list area (below its entry), or
// above the combo when there is no room below; never wider than the parent
// and never starting left of it.

#include "runtime/gui/Geometry.h"

namespace controls::entry {

struct DropDownPlace {
    rt::Point pos;
    rt::Size size;
};

// comboPos/comboSize: the combo part; listSize: its list area; listBoxWidth:
// the width asked for (0 or less: the combo's); itemHeight: one row;
// parentWidth: the drawing area the window lies in.
DropDownPlace comboDropDownPlace(const rt::Point& comboPos, const rt::Size& comboSize,
                                 const rt::Size& listSize, double listBoxWidth, double itemHeight,
                                 double parentWidth);

} // namespace controls::entry
