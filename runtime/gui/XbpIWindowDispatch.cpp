#include "runtime/gui/XbpIWindow.h"

#include "runtime/gui/Focus.h"
#include "runtime/gui/PartImpl.h"

#include <cstdint>
#include <vector>

// Slots, the runtime's dispatch of callbacks and the base callbacks.

namespace rt {

namespace {

// The runtime dispatches in progress, innermost last.
struct DispatchRecord {
    const XbpIWindow* part;
    Cb cb;
    bool slotDone;
};
thread_local std::vector<DispatchRecord*> dispatchStack;
thread_local std::uint64_t dispatchCount = 0;

struct DispatchGuard {
    DispatchRecord rec;
    explicit DispatchGuard(const XbpIWindow* p, Cb cb) : rec{p, cb, false} {
        dispatchStack.push_back(&rec);
        ++dispatchCount;
    }
    ~DispatchGuard() { dispatchStack.pop_back(); }
    DispatchGuard(const DispatchGuard&) = delete;
    DispatchGuard& operator=(const DispatchGuard&) = delete;
};

} // namespace

std::uint64_t dispatchesBegun() {
    return dispatchCount;
}

void XbpIWindow::setSlot(Cb cb, Value block) {
    slots_[static_cast<size_t>(cb)] = std::move(block);
}
Value XbpIWindow::slot(Cb cb) const {
    return slots_[static_cast<size_t>(cb)];
}

void XbpIWindow::evalSlot(Cb cb, const Value& mp1, const Value& mp2) {
    const Value block = slots_[static_cast<size_t>(cb)];
    if (!block.isBlock())
        return;
    Value me;
    if (auto s = std::dynamic_pointer_cast<XbpIWindow>(weak_from_this().lock()))
        me = Value(s);
    block.eval({mp1, mp2, me});
}

void XbpIWindow::runSlot(Cb cb, const Value& mp1, const Value& mp2) {
    if (dispatchStack.empty())
        return;
    DispatchRecord* top = dispatchStack.back();
    if (top->part != this || top->cb != cb || top->slotDone)
        return;
    top->slotDone = true;
    evalSlot(cb, mp1, mp2);
}

void XbpIWindow::dispatch(Cb cb, const Value& mp1, const Value& mp2) {
    auto keep = weak_from_this().lock();
    DispatchGuard guard(this, cb);
    callbackEntry(cb).call(*this, mp1, mp2);
    if (!guard.rec.slotDone) {
        // The override skipped the base: the slot runs now, with the event's values.
        guard.rec.slotDone = true;
        evalSlot(cb, mp1, mp2);
    }
}

void XbpIWindow::handleEvent(int nEvent, const Value& mp1, const Value& mp2) {
    const CallbackEntry* e = callbackForEvent(nEvent);
    if (!e)
        return;
    if (e->cb != Cb::LbDown) {
        dispatch(e->cb, mp1, mp2);
        return;
    }
    // A press gives a part that takes the focus on a click the focus once
    // lbDown (override, base and slot) has run, when the base was reached.
    // The part's own enabled state decides, not an override's: a library
    // field disabled by a flag of its own still takes the focus.
    auto keep = weak_from_this().lock();
    impl_->lbDownReached = false;
    dispatch(Cb::LbDown, mp1);
    if (focusOnClick() && impl_->lbDownReached && created_ && XbpIWindow::isEnabled())
        SetAppFocus(self());
}

// ---- callbacks: default processing, then the slot ------------------------------

void XbpIWindow::keyboard(int nKey) {
    if ((nKey == KEY_TAB || nKey == KEY_SHIFT_TAB) && created_)
        moveFocusTabFrom(self(), nKey == KEY_SHIFT_TAB);
    runSlot(Cb::Keyboard, nKey);
}

void XbpIWindow::lbDown(const Point& pos) {
    impl_->lbDownReached = true;
    runSlot(Cb::LbDown, toValue(pos));
}
void XbpIWindow::lbUp(const Point& pos) {
    runSlot(Cb::LbUp, toValue(pos));
}
void XbpIWindow::lbClick(const Point& pos) {
    runSlot(Cb::LbClick, toValue(pos));
}
void XbpIWindow::lbDblClick(const Point& pos) {
    runSlot(Cb::LbDblClick, toValue(pos));
}
void XbpIWindow::rbDown(const Point& pos) {
    runSlot(Cb::RbDown, toValue(pos));
}
void XbpIWindow::rbUp(const Point& pos) {
    runSlot(Cb::RbUp, toValue(pos));
}
void XbpIWindow::rbClick(const Point& pos) {
    runSlot(Cb::RbClick, toValue(pos));
}
void XbpIWindow::enter(const Point& pos) {
    runSlot(Cb::Enter, toValue(pos));
}
void XbpIWindow::leave() {
    runSlot(Cb::Leave);
}
void XbpIWindow::paint(const std::optional<Rect>& rect) {
    runSlot(Cb::Paint, rect ? toValue(*rect) : Value());
}
void XbpIWindow::close() {
    runSlot(Cb::Close);
}
void XbpIWindow::setInputFocus() {
    runSlot(Cb::SetInputFocus);
}
void XbpIWindow::killInputFocus() {
    runSlot(Cb::KillInputFocus);
}
void XbpIWindow::setDisplayFocus() {
    runSlot(Cb::SetDisplayFocus);
}
void XbpIWindow::killDisplayFocus() {
    runSlot(Cb::KillDisplayFocus);
}
void XbpIWindow::activate() {
    runSlot(Cb::Activate);
}
void XbpIWindow::selected(const Value& value) {
    runSlot(Cb::Selected, value);
}
void XbpIWindow::itemSelected(const Value& value) {
    runSlot(Cb::ItemSelected, value);
}
void XbpIWindow::itemMarked(const Value& rowCol) {
    runSlot(Cb::ItemMarked, rowCol);
}
void XbpIWindow::hScroll(const Value& scroll) {
    runSlot(Cb::HScroll, scroll);
}
void XbpIWindow::vScroll(const Value& scroll) {
    runSlot(Cb::VScroll, scroll);
}
void XbpIWindow::navigate(int code, const Value& data) {
    runSlot(Cb::Navigate, code, data);
}
void XbpIWindow::wheel(const Point& pos, const Value& turn) {
    runSlot(Cb::Wheel, toValue(pos), turn);
}
void XbpIWindow::reSize(const Size& oldSize, const Size& newSize) {
    runSlot(Cb::ReSize, toValue(oldSize), toValue(newSize));
}
void XbpIWindow::move(const Point& oldPos, const Point& newPos) {
    runSlot(Cb::Move, toValue(oldPos), toValue(newPos));
}

} // namespace rt
