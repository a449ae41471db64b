#include "controls/base/AbsolutePosition.h"

#include "runtime/gui/EventQueue.h"
#include "runtime/gui/XbpDialog.h"
#include "services/NumberHelpers.h"

using namespace rt;
using namespace services;

namespace controls {

Point dialogBorder(double frameW, double areaW, const Point& areaOrigin) {
    const double side = MY_DIVISION(frameW - areaW, 2);
    return {side, side + areaOrigin.y - areaOrigin.x};
}

Point CALCOLATEABSOLUTEPOSITION(const PartRef& ctl) {
    Point sum;
    const PartRef desktop = AppDesktop();
    for (PartRef w = ctl ? ctl->parent() : nullptr; w && w != desktop; w = w->parent()) {
        const Point p = w->currentPos();
        sum.x += p.x;
        sum.y += p.y;
        if (const auto dlg = std::dynamic_pointer_cast<XbpDialog>(w)) {
            // The title bar lies above the drawing area and moves nothing
            // measured from the bottom.
            const Point border =
                dialogBorder(dlg->currentSize().w, dlg->drawingArea()->currentSize().w,
                             dlg->drawingAreaOrigin());
            sum.x += border.x;
            sum.y += border.y;
        }
    }
    return sum;
}

} // namespace controls
