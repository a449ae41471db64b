#include "controls/browse/MyBrowse.h"

#include "controls/base/AbsolutePosition.h"
#include "controls/browse/BrowseSizing.h"
#include "controls/browse/CellHint.h"
#include "controls/browse/WindowWatch.h"
#include "runtime/core/Settings.h"
#include "runtime/core/Text.h"
#include "runtime/core/ToInt.h"
#include "runtime/gui/EventQueue.h"
#include "runtime/gui/Focus.h"
#include "runtime/gui/PresSpace.h"
#include "runtime/gui/TextMetrics.h"
#include "runtime/gui/XbpDialog.h"
#include "services/TextHelpers.h"

#include <QWidget>
#include <cmath>

using namespace rt;

namespace {

constexpr double kHintPoints = 8;
constexpr double kLockButtonPoints = 8;

double rappWin() {
    const Value v = publics().get("p_RappWin");
    return v.isNumber() ? v.number() : 1;
}

bool hasFocus(const XbpIWindow* part) {
    return SetAppFocus().get() == part;
}

} // namespace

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

PresParams MyBrowse::hintPresParams() const {
    const Value face = publics().get("p_FontMessage");
    const std::string font = std::to_string(static_cast<int>(kHintPoints * rappWin())) + "." +
                             MASTER_CHAR(face.isText() ? face.text() : std::string());
    return {{PP_FOREGROUND, publics().get("p_ColFGMess")},
            {PP_BACKGROUND, publics().get("p_ColBGMess")},
            {PP_FONT, Value(font)}};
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

void MyBrowse::makeLockButton(const PartRef& parent) {
    const double rw = rappWin();
    auto button = std::make_shared<MyPushButton>();
    button->tabStop = true;
    button->caption = Value(kLockCaptionLocked);
    const std::weak_ptr<XbpIWindow> weak = self();
    button->setSlot(Cb::Activate, Value(Block([weak](const std::vector<Value>&) {
                        if (auto me = std::dynamic_pointer_cast<MyBrowse>(weak.lock()))
                            me->change_PB_State(Value(me));
                        return Value();
                    })));
    // Without a parent argument the button goes where the browse went.
    button->create(parent ? parent : this->parent(), self(), lockButtonPos(currentPos(), rw),
                   lockButtonSize(rw));
    button->initFont(kLockButtonPoints * rw);
    button->settingDimension();
    l_XbpPB_RO = button;
    lockTab = true; // a lockable browse starts locked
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

void MyBrowse::closeOtherEditors() {
    auto current = getColumn(colPos());
    if (current && editingColumn(current))
        return;
    for (int c = 1; c <= colCount(); ++c)
        if (auto* e = editingColumn(getColumn(c)); e && e->active())
            e->killRead();
}

void MyBrowse::setInputFocus() {
    if (colCount() == 0) {
        XbpBrowse::setInputFocus();
        return;
    }
    if (forceStable())
        hilite();
    closeOtherEditors();
    for (int steps = stepsOutOfFrozen(colPos(), leftColFroz, colCount()); steps > 0; --steps) {
        right();
        forceStable();
    }
    XbpBrowse::setInputFocus();
    checkDrawHint(getColumn(colPos()));
}

void MyBrowse::killInputFocus() {
    if (checkingDoDeHilite())
        deHilite();
    XbpBrowse::killInputFocus();
    hideHint();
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

bool MyBrowse::checkingDoDeHilite() const {
    const PartRef focus = SetAppFocus();
    const PartRef cellGroup = focus ? focus->parent() : nullptr;
    if (!cellGroup || !cellGroup->isDerivedFrom("XbpCellGroup"))
        return true;
    auto column = std::dynamic_pointer_cast<XbpColumn>(cellGroup->parent());
    return !(column && editingColumn(column));
}

void MyBrowse::change_PB_State(const Value&) {
    checkingEndGet();
    SetAppFocus(self());
    lockTab = !lockTab;
    if (l_XbpPB_RO)
        l_XbpPB_RO->setCaption(Value(lockTab ? kLockCaptionLocked : kLockCaptionUnlocked));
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

MyBrowse& MyBrowse::hideHint() {
    if (xbpHint)
        xbpHint->hide();
    return *this;
}

MyBrowse& MyBrowse::checkDrawHint(const std::shared_ptr<XbpColumn>& column) {
    if (!column || !xbpHint)
        return *this;
    const Value value = column->getRow(rowPos());
    const ColumnKinds kinds = columnKinds(*column);
    if (value.isNil() || kinds.check || kinds.radio)
        return *this;
    const auto text = cellHintText(value);
    if (!text)
        return *this;
    const Font hintFont = xbpHint->font();
    const double textW = textMetrics().textSize(font(), *text).w;
    const auto cell = column->dataArea ? column->dataArea->cellRect(rowPos(), true) : std::nullopt;
    if (!cell || !(textW > cell->x2 - cell->x1))
        return *this;

    CellHintInput in;
    in.browsePos = currentPos();
    in.browseWidth = currentSize().w;
    in.columnWidths = columnWidths();
    in.colPos = colPos();
    in.leftColFroz = leftColFroz;
    // Without a horizontal scroll bar: no offset and no height.
    in.hScrollOffset = horizScrollBar ? horizScrollBar->getData() : 0;
    in.hScrollHeight = horizScrollBar ? horizScrollBar->currentSize().h : 0;
    in.hScroll = hScroll;
    in.columnY = column->currentPos().y;
    if (auto f = column->footing ? column->footing->cellRect(1) : std::nullopt)
        in.footingTop = f->y2;
    in.cellTop = cell->y2;
    const std::string shown = " " + AllTrim(*text);
    in.textSize = textMetrics().textSize(hintFont, shown);
    const CellHintBox box = placeCellHint(in);

    const Point origin = CALCOLATEABSOLUTEPOSITION(self());
    xbpHint->setPosAndSize({origin.x + box.pos.x, origin.y + box.pos.y}, box.size);
    xbpHint->show();
    xbpHint->toFront();
    xbpHint->setCaption(Value(shown));
    hintText_ = *text;
    auto ps = xbpHint->lockPS();
    GraBox(ps, {0, 0}, {box.size.w - 1, box.size.h - 1}); // the four frame lines
    xbpHint->unlockPS(ps);
    return *this;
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

void MyBrowse::hideStaleHint() {
    if (!xbpHint || !xbpHint->isVisible())
        return;
    auto column = getColumn(colPos());
    const auto text = column ? cellHintText(column->getRow(rowPos())) : std::nullopt;
    if (!text || *text != hintText_)
        hideHint();
}

double MyBrowse::widthScrollBar() {
    if (!isVisible())
        show();
    if (!vScroll)
        return 0;
    for (const auto& child : childList())
        if (auto bar = std::dynamic_pointer_cast<XbpScrollBar>(child);
            bar && bar->type == SCROLLBAR_VERTICAL)
            return bar->currentSize().w;
    return 0;
}

MyBrowse& MyBrowse::enlarge(bool fill, double margin) {
    const double s = widthScrollBar();
    PartRef dialog = parent();
    while (dialog && !dialog->isRoot() && !dialog->isDerivedFrom("XbpDialog"))
        dialog = dialog->parent();
    if (!dialog || dialog->isRoot())
        return *this;
    auto dlg = std::dynamic_pointer_cast<XbpDialog>(dialog);
    const PartRef dialogParent = dialog->parent();
    EnlargeInput in;
    in.vScrollWidth = s;
    in.dialogParentWidth = dialogParent ? dialogParent->currentSize().w : 0;
    in.dialogPos = dialog->currentPos();
    in.dialogSize = dialog->currentSize();
    in.drawingAreaWidth =
        dlg && dlg->drawingArea() ? dlg->drawingArea()->currentSize().w : dialog->currentSize().w;
    in.browsePos = currentPos();
    in.browseSize = currentSize();
    in.margin = margin;
    in.fill = fill;
    in.widths = columnWidths();
    for (int c = 1; c <= colCount(); ++c)
        in.canEnlarge.push_back(getColumn(c)->hasMethod("canEnlarge") &&
                                getColumn(c)->send("canEnlarge", {}).logical());
    in.minXDimension = minXDimension;
    in.numMaxRow = numMaxRow;
    if (auto first = getColumn(1)) {
        if (auto r = first->dataArea ? first->dataArea->cellRect(1) : std::nullopt)
            in.rowHeight = r->y2 - r->y1;
        in.headingHeight = first->heading ? first->heading->currentSize().h : 0;
        in.footingHeight = first->footing ? first->footing->currentSize().h : 0;
    }
    const EnlargeResult r = enlargeBrowse(in);
    for (int c = 1; c <= colCount(); ++c)
        if (r.widths[static_cast<std::size_t>(c - 1)] != in.widths[static_cast<std::size_t>(c - 1)])
            getColumn(c)->setSize({r.widths[static_cast<std::size_t>(c - 1)], 0});
    setSize(r.browseSize);
    dialog->setSize(r.dialogSize);
    return *this;
}

MyBrowse& MyBrowse::reSizing(const Size& oldSize, const Size& newSize) {
    const double s = widthScrollBar();
    if (!canResize)
        return *this;
    const PartRef par = parent();
    ResizeInput in;
    in.vScrollWidth = s;
    in.oldSize = oldSize;
    in.newSize = newSize;
    in.browsePos = currentPos();
    in.browseSize = currentSize();
    in.parentHeight = par ? par->currentSize().h : 0;
    in.widths = columnWidths();
    const ResizeResult r = resizeBrowse(in);
    hide();
    setSize(r.browseSize);
    for (int c = 1; c <= colCount(); ++c)
        if (r.widths[static_cast<std::size_t>(c - 1)] != in.widths[static_cast<std::size_t>(c - 1)])
            getColumn(c)->setSize({r.widths[static_cast<std::size_t>(c - 1)], 0});
    show();
    return *this;
}

MyBrowse& MyBrowse::refreshing(Value* cell, bool all) {
    closeOtherEditors();
    const bool given = cell && cell->isArray() && cell->array().size() >= 2;
    if (given) {
        Array& a = cell->array();
        const RefreshCell c = clampRefreshCell(rt::toInt(a[0].number()), rt::toInt(a[1].number()),
                                               rowCount(), colCount());
        a[0] = Value(c.row);
        a[1] = Value(c.col);
        if (c.rowValid)
            setRowPos(c.row);
        if (c.colValid)
            setColPos(c.col);
    }
    const int row = rowPos(), col = colPos();
    all ? refreshAll() : refreshCurrent();
    deHilite();
    setRowPos(row);
    setColPos(col);
    if (given)
        SetAppFocus(self());
    if (hasFocus(this))
        hilite();
    return *this;
}
