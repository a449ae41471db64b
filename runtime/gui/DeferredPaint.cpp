#include "runtime/gui/DeferredPaint.h"

#include "runtime/gui/PartImpl.h"
#include "runtime/gui/PartWidget.h"
#include "runtime/gui/QtBoundary.h"
#include "runtime/gui/Surface.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace rt {

namespace {

struct PaintState {
    std::vector<PartWeak> waiting;
    bool callQueued = false; // a queued call to runPendingPaints is on its way
    bool running = false;
};

PaintState& paintState() {
    static PaintState s;
    return s;
}

Rect unite(const Rect& a, const Rect& b) {
    return {std::min(a.x1, b.x1), std::min(a.y1, b.y1), std::max(a.x2, b.x2), std::max(a.y2, b.y2)};
}

} // namespace

void schedulePaint(XbpIWindow& part, const Rect& rect) {
    auto& im = part.impl();
    auto& st = paintState();
    if (im.pendingPaint) {
        im.pendingPaint = unite(*im.pendingPaint, rect);
    } else {
        auto self = std::dynamic_pointer_cast<XbpIWindow>(part.weak_from_this().lock());
        if (!self)
            return;
        im.pendingPaint = rect;
        st.waiting.push_back(self);
    }
    // Qt's own loop (a modal box) runs them too; a queued call that came
    // while the layer was flushing left them waiting for the next one.
    if (!st.callQueued && QCoreApplication::instance()) {
        st.callQueued = true;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [] {
                paintState().callQueued = false;
                fromQt(runPendingPaints);
            },
            Qt::QueuedConnection);
    }
}

void runPendingPaints() {
    auto& st = paintState();
    if (st.running || PartWidget::blitOnlyPainting())
        return;
    st.running = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{st.running};
    auto batch = std::exchange(st.waiting, {});
    for (std::size_t i = 0; i < batch.size(); ++i) {
        auto part = batch[i].lock();
        if (!part)
            continue;
        auto& im = part->impl();
        const auto rect = std::exchange(im.pendingPaint, std::nullopt);
        if (!rect || !part->isCreated())
            continue;
        const std::shared_ptr<Surface> surface = im.surface;
        const std::uint64_t before = surface->drawings();
        try {
            im.inPaint = true; // the drawing shows once, after the callback
            part->dispatch(Cb::Paint, toValue(*rect));
            im.inPaint = false;
        } catch (...) {
            im.inPaint = false;
            // The others wait for the next run.
            for (std::size_t j = i + 1; j < batch.size(); ++j)
                st.waiting.push_back(batch[j]);
            throw;
        }
        // Qt's paint that asked for the callback showed the surface already:
        // it is shown again only when the callback drew on it.
        auto* pw = dynamic_cast<PartWidget*>(part->widget());
        const bool shown = pw && pw->isVisible();
        const bool blitted = shown && surface->drawings() != before;
        if (blitted)
            pw->blit();
        // The part invalidated itself while its callback ran. Unless Qt's
        // update is still on its way (nothing showed the part since), its
        // callback is asked for once more here.
        const bool qtUpdatePending = shown && !blitted;
        if (std::exchange(im.invalidatedInPaint, false) && !qtUpdatePending && part->isCreated())
            schedulePaint(*part, Rect{0, 0, part->currentSize().w - 1, part->currentSize().h - 1});
    }
}

} // namespace rt
