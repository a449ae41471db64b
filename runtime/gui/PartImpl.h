#pragma once
// State of a part that only the layer's own files touch (layer-internal).

#include "runtime/core/ToInt.h"
#include "runtime/gui/PresSpace.h"
#include "runtime/gui/Surface.h"
#include "runtime/gui/XbpIWindow.h"

#include <QPointer>
#include <QWidget>

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>

namespace rt {

struct XbpIWindow::Impl {
    QPointer<QWidget> widget;
    std::shared_ptr<Surface> surface = std::make_shared<Surface>();
    std::shared_ptr<XbpPresSpace> ps; // the presentation space lockPS answers
    bool lbDownReached = false;       // the base lbDown ran in the current dispatch
    bool inPaint = false;             // the paint callback runs: drawing shows afterwards
    std::optional<Rect> pendingPaint; // a paint callback waits (DeferredPaint.h)
    bool invalidatedInPaint = false;  // invalidateRect during the paint callback
    int lockDepth = 0; // lockPS without unlockPS yet: the screen update waits for unlockPS
};

// The number of runtime dispatches of callbacks begun so far (any part, any
// callback): tells whether anything was dispatched between two moments.
std::uint64_t dispatchesBegun();

// A length in window units as whole pixels (rounded half up).
inline int px(double v) {
    return toInt(std::floor(v + 0.5));
}
// The last pair with the id (the one rendered); nullptr when none.
const PresParamPair* lastPair(const PresParams& pp, int id);
// The colour a part's surface is filled with (its background, resolved).
double resolvedBackground(const XbpIWindow& part);
// The same as a Qt colour (the window grey when unresolvable).
QRgb backgroundRgb(const XbpIWindow& part);
// A part's colours or enabling changed: its presentation spaces and the ones
// below it resolve their colours again.
void colorsChanged(XbpIWindow& part);
// Lets the window system's paints and exposures through (never user input)
// so that what a job drew reaches the screen.
void flushWindowSystem();
// The colour of the ground a part stands on (its parent's background).
double groundColor(const XbpIWindow& part);
double resolvedForeground(const XbpIWindow& part);
QRgb toQRgb(double color, QRgb fallback);
// lockPS / unlockPS of the device part: colours are resolved once per lock.
void psLocked(XbpPresSpace& ps, XbpIWindow* part); // nullptr: unlocked
// The device part's colours changed: resolve them again.
void psColorsChanged(XbpPresSpace& ps);
// Draws the source rectangle of an image (bottom-left coordinates of the
// image) stretched into the target rectangle of a presentation space.
bool graDrawImage(const PresSpaceRef& ps, const QImage& image, const Rect& target,
                  const Rect& source);

} // namespace rt
