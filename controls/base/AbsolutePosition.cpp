#include "controls/base/AbsolutePosition.h"

#include "runtime/gui/EventQueue.h"
#include "runtime/gui/XbpDialog.h"
#include "services/NumberHelpers.h"

using namespace rt;

Point CALCOLATEABSOLUTEPOSITION(const PartRef& ctl) {
    Point sum;
    const PartRef desktop = AppDesktop();
    for (PartRef w = ctl ? ctl->parent() : nullptr; w && w != desktop; w = w->parent()) {
        const Point p = w->currentPos();
        sum.x += p.x;
        sum.y += p.y;
        if (const auto dlg = std::dynamic_pointer_cast<XbpDialog>(w)) {
            // The side border, from the widths: the title bar lies above the
            // drawing area and moves nothing measured from the bottom.
            const double border =
                MY_DIVISION(dlg->currentSize().w - dlg->drawingArea()->currentSize().w, 2);
            sum.x += border;
            sum.y += border;
        }
    }
    return sum;
}
