#pragma once
// Presentation spaces and the graphics primitives.
//
// A presentation space draws in bottom-left coordinates (y up, fractions
// allowed) onto a retained surface: the surface of the part it belongs to
// (lockPS, or create on a part's device) or an image of its own (create
// without a device). What is drawn is kept and reaches the screen without a
// paint event; the screen update is coalesced to at most about 60 per second.
//
// Pixel rule: a box {x1, y1}-{x2, y2} covers the pixel columns round(x1) to
// round(x2) and the rows round(y1) to round(y2), both ends included (halves
// round up); row 0 is the bottom row.
//
// For tests a presentation space can record its primitives with their
// coordinates (setRecording(true), recorded()).

#include "runtime/core/Value.h"
#include "runtime/gui/Geometry.h"
#include "runtime/gui/PresParam.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {

class XbpIWindow;
class XbpBitmap;

// Fill modes of GraBox.
inline constexpr int GRA_OUTLINE = 2; // outline only (inside a path: the path's shape)
inline constexpr int GRA_FILL = 1;    // filled in the area colour
inline constexpr int GRA_OUTLINEFILL = 3;

// Segment draw modes: 1 draws at once, 2 records into the open segment only,
// 3 draws and records.
inline constexpr int GRA_DM_DRAW = 1;
inline constexpr int GRA_DM_RETAIN = 2;
inline constexpr int GRA_DM_DRAWANDRETAIN = 3;

// One recorded primitive.
struct GraPrimitive {
    enum class Kind { Box, String, Bitmap, ClipOn, ClipOff, SegmentDraw };
    Kind kind = Kind::Box;
    Point p1;            // Box: from; String: point; Bitmap: target bottom left
    Point p2;            // Box: to; Bitmap: target top right
    int fill = 0;        // Box: fill mode
    double color = 0;    // Box: area colour; String: text colour (as set)
    std::string text;    // String: the text
    Rect source;         // Bitmap: source rectangle
    Rect clip;           // ClipOn: the clip rectangle
    int segment = 0;     // SegmentDraw: the segment id
    bool inPath = false; // Box drawn between GraPathBegin and GraPathEnd
};

class XbpPresSpace : public Object {
public:
    XbpPresSpace();
    ~XbpPresSpace() override;
    std::string className() const override { return "XbpPresSpace"; }
    bool isDerivedFrom(const std::string& name) const override;

    // On a part's device (its surface), or on an image of its own of
    // pageSize when device is nullptr. Answers true.
    bool create(const std::shared_ptr<XbpIWindow>& device = nullptr,
                std::optional<Size> pageSize = std::nullopt);
    void destroy();
    bool isCreated() const;
    Size pageSize() const;
    std::shared_ptr<XbpIWindow> device() const;

    // Attribute arrays (see GraSetAttrArea / GraSetAttrString). Answer the old.
    Array setAttrArea(const Array& attrs);
    Array setAttrString(const Array& attrs);
    Array attrArea() const;
    Array attrString() const;
    Font setFont(std::optional<Font> f = std::nullopt); // answers the old font
    Font currentFont() const;                           // own font, else the device part's font

    // Recording of primitives for tests.
    void setRecording(bool on);
    const std::vector<GraPrimitive>& recorded() const;
    void clearRecorded();

    // Pixel of the surface (bottom-left coordinates) as a colour number.
    double pixelAt(int x, int y) const;
    // Puts pending drawing onto the surface and, when due, onto the screen.
    void flush(bool toScreenNow = false);

    struct Impl;
    Impl& impl() const { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};
using PresSpaceRef = std::shared_ptr<XbpPresSpace>;

// ---- primitives ---------------------------------------------------------------
// A box from one corner to the other; fill GRA_FILL paints it in the area
// colour, GRA_OUTLINE draws its outline in the line (string) colour or, inside
// a path, adds it to the path. Answers true.
bool GraBox(const PresSpaceRef& ps, const Point& from, const Point& to, int fill = GRA_OUTLINE);
// Text with its baseline starting at the point, in the string attributes.
bool GraStringAt(const PresSpaceRef& ps, const Point& at, const std::string& text);
// Corner points of the text's box relative to the start point: top left,
// bottom left, top right, bottom right, then the concatenation point.
std::vector<Point> GraQueryTextBox(const PresSpaceRef& ps, const std::string& text);
// Area attributes: 5 entries, [0] the area colour (NIL keeps the current one).
// Answers the old array.
Array GraSetAttrArea(const PresSpaceRef& ps, const Array& attrs);
// String attributes: 12 entries, [0] text colour, [5] baseline direction
// {dx, dy}, [8] and [9] placement values (stored). NIL entries keep the
// current values. Answers the old array.
Array GraSetAttrString(const PresSpaceRef& ps, const Array& attrs);
// Selects the font; answers the old one.
Font GraSetFont(const PresSpaceRef& ps, const Font& font);
// Segments: GraSegDrawMode answers the old mode; GraSegOpen answers a new
// segment id (> 0), into which the following primitives are recorded;
// GraSegDraw replays a segment onto the surface.
int GraSegDrawMode(const PresSpaceRef& ps, int mode);
int GraSegOpen(const PresSpaceRef& ps);
bool GraSegClose(const PresSpaceRef& ps);
bool GraSegDraw(const PresSpaceRef& ps, int segment);
bool GraSegDestroy(const PresSpaceRef& ps, int segment);
// Paths: the boxes drawn between begin and end form the path; GraPathClip(ps,
// true) makes their bounding area the clip, false removes the clip.
bool GraPathBegin(const PresSpaceRef& ps);
bool GraPathEnd(const PresSpaceRef& ps);
bool GraPathClip(const PresSpaceRef& ps, bool on);

} // namespace rt
