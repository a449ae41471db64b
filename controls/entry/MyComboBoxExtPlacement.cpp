#include "controls/entry/MyComboBoxExtPlacement.h"

#include <algorithm>

namespace controls::entry {

namespace {

constexpr double kMinRows = 2;         // the window shows at least two rows
constexpr double kRowsMargin = 4;      // ... and this much more
constexpr double kWideLeft = 1;        // x of a window as wide as its parent
constexpr double kWideShrink = 5;      // a window as wide as its parent is narrower by this
constexpr double kRightMargin = 10;    // kept free at the parent's right edge
constexpr double kVerticalOverlap = 2; // below: under the combo's bottom; above: over its top

} // namespace

DropDownPlace comboDropDownPlace(const rt::Point& comboPos, const rt::Size& comboSize,
                                 const rt::Size& listSize, double listBoxWidth, double itemHeight,
                                 double parentWidth) {
    DropDownPlace p;
    p.size.h = std::max(listSize.h, kMinRows * itemHeight + kRowsMargin);
    p.size.w = listBoxWidth > 0 ? listBoxWidth : comboSize.w;
    p.pos.x = comboPos.x;
    if (p.size.w > parentWidth) {
        p.pos.x = kWideLeft;
        p.size.w = parentWidth - kWideShrink;
    } else if (p.pos.x + p.size.w >= parentWidth - kRightMargin) {
        p.pos.x = parentWidth - kRightMargin - p.size.w;
    }
    p.pos.x = std::max(kWideLeft, p.pos.x);
    p.pos.y = comboPos.y - kVerticalOverlap;
    if (p.pos.y <= 0)
        p.pos.y = comboPos.y + comboSize.h + kVerticalOverlap;
    return p;
}

} // namespace controls::entry
