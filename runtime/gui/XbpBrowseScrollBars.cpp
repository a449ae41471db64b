// The browse's scroll bars: making, placing and syncing them, and what
// their scrolling does.
#include "runtime/gui/XbpBrowse.h"

#include "runtime/core/ToInt.h"

#include <QApplication>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace rt {

namespace {
constexpr int kHScrollStep = 16;             // units an arrow of the horizontal bar scrolls
constexpr double kFallbackScrollExtent = 16; // without an application style
} // namespace

double XbpBrowse::scrollBarExtent() {
    const QStyle* style =
        qobject_cast<QApplication*>(QCoreApplication::instance()) ? QApplication::style() : nullptr;
    return style ? style->pixelMetric(QStyle::PM_ScrollBarExtent) : kFallbackScrollExtent;
}

void XbpBrowse::makeScrollBars() {
    const std::weak_ptr<XbpIWindow> weak = self();
    auto bar = [&](int type) {
        auto b = std::make_shared<XbpScrollBar>();
        b->type = type;
        b->servedPart = weak;
        b->create(self(), self(), Point{0, 0}, Size{0, 0}, PresParams{}, false);
        b->scrolled = [weak, type](int position, int command) {
            auto me = std::static_pointer_cast<XbpBrowse>(weak.lock());
            if (!me || !me->isCreated())
                return;
            type == SCROLLBAR_VERTICAL ? me->vScrolled(position, command) : me->hScrolled(position);
        };
        return b;
    };
    hBar_ = bar(SCROLLBAR_HORIZONTAL);
    vBar_ = bar(SCROLLBAR_VERTICAL);
    corner_ = std::make_shared<XbpStatic>();
    corner_->type = STATIC_RECESSEDBOX;
    corner_->create(self(), self(), Point{0, 0}, Size{0, 0}, PresParams{}, false);
}

void XbpBrowse::placeScrollBars() {
    if (!hBar_ || !hBar_->isCreated())
        return;
    auto place = [](XbpIWindow& part, const Rect& r, bool shown) {
        part.XbpIWindow::setPosAndSize({r.x1, r.y1}, {r.x2 - r.x1, r.y2 - r.y1}, false);
        shown ? part.show() : part.hide();
        if (QWidget* w = part.widget())
            w->raise(); // over the columns and their editors
    };
    place(*hBar_, geometry_.hScrollBarRect(), geometry_.hScroll);
    place(*vBar_, geometry_.vScrollBarRect(), geometry_.vScroll);
    place(*corner_, geometry_.cornerRect(), geometry_.hScroll && geometry_.vScroll);
}

void XbpBrowse::syncScrollBars() {
    if (!hBar_ || !hBar_->isCreated())
        return;
    hBar_->setRange(0, static_cast<int>(std::ceil(geometry_.maxHOffset())));
    hBar_->setScrollBoxSize(static_cast<int>(geometry_.paneWidth()));
    hBar_->setStep(kHScrollStep);
    if (!hBar_->tracking())
        hBar_->setData(static_cast<int>(std::lround(geometry_.hOffset)));
    // The thumb stays where the mouse holds it; a source that is moving
    // (not stable) is not asked where it stands.
    if (vBar_->tracking() || !cursor_.stable())
        return;
    const BrowseSource& s = cursor_.source();
    if (s.empty()) {
        vBar_->setRange(0, 0);
        vBar_->setData(0);
        return;
    }
    vBar_->setRange(toInt(std::round(s.doFirstPos())), toInt(std::round(s.doLastPos())));
    vBar_->setScrollBoxSize(std::max(1, rowCount()));
    vBar_->setData(toInt(std::round(s.doPos())));
}

void XbpBrowse::vScrolled(int position, int command) {
    switch (command) {
    case SB_PREVPOS:
        navigate(NAV_UP);
        break;
    case SB_NEXTPOS:
        navigate(NAV_DOWN);
        break;
    case SB_PREVPAGE:
        navigate(NAV_PAGEUP);
        break;
    case SB_NEXTPAGE:
        navigate(NAV_PAGEDOWN);
        break;
    case SB_TOP:
        navigate(NAV_TOP);
        break;
    case SB_BOTTOM:
        navigate(NAV_BOTTOM);
        break;
    case SB_SETPOS:
        navigate(NAV_POSITION, Value(position));
        break;
    case SB_SLIDERTRACK:
        if (!thumb_)
            thumb_.emplace(softTrack);
        if (const auto p = thumb_->moved(position))
            navigate(NAV_POSITION, Value(*p));
        break;
    case SB_ENDTRACK: {
        const auto p = thumb_ ? thumb_->released() : std::nullopt;
        thumb_.reset();
        if (p)
            navigate(NAV_POSITION, Value(*p));
        else
            changed(); // the thumb back where the source stands
        break;
    }
    default:
        break;
    }
}

void XbpBrowse::hScrolled(int position) {
    geometry_.setHOffset(position);
    placeColumns();
    changed();
}

} // namespace rt
