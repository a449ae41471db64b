// Segments: primitives recorded with their attributes and replayed on
// GraSegDraw.
#include "runtime/gui/PresSpaceImpl.h"

namespace rt {

bool recordingSegment(const XbpPresSpace& ps) {
    const auto& im = ps.impl();
    return !im.replaying && im.openSeg != 0 && im.segMode != GRA_DM_DRAW;
}

bool intoSegment(const PresSpaceRef& ps, std::function<void(const PresSpaceRef&)> replay) {
    auto& im = ps->impl();
    im.segments[im.openSeg].push_back(std::move(replay));
    return im.segMode == GRA_DM_RETAIN;
}

namespace {

// Replays with the attributes captured at recording time.
struct AttrScope {
    XbpPresSpace::Impl& im;
    Array area, string;
    std::optional<Font> font;
    AttrScope(XbpPresSpace::Impl& i, const Array& a, const Array& s, const std::optional<Font>& f)
        : im(i), area(i.area), string(i.string), font(i.font) {
        im.area = a;
        im.string = s;
        im.font = f;
        im.areaValid = false;
    }
    ~AttrScope() {
        im.area = area;
        im.string = string;
        im.font = font;
        im.areaValid = false;
    }
};

} // namespace

std::function<void(const PresSpaceRef&)> withAttrs(const PresSpaceRef& ps,
                                                   std::function<void(const PresSpaceRef&)> fn) {
    auto& im = ps->impl();
    return [a = im.area, s = im.string, f = im.font, fn = std::move(fn)](const PresSpaceRef& p) {
        AttrScope scope(p->impl(), a, s, f);
        fn(p);
    };
}

int GraSegDrawMode(const PresSpaceRef& ps, int mode) {
    if (!ps)
        return 0;
    int old = ps->impl().segMode;
    if (mode >= GRA_DM_DRAW && mode <= GRA_DM_DRAWANDRETAIN)
        ps->impl().segMode = mode;
    return old;
}

int GraSegOpen(const PresSpaceRef& ps) {
    if (!ps)
        return 0;
    auto& im = ps->impl();
    const int id = im.nextSeg++;
    im.segments[id];
    im.openSeg = id;
    return id;
}

bool GraSegClose(const PresSpaceRef& ps) {
    if (!ps || ps->impl().openSeg == 0)
        return false;
    ps->impl().openSeg = 0;
    return true;
}

bool GraSegDraw(const PresSpaceRef& ps, int segment) {
    if (!ps)
        return false;
    auto& im = ps->impl();
    auto it = im.segments.find(segment);
    if (it == im.segments.end())
        return false;
    GraPrimitive g;
    g.kind = GraPrimitive::Kind::SegmentDraw;
    g.segment = segment;
    record(ps, std::move(g));
    const bool was = im.replaying;
    im.replaying = true;
    auto ops = it->second; // a replay may not change the list under us
    for (auto& op : ops)
        op(ps);
    im.replaying = was;
    return true;
}

bool GraSegDestroy(const PresSpaceRef& ps, int segment) {
    return ps && ps->impl().segments.erase(segment) > 0;
}

} // namespace rt
