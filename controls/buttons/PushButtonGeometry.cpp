#include "controls/buttons/PushButtonGeometry.h"

#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"
#include "services/NumberHelpers.h"

#include <algorithm>

using namespace services;

namespace controls {

namespace {
// Places wide enough for any point size a font can have.
constexpr int kPointsField = 20;
} // namespace

double widthForCaption(double currentWidth, double textWidth) {
    return std::max(textWidth, currentWidth - kPushButtonCaptionMargin) + kPushButtonCaptionMargin;
}

std::string pushButtonFontName(std::optional<double> points, const std::string& face) {
    return rt::AllTrim(rt::Str(points.value_or(kPushButtonDefaultPoints), kPointsField)) + "." +
           face;
}

IconPlace iconPlace(const rt::Size& button) {
    const double side = std::max(0.0, button.h - 2 * kIconButtonInset);
    return {{MY_DIVISION(button.w - side, 2), kIconButtonInset}, {side, side}};
}

} // namespace controls
