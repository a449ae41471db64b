#pragma once
// Whether a form shows every control whole and where it can be seen, judged
// from what is on the screen (the Qt geometry of the parts' widgets).
//
// A control's rectangle is what it shows: a native control, the pieces of it
// that are visible (a closed drop-down combo box shows its entry, not the
// room of its list); any other part, its whole rectangle. The columns of a
// browse that scrolls sideways are left out: the browse cuts them on purpose.
//
// A fault is any of:
// - a visible control not wholly inside its parent's room: the parent's own
//   rectangle, or, for a group box, the inside of its frame line below the
//   title line;
// - two visible sibling controls whose rectangles share a pixel. Designed
//   overlaps are allowed: a part over the part that owns it (the caption
//   label of a check box, the drop-down window of a combo box);
// - a list showing a row cut in half: a list with more rows than it shows
//   must show a whole number of rows;
// - two visible windows on the desktop that overlap, frames included, unless
//   one is a tooltip owned by a control of the other.

#include "runtime/gui/XbpIWindow.h"

#include <QRect>

#include <string>
#include <vector>

namespace testutil {

// One control as the rules see it: its rectangle in its parent's
// coordinates (y down), the room it leaves its children in its own, and
// whether it was placed over the sibling it is owned by.
struct PlacedControl {
    std::string name;
    QRect rect;
    QRect room;
    int ownerIndex = -1; // the sibling (index among the parent's children) owning it
    std::vector<PlacedControl> children;
};

// The faults of the children of `parent`, recursively, one text each.
std::vector<std::string> placementFaults(const PlacedControl& parent);

// The same tree built from the visible parts under `root`.
PlacedControl placedTree(const rt::PartRef& root);

// Lists (item views) under `root` that show a row cut in half.
std::vector<std::string> cutListRows(const rt::PartRef& root);

// Visible windows of the desktop that overlap one another.
std::vector<std::string> overlappingWindows();

// Every fault of the visible windows on the desktop and of their controls.
std::vector<std::string> desktopLayoutFaults();

} // namespace testutil
