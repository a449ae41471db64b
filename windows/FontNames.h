#pragma once
// Font compound names scaled to the screen, and the extent of a text in any
// font measured on a control's presentation space.

#include "runtime/gui/Geometry.h"
#include "runtime/gui/XbpIWindow.h"

#include <string>

namespace windows {

// p_RappWin, the screen's enlargement over the reference screen (1 when
// missing or not a number).
double screenScale();

// Int(points x rappWin x (scale ? 96 / charDesktop : 1)); a charDesktop of 0
// gives 0 (the font layer then uses its default size). A size beyond the
// integers is cut to the nearest end; NaN gives 0.
long long scaledFontSize(double points, double rappWin, double charDesktop, bool scale);

// "<size>.<face>" with the face trimmed and every digit of the size written.
// Reads p_RappWin (missing: 1) and p_CharDesktop (missing or not a number: 96).
std::string CREA_CAR(double points, const std::string& face, bool scale = true);

// Width and height of the text in the font, measured on the control's
// presentation space; the control keeps its own font. With `average` the
// width is divided by the number of characters (an empty text: 0).
rt::Size CHECK_DIM_CAR(const rt::PartRef& control, const std::string& fontName,
                       const std::string& text, bool average = false);

} // namespace windows
