#pragma once
// The state of a presentation space and the helpers its own files share
// (PresSpace.cpp, PresSpacePrimitives.cpp, PresSpaceSegments.cpp,
// PresSpaceClip.cpp, PresSpaceColors.cpp); nothing outside this folder
// includes it.

#include "runtime/gui/PartImpl.h"
#include "runtime/gui/PresSpace.h"
#include "runtime/gui/Surface.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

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

// Nearest pixel, halves rounding up (floor(v + 0.5) without a library call).
int pix(double v);
// The pixels a box between two corners covers.
Surface::PixRect pixRect(const Point& a, const Point& b);

// The area colour (the fill) and the line colour (outlines, text) the
// attributes name, resolved against the device part.
double areaColor(const XbpPresSpace& ps);
double lineColor(const XbpPresSpace& ps);

// A primitive goes into the open segment (not while a segment is replayed).
bool recordingSegment(const XbpPresSpace& ps);
// Records into the open segment; answers true when the primitive must not be drawn now.
bool intoSegment(const PresSpaceRef& ps, std::function<void(const PresSpaceRef&)> replay);
// `fn` bound to the area and string attributes and the font in force now.
std::function<void(const PresSpaceRef&)> withAttrs(const PresSpaceRef& ps,
                                                   std::function<void(const PresSpaceRef&)> fn);

// Adds a primitive to the list recorded for tests (setRecording).
void record(const PresSpaceRef& ps, GraPrimitive p);

} // namespace rt
