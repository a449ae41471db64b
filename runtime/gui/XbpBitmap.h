#pragma once
// A bitmap: loaded from a resource id or a file, drawn into a presentation space.

#include "runtime/gui/Geometry.h"
#include "runtime/gui/PresSpace.h"

#include <memory>
#include <optional>
#include <string>

class QImage;

namespace rt {

class XbpBitmap : public Object {
public:
    XbpBitmap();
    ~XbpBitmap() override;
    std::string className() const override { return "XbpBitmap"; }
    bool isDerivedFrom(const std::string& name) const override;

    bool create(const PresSpaceRef& ps = nullptr);
    void destroy();
    // A compiled-in resource (icons 500, 210, 310, 311; cursor 999).
    bool load(int resourceId);
    // A Windows path resolved through the drive map (a plain path also works).
    // On failure the bitmap is empty and false is answered.
    bool loadFile(const std::string& path);
    bool isEmpty() const;
    // The picture held (a null image when empty).
    QImage image() const;
    int xSize() const;
    int ySize() const;
    // Draws the source rectangle (default: whole bitmap) stretched into the
    // target rectangle of ps (default: the one given to create). mode is
    // stored (3 = stretch). Answers false when empty or without a ps.
    bool draw(const PresSpaceRef& ps, const Rect& target, std::optional<Rect> source = std::nullopt,
              const Value& unused = {}, int mode = 3);

    struct Impl;
    Impl& impl() const { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace rt
