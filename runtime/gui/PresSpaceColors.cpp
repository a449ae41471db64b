// The colours a presentation space draws in, and their cache while the
// device part is locked.
#include "runtime/gui/PresSpaceImpl.h"
#include "runtime/gui/XbpIWindow.h"

namespace rt {

double areaColor(const XbpPresSpace& ps) {
    auto& im = ps.impl();
    const Value& c = im.area[0];
    if (im.locked) {
        if (!c.isNumber() || c.number() == COLOR_DEFAULT) {
            if (!im.bgCached)
                im.cachedBackground = resolvedBackground(*im.locked);
            im.bgCached = true;
            return im.cachedBackground;
        }
        if (c.number() == COLOR_GROUND) {
            if (!im.groundCached)
                im.cachedGround = groundColor(*im.locked);
            im.groundCached = true;
            return im.cachedGround;
        }
        return c.number();
    }
    auto dev = ps.device();
    if (!c.isNumber() || c.number() == COLOR_DEFAULT)
        return dev ? resolvedBackground(*dev) : GraMakeRGBColor(255, 255, 255);
    if (c.number() == COLOR_GROUND)
        return dev ? groundColor(*dev) : GraMakeRGBColor(255, 255, 255);
    return c.number();
}

double lineColor(const XbpPresSpace& ps) {
    const Value& c = ps.impl().string[0];
    if (c.isNumber() && c.number() >= 0)
        return c.number();
    auto dev = ps.device();
    if (!c.isNumber() || c.number() < 0) {
        if (c.isNumber() && c.number() == COLOR_GROUND && dev)
            return groundColor(*dev);
        return dev ? resolvedForeground(*dev) : GraMakeRGBColor(0, 0, 0);
    }
    return c.number();
}

void psLocked(XbpPresSpace& ps, XbpIWindow* part) {
    auto& im = ps.impl();
    im.locked = im.onDevice ? part : nullptr;
    im.areaValid = false;
    im.lockedSurface = im.locked ? part->impl().surface.get() : nullptr;
}

void psColorsChanged(XbpPresSpace& ps) {
    ps.impl().bgCached = ps.impl().groundCached = false;
    ps.impl().areaValid = false;
}

} // namespace rt
