#include "windows/ToolTipPlacement.h"

using namespace rt;

namespace windows {

Point tooltipPos(const Point& origin, const Point& ctlPos, const Size& ctlSize, double mouseX,
                 double tipW, double parentW) {
    double x = ctlPos.x + mouseX;
    if (x + tipW > parentW)
        x = parentW - (tipW + kTooltipRightGap);
    return {origin.x + x, origin.y + ctlPos.y + ctlSize.h + kTooltipGapAbove};
}

} // namespace windows
