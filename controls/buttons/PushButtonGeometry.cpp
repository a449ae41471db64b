#include "controls/buttons/PushButtonGeometry.h"

#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"
#include "services/NumberHelpers.h"

#include <algorithm>

using namespace services;

namespace controls {

namespace {
// Places wide enough for any point size a font can have.
constexpr int POINTS_FIELD = 20;
} // namespace

double widthForCaption(double currentWidth, double textWidth) {
    return std::max(textWidth, currentWidth - PUSHBUTTON_CAPTION_MARGIN) +
           PUSHBUTTON_CAPTION_MARGIN;
}

std::string pushButtonFontName(std::optional<double> points, const std::string& face) {
    return rt::AllTrim(rt::Str(points.value_or(PUSHBUTTON_DEFAULT_POINTS), POINTS_FIELD)) + "." +
           face;
}

IconPlace iconPlace(const rt::Size& button) {
    const double side = std::max(0.0, button.h - 2 * ICON_BUTTON_INSET);
    return {{MY_DIVISION(button.w - side, 2), ICON_BUTTON_INSET}, {side, side}};
}

} // namespace controls
