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
            const Size outer = dlg->currentSize();
            const Size inner = dlg->drawingArea()->currentSize();
            sum.x += MY_DIVISION(outer.w - inner.w, 2);
            sum.y += MY_DIVISION(outer.h - inner.h, 2);
        }
    }
    return sum;
}
