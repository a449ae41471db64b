#pragma once
// State of a part that only the layer's own files touch (layer-internal).

#include "runtime/gui/PresSpace.h"
#include "runtime/gui/Surface.h"
#include "runtime/gui/XbpIWindow.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace rt {

struct XbpIWindow::Impl {
    QPointer<QWidget> widget;
    std::shared_ptr<Surface> surface = std::make_shared<Surface>();
    std::shared_ptr<XbpPresSpace> ps; // the presentation space lockPS answers
    bool lbDownReached = false;       // the base lbDown ran in the current dispatch
    bool inPaint = false;
    int lockDepth = 0; // lockPS without unlockPS yet: the screen update waits for unlockPS
};

// The colour a part's surface is filled with (its background, resolved).
double resolvedBackground(const XbpIWindow& part);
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
