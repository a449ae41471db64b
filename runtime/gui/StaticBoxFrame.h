#pragma once
// The frame a raised or a recessed box static draws by itself in its
// outermost row and column; what lies inside is the program's (layer-internal).

#include <QRgb>

namespace rt {

class Surface;

// Colours of the frame: the lit edges and the shaded ones.
inline constexpr QRgb kBoxFrameLight = 0xFFFFFFFF;  // white
inline constexpr QRgb kBoxFrameShadow = 0xFF808080; // mid grey

// Draws the one-pixel frame around the surface. Raised: the top row and the
// left column lit, the bottom row and the right column shaded; recessed
// (sunken): the other way round. The top-left edges own the corners they
// share with the bottom-right ones. The surface's clip is not applied.
void drawBoxFrame(Surface& surface, bool raised);

} // namespace rt
