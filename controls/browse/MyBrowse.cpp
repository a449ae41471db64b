#include "controls/browse/MyBrowse.h"

#include "controls/browse/BrowseSizing.h"
#include "controls/browse/MyBrowseShared.h"
#include "controls/browse/WindowWatch.h"
#include "runtime/gui/EventQueue.h"
#include "runtime/gui/Focus.h"

#include <QWidget>

using namespace rt;

namespace controls {

void MyBrowse::init(PartRef parent, PartRef owner, std::optional<Point> pos,
                    std::optional<Size> size, std::optional<PresParams> pp,
                    std::optional<bool> visible) {
    XbpBrowse::init(parent, owner, pos, size, pp, visible);
    xbpHint = nullptr;
    lockTab = false;
    lockableTab = false;
    l_XbpPB_RO = nullptr;
    leftColFroz = 0;
    canResize = false;
    minXDimension.reset();
    numMaxRow.reset();
    postSetFocus = Value();
    postKillFocus = Value();
    tabStop = true;
}

void MyBrowse::create(PartRef parent, PartRef owner, std::optional<Point> pos,
                      std::optional<Size> size, std::optional<PresParams> pp,
                      std::optional<bool> visible) {
    const PresParams hintPP = hintPresParams();
    XbpBrowse::create(parent, owner, pos, size, pp, visible);
    if (lockableTab)
        makeLockButton(parent);
    hScroll = false;
    xbpHint = std::make_shared<MyStatic>();
    xbpHint->create(AppDesktop(), self(), Point{0, 0}, Size{0, 0}, hintPP);
    horizScrollBar = nullptr;
    for (const auto& child : childList()) {
        auto bar = std::dynamic_pointer_cast<XbpScrollBar>(child);
        if (bar && bar->type == SCROLLBAR_HORIZONTAL) {
            horizScrollBar = bar;
            break;
        }
    }
    std::vector<int> frozen;
    for (int c = 1; c <= leftColFroz; ++c)
        frozen.push_back(c);
    setLeftFrozen(frozen);
    configure();
    const std::weak_ptr<XbpIWindow> weak = self();
    windowWatch_ = std::make_shared<WindowWatch>(widget() ? widget()->window() : nullptr, [weak] {
        if (auto me = std::dynamic_pointer_cast<MyBrowse>(weak.lock()))
            me->hideHint();
    });
}

void MyBrowse::destroy() {
    windowWatch_.reset();
    hintText_.clear();
    if (xbpHint)
        xbpHint->destroy();
    if (l_XbpPB_RO)
        l_XbpPB_RO->destroy();
    horizScrollBar = nullptr;
    numMaxRow.reset();
    xbpHint = nullptr;
    lockTab = false;
    l_XbpPB_RO = nullptr;
    lockableTab = false;
    leftColFroz = 0;
    canResize = false;
    XbpBrowse::destroy();
}

void MyBrowse::keyboard(int nKey) {
    auto column = getColumn(colPos());
    const ColumnKinds kinds = column ? columnKinds(*column) : ColumnKinds{};
    switch (browseKeyAction(column ? &kinds : nullptr, lockTab, nKey)) {
    case BrowseKeyAction::ChangeState:
        column->send("changeState", {});
        return;
    case BrowseKeyAction::SettingState:
        column->send("settingState", {});
        return;
    case BrowseKeyAction::PostToColumn:
        PostAppEvent(EVENT_KEYBOARD, Value(nKey), Value(), column);
        return;
    case BrowseKeyAction::Swallow:
        return;
    case BrowseKeyAction::Base:
        XbpBrowse::keyboard(nKey);
        return;
    }
}

void MyBrowse::navigate(int code, const Value& data) {
    if (navigateDropped(code, colPos(), leftColFroz))
        return;
    if (code == NAV_CELL && data.isArray() && data.array().size() >= 2) {
        const Value& row = data.array()[0];
        const int col = static_cast<int>(data.array()[1].number());
        XbpBrowse::navigate(
            code, Value(Array{row, Value(clickedColumnTarget(col, colPos(), leftColFroz))}));
        return;
    }
    XbpBrowse::navigate(code, data);
}

void MyBrowse::itemMarked(const Value& cell) {
    evalItemMarkedSlot(cell);
    hideHint();
    for (int c = 1; c <= colCount(); ++c)
        if (auto col = getColumn(c); col && col->hasMethod("refreshFoot"))
            col->send("refreshFoot", {});
    if (cursorMode == 1)
        hilite();
    if (auto col = getColumn(colPos()))
        checkDrawHint(col);
}

MyBrowse& MyBrowse::setCursorCol(int col) {
    const int target = cursorColTarget(col, colCount());
    if (target == 0)
        return *this;
    goTop();
    while (colPos() > target) {
        const int before = colPos();
        left();
        if (colPos() == before)
            break;
    }
    while (colPos() < target) {
        const int before = colPos();
        right();
        if (colPos() == before)
            break;
    }
    forceStable();
    return *this;
}

MyBrowse& MyBrowse::checkingEndGet() {
    if (auto* e = editingColumn(getColumn(colPos())); e && e->active()) {
        e->killRead();
        refreshAll();
    }
    return *this;
}

Point MyBrowse::endXbp() const {
    const Point p = currentPos();
    const Size s = currentSize();
    return {p.x + s.w, p.y + s.h};
}

std::vector<double> MyBrowse::columnWidths() const {
    std::vector<double> w;
    for (int c = 1; c <= colCount(); ++c)
        w.push_back(getColumn(c)->currentSize().w);
    return w;
}

void MyBrowse::paint(const std::optional<Rect>&) {
    const bool was = hScroll;
    const double s = widthScrollBar();
    hScroll = browseNeedsHScroll(s, columnWidths(), currentSize().w);
    if (hScroll != was)
        configure();
    for (const auto& child : childList()) {
        auto st = std::dynamic_pointer_cast<XbpStatic>(child);
        if (st && st->type == STATIC_RECESSEDBOX && st->currentSize() == Size{s, s})
            hScroll ? st->show() : st->hide();
    }
    hideStaleHint();
    // No hint for a window that is minimised: it would stand alone on the desktop.
    const QWidget* window = widget() ? widget()->window() : nullptr;
    if (auto col = getColumn(colPos()); col && !(window && window->isMinimized()))
        checkDrawHint(col);
    if (!hasFocus(this) && checkingDoDeHilite())
        deHilite();
}

} // namespace controls
