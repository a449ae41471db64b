#include "controls/base/MyDialog.h"

#include "runtime/core/ToInt.h"
#include "services/EventQueueHelpers.h"
#include "services/NumberHelpers.h"

#include <cmath>

using namespace services;

namespace controls {

namespace {

bool inside(const std::optional<rt::Rect>& r, const std::optional<rt::Point>& p) {
    return r && p && r->contains(*p);
}

} // namespace

void MyDialog::init(rt::PartRef parent, rt::PartRef owner, std::optional<rt::Point> pos,
                    std::optional<rt::Size> size, std::optional<rt::PresParams> pp,
                    std::optional<bool> visible) {
    rt::XbpDialog::init(std::move(parent), std::move(owner), pos, size, std::move(pp), visible);
    extr_PB_Min.reset();
    extr_PB_Max.reset();
    extr_SysMenu.reset();
    presSpaceDraw.reset();
    saveBlockClose = rt::Value();
    canMinimize = true;
    canMaximize = true;
    canESCExit = false;
    saveESCFunc = false;
    arObjDraw.clear();
}

void MyDialog::create(rt::PartRef parent, rt::PartRef owner, std::optional<rt::Point> pos,
                      std::optional<rt::Size> size, std::optional<rt::PresParams> pp,
                      std::optional<bool> visible) {
    rt::XbpDialog::create(std::move(parent), std::move(owner), pos, size, std::move(pp),
                          visible.value_or(true));
    saveESCFunc = canESCExit;
    calcExtr();
    std::weak_ptr<rt::Object> weak = weak_from_this();
    drawingArea()->setSlot(
        rt::Cb::Paint, rt::Block([weak](const std::vector<rt::Value>& args) -> rt::Value {
            if (auto dlg = std::dynamic_pointer_cast<MyDialog>(weak.lock()))
                dlg->reDrawObj(args.empty() ? std::nullopt : rt::rectFrom(args[0]));
            return {};
        }));
}

void MyDialog::destroy() {
    arObjDraw.clear();
    extr_PB_Min.reset();
    extr_PB_Max.reset();
    extr_SysMenu.reset();
    saveBlockClose = rt::Value();
    // Nothing is forbidden any more once the window is gone.
    canMinimize = true;
    canMaximize = true;
    canESCExit = false;
    if (presSpaceDraw)
        presSpaceDraw->destroy();
    presSpaceDraw.reset();
    rt::XbpDialog::destroy();
}

void MyDialog::reSize(const rt::Size& oldSize, const rt::Size& newSize) {
    if (getFrameState() == rt::FRAMESTATE_MINIMIZED && !canMinimize)
        setFrameState(rt::FRAMESTATE_NORMAL);
    else if (getFrameState() == rt::FRAMESTATE_MAXIMIZED && !canMaximize)
        setFrameState(rt::FRAMESTATE_NORMAL);
    else
        rt::XbpDialog::reSize(oldSize, newSize);
    calcExtr();
}

void MyDialog::handleEvent(int nEvent, const rt::Value& mp1, const rt::Value& mp2) {
    bool stop = false;
    if (nEvent == rt::EVENT_MAXIMIZE && !canMaximize) {
        stop = true;
    } else if (nEvent == rt::EVENT_LBDOWN) {
        const std::optional<rt::Point> at = rt::pointFrom(mp1);
        if (inside(extr_PB_Min, at) && !canMinimize)
            stop = true;
        else if (inside(extr_PB_Max, at) && !canMaximize)
            stop = true;
        else if (inside(extr_SysMenu, at) && (!canMinimize || !canMaximize))
            stop = true;
    }
    if (stop)
        DEL_EVENT_QUEUE(true);
    else
        rt::XbpDialog::handleEvent(nEvent, mp1, mp2);
}

void MyDialog::calcExtr() {
    const rt::Size size = currentSize();
    const rt::Size area = drawingArea()->currentSize();
    const double w = size.w, h = size.h, dw = area.w, dh = area.h;
    const double frame = MY_DIVISION(w - dw, 2);
    const double barHeight = h - dh - 2 * frame - 1;
    const double bottom = std::trunc(dh + frame + 1);
    const double top = std::trunc(dh + frame + barHeight + 1);
    extr_PB_Min = rt::Rect{std::trunc(w - frame - 3 * barHeight), bottom,
                           std::trunc(w - frame - 2 * barHeight - 1), top};
    extr_PB_Max = rt::Rect{std::trunc(w - frame - 2 * barHeight), bottom,
                           std::trunc(w - frame - barHeight - 1), top};
    extr_SysMenu = rt::Rect{std::trunc(frame), bottom, std::trunc(frame + barHeight), top};
}

void MyDialog::setDisplayFocus() {
    rt::XbpDialog::setDisplayFocus();
    rt::XbpDialog::invalidateRect();
}

void MyDialog::killDisplayFocus() {
    rt::XbpDialog::killDisplayFocus();
}

void MyDialog::changeCanExit(bool lValue) {
    saveESCFunc = canESCExit;
    canESCExit = lValue;
}

rt::Point MyDialog::endXbp() const {
    rt::Point pos = currentPos();
    rt::Size size = currentSize();
    return {pos.x + size.w, pos.y + size.h};
}

bool MyDialog::show() {
    const std::vector<rt::PartRef> children = drawingArea()->childList();
    const bool shown = rt::XbpDialog::show();
    if (shown) {
        for (const rt::PartRef& child : children)
            if (child->isVisible())
                child->show();
    }
    reDrawObj();
    return shown;
}

void MyDialog::createObjDraw() {
    if (presSpaceDraw)
        return;
    presSpaceDraw = std::make_shared<rt::XbpPresSpace>();
    presSpaceDraw->create(drawingArea(), drawingArea()->currentSize());
}

int MyDialog::addObjDraw(const rt::Value& bVisible, const rt::Value& bHidden, bool lVisible) {
    createObjDraw();
    rt::GraSegDrawMode(presSpaceDraw, rt::GRA_DM_RETAIN);
    auto segmentOf = [this](const rt::Value& v) {
        return v.isBlock() ? v.eval({rt::Value(presSpaceDraw)}) : v;
    };
    ObjDraw entry;
    entry.segVisible = segmentOf(bVisible);
    entry.segHidden = segmentOf(bHidden);
    entry.visible = lVisible;
    arObjDraw.push_back(std::move(entry));
    return static_cast<int>(arObjDraw.size());
}

void MyDialog::reDrawObj(const std::optional<rt::Rect>& aRect) {
    if (presSpaceDraw) {
        for (const ObjDraw& entry : arObjDraw) {
            const rt::Value& segment = entry.visible ? entry.segVisible : entry.segHidden;
            if (segment.isNumber())
                rt::GraSegDraw(presSpaceDraw, rt::toInt(segment.number()));
        }
    }
    // Called by program code, the drawing area's paint does its default
    // painting only and does not run the block installed by create.
    drawingArea()->paint(aRect);
}

void MyDialog::setObjVisible(int nIndex, bool lVisible) {
    if (nIndex < 1 || nIndex > static_cast<int>(arObjDraw.size()))
        return;
    arObjDraw[static_cast<std::size_t>(nIndex) - 1].visible = lVisible;
}

void MyDialog::disableClose() {
    saveBlockClose = slot(rt::Cb::Close);
    setSlot(rt::Cb::Close,
            rt::Block([](const std::vector<rt::Value>&) -> rt::Value { return false; }));
}

void MyDialog::resetClose() {
    setSlot(rt::Cb::Close, saveBlockClose);
}

} // namespace controls
