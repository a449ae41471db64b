#pragma once
// Paint callbacks run outside Qt's paint handler (layer-internal).
//
// A paint event of a part's widget only shows the retained surface and asks
// for the part's paint callback with schedulePaint(); the callbacks run later
// from runPendingPaints(): once per part however many paint events came, with
// the union of their rectangles. A paint slot may therefore move, resize,
// show or hide parts. The runtime runs them after it has let Qt process its
// events (AppEvent, processAppEvents) and from a queued call when Qt's own
// loop runs; never while the layer itself flushes drawing to the screen.

#include "runtime/gui/Geometry.h"

namespace rt {

class XbpIWindow;

void schedulePaint(XbpIWindow& part, const Rect& rect);
// Runs the waiting paint callbacks (each part once; callbacks asked for
// while they run wait for the next call).
void runPendingPaints();

} // namespace rt
