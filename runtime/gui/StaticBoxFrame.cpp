#include "runtime/gui/StaticBoxFrame.h"

#include "runtime/gui/Surface.h"

namespace rt {

void drawBoxFrame(Surface& surface, bool raised) {
    const int w = surface.width(), h = surface.height();
    if (w <= 0 || h <= 0)
        return;
    const QRgb topLeft = raised ? kBoxFrameLight : kBoxFrameShadow;
    const QRgb bottomRight = raised ? kBoxFrameShadow : kBoxFrameLight;
    const auto clip = surface.clip();
    surface.setClip(std::nullopt);
    // Rows count from the bottom: row h - 1 is the top one.
    surface.fillRect({1, 0, w - 1, 0}, bottomRight);         // bottom row
    surface.fillRect({w - 1, 0, w - 1, h - 2}, bottomRight); // right column
    surface.fillRect({0, h - 1, w - 1, h - 1}, topLeft);     // top row
    surface.fillRect({0, 0, 0, h - 1}, topLeft);             // left column
    surface.setClip(clip);
}

} // namespace rt
