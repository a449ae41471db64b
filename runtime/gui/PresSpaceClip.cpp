// Paths and the clip they set.
#include "runtime/gui/PresSpaceImpl.h"

#include <algorithm>

namespace rt {

bool GraPathBegin(const PresSpaceRef& ps) {
    if (!ps)
        return false;
    ps->impl().inPath = true;
    ps->impl().path.clear();
    return true;
}

bool GraPathEnd(const PresSpaceRef& ps) {
    if (!ps)
        return false;
    ps->impl().inPath = false;
    return true;
}

bool GraPathClip(const PresSpaceRef& ps, bool on) {
    if (!ps)
        return false;
    auto& im = ps->impl();
    Surface* s = im.surface();
    GraPrimitive g;
    if (on && !im.path.empty()) {
        Rect r = im.path.front();
        for (const Rect& b : im.path) {
            r.x1 = std::min(r.x1, b.x1);
            r.y1 = std::min(r.y1, b.y1);
            r.x2 = std::max(r.x2, b.x2);
            r.y2 = std::max(r.y2, b.y2);
        }
        g.kind = GraPrimitive::Kind::ClipOn;
        g.clip = r;
        if (s)
            s->setClip(pixRect({r.x1, r.y1}, {r.x2, r.y2}));
    } else {
        g.kind = GraPrimitive::Kind::ClipOff;
        if (s)
            s->setClip(std::nullopt);
    }
    record(ps, std::move(g));
    return true;
}

} // namespace rt
