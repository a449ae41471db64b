#include "runtime/gui/XbpBitmap.h"

#include "runtime/core/Text.h"
#include "runtime/files/DriveMap.h"
#include "runtime/gui/GuiProgram.h"
#include "runtime/gui/PartImpl.h"
#include "runtime/gui/Resources.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace rt {

struct XbpBitmap::Impl {
    QImage image;
    PresSpaceRef ps;
    bool created = false;
};

XbpBitmap::XbpBitmap() : impl_(std::make_unique<Impl>()) {}
XbpBitmap::~XbpBitmap() = default;

bool XbpBitmap::isDerivedFrom(const std::string& name) const {
    const std::string n = Lower(name);
    return n == "xbpbitmap" || n == "object";
}

bool XbpBitmap::create(const PresSpaceRef& ps) {
    ensureGuiApplication();
    impl_->ps = ps;
    impl_->created = true;
    return true;
}

void XbpBitmap::destroy() {
    impl_->image = QImage();
    impl_->ps.reset();
    impl_->created = false;
}

bool XbpBitmap::load(int resourceId) {
    ensureGuiApplication();
    impl_->image =
        hasResource(resourceId) ? QImage(QString::fromLatin1(resourcePath(resourceId))) : QImage();
    return !impl_->image.isNull();
}

bool XbpBitmap::loadFile(const std::string& path) {
    ensureGuiApplication();
    impl_->image = QImage();
    const ResolvedPath r = DriveMap::instance().resolve(path);
    if (!r)
        return false;
    impl_->image = QImage(QString::fromStdString(r.host.string()));
    return !impl_->image.isNull();
}

bool XbpBitmap::isEmpty() const {
    return impl_->image.isNull();
}
QImage XbpBitmap::image() const {
    return impl_->image;
}
int XbpBitmap::xSize() const {
    return impl_->image.width();
}
int XbpBitmap::ySize() const {
    return impl_->image.height();
}

bool XbpBitmap::draw(const PresSpaceRef& psArg, const Rect& target, std::optional<Rect> source,
                     const Value&, int) {
    const PresSpaceRef ps = psArg ? psArg : impl_->ps;
    if (!ps || impl_->image.isNull())
        return false;
    const Rect src = source ? *source : Rect{0, 0, double(xSize()), double(ySize())};
    return graDrawImage(ps, impl_->image, target, src);
}

} // namespace rt
