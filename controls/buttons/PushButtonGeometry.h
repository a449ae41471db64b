#pragma once
// Sizes and names the push buttons compute: the width that fits a caption,
// the font compound name of a point size, and the icon square of an icon
// push button.

#include "runtime/gui/Geometry.h"

#include <optional>
#include <string>

namespace controls {

// Room the button leaves beside its caption text.
inline constexpr double kPushButtonCaptionMargin = 10;
// Default point size of initFont.
inline constexpr double kPushButtonDefaultPoints = 10;
// Gap between an icon push button's edge and its icon.
inline constexpr double kIconButtonInset = 2;

// The caption's width plus the margin, never narrower than the button is.
double widthForCaption(double currentWidth, double textWidth);

// "<points>.<face>": the points (10 when missing) rounded half away from zero
// to a whole number, written with all its digits and no blanks.
std::string pushButtonFontName(std::optional<double> points, const std::string& face);

// The icon square on an icon push button of `button` size: side = height
// less twice the inset (never below 0), centred across the width (a half unit
// when the parities differ), `kIconButtonInset` above the bottom edge.
struct IconPlace {
    rt::Point pos;
    rt::Size size;
};
IconPlace iconPlace(const rt::Size& button);

} // namespace controls
