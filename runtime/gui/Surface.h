#pragma once
// The retained drawing surface of a part or of a presentation space
// (layer-internal). Drawing is queued as operations and put onto the image
// when read or when the screen is updated; an opaque box trims the recent
// boxes it covers, so repeated drawing over the same place stays cheap.

#include <QImage>
#include <QRect>
#include <QRgb>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QWidget;

namespace rt {

class Surface : public std::enable_shared_from_this<Surface> {
public:
    // A rectangle of pixels in bottom-left rows (row 0 at the bottom), both
    // ends included; empty when x1 > x2 or y1 > y2.
    struct PixRect {
        int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
        bool empty() const { return x1 > x2 || y1 > y2; }
    };

    void resize(int w, int h, QRgb fill);
    void fill(QRgb color);
    int width() const { return w_; }
    int height() const { return h_; }

    // Clip for the following operations (none: whole surface).
    void setClip(std::optional<PixRect> clip) { clip_ = clip; }
    std::optional<PixRect> clip() const { return clip_; }

    void fillRect(const PixRect& r, QRgb color);
    // Any other drawing, in Qt's top-left pixel coordinates of the image.
    void draw(std::function<void(QPainter&)> op);

    // Applies the queued operations to the image.
    void rasterize();
    const QImage& image();
    QRgb pixel(int x, int yBottom);

    // Repaints the widget showing the surface (set by the part).
    void setRepaint(std::function<void()> fn) { repaint_ = std::move(fn); }
    // Rasterizes and repaints the widget at most about 60 times a second
    // (always when now is true). Answers true when it repainted.
    bool present(bool now = false);

    std::size_t pendingOps() const { return ops_.size(); }
    // Counts what was drawn on the surface (resizes and fills included): an
    // unchanged count means the surface shows what it showed before.
    std::uint64_t drawings() const { return drawings_; }

private:
    // Trivially copyable, so that dropping a covered box is a cheap move.
    struct Op {
        PixRect rect;
        PixRect clip;
        QRgb color = 0;
        int fn = -1; // index into fns_ for other drawing; -1 for a box fill
        bool clipped = false;
        bool isFill() const { return fn < 0; }
    };
    // Trims the recent boxes that b covers and drops the emptied ones; answers
    // a slot b may take instead of being appended (-1: append).
    long trimCovered(const PixRect& b);
    QRect toQt(const PixRect& r) const;
    // Something was drawn: the screen is behind.
    void drawn() {
        dirty_ = true;
        ++drawings_;
    }

    QImage image_;
    int w_ = 0, h_ = 0;
    std::vector<Op> ops_;
    std::vector<std::function<void(QPainter&)>> fns_;
    std::optional<PixRect> clip_;
    std::function<void()> repaint_;
    bool timerPending_ = false;
    long long lastPresentMs_ = -1000;
    bool dirty_ = false;
    std::uint64_t drawings_ = 0;
};

} // namespace rt
