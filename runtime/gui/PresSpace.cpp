#include "runtime/gui/PresSpace.h"

#include "runtime/core/Text.h"
#include "runtime/core/ToInt.h"
#include "runtime/gui/PresSpaceImpl.h"
#include "runtime/gui/XbpIWindow.h"

#include <cmath>

namespace rt {

int pix(double v) {
    const double f = v + 0.5;
    const int i = toInt(f);
    return f < i ? toInt(f - 1) : i;
}

Surface::PixRect pixRect(const Point& a, const Point& b) {
    return {pix(std::min(a.x, b.x)), pix(std::min(a.y, b.y)), pix(std::max(a.x, b.x)),
            pix(std::max(a.y, b.y))};
}

void record(const PresSpaceRef& ps, GraPrimitive p) {
    if (ps->impl().recording)
        ps->impl().recorded.push_back(std::move(p));
}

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

Array GraSetAttrArea(const PresSpaceRef& ps, const Array& attrs) {
    return ps ? ps->setAttrArea(attrs) : Array(5);
}

Array GraSetAttrString(const PresSpaceRef& ps, const Array& attrs) {
    return ps ? ps->setAttrString(attrs) : Array(12);
}

Font GraSetFont(const PresSpaceRef& ps, const Font& font) {
    return ps ? ps->setFont(font) : Font{};
}

} // namespace rt
