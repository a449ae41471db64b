#include "runtime/gui/PresSpace.h"

#include "runtime/core/Text.h"
#include "runtime/core/ToInt.h"
#include "runtime/gui/PartImpl.h"
#include "runtime/gui/QtBridge.h"
#include "runtime/gui/TextMetrics.h"
#include "runtime/gui/XbpIWindow.h"

#include <QPainter>

#include <cmath>
#include <functional>

namespace rt {

struct XbpPresSpace::Impl {
    bool created = false;
    std::weak_ptr<XbpIWindow> device;
    bool onDevice = false;
    std::shared_ptr<Surface> own;
    Size page;
    Array area = Array(5);
    Array string = Array(12);
    std::optional<Font> font;
    bool recording = false;
    std::vector<GraPrimitive> recorded;
    int segMode = GRA_DM_DRAW;
    int openSeg = 0;
    int nextSeg = 1;
    bool replaying = false;
    std::map<int, std::vector<std::function<void(const PresSpaceRef&)>>> segments;
    bool inPath = false;
    std::vector<Rect> path;
    // While the device part is locked (lockPS .. unlockPS): the part, its
    // surface, and its colours resolved on first use.
    XbpIWindow* locked = nullptr;
    Surface* lockedSurface = nullptr;
    bool bgCached = false, groundCached = false;
    // The area colour resolved for the surface, while locked.
    bool areaValid = false;
    double areaNumber = 0;
    QRgb areaRgb = 0;
    double cachedBackground = 0, cachedGround = 0;

    // Drawing shows at unlockPS while the device part is locked, else at once.
    void present(Surface& s) const {
        if (!locked)
            s.present();
    }

    Surface* surface() const {
        if (lockedSurface)
            return lockedSurface;
        if (onDevice) {
            auto d = device.lock();
            return d ? d->impl().surface.get() : nullptr;
        }
        return own.get();
    }
};

namespace {

// Nearest pixel, halves rounding up (floor(v + 0.5) without a library call).
int pix(double v) {
    const double f = v + 0.5;
    const int i = toInt(f);
    return f < i ? toInt(f - 1) : i;
}

Surface::PixRect pixRect(const Point& a, const Point& b) {
    return {pix(std::min(a.x, b.x)), pix(std::min(a.y, b.y)), pix(std::max(a.x, b.x)),
            pix(std::max(a.y, b.y))};
}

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

bool recordingSegment(const XbpPresSpace& ps) {
    const auto& im = ps.impl();
    return !im.replaying && im.openSeg != 0 && im.segMode != GRA_DM_DRAW;
}

// Records into the open segment; answers true when the primitive must not be drawn now.
bool intoSegment(const PresSpaceRef& ps, std::function<void(const PresSpaceRef&)> replay) {
    auto& im = ps->impl();
    im.segments[im.openSeg].push_back(std::move(replay));
    return im.segMode == GRA_DM_RETAIN;
}

void record(const PresSpaceRef& ps, GraPrimitive p) {
    if (ps->impl().recording)
        ps->impl().recorded.push_back(std::move(p));
}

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

std::function<void(const PresSpaceRef&)> withAttrs(const PresSpaceRef& ps,
                                                   std::function<void(const PresSpaceRef&)> fn) {
    auto& im = ps->impl();
    return [a = im.area, s = im.string, f = im.font, fn = std::move(fn)](const PresSpaceRef& p) {
        AttrScope scope(p->impl(), a, s, f);
        fn(p);
    };
}

} // namespace

XbpPresSpace::XbpPresSpace() : impl_(std::make_unique<Impl>()) {}
XbpPresSpace::~XbpPresSpace() = default;

bool XbpPresSpace::isDerivedFrom(const std::string& name) const {
    const std::string n = Lower(name);
    return n == "xbppresspace" || n == "object";
}

bool XbpPresSpace::create(const std::shared_ptr<XbpIWindow>& device, std::optional<Size> pageSize) {
    impl_->created = true;
    if (device) {
        impl_->device = device;
        impl_->onDevice = true;
        impl_->page = pageSize ? *pageSize : device->currentSize();
    } else {
        impl_->onDevice = false;
        impl_->page = pageSize ? *pageSize : Size{0, 0};
        impl_->own = std::make_shared<Surface>();
        impl_->own->resize(pix(impl_->page.w), pix(impl_->page.h), qRgb(255, 255, 255));
    }
    return true;
}

void XbpPresSpace::destroy() {
    impl_->created = false;
    impl_->segments.clear();
    impl_->own.reset();
    impl_->device.reset();
    impl_->onDevice = false;
}

bool XbpPresSpace::isCreated() const {
    return impl_->created;
}
Size XbpPresSpace::pageSize() const {
    return impl_->page;
}
std::shared_ptr<XbpIWindow> XbpPresSpace::device() const {
    return impl_->device.lock();
}

static Array mergeAttrs(Array& current, const Array& given, std::size_t n) {
    Array old = current;
    current.resize(n);
    for (std::size_t i = 0; i < given.size() && i < n; ++i)
        if (!given[i].isNil())
            current[i] = given[i];
    return old;
}

Array XbpPresSpace::setAttrArea(const Array& attrs) {
    impl_->areaValid = false;
    return mergeAttrs(impl_->area, attrs, 5);
}
Array XbpPresSpace::setAttrString(const Array& attrs) {
    return mergeAttrs(impl_->string, attrs, 12);
}
Array XbpPresSpace::attrArea() const {
    return impl_->area;
}
Array XbpPresSpace::attrString() const {
    return impl_->string;
}

Font XbpPresSpace::setFont(std::optional<Font> f) {
    Font old = currentFont();
    if (f)
        impl_->font = *f;
    return old;
}

Font XbpPresSpace::currentFont() const {
    if (impl_->font && impl_->font->isSet())
        return *impl_->font;
    if (auto d = device())
        return d->font();
    return defaultFont();
}

void XbpPresSpace::setRecording(bool on) {
    impl_->recording = on;
}
const std::vector<GraPrimitive>& XbpPresSpace::recorded() const {
    return impl_->recorded;
}
void XbpPresSpace::clearRecorded() {
    impl_->recorded.clear();
}

double XbpPresSpace::pixelAt(int x, int y) const {
    Surface* s = impl_->surface();
    if (!s || x < 0 || y < 0 || x >= s->width() || y >= s->height())
        return COLOR_DEFAULT;
    QRgb p = s->pixel(x, y);
    return GraMakeRGBColor(qRed(p), qGreen(p), qBlue(p));
}

void XbpPresSpace::flush(bool now) {
    if (auto s = impl_->surface())
        s->present(now);
}

// ---- primitives -------------------------------------------------------------

bool GraBox(const PresSpaceRef& ps, const Point& from, const Point& to, int fill) {
    if (!ps)
        return false;
    auto& im = ps->impl();
    if (recordingSegment(*ps) &&
        intoSegment(ps, withAttrs(ps, [from, to, fill](const PresSpaceRef& p) {
                        GraBox(p, from, to, fill);
                    })))
        return true;
    if (im.inPath) {
        im.path.push_back(Rect{std::min(from.x, to.x), std::min(from.y, to.y),
                               std::max(from.x, to.x), std::max(from.y, to.y)});
        GraPrimitive g;
        g.kind = GraPrimitive::Kind::Box;
        g.p1 = from;
        g.p2 = to;
        g.fill = fill;
        g.inPath = true;
        record(ps, std::move(g));
        return true;
    }
    if (!im.areaValid) {
        im.areaNumber = areaColor(*ps);
        im.areaRgb = toQRgb(im.areaNumber, qRgb(255, 255, 255));
        im.areaValid = im.locked != nullptr; // unlocked: the colours may change any time
    }
    const double fillColor = im.areaNumber;
    const QRgb fillRgb = im.areaRgb;
    if (im.recording) {
        GraPrimitive g;
        g.kind = GraPrimitive::Kind::Box;
        g.p1 = from;
        g.p2 = to;
        g.fill = fill;
        g.color = (fill == GRA_OUTLINE) ? lineColor(*ps) : fillColor;
        im.recorded.push_back(std::move(g));
    }
    Surface* s = im.surface();
    if (!s)
        return true;
    const Surface::PixRect r = pixRect(from, to);
    if (fill == GRA_FILL || fill == GRA_OUTLINEFILL)
        s->fillRect(r, fillRgb);
    if (fill == GRA_OUTLINE || fill == GRA_OUTLINEFILL) {
        const QRgb c = toQRgb(lineColor(*ps), qRgb(0, 0, 0));
        s->fillRect({r.x1, r.y1, r.x2, r.y1}, c);
        s->fillRect({r.x1, r.y2, r.x2, r.y2}, c);
        s->fillRect({r.x1, r.y1, r.x1, r.y2}, c);
        s->fillRect({r.x2, r.y1, r.x2, r.y2}, c);
    }
    im.present(*s);
    return true;
}

bool GraStringAt(const PresSpaceRef& ps, const Point& at, const std::string& text) {
    if (!ps)
        return false;
    auto& im = ps->impl();
    if (recordingSegment(*ps) && intoSegment(ps, withAttrs(ps, [at, text](const PresSpaceRef& p) {
                                                 GraStringAt(p, at, text);
                                             })))
        return true;
    const double color = lineColor(*ps);
    GraPrimitive g;
    g.kind = GraPrimitive::Kind::String;
    g.p1 = at;
    g.text = text;
    g.color = color;
    record(ps, std::move(g));
    Surface* s = im.surface();
    if (!s)
        return true;
    bool vertical = false;
    if (im.string[5].isArray() && im.string[5].array().size() >= 2) {
        const Array& d = im.string[5].array();
        vertical = d[0].number() == 0 && d[1].number() > 0;
    }
    const bool centreH = im.string[8].isNumber() && im.string[8].number() == 6;
    const bool centreV = im.string[9].isNumber() && im.string[9].number() == -1.0;
    const Font font = ps->currentFont();
    const Size ext = textMetrics().textSize(font, text);
    const double desc = textMetrics().descent(font);
    const int h = s->height();
    const QColor qc = toQColor(color).isValid() ? toQColor(color) : QColor(Qt::black);
    s->draw([=](QPainter& p) {
        p.setFont(toQFont(font));
        p.setPen(qc);
        p.translate(at.x, h - at.y);
        if (vertical)
            p.rotate(-90);
        double dx = centreH ? -ext.w / 2 : 0;
        double dy = centreV ? (ext.h / 2 - desc) : 0;
        p.drawText(QPointF(dx, dy), QString::fromStdString(text));
    });
    im.present(*s);
    return true;
}

std::vector<Point> GraQueryTextBox(const PresSpaceRef& ps, const std::string& text) {
    const Font f = ps ? ps->currentFont() : defaultFont();
    const Size ext = textMetrics().textSize(f, text);
    const double d = textMetrics().descent(f);
    const double top = ext.h - d;
    return {{0, top}, {0, -d}, {ext.w, top}, {ext.w, -d}, {ext.w, 0}};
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

bool graDrawImage(const PresSpaceRef& ps, const QImage& image, const Rect& target,
                  const Rect& source) {
    if (!ps)
        return false;
    if (recordingSegment(*ps) &&
        intoSegment(ps, withAttrs(ps, [image, target, source](const PresSpaceRef& p) {
                        graDrawImage(p, image, target, source);
                    })))
        return true;
    GraPrimitive g;
    g.kind = GraPrimitive::Kind::Bitmap;
    g.p1 = {target.x1, target.y1};
    g.p2 = {target.x2, target.y2};
    g.source = source;
    record(ps, std::move(g));
    Surface* s = ps->impl().surface();
    if (!s)
        return true;
    const int h = s->height();
    const QRectF dst(std::min(target.x1, target.x2), h - std::max(target.y1, target.y2) - 1,
                     std::abs(target.x2 - target.x1) + 1, std::abs(target.y2 - target.y1) + 1);
    const double ih = image.height();
    const QRectF src(std::min(source.x1, source.x2), ih - std::max(source.y1, source.y2),
                     std::abs(source.x2 - source.x1), std::abs(source.y2 - source.y1));
    s->draw([image, dst, src](QPainter& p) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(dst, image, src);
    });
    ps->impl().present(*s);
    return true;
}

Array GraSetAttrArea(const PresSpaceRef& ps, const Array& attrs) {
    return ps ? ps->setAttrArea(attrs) : Array(5);
}

Array GraSetAttrString(const PresSpaceRef& ps, const Array& attrs) {
    return ps ? ps->setAttrString(attrs) : Array(12);
}

Font GraSetFont(const PresSpaceRef& ps, const Font& font) {
    return ps ? ps->setFont(font) : Font{};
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
