#pragma once
// The frame of a dialog that lives inside another window's drawing area.
// No window manager frames such a dialog, so the layer draws the frame the
// platform would: a raised border on every side and, unless switched off, a
// title bar with the icon and the title. The dialog's size is the frame's;
// its drawing area is what the frame leaves inside.

#include "runtime/gui/Geometry.h"

#include <string>

class QPainter;

namespace rt {

inline constexpr double kChildFrameBorder = 4;  // on each side
inline constexpr double kChildTitleHeight = 20; // below the top border

// The border style that asks for no drawn border: a drop-down window whose
// list fills it and draws its own edge.
inline constexpr int kBorderStyleNone = 1;

// The thickness of the border drawn for a dialog's border style.
double childFrameBorder(int borderStyle);

// The drawing area's rectangle in the dialog's own bottom-left coordinates:
// the border off every side and the title bar off the top (never below
// zero in size).
Rect childClientRect(const Size& outer, bool titleBar, double border = kChildFrameBorder);

struct ChildFrameLook {
    std::string title;
    int icon = 0; // resource id, 0 for none
    bool titleBar = true;
    double border = kChildFrameBorder;
};

// Draws the border and the title bar into a dialog of w x h pixels (Qt's
// top-left coordinates); the inside is left to the drawing area.
void drawChildFrame(QPainter& p, int w, int h, const ChildFrameLook& look);

} // namespace rt
