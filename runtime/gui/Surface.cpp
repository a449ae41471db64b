#include "runtime/gui/Surface.h"

#include "runtime/core/ToInt.h"
#include "runtime/gui/MonotonicClock.h"

#include <QCoreApplication>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
constexpr std::size_t kTrimWindow = 4;
constexpr std::size_t kMaxOps = 4096;
constexpr long long kPresentIntervalMs = 16;

// The runtime's monotonic clock (injectable) in milliseconds, read on every
// unlockPS.
long long nowMs() {
    return toInt<long long>(std::floor(monotonicSeconds() * 1000));
}

Surface::PixRect intersect(const Surface::PixRect& a, const Surface::PixRect& b) {
    return {std::max(a.x1, b.x1), std::max(a.y1, b.y1), std::min(a.x2, b.x2), std::min(a.y2, b.y2)};
}
} // namespace

void Surface::resize(int w, int h, QRgb fillColor) {
    ops_.clear();
    fns_.clear();
    w_ = std::max(w, 0);
    h_ = std::max(h, 0);
    image_ = QImage(w_, h_, QImage::Format_RGB32);
    image_.fill(fillColor);
    drawn();
}

void Surface::fill(QRgb color) {
    ops_.clear();
    fns_.clear();
    image_.fill(color);
    drawn();
}

QRect Surface::toQt(const PixRect& r) const {
    const int h = h_;
    return QRect(QPoint(r.x1, h - 1 - r.y2), QPoint(r.x2, h - 1 - r.y1));
}

namespace {
bool disjoint(const Surface::PixRect& a, const Surface::PixRect& b) {
    return a.x2 < b.x1 || b.x2 < a.x1 || a.y2 < b.y1 || b.y2 < a.y1;
}
} // namespace

long Surface::trimCovered(const PixRect& b) {
    long reuse = -1;
    std::size_t seen = 0;
    for (std::size_t i = ops_.size(); i-- > 0 && seen < kTrimWindow; ++seen) {
        Op& a = ops_[i];
        if (!a.isFill())
            continue;
        PixRect& r = a.rect;
        const bool spansY = b.y1 <= r.y1 && b.y2 >= r.y2;
        const bool spansX = b.x1 <= r.x1 && b.x2 >= r.x2;
        if (spansX && spansY) {
            r = PixRect{};
        } else if (spansY) {
            if (b.x1 <= r.x1 && b.x2 >= r.x1)
                r.x1 = b.x2 + 1;
            else if (b.x2 >= r.x2 && b.x1 <= r.x2)
                r.x2 = b.x1 - 1;
        } else if (spansX) {
            if (b.y1 <= r.y1 && b.y2 >= r.y1)
                r.y1 = b.y2 + 1;
            else if (b.y2 >= r.y2 && b.y1 <= r.y2)
                r.y2 = b.y1 - 1;
        }
        if (!r.empty())
            continue;
        // The new box may take this slot when nothing drawn after it overlaps
        // the new box (disjoint drawings can trade places).
        if (reuse < 0) {
            bool free = true;
            for (std::size_t k = i + 1; k < ops_.size() && free; ++k)
                free = ops_[k].isFill() && (ops_[k].rect.empty() || disjoint(ops_[k].rect, b));
            if (free) {
                reuse = static_cast<long>(i);
                continue;
            }
        }
        ops_.erase(ops_.begin() + static_cast<std::ptrdiff_t>(i));
        if (reuse > static_cast<long>(i))
            --reuse;
    }
    return reuse;
}

void Surface::fillRect(const PixRect& r, QRgb color) {
    PixRect eff = clip_ ? intersect(r, *clip_) : r;
    eff = intersect(eff, PixRect{0, 0, w_ - 1, h_ - 1});
    if (eff.empty())
        return;
    // The same box in the same colour drawn again (a progress bar that has not
    // moved by a whole pixel) changes nothing when nothing drawn after the
    // first one overlaps it.
    for (std::size_t i = ops_.size(), seen = 0; i-- > 0 && seen < 2; ++seen) {
        const Op& a = ops_[i];
        if (!a.isFill() || a.color != color || a.rect.x1 != eff.x1 || a.rect.y1 != eff.y1 ||
            a.rect.x2 != eff.x2 || a.rect.y2 != eff.y2)
            continue;
        bool free = true;
        for (std::size_t k = i + 1; k < ops_.size() && free; ++k)
            free = ops_[k].isFill() && (ops_[k].rect.empty() || disjoint(ops_[k].rect, eff));
        if (free)
            return;
        break;
    }
    const long reuse = trimCovered(eff);
    Op op;
    op.rect = eff;
    op.color = color;
    if (reuse >= 0)
        ops_[static_cast<std::size_t>(reuse)] = op;
    else
        ops_.push_back(op);
    drawn();
    if (ops_.size() > kMaxOps)
        rasterize();
}

void Surface::draw(std::function<void(QPainter&)> fn) {
    Op op;
    op.fn = static_cast<int>(fns_.size());
    fns_.push_back(std::move(fn));
    if (clip_) {
        op.clipped = true;
        op.clip = *clip_;
    }
    ops_.push_back(op);
    drawn();
    if (ops_.size() > kMaxOps)
        rasterize();
}

void Surface::rasterize() {
    if (ops_.empty() || image_.isNull()) {
        ops_.clear();
        fns_.clear();
        return;
    }
    QPainter p(&image_);
    for (const Op& op : ops_) {
        if (op.isFill()) {
            p.fillRect(toQt(op.rect), QColor::fromRgb(op.color));
            continue;
        }
        p.save();
        if (op.clipped)
            p.setClipRect(toQt(op.clip));
        fns_[static_cast<std::size_t>(op.fn)](p);
        p.restore();
    }
    ops_.clear();
    fns_.clear();
}

const QImage& Surface::image() {
    rasterize();
    return image_;
}

QRgb Surface::pixel(int x, int yBottom) {
    rasterize();
    const int row = image_.height() - 1 - yBottom;
    if (x < 0 || row < 0 || x >= image_.width() || row >= image_.height())
        return 0;
    return image_.pixel(x, row);
}

bool Surface::present(bool now) {
    if (!dirty_ && !now)
        return false;
    const long long t = nowMs();
    if (!now && t - lastPresentMs_ < kPresentIntervalMs) {
        // Make sure the last state reaches the screen once the event loop runs.
        if (!timerPending_ && QCoreApplication::instance()) {
            timerPending_ = true;
            std::weak_ptr<Surface> weak = weak_from_this();
            QTimer::singleShot(20, [weak] {
                if (auto s = weak.lock()) {
                    s->timerPending_ = false;
                    s->present(true);
                }
            });
        }
        return false;
    }
    lastPresentMs_ = t;
    dirty_ = false;
    rasterize();
    if (repaint_)
        repaint_();
    return true;
}

} // namespace rt
